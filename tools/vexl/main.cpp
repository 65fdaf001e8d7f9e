// vexl CLASS MEMBER [ARG...]: one call of a library member by name, from the shell.
#include "vexl/vexl.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/ui/qtdialogs.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace vexl;

namespace {

int usage()
{
    QTextStream(stderr) << "usage: vexl [--hex] CLASS MEMBER [ARG...]\n"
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

// hex:0a41 gives the byte string of those bytes; fails on a malformed digit string.
bool fromHex(const QString &digits, QString &out)
{
    if (digits.size() % 2)
        return false;
    out.clear();
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        bool ok = false;
        const uint b = digits.mid(i, 2).toUInt(&ok, 16);
        if (!ok)
            return false;
        out += QChar(static_cast<char16_t>(b));
    }
    return true;
}

Variant fromArgument(const QString &arg, VarType declared)
{
    if (arg.startsWith(QStringLiteral("hex:"))) {
        QString bytes;
        if (!fromHex(arg.mid(4), bytes))
            raise(err::InvalidCall, QStringLiteral("vexl"), QStringLiteral("malformed hex argument: ") + arg);
        return Variant(bytes);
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

QString shown(const Variant &v, bool hex)
{
    const QString text = v.displayText();
    if (!hex)
        return text;
    QString out;
    for (QChar c : text) {
        // Characters above 255 print as four digits so nothing is hidden.
        const uint code = c.unicode();
        out += QStringLiteral("%1").arg(code, code > 255 ? 4 : 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Message boxes need a display; without one they are written to the terminal.
    const bool haveDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen");
    std::unique_ptr<QCoreApplication> qapp;
    if (haveDisplay) {
        qapp = std::make_unique<QApplication>(argc, argv);
        useQtDialogs();
    } else
        qapp = std::make_unique<QCoreApplication>(argc, argv);

    QStringList args = qapp->arguments().mid(1);
    bool hex = false;
    if (!args.isEmpty() && args.first() == QStringLiteral("--hex")) {
        hex = true;
        args.removeFirst();
    }
    if (args.size() < 2)
        return usage();

    registerClasses();
    QTextStream out(stdout);
    QTextStream err(stderr);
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
        const Member *member = object->dispatchTable().find(args[1]);
        if (!member) {
            err << "vexl: " << args[0] << " has no member named " << args[1] << '\n';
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
        for (qsizetype k = 0; k < member->params.size() && k < static_cast<qsizetype>(callArgs.size()); ++k) {
            if (member->params[k].byRef)
                out << member->params[k].name << '=' << shown(callArgs[static_cast<size_t>(k)], hex) << '\n';
        }
        return 0;
    } catch (const Error &e) {
        out.flush();
        err << "error " << e.number() << ": " << e.description() << " [" << e.source() << "]\n";
        return 1;
    }
}
