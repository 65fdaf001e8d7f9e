// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/help/helpmacros.h"

#include <array>
#include <limits>

namespace vexl {

namespace {

// Which argument a macro takes between its parentheses: nothing, a signed 32-bit number read by
// number(), or a text in quotes read by quoted().
enum class ArgKind { None, Number, Text };

struct MacroName
{
    const char16_t *name;
    const char16_t *shortName; // nullptr when there is none
    HelpMacro::Kind kind;
    ArgKind arg;
};

// macro() looks names up here. A command may use either the full name or the short name, in any
// case, so "jc(5)" and "JumpContext(5)" give the same macro. No two names clash regardless of
// case.
constexpr std::array kMacros = {
    MacroName{u"JumpContext", u"JC", HelpMacro::Kind::JumpContext, ArgKind::Number},
    MacroName{u"PopupContext", u"PC", HelpMacro::Kind::PopupContext, ArgKind::Number},
    MacroName{u"JumpKeyword", u"JK", HelpMacro::Kind::JumpKeyword, ArgKind::Text},
    MacroName{u"Contents", nullptr, HelpMacro::Kind::Contents, ArgKind::None},
    MacroName{u"Finder", nullptr, HelpMacro::Kind::Finder, ArgKind::None},
    MacroName{u"Search", nullptr, HelpMacro::Kind::Search, ArgKind::None},
    MacroName{u"Back", nullptr, HelpMacro::Kind::Back, ArgKind::None},
    MacroName{u"Forward", nullptr, HelpMacro::Kind::Forward, ArgKind::None},
    MacroName{u"HelpOn", nullptr, HelpMacro::Kind::HelpOn, ArgKind::None},
    MacroName{u"CloseWindow", u"CW", HelpMacro::Kind::CloseWindow, ArgKind::Text},
    MacroName{u"Exit", nullptr, HelpMacro::Kind::Exit, ArgKind::None},
};

// Reads one command left to right; any surprise ends the parse with no value.
class Parser
{
public:
    explicit Parser(const QString &text) : m_s(text) {}

    // A separator after a macro demands another macro, so "Back();" fails on the empty name that
    // follows. An empty command fails the same way. "JC(5): Back()" yields two macros.
    std::optional<QList<HelpMacro>> all()
    {
        QList<HelpMacro> out;
        do {
            std::optional<HelpMacro> m = macro();
            if (!m) return std::nullopt;
            out.append(*m);
            skipSpace();
        } while (take(u';') || take(u':'));
        skipSpace();
        // Text left after the last macro, such as "Back() x", refuses the whole command.
        if (m_i != m_s.size()) return std::nullopt;
        return out;
    }

private:
    std::optional<HelpMacro> macro()
    {
        skipSpace();
        const qsizetype start = m_i;
        // The name ends at the first character that is not a letter, digit or underscore. Spaces
        // may then stand before the parenthesis, as in "JK ("k")".
        while (m_i < m_s.size() && (m_s.at(m_i).isLetterOrNumber() || m_s.at(m_i) == u'_'))
            ++m_i;
        const QString name = m_s.mid(start, m_i - start);
        const MacroName *known = nullptr;
        for (const MacroName &k : kMacros) {
            if (name.compare(QString::fromUtf16(k.name), Qt::CaseInsensitive) == 0 ||
                (k.shortName && name.compare(QString::fromUtf16(k.shortName), Qt::CaseInsensitive) == 0))
                known = &k;
        }
        skipSpace();
        // Even a macro without an argument needs its parentheses, so a bare "Back" is refused.
        if (!known || !take(u'(')) return std::nullopt;
        HelpMacro m;
        m.kind = known->kind;
        skipSpace();
        // For ArgKind::None nothing is read here, so "Back(1)" fails at the closing-parenthesis
        // check below.
        if (known->arg == ArgKind::Number) {
            std::optional<qint32> n = number();
            if (!n) return std::nullopt;
            m.number = *n;
        } else if (known->arg == ArgKind::Text) {
            std::optional<QString> t = quoted();
            if (!t) return std::nullopt;
            m.text = *t;
        }
        skipSpace();
        if (!take(u')')) return std::nullopt;
        return m;
    }

    // Reads an optional sign and then every letter and digit, so "0x1F" is taken whole before
    // conversion. An empty argument, as in "JC()", fails to convert.
    std::optional<qint32> number()
    {
        const qsizetype start = m_i;
        if (m_i < m_s.size() && (m_s.at(m_i) == u'-' || m_s.at(m_i) == u'+')) ++m_i;
        while (m_i < m_s.size() && m_s.at(m_i).isLetterOrNumber())
            ++m_i;
        bool ok = false;
        // Decimal, or hexadecimal with 0x; a value beyond 32 bits is refused, not cut.
        const qint64 v = m_s.mid(start, m_i - start).toLongLong(&ok, 0);
        // Base 0 follows the C prefixes: "0x10" is 16 and "010" is octal 8. "2147483648" is
        // refused rather than wrapped.
        if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return static_cast<qint32>(v);
    }

    // Quoted text has no escapes. It ends at the first closing character: `name' closes at the
    // apostrophe and "name" at the next double quote. An empty "" is accepted as empty text.
    std::optional<QString> quoted()
    {
        if (m_i >= m_s.size()) return std::nullopt;
        const QChar open = m_s.at(m_i);
        const QChar close = open == u'`' ? u'\'' : open;
        if (open != u'"' && open != u'`') return std::nullopt;
        const qsizetype end = m_s.indexOf(close, m_i + 1);
        if (end < 0) return std::nullopt;
        const QString text = m_s.mid(m_i + 1, end - m_i - 1);
        m_i = end + 1;
        return text;
    }

    bool take(char16_t c)
    {
        if (m_i < m_s.size() && m_s.at(m_i) == c) {
            ++m_i;
            return true;
        }
        return false;
    }

    void skipSpace()
    {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
    }

    // A reference to the caller's string, so the Parser must not outlive it. parseHelpMacros keeps
    // the Parser only for one expression.
    const QString &m_s;
    qsizetype m_i = 0;
};

} // namespace

std::optional<QList<HelpMacro>> parseHelpMacros(const QString &command)
{
    return Parser(command).all();
}

} // namespace vexl
