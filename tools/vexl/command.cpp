// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command.h"

#include "platform/errors/errors.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vexl::cli {

namespace {

// Runs calls on registered classes from the command line or from a script, where each call gives a
// class, then a member, then arguments written as text. Command keeps one object per class name
// for the whole run, turns argument words into values according to each parameter's declared type,
// invokes the member, and prints its result and any by-reference arguments. For scripts,
// LineReader hands over raw lines as they arrive, each line is checked as UTF-8, and
// ScriptSplitter joins continued lines and splits them into words with shell-like quoting.
// runScript runs each finished call at once and stops at the first call that does not succeed.
bool isWholeNumber(const QString &s)
{
    bool ok = false;
    s.toInt(&ok, 10);
    return ok && !s.contains(u'+') && !s.trimmed().isEmpty() && s == s.trimmed();
}

// Gives the value 0 to 15 of one hex digit in either case, or -1 for any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// hex:0a41 gives the byte string of those bytes: pairs of hex digits and nothing else (no sign,
// blank or prefix that a number parser would let through).
std::optional<QString> fromHex(const QString &digits)
{
    // An odd count of digits cannot form whole pairs; an empty string passes and gives an empty
    // string.
    if (digits.size() % 2) return std::nullopt;
    QString out(digits.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int hi = hexDigit(digits[i]);
        const int lo = hexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Each pair becomes one character with code hi * 16 + lo, so every character is between 0
        // and 255: 7f gives 127.
        out[i / 2] = QChar(static_cast<char16_t>(hi * 16 + lo));
    }
    return out;
}

// The checks run in order. The hex: and text: prefixes apply whatever the declared type, so
// text:true stays the string true even for an untyped parameter. nothing is honoured only where an
// object may go, and a typed parameter otherwise gets the raw text. Only untyped parameters have
// their words read as null, empty, Booleans, whole numbers or doubles; anything else stays text.
Variant fromArgument(const QString &arg, VarType declared)
{
    if (arg.startsWith(QStringLiteral("hex:"))) {
        const std::optional<QString> bytes = fromHex(arg.mid(4));
        if (!bytes)
            raise(err::InvalidCall, QStringLiteral("vexl"),
                  QStringLiteral("malformed hex argument (pairs of hex digits expected): ") + arg);
        return Variant(*bytes);
    }
    if (arg.startsWith(QStringLiteral("text:"))) return Variant(arg.mid(5));
    // Nothing: an object reference that is not set, where an object may be passed.
    if (arg == QStringLiteral("nothing") && (declared == VarType::Variant || declared == VarType::Object))
        return Variant(std::shared_ptr<Object>());
    if (declared != VarType::Variant)
        return Variant(arg); // converted to the declared type by the call itself
    if (arg == QStringLiteral("null")) return Variant::null();
    if (arg == QStringLiteral("empty")) return Variant();
    if (arg == QStringLiteral("true")) return Variant(true);
    if (arg == QStringLiteral("false")) return Variant(false);
    // A whole number in 32-bit range becomes an integer: 12 gives 12, while 3000000000, which
    // toInt refuses, goes on to the double case.
    if (isWholeNumber(arg)) return Variant(static_cast<qint32>(arg.toInt()));
    bool ok = false;
    const double d = arg.toDouble(&ok);
    // A word with blanks around it stays text, and +5, refused as a whole number because of its
    // sign, is taken here as the double 5.
    if (ok && arg == arg.trimmed()) return Variant(d);
    return Variant(arg);
}

// --hex: two digits per character code 0-255; a character above 255 prints as its four digits
// in brackets, so no run of digits can be read two ways.
QString shown(const Variant &v, bool hex)
{
    // An object value that holds no object is shown as Nothing, matching the nothing word accepted
    // for arguments.
    const QString text =
        v.type() == VarType::Object && !v.toObject() ? QStringLiteral("Nothing") : v.displayText();
    if (!hex) return text;
    QString out;
    for (QChar c : text) {
        const uint code = c.unicode();
        // Each QChar is one UTF-16 unit, so four digits always suffice, and a character outside
        // the basic plane prints as two bracketed units: code 65 prints as 41 and code 945 as
        // [03b1].
        if (code > 255)
            out += u'[' + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')) + u']';
        else
            out += QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

// Lowercasing the key makes class names match in any case and gives one shared object per class
// for the whole run, so state set by one call is seen by later ones. A failed create is not stored
// and is tried again on the next call.
std::shared_ptr<Object> Command::objectOf(const QString &className)
{
    const QString key = className.toLower();
    auto it = m_objects.constFind(key);
    if (it != m_objects.constEnd()) return *it;
    std::shared_ptr<Object> object = ClassRegistry::create(className);
    if (object) m_objects.insert(key, object);
    return object;
}

// where is put before every message, so script errors carry the file and line. Usage problems
// return Status::Usage without invoking anything, and an Error thrown during the call returns
// Status::Raised.
Status Command::run(const QStringList &words, const QString &where)
{
    if (words.size() < 2) {
        m_err << "vexl: " << where
              << "a call needs a class and a member: CLASS MEMBER [ARG...] or CLASS PROPERTY= VALUE\n";
        return Status::Usage;
    }
    try {
        const std::shared_ptr<Object> object = objectOf(words[0]);
        if (!object) {
            m_err << "vexl: " << where << "no class named " << words[0]
                  << "; classes: " << ClassRegistry::names().join(u' ') << '\n';
            return Status::Usage;
        }
        // "NAME=" writes a property; a plain name calls a method or reads a property.
        QString name = words[1];
        // A lone = has size 1 and is looked up as a plain member name, not as a write to an empty
        // name.
        const bool write = name.size() > 1 && name.endsWith(u'=');
        if (write) name.chop(1);
        const Member *member =
            write ? object->dispatchTable().find(name, MemberKind::Let) : object->dispatchTable().find(name);
        if (!member) {
            m_err << "vexl: " << where << words[0] << " has no " << (write ? "writable property" : "member")
                  << " named " << name << '\n';
            return Status::Usage;
        }
        Args callArgs;
        for (qsizetype i = 2; i < words.size(); ++i) {
            const qsizetype k = i - 2;
            // Arguments beyond the declared parameters are read as untyped.
            const VarType declared = k < member->params.size() ? member->params[k].type : VarType::Variant;
            callArgs.push_back(fromArgument(words[i], declared));
        }
        // invoke can change callArgs in place, which is how by-reference parameters report their
        // new values below.
        const Variant result = object->invoke(member->name, callArgs, member->kind);
        if (member->result) m_out << shown(result, m_hex) << '\n';
        // The arguments of a property write are the value being assigned, so no by-reference
        // outputs are listed for it.
        if (member->kind != MemberKind::Let) {
            for (qsizetype k = 0; k < member->params.size() && k < static_cast<qsizetype>(callArgs.size());
                 ++k) {
                if (member->params[k].byRef)
                    m_out << member->params[k].name << '=' << shown(callArgs[static_cast<size_t>(k)], m_hex)
                          << '\n';
            }
        }
        m_out.flush();
        return Status::Ok;
    } catch (const Error &e) {
        // Standard output is flushed before the error is written, so when both streams share a
        // terminal the earlier results appear ahead of the error.
        m_out.flush();
        m_err << where << "error " << e.number() << ": " << e.description() << " [" << e.source() << "]\n";
        m_err.flush();
        return Status::Raised;
    }
}

// A word's line is the line where its first character appears, which for a word continued over
// several lines is the first of them.
void ScriptSplitter::beginWord()
{
    if (!m_inWord) m_wordLine = m_line;
    m_inWord = true;
}

void ScriptSplitter::endWord()
{
    // m_inWord, not the text, decides whether a word is kept, so an empty quoted word such as ''
    // still counts as a word.
    if (m_inWord) {
        // A call's line is the line of its first word.
        if (m_call.words.isEmpty()) m_call.line = m_wordLine;
        m_call.words << m_word;
        m_callChars += m_word.size();
    }
    m_word.clear();
    m_inWord = false;
}

std::optional<ScriptCall> ScriptSplitter::endCall()
{
    endWord();
    // A blank line or a line holding only a comment yields no call.
    if (m_call.words.isEmpty()) return std::nullopt;
    ScriptCall call = std::move(m_call);
    m_call = ScriptCall{};
    m_callChars = 0;
    return call;
}

std::optional<ScriptCall> ScriptSplitter::feed(QStringView text)
{
    // m_line counts every line fed, continuation lines included, so lines() + 1 is the number of
    // the line about to be fed.
    ++m_line;
    const qsizetype n = text.size();
    // A backslash as the line's last character joins the next line to this one.
    bool continued = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Inside single quotes every character, a backslash included, is literal until the closing
        // quote.
        if (m_quote == Quote::Single) {
            if (c == u'\'')
                m_quote = Quote::None;
            else
                m_word += c;
        } else if (m_quote == Quote::Double) {
            if (c == u'"') {
                m_quote = Quote::None;
            } else if (c == u'\\' && i + 1 == n) {
                continued = true;
            } else if (c == u'\\' && QStringView(u"\"\\$`").contains(text[i + 1])) {
                m_word += text[++i];
            } else {
                m_word += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\r') {
            endWord();
        } else if (c == u'#' && !m_inWord) {
            break;
        } else if (c == u'\\') {
            if (i + 1 == n) {
                continued = true;
            } else {
                beginWord();
                m_word += text[++i];
            }
        } else if (c == u'\'' || c == u'"') {
            beginWord();
            m_quote = c == u'"' ? Quote::Double : Quote::Single;
            m_quoteLine = m_line;
        } else {
            beginWord();
            m_word += c;
        }
    }
    // The open word and call carry over to the next line; a continued unquoted word joins the
    // first characters of the next line unless that line begins with a blank.
    if (continued) return std::nullopt;
    if (m_quote != Quote::None) {
        // A quote still open at the end of the line keeps the line feed inside the word.
        m_word += u'\n';
        return std::nullopt;
    }
    return endCall();
}

std::optional<ScriptCall> ScriptSplitter::finish(QString &problem)
{
    // At the end of input an unclosed quote is reported at the line where it opened; otherwise a
    // call left open by a final backslash is still returned.
    if (m_quote != Quote::None) {
        problem = QStringLiteral("line %1: the %2 quote opened here is never closed")
                      .arg(QString::number(m_quoteLine),
                           m_quote == Quote::Double ? QStringLiteral("double") : QStringLiteral("single"));
        return std::nullopt;
    }
    return endCall();
}

namespace {

// The lines of a file or pipe, each handed over as soon as it has arrived, so a script is run
// while it is still being written, and a script without end (a generator, /dev/zero) is read no
// further than its calls go.
class LineReader
{
public:
    // The descriptor is borrowed, and nothing here closes it.
    explicit LineReader(int fd) : m_fd(fd) {}

    enum class Got { Line, End, TooLong, Failed };

    // The next line without its line feed; a last line without one counts as a line.
    Got next(QByteArray &line)
    {
        for (;;) {
            // m_scanned skips the part already searched, so each byte is examined once however
            // many reads a line takes.
            const qsizetype feed = m_buffer.indexOf('\n', m_scanned);
            if (feed >= 0) {
                line = m_buffer.mid(m_start, feed - m_start);
                m_start = m_scanned = feed + 1;
                // An over-long line that arrived whole is still consumed before it is reported.
                return line.size() > kMaxScriptLine ? Got::TooLong : Got::Line;
            }
            m_scanned = m_buffer.size();
            // This is checked before reading more, so input with no line feeds stops here and the
            // buffer never grows much beyond the limit plus one chunk.
            if (m_scanned - m_start > kMaxScriptLine) return Got::TooLong;
            if (m_eof) {
                // Input that ends with a line feed ends here, with no extra empty line.
                if (m_start == m_buffer.size()) return Got::End;
                line = m_buffer.mid(m_start);
                m_start = m_scanned = m_buffer.size();
                return Got::Line;
            }
            // What has been handed over goes, so the buffer holds one line at most.
            m_buffer.remove(0, m_start);
            m_scanned -= m_start;
            m_start = 0;
            const qsizetype had = m_buffer.size();
            // The buffer is grown by one chunk, read into, then cut back to what arrived, so
            // nothing is added on an error.
            m_buffer.resize(had + kChunk);
            ssize_t n;
            do
                n = ::read(m_fd, m_buffer.data() + had, kChunk);
            while (n < 0 && errno == EINTR);
            m_buffer.resize(had + std::max<qsizetype>(n, 0));
            if (n < 0) {
                m_errno = errno;
                return Got::Failed;
            }
            // A read of zero bytes marks the end, and the next pass of the loop hands over any
            // unterminated last line.
            if (n == 0) m_eof = true;
        }
    }
    int error() const { return m_errno; }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    int m_fd;
    QByteArray m_buffer;
    qsizetype m_start = 0;   // where the next line begins
    qsizetype m_scanned = 0; // how far the buffer is known to hold no line feed
    bool m_eof = false;
    int m_errno = 0;
};

} // namespace

Status runScript(Command &command, const QString &file, QTextStream &err)
{
    // A file name of - reads standard input, which is not closed afterwards.
    const bool fromStdin = file == QStringLiteral("-");
    const QString name = fromStdin ? QStringLiteral("(standard input)") : file;
    const int fd =
        fromStdin ? STDIN_FILENO : ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err << "vexl: cannot read the script " << name << ": " << QString::fromLocal8Bit(std::strerror(errno))
            << '\n';
        return Status::Usage;
    }
    // The guard closes an opened file on every return path.
    const auto closeFile = qScopeGuard([&] {
        if (!fromStdin) ::close(fd);
    });
    // Script-level problems are reported as name:line and end the run with Status::Usage.
    const auto stop = [&](int line, const QString &problem) {
        err << "vexl: " << name << u':' << line << ": " << problem << '\n';
        return Status::Usage;
    };
    LineReader reader(fd);
    ScriptSplitter splitter;
    QByteArray bytes;
    for (;;) {
        const LineReader::Got got = reader.next(bytes);
        if (got == LineReader::Got::Failed) {
            err << "vexl: cannot read the script " << name << ": "
                << QString::fromLocal8Bit(std::strerror(reader.error())) << '\n';
            return Status::Usage;
        }
        // The splitter has not yet counted this line, so lines() + 1 is its number.
        if (got == LineReader::Got::TooLong)
            return stop(
                splitter.lines() + 1,
                QStringLiteral("the line is longer than %1 bytes").arg(QString::number(kMaxScriptLine)));
        std::optional<ScriptCall> call;
        if (got == LineReader::Got::End) {
            QString problem;
            call = splitter.finish(problem);
            if (!problem.isEmpty()) {
                err << "vexl: " << name << ": " << problem << '\n';
                return Status::Usage;
            }
        } else {
            // Names and values reach the members as they are written: bytes that are not UTF-8 are
            // refused rather than turned into replacement characters.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // A new stateless decoder for each line means a bad sequence is judged within its own
            // line only.
            const QString text = utf8(bytes);
            if (utf8.hasError())
                return stop(splitter.lines() + 1, QStringLiteral("the line is not valid UTF-8"));
            call = splitter.feed(text);
            // The per-line limit does not bound a call continued over many lines, so the
            // splitter's pending size is checked as well and reported at the line where the call
            // began.
            if (splitter.pending() > kMaxScriptLine)
                return stop(splitter.callLine(), QStringLiteral("the call that starts here is longer than %1 "
                                                                "characters")
                                                     .arg(QString::number(kMaxScriptLine)));
        }
        if (call) {
            // Each call runs as soon as it is complete, before later lines are read, and the first
            // status other than Ok ends the script with that status.
            const Status status =
                command.run(call->words, name + u':' + QString::number(call->line) + QStringLiteral(": "));
            if (status != Status::Ok) return status;
        }
        // At the end of input the last call, if there was one, has just been run.
        if (got == LineReader::Got::End) return Status::Ok;
    }
}

} // namespace vexl::cli
