// vexl CLASS MEMBER [ARG...]: one call of a library member by name, from the shell.
#include "vexl/vexl.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/ui/qtdialogs.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

using namespace vexl;

namespace {

int usage()
{
    QTextStream(stderr) << "usage: vexl [--hex] CLASS MEMBER [ARG...]\n"
                           "       vexl [--hex] CLASS PROPERTY= VALUE     (writes a property)\n"
                           "  ARG for a Variant parameter: 123 (Long), 1.5 (Double), true/false, null, empty,\n"
                           "  hex:0a41 (byte string), text:... or anything else (text)\n";
    return 2;
}

bool isWholeNumber(const QString &s)
{
    bool ok = false;
    s.toInt(&ok, 10);
    return ok && !s.contains(u'+') && !s.trimmed().isEmpty() && s == s.trimmed();
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// hex:0a41 gives the byte string of those bytes: pairs of hex digits and nothing else (no sign,
// blank or prefix that a number parser would let through).
std::optional<QString> fromHex(const QString &digits)
{
    if (digits.size() % 2)
        return std::nullopt;
    QString out(digits.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int hi = hexDigit(digits[i]);
        const int lo = hexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out[i / 2] = QChar(static_cast<char16_t>(hi * 16 + lo));
    }
    return out;
}

Variant fromArgument(const QString &arg, VarType declared)
{
    if (arg.startsWith(QStringLiteral("hex:"))) {
        const std::optional<QString> bytes = fromHex(arg.mid(4));
        if (!bytes)
            raise(err::InvalidCall, QStringLiteral("vexl"),
                  QStringLiteral("malformed hex argument (pairs of hex digits expected): ") + arg);
        return Variant(*bytes);
    }
    if (arg.startsWith(QStringLiteral("text:")))
        return Variant(arg.mid(5));
    if (declared != VarType::Variant)
        return Variant(arg); // converted to the declared type by the call itself
    if (arg == QStringLiteral("null"))
        return Variant::null();
    if (arg == QStringLiteral("empty"))
        return Variant();
    if (arg == QStringLiteral("true"))
        return Variant(true);
    if (arg == QStringLiteral("false"))
        return Variant(false);
    if (isWholeNumber(arg))
        return Variant(static_cast<qint32>(arg.toInt()));
    bool ok = false;
    const double d = arg.toDouble(&ok);
    if (ok && arg == arg.trimmed())
        return Variant(d);
    return Variant(arg);
}

// --hex: two digits per character code 0-255; a character above 255 prints as its four digits
// in brackets, so no run of digits can be read two ways.
QString shown(const Variant &v, bool hex)
{
    const QString text = v.displayText();
    if (!hex)
        return text;
    QString out;
    for (QChar c : text) {
        const uint code = c.unicode();
        if (code > 255)
            out += u'[' + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')) + u']';
        else
            out += QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0'));
    }
    return out;
}

// The arguments as text. Names and values reach the store and the members as they are, so a
// byte sequence that is not UTF-8 is refused rather than turned into replacement characters
// that would make different names equal.
std::optional<QStringList> decodedArguments(int argc, char **argv, QString &problem)
{
    QStringList out;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError()) {
            problem = QStringLiteral("argument %1 is not valid UTF-8: %2")
                          .arg(i)
                          .arg(QString::fromLatin1(QByteArray(argv[i]).toPercentEncoding()));
            return std::nullopt;
        }
        out << text;
    }
    return out;
}

// Whether message boxes can be shown to a person: an offscreen or minimal platform shows them
// to no one, so a box there would wait forever.
bool displayIsVisible()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

} // namespace

int main(int argc, char **argv)
{
    // Message boxes need a display; without one that a person can see they are answered on the
    // console (written to standard error, answered from a terminal or with the default button).
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool haveDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                             !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             platform.startsWith(QStringLiteral("offscreen")) ||
                             platform.startsWith(QStringLiteral("minimal"));
    std::unique_ptr<QCoreApplication> qapp;
    if (haveDisplay) {
        Application::provideRuntimeFolder();
        qapp = std::make_unique<QApplication>(argc, argv);
        // Qt's boxes only where a person can see them; elsewhere the console ones answer.
        if (displayIsVisible())
            useQtDialogs();
    } else
        qapp = std::make_unique<QCoreApplication>(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QString problem;
    const std::optional<QStringList> decoded = decodedArguments(argc, argv, problem);
    if (!decoded) {
        err << "vexl: " << problem << '\n';
        return 2;
    }
    QStringList args = *decoded;
    bool hex = false;
    if (!args.isEmpty() && args.first() == QStringLiteral("--hex")) {
        hex = true;
        args.removeFirst();
    }
    if (args.size() < 2)
        return usage();

    registerClasses();
    try {
        // The command is a program of its own: it initialises the library with its identity.
        auto app = std::make_shared<Application>(Application::Identity{QStringLiteral("vexl"), 1, 0, 0, {}, {}});
        Application::setCurrent(app);
        CVEXL main;
        main.Init(app);

        auto object = ClassRegistry::create(args[0]);
        if (!object) {
            err << "vexl: no class named " << args[0] << "; classes: " << ClassRegistry::names().join(u' ')
                << '\n';
            return 2;
        }
        // "NAME=" writes a property; a plain name calls a method or reads a property.
        QString name = args[1];
        const bool write = name.size() > 1 && name.endsWith(u'=');
        if (write)
            name.chop(1);
        const Member *member = write ? object->dispatchTable().find(name, MemberKind::Let)
                                     : object->dispatchTable().find(name);
        if (!member) {
            err << "vexl: " << args[0] << " has no " << (write ? "writable property" : "member") << " named "
                << name << '\n';
            return 2;
        }
        Args callArgs;
        for (qsizetype i = 2; i < args.size(); ++i) {
            const qsizetype k = i - 2;
            const VarType declared = k < member->params.size() ? member->params[k].type : VarType::Variant;
            callArgs.push_back(fromArgument(args[i], declared));
        }
        const Variant result = object->invoke(member->name, callArgs, member->kind);
        if (member->result)
            out << shown(result, hex) << '\n';
        if (member->kind != MemberKind::Let) {
            for (qsizetype k = 0; k < member->params.size() && k < static_cast<qsizetype>(callArgs.size()); ++k) {
                if (member->params[k].byRef)
                    out << member->params[k].name << '=' << shown(callArgs[static_cast<size_t>(k)], hex) << '\n';
            }
        }
        return 0;
    } catch (const Error &e) {
        out.flush();
        err << "error " << e.number() << ": " << e.description() << " [" << e.source() << "]\n";
        return 1;
    }
}
