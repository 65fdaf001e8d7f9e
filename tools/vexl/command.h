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

// The longest line a script may have, and the longest call (a call may go on over several lines).
constexpr qsizetype kMaxScriptLine = 1024 * 1024;

// Splits a script into calls, one a line, taking the script a line at a time as it arrives. Words
// are split as a POSIX shell splits them (without any expansion): blanks separate words, '...'
// keeps everything literally, "..." keeps everything but \" \\ \$ \` and a backslash-newline, a
// backslash outside quotes keeps the next character, a word starting with # starts a comment; a
// quote or a backslash at the end of a line continues the call on the next.
class ScriptSplitter
{
public:
    // Takes the next line (without its line feed). Answers the call the line ends, if any.
    std::optional<ScriptCall> feed(QStringView text);
    // At the end of the script: the call still open, if any; with a quote still open, nothing and
    // `problem` says where it opened.
    std::optional<ScriptCall> finish(QString &problem);
    // The size of the call being put together so far: its characters, and one for each word (so
    // that empty words count too).
    qsizetype pending() const { return m_callChars + m_call.words.size() + m_word.size(); }
    // The line the call being put together starts on, and the number of lines taken.
    int callLine() const { return m_call.words.isEmpty() ? (m_inWord ? m_wordLine : m_line) : m_call.line; }
    int lines() const { return m_line; }

private:
    enum class Quote { None, Single, Double };
    void beginWord();
    void endWord();
    // Ends the word and the call being put together; answers the call unless it has no words.
    std::optional<ScriptCall> endCall();

    Quote m_quote = Quote::None;
    int m_quoteLine = 0;
    ScriptCall m_call;
    QString m_word;
    qsizetype m_callChars = 0;
    bool m_inWord = false; // a word has begun, perhaps an empty quoted one
    int m_line = 0;
    int m_wordLine = 0;
};

// Runs the script in FILE (or standard input for "-") a line at a time as it arrives: every call
// in order on the command's objects, each run before the next line is read, stopping at the first
// one that does not answer Ok, whose status it answers. A script that cannot be read, a line that
// is not UTF-8 or longer than kMaxScriptLine, and a quote never closed stop it there with Usage.
Status runScript(Command &command, const QString &file, QTextStream &err);

} // namespace vexl::cli
