// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/variant/dispatch.h"

#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>

// The core of the `vexl` command, shared by its one-call form and its script runner.
namespace vexl::cli {

// Exit statuses: 1 a raised error, 2 a call that cannot be made (usage, unknown class or member).
enum class Status { Ok = 0, Raised = 1, Usage = 2 };

class Command
{
public:
    // With hex, results and by-reference arguments print as hex digits (see shown()).
    Command(bool hex, QTextStream &out, QTextStream &err) : m_hex(hex), m_out(out), m_err(err) {}

    // Runs one call written as the command's arguments: CLASS MEMBER ARG... or CLASS PROPERTY= VALUE.
    // Prints the result and every by-reference argument on the output, or the error on the error
    // stream, told where when `where` (a script's "FILE:LINE: ") is given.
    Status run(const QStringList &words, const QString &where = {});

private:
    // One object per class for the command's whole run, so calls see what earlier ones did.
    std::shared_ptr<Object> objectOf(const QString &className);

    bool m_hex;
    QTextStream &m_out;
    QTextStream &m_err;
    QHash<QString, std::shared_ptr<Object>> m_objects;
};

// One call of a script and the line it starts on.
struct ScriptCall
{
    int line = 0;
    QStringList words;
};

// Splits a script into calls, one a line, words split as a POSIX shell splits them (without any
// expansion): blanks separate words, '...' keeps everything literally, "..." keeps everything but
// \" \\ \$ \` and a backslash-newline, a backslash outside quotes keeps the next character, a word
// starting with # starts a comment; a quote or a backslash at the end of a line continues the call
// on the next. An unterminated quote gives nothing, with `problem` saying where it opened.
std::optional<QList<ScriptCall>> splitScript(const QString &text, QString &problem);

// Runs the script in FILE (or standard input for "-"): every call in order on the command's
// objects, stopping at the first one that does not answer Ok, whose status it answers. A script
// that cannot be read or split runs nothing and answers Usage.
Status runScript(Command &command, const QString &file, QTextStream &err);

} // namespace vexl::cli
