// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/help/helpengine.h"
#include "platform/help/helpmacros.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <map>
#include <memory>

namespace vexl {

class HelpPopup;
class HelpWindow;

// The help engine on Qt Help. A help file is a compiled Qt help file (made by qhelpgenerator from
// a .qhp), whatever its name ends with:
//   - its contents are the project's <toc>, its keyword index the <keyword>s;
//   - context number N is the keyword whose id attribute is the decimal text of N, e.g.
//     <keyword name="About" id="1" ref="about.html"/>;
//   - its title is the title of the first entry of its contents; a window is captioned with it
//     unless the file names the window's caption itself;
//   - it may list a file named "windows" among its <files> to define named windows beside "main",
//     which always exists. One window a line, its name (up to 8 characters, letters, digits and
//     "_") and, after blanks, its caption (none: the help file's title); blank lines and lines
//     starting with "#" are skipped:
//         # name   caption
//         main     Rosary Help
//         picture  Pictures
// Qt Help reads a help file through a collection file, which is kept in the user's cache folder,
// one per help file (the help file's folder may not be writable); a damaged one is made again.
// A file that is not a help file is refused, and so is one holding more than Qt Help can take
// (see helpFileProblem). Every window of a file closes on HELP_QUIT.
class QtHelpEngine : public HelpEngine
{
public:
    QtHelpEngine();
    ~QtHelpEngine() override;

    bool winHelp(quintptr owner, const QString &helpFile, quint32 command, const HelpData &data) override;
    QSizeF screenTwips() const override;

    // The open window of that name for the help file, if any.
    HelpWindow *window(const QString &helpFile, const QString &name = QStringLiteral("main")) const;
    // The pop-up topic while one is shown.
    HelpPopup *popup() const;
    // Where the collection file of a help file is kept.
    static QString collectionFileFor(const QString &helpFile);

private:
    struct File;

    File *open(const QString &helpFile);
    HelpWindow *windowOf(File &file, const QString &name);
    std::optional<QUrl> topicOf(File &file, qint32 context) const;
    bool showContents(File &file, HelpWindow *window);
    bool popUp(File &file, const QUrl &url);
    bool helpOnHelp(File *file);
    bool runMacros(File &file, const QList<HelpMacro> &macros);
    bool placeWindow(File &file, const WindowPosRecord &record);
    void quit(const QString &helpFile);

    std::map<QString, std::unique_ptr<File>> m_files; // by the help file's absolute path
    std::map<QString, QString> m_refused;             // files that cannot be used, with their stamps
    QPointer<HelpPopup> m_popup;
    QPointer<HelpWindow> m_helpOnHelp; // where no help file could be opened
    QPointer<QObject> m_quitGuard;
};

// Makes the Qt help engine the default whenever a QApplication runs.
void useQtHelp();

} // namespace vexl
