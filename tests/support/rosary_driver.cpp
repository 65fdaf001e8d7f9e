// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as its entry point makes it, with the hands of a user on standard input: the tests
// that need a whole run of it (a display without a keyboard, how it ends) start this one.
//   keys NAME...  types the keys (Qt's names: F2 Return Escape) into the window in front
//   close         closes the main window as the window manager's close button does
//   items         prints "items <enabled 0|1> <tooltip>" for Pray Aloud
//   note          prints "note <text>" for a note shown beside the window, "note" for none
// It prints "listening" once it reads its input and "shown" once the main window is up.
#include "platform/app/application.h"
#include "platform/texttospeech/qtspeech.h"
#include "windows/application.h"
#include "windows/frmmain.h"
#include "windows/program.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void run(const QString &line, rosary::frmMain *main)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return;
    const QString command = words.first();
    if (command == QLatin1String("keys")) {
        for (const QString &name : words.mid(1)) {
            QWidget *front = QApplication::activeModalWidget();
            if (!front) front = main;
            if (!front) return;
            const QKeyCombination key = QKeySequence::fromString(name)[0];
            QTest::keyClick(front->windowHandle(), key.key(), key.keyboardModifiers());
        }
    } else if (command == QLatin1String("close") && main) {
        main->windowHandle()->close();
    } else if (command == QLatin1String("items") && main) {
        const QAction *aloud = main->mnuPrayer(rosary::frmMain::PrayAloudItem);
        say(QStringLiteral("items %1 %2").arg(aloud->isEnabled() ? 1 : 0).arg(aloud->toolTip()));
    } else if (command == QLatin1String("note") && main) {
        const auto *note = main->findChild<QMessageBox *>();
        say(note && note->isVisible() ? QStringLiteral("note %1").arg(note->text()) : QStringLiteral("note"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    vexl::Application::provideRuntimeFolder();
    rosary::RosaryApplication qapp(argc, argv);
    rosary::frmMain *main = nullptr;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &qapp, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            run(line, main);
        }
    });
    say(QStringLiteral("listening"));
    return rosary::runRosary(
        qapp,
        [&main](QWidget &window) {
            main = qobject_cast<rosary::frmMain *>(&window);
            say(QStringLiteral("shown"));
        },
        [] { return std::make_unique<vexl::speech::BackgroundSpeech>(); });
}
