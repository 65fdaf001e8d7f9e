// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vexl CLASS MEMBER [ARG...]: one call of a library member by name, from the shell;
// vexl --script FILE: many such calls, one a line, on the same objects.
#include "command.h"
#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/ui/qtdialogs.h"
#include "vexl/vexl.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

using namespace vexl;

namespace {

// The command runs as this program, version and all.
constexpr qint16 kMajor = 1;
constexpr qint16 kMinor = 0;

// The usage on standard error for a call that cannot be made, on standard output when asked for.
int usage(bool asked = false)
{
    QTextStream(asked ? stdout : stderr)
        << "usage: vexl [--hex] CLASS MEMBER [ARG...]\n"
           "       vexl [--hex] CLASS PROPERTY= VALUE     (writes a property)\n"
           "       vexl [--hex] --script FILE             (one call a line; FILE - reads standard input)\n"
           "  ARG for a Variant parameter: 123 (Long), 1.5 (Double), true/false, null, empty, nothing,\n"
           "  hex:0a41 (byte string), text:... or anything else (text)\n"
           "  A script's lines are split into words as a shell splits them ('...', \"...\", \\),\n"
           "  without expansion; # starts a comment. The script stops at the first error.\n"
           "       vexl --help | --version\n";
    return static_cast<int>(asked ? cli::Status::Ok : cli::Status::Usage);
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

bool anyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); });
}

} // namespace

int main(int argc, char **argv)
{
    // Answered before anything starts: they need neither a display nor the library.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return usage(true);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        QTextStream(stdout) << "vexl " << kMajor << '.' << kMinor << '\n';
        return static_cast<int>(cli::Status::Ok);
    }
    // Message boxes need a display; without one that a person can see they are answered on the
    // console (written to standard error, answered from a terminal or with the default button).
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool haveDisplay =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        platform.startsWith(QStringLiteral("offscreen")) || platform.startsWith(QStringLiteral("minimal"));
    std::unique_ptr<QCoreApplication> qapp;
    if (haveDisplay) {
        Application::provideRuntimeFolder();
        qapp = std::make_unique<QApplication>(argc, argv);
        // Qt's boxes only where a person can see them; elsewhere the console ones answer.
        if (displayIsVisible()) useQtDialogs();
    } else
        qapp = std::make_unique<QCoreApplication>(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QString problem;
    const std::optional<QStringList> decoded = decodedArguments(argc, argv, problem);
    if (!decoded) {
        err << "vexl: " << problem << '\n';
        return static_cast<int>(cli::Status::Usage);
    }
    QStringList args = *decoded;
    bool hex = false;
    if (!args.isEmpty() && args.first() == QStringLiteral("--hex")) {
        hex = true;
        args.removeFirst();
    }
    const bool script = !args.isEmpty() && args.first() == QStringLiteral("--script");
    if (script ? args.size() != 2 : args.size() < 2) return usage();

    registerClasses();
    try {
        // The command is a program of its own: it initialises the library with its identity.
        auto app = std::make_shared<Application>(
            Application::Identity{QStringLiteral("vexl"), kMajor, kMinor, 0, {}, {}});
        Application::setCurrent(app);
        CVEXL main;
        main.Init(app);

        cli::Command command(hex, out, err);
        const cli::Status status = script ? cli::runScript(command, args[1], err) : command.run(args);
        // A window a call opened (the help window) stays for the person to read until they close
        // it; the objects that opened it live until then.
        if (haveDisplay && displayIsVisible() && anyWindowShown()) {
            out.flush();
            qapp->exec();
        }
        return static_cast<int>(status);
    } catch (const Error &e) {
        out.flush();
        err << "error " << e.number() << ": " << e.description() << " [" << e.source() << "]\n";
        return static_cast<int>(cli::Status::Raised);
    }
}
