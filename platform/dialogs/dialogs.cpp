// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/dialogs/dialogs.h"

#include "platform/app/windowedservice.h"
#include "platform/errors/errors.h"
#include "platform/shell/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vexl {

std::optional<FontChoice> Dialogs::chooseFont(const FontRequest &)
{
    return std::nullopt;
}

std::vector<MsgAnswer> answersOf(MsgButtons buttons)
{
    using A = MsgAnswer;
    switch (buttons) {
    case MsgButtons::Ok:
        return {A::Ok};
    case MsgButtons::OkCancel:
        return {A::Ok, A::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {A::Abort, A::Retry, A::Ignore};
    case MsgButtons::YesNoCancel:
        return {A::Yes, A::No, A::Cancel};
    case MsgButtons::YesNo:
        return {A::Yes, A::No};
    case MsgButtons::RetryCancel:
        return {A::Retry, A::Cancel};
    }
    return {A::Ok};
}

MsgAnswer closeAnswerOf(MsgButtons buttons)
{
    const auto answers = answersOf(buttons);
    for (MsgAnswer a : answers) {
        if (a == MsgAnswer::Cancel) return a;
    }
    return answers.size() == 1 ? answers.front() : answers.back();
}

MsgAnswer defaultAnswer(const MessageBoxRequest &r)
{
    const auto answers = answersOf(r.buttons);
    const size_t i = r.defaultButton >= 1 && static_cast<size_t>(r.defaultButton) <= answers.size()
                         ? static_cast<size_t>(r.defaultButton - 1)
                         : 0;
    return answers[i];
}

namespace {
WindowedService<Dialogs, ConsoleDialogs> &service()
{
    static WindowedService<Dialogs, ConsoleDialogs> s;
    return s;
}

// One line of standard input, read a byte at a time so that nothing after it is taken from the
// input before it is asked for; the empty text at the end of the input.
QString readLine()
{
    QByteArray line;
    char c = 0;
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
        line.append(c);
    }
    return QString::fromUtf8(line);
}

QString answerName(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok:
        return QStringLiteral("OK");
    case MsgAnswer::Cancel:
        return QStringLiteral("Cancel");
    case MsgAnswer::Abort:
        return QStringLiteral("Abort");
    case MsgAnswer::Retry:
        return QStringLiteral("Retry");
    case MsgAnswer::Ignore:
        return QStringLiteral("Ignore");
    case MsgAnswer::Yes:
        return QStringLiteral("Yes");
    case MsgAnswer::No:
        return QStringLiteral("No");
    }
    return {};
}
} // namespace

Dialogs::~Dialogs() = default;

Dialogs &Dialogs::instance()
{
    return service().current();
}

void Dialogs::set(std::shared_ptr<Dialogs> dialogs)
{
    service().set(std::move(dialogs));
}

void Dialogs::setWindowDialogs(std::function<std::shared_ptr<Dialogs>()> make)
{
    service().setWindowed(std::move(make));
}

MsgAnswer ConsoleDialogs::messageBox(const MessageBoxRequest &r)
{
    QTextStream err(stderr);
    err << (r.title.isEmpty() ? QString() : r.title + QStringLiteral(": ")) << r.text << '\n';
    const auto answers = answersOf(r.buttons);
    const MsgAnswer fallback = defaultAnswer(r);
    if (answers.size() == 1 || !isatty(STDIN_FILENO)) {
        err.flush();
        return fallback;
    }
    QStringList names;
    for (MsgAnswer a : answers)
        names << answerName(a);
    err << '[' << names.join(u'/') << "] (" << answerName(fallback) << ") " << Qt::flush;
    const QString reply = readLine().trimmed();
    for (MsgAnswer a : answers) {
        if (!reply.isEmpty() && answerName(a).startsWith(reply, Qt::CaseInsensitive)) return a;
    }
    return reply.isEmpty() ? fallback : closeAnswerOf(r.buttons);
}

std::optional<FileDialogAnswer> Dialogs::fileDialog(const FileDialogRequest &)
{
    return std::nullopt;
}

std::optional<QString> Dialogs::folderDialog(const FolderDialogRequest &)
{
    return std::nullopt;
}

namespace {
// Asks for a path on the terminal; nullopt without one or for an empty answer.
std::optional<QString> typedPath(const QString &title, const QString &suggested)
{
    if (!isatty(STDIN_FILENO)) return std::nullopt;
    QTextStream err(stderr);
    err << title << (suggested.isEmpty() ? QString() : QStringLiteral(" [") + suggested + u']') << ": "
        << Qt::flush;
    const QString reply = readLine().trimmed();
    if (reply.isEmpty()) return std::nullopt;
    return reply;
}

// Why a typed path cannot be taken under the dialog's flags, or empty when it can: the file or
// its folder must exist as the flags say, as in the window dialog.
QString refusalOf(const QString &typed, qint32 flags)
{
    using namespace filedialog;
    const QFileInfo info(paths::nativePath(typed));
    if ((flags & FileMustExist) && !info.isFile())
        return standardMessage(info.exists() || info.dir().exists() ? err::FileNotFound : err::PathNotFound);
    if ((flags & PathMustExist) && !info.dir().exists()) return standardMessage(err::PathNotFound);
    return {};
}

void refuse(const QString &typed, const QString &why)
{
    QTextStream(stderr) << typed << ": " << why << '\n' << Qt::flush;
}
} // namespace

std::optional<FileDialogAnswer> ConsoleDialogs::fileDialog(const FileDialogRequest &r)
{
    // Asked again until the answer can be taken; an empty line cancels.
    for (;;) {
        const std::optional<QString> path = typedPath(r.title, r.fileName);
        if (!path) return std::nullopt;
        const QString why = refusalOf(*path, r.flags);
        if (why.isEmpty()) return FileDialogAnswer{*path, r.flags};
        refuse(*path, why);
    }
}

std::optional<QString> ConsoleDialogs::folderDialog(const FolderDialogRequest &r)
{
    // A folder browser offers existing folders only.
    for (;;) {
        const std::optional<QString> path = typedPath(r.title, r.initialPath);
        if (!path || QFileInfo(paths::nativePath(*path)).isDir()) return path;
        refuse(*path, standardMessage(err::PathNotFound));
    }
}

} // namespace vexl
