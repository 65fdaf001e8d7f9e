// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command.h"

#include "platform/errors/errors.h"

#include <QFile>
#include <QStringDecoder>
#include <cstdio>

namespace vexl::cli {

namespace {

bool isWholeNumber(const QString &s)
{
    bool ok = false;
    s.toInt(&ok, 10);
    return ok && !s.contains(u'+') && !s.trimmed().isEmpty() && s == s.trimmed();
}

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
    if (digits.size() % 2) return std::nullopt;
    QString out(digits.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int hi = hexDigit(digits[i]);
        const int lo = hexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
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
    if (arg.startsWith(QStringLiteral("text:"))) return Variant(arg.mid(5));
    if (declared != VarType::Variant)
        return Variant(arg); // converted to the declared type by the call itself
    if (arg == QStringLiteral("null")) return Variant::null();
    if (arg == QStringLiteral("empty")) return Variant();
    if (arg == QStringLiteral("true")) return Variant(true);
    if (arg == QStringLiteral("false")) return Variant(false);
    if (isWholeNumber(arg)) return Variant(static_cast<qint32>(arg.toInt()));
    bool ok = false;
    const double d = arg.toDouble(&ok);
    if (ok && arg == arg.trimmed()) return Variant(d);
    return Variant(arg);
}

// --hex: two digits per character code 0-255; a character above 255 prints as its four digits
// in brackets, so no run of digits can be read two ways.
QString shown(const Variant &v, bool hex)
{
    const QString text = v.displayText();
    if (!hex) return text;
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

} // namespace

std::shared_ptr<Object> Command::objectOf(const QString &className)
{
    const QString key = className.toLower();
    auto it = m_objects.constFind(key);
    if (it != m_objects.constEnd()) return *it;
    std::shared_ptr<Object> object = ClassRegistry::create(className);
    if (object) m_objects.insert(key, object);
    return object;
}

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
            const VarType declared = k < member->params.size() ? member->params[k].type : VarType::Variant;
            callArgs.push_back(fromArgument(words[i], declared));
        }
        const Variant result = object->invoke(member->name, callArgs, member->kind);
        if (member->result) m_out << shown(result, m_hex) << '\n';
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
        m_out.flush();
        m_err << where << "error " << e.number() << ": " << e.description() << " [" << e.source() << "]\n";
        m_err.flush();
        return Status::Raised;
    }
}

std::optional<QList<ScriptCall>> splitScript(const QString &text, QString &problem)
{
    QList<ScriptCall> calls;
    ScriptCall call;
    QString word;
    bool inWord = false; // a word has begun, perhaps an empty quoted one
    int line = 1;
    int wordLine = 1;
    auto beginWord = [&] {
        if (!inWord) wordLine = line;
        inWord = true;
    };
    auto endWord = [&] {
        if (inWord) {
            if (call.words.isEmpty()) call.line = wordLine;
            call.words << word;
        }
        word.clear();
        inWord = false;
    };
    auto endCall = [&] {
        endWord();
        if (!call.words.isEmpty()) calls << call;
        call = ScriptCall{};
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            endCall();
            ++line;
        } else if (c == u' ' || c == u'\t' || c == u'\r') {
            endWord();
        } else if (c == u'#' && !inWord) {
            while (i + 1 < n && text[i + 1] != u'\n')
                ++i;
        } else if (c == u'\\') {
            if (i + 1 < n && text[i + 1] == u'\n') {
                ++i;
                ++line; // the call goes on on the next line
            } else if (i + 1 < n) {
                beginWord();
                word += text[++i];
            }
        } else if (c == u'\'' || c == u'"') {
            beginWord();
            const int opened = line;
            qsizetype j = i + 1;
            bool closed = false;
            for (; j < n; ++j) {
                const QChar d = text[j];
                if (d == c) {
                    closed = true;
                    break;
                }
                if (d == u'\n') ++line;
                if (c == u'"' && d == u'\\' && j + 1 < n) {
                    const QChar e = text[j + 1];
                    if (e == u'"' || e == u'\\' || e == u'$' || e == u'`') {
                        word += e;
                        ++j;
                        continue;
                    }
                    if (e == u'\n') {
                        ++j;
                        ++line;
                        continue;
                    }
                }
                word += d;
            }
            if (!closed) {
                problem = QStringLiteral("line %1: the %2 quote opened here is never closed")
                              .arg(opened)
                              .arg(c == u'"' ? QStringLiteral("double") : QStringLiteral("single"));
                return std::nullopt;
            }
            i = j;
        } else {
            beginWord();
            word += c;
        }
    }
    endCall();
    return calls;
}

Status runScript(Command &command, const QString &file, QTextStream &err)
{
    QFile in;
    const bool fromStdin = file == QStringLiteral("-");
    bool opened = false;
    if (fromStdin)
        opened = in.open(stdin, QIODevice::ReadOnly);
    else {
        in.setFileName(file);
        opened = in.open(QIODevice::ReadOnly);
    }
    const QString name = fromStdin ? QStringLiteral("(standard input)") : file;
    if (!opened) {
        err << "vexl: cannot read the script " << name << ": " << in.errorString() << '\n';
        return Status::Usage;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFile::NoError) {
        err << "vexl: cannot read the script " << name << ": " << in.errorString() << '\n';
        return Status::Usage;
    }
    // Names and values reach the members as they are written: bytes that are not UTF-8 are refused
    // rather than turned into replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        err << "vexl: the script " << name << " is not valid UTF-8\n";
        return Status::Usage;
    }
    QString problem;
    const std::optional<QList<ScriptCall>> calls = splitScript(text, problem);
    if (!calls) {
        err << "vexl: " << name << ": " << problem << '\n';
        return Status::Usage;
    }
    for (const ScriptCall &call : *calls) {
        const Status status =
            command.run(call.words, name + u':' + QString::number(call.line) + QStringLiteral(": "));
        if (status != Status::Ok) return status;
    }
    return Status::Ok;
}

} // namespace vexl::cli
