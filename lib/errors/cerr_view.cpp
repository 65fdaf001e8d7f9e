// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// CErr's log viewer: the part of the error object that shows windows, so it lives in the library
// beside frmDummy rather than in its widget-free core.
#include "errors/errorlog.h"
#include "platform/dialogs/dialogs.h"
#include "vexl/cerr.h"
#include "vexl/frmdummy.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextStream>

namespace vexl {

namespace {

// Text boxes hold their lines apart with a line feed.
QString boxText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

bool isTextBox(QObject *o)
{
    return qobject_cast<QPlainTextEdit *>(o) || qobject_cast<QTextEdit *>(o) || qobject_cast<QLineEdit *>(o);
}

void setBoxText(QObject *o, const QString &text)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(o))
        plain->setPlainText(boxText(text));
    else if (auto *rich = qobject_cast<QTextEdit *>(o))
        rich->setPlainText(boxText(text));
    else if (auto *line = qobject_cast<QLineEdit *>(o))
        line->setText(boxText(text));
}

// Whether the log window can be shown to a person: a QApplication runs and the dialogs in use
// open windows (the console ones answer where no one would see a window).
bool windowsCanBeShown()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) &&
           !dynamic_cast<ConsoleDialogs *>(&Dialogs::instance());
}

} // namespace

void CErr::ViewLog(bool PurgingLog, QObject *tbText)
{
    errorlog::ErrorLog &log = errorlog::ErrorLog::instance();
    if (tbText && !isTextBox(tbText)) return;
    const bool inWindow = !tbText && windowsCanBeShown();
    const QString caption = QStringLiteral("Error log file ") + log.file();
    if (inWindow) frmDummy::instance().setWindowTitle(caption);

    const std::optional<QString> text = log.viewText();
    if (!text) return;
    if (tbText)
        setBoxText(tbText, *text);
    else if (inWindow) {
        frmDummy &window = frmDummy::instance();
        // The fixed face, so the line of "=" is as wide as the "Log file: " line it underlines and
        // the entries' columns line up.
        window.Text1()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        setBoxText(window.Text1(), *text);
        window.showModal();
    } else {
        QTextStream out(stdout);
        out << caption << '\n' << boxText(*text) << '\n' << Qt::flush;
    }
    if (PurgingLog) log.purge();
}

void CErr::viewLogByName(bool &PurgingLog, const Variant &tbText)
{
    if (!tbText.isMissing()) return;
    ViewLog(PurgingLog, nullptr);
}

} // namespace vexl
