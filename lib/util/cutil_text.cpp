// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// CUtil text operations: in-place replacement, the delimited-token family, quoting, padding and
// the yes/no confirmation prompt.
//
// Positions the interface keeps as 16-bit values go through checked16, so a text that pushes one
// of them past 32,767 fails with the overflow error at the step where 16-bit arithmetic would
// (ReplaceString tests its positions while it lists the matches, so that it can keep the
// replacements made before the failing one). The loops work on indices and build each result
// once, so the work stays linear in the length of the text.
//
// Character comparisons compare the 16-bit code units themselves. A character above 255 has no
// single-byte code; comparing the code unit keeps every comparison exact (a character matches only
// itself), where a code-page conversion would have folded all such characters onto one.

#include "core/modmain.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "platform/variant/checked.h"
#include "vexl/cerr.h"
#include "vexl/cutil.h"

#include <QStringMatcher>
#include <algorithm>
#include <vector>

namespace vexl {

using namespace modMain;

namespace {

// Finds one needle again and again in the same text: a single character through the vectorised
// character search, a longer needle through one prepared matcher instead of a fresh set-up per call.
class Finder
{
public:
    explicit Finder(const QString &needle)
        : m_single(needle.size() == 1), m_ch(needle.isEmpty() ? QChar() : needle.front()), m_matcher(needle)
    {
    }

    // 0-based index of the first occurrence at or after `from`, or -1.
    qsizetype find(QStringView text, qsizetype from) const
    {
        if (from >= text.size()) return -1;
        return m_single ? text.indexOf(m_ch, from) : m_matcher.indexIn(text, from);
    }

private:
    bool m_single;
    QChar m_ch;
    QStringMatcher m_matcher;
};

[[noreturn]] void invalidArgument()
{
    fail(err::InvalidCall);
}

// The 1-based position of a 0-based index, as a 16-bit value.
qint16 position16(qsizetype index)
{
    return checked16(static_cast<qint64>(index) + 1);
}

// The value to pad, as text; joining text with Null gives the text unchanged.
QString padText(const Variant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// The width of a pad: a whole 32-bit number (halves to even), never negative, with a fill character.
qint32 padSize(const Variant &Size, const QString &FillChar)
{
    const qint32 size = Size.toLong();
    if (size < 0 || FillChar.isEmpty()) invalidArgument();
    return size;
}

} // namespace

void CUtil::ReplaceString(const QString &Search, const QString &REPLACE, QString &Text)
{
    if (Search.isEmpty())
        gErr().RaiseUDErr(VEXL_ERR_INVALID_PARAMETER, kLibraryTitle + QStringLiteral(".Util.ReplaceString"));
    const qint16 searchLength = checked16(Search.size());
    const qint16 replaceLength = checked16(REPLACE.size());

    // First the matches, with the positions they have in the text as it is being rewritten;
    // then the new text is written once into a buffer of its final size. A position that leaves
    // 16 bits ends the list, and the replacements made up to then are kept, as the in-place
    // rewrite left them.
    const Finder finder(Search);
    const QStringView text(Text);
    const qint64 growth = replaceLength - searchLength;
    std::vector<qsizetype> matches;
    bool overflow = false;
    for (qsizetype match = finder.find(text, 0); match >= 0;
         match = finder.find(text, match + searchLength)) {
        const qint64 p = match + 1 + static_cast<qint64>(matches.size()) * growth;
        if (p > 32767) {
            overflow = true;
            break;
        }
        matches.push_back(match);
        // The next search starts just after the inserted text, so it is never searched again.
        if (p + replaceLength > 32767) {
            overflow = true;
            break;
        }
    }
    if (!matches.empty()) {
        QString out(Text.size() + static_cast<qsizetype>(matches.size()) * growth, Qt::Uninitialized);
        QChar *dest = out.data();
        const QChar *source = Text.constData();
        qsizetype copied = 0;
        auto copy = [&dest](const QChar *from, qsizetype count) {
            std::copy_n(from, count, dest);
            dest += count;
        };
        for (const qsizetype match : matches) {
            copy(source + copied, match - copied);
            copy(REPLACE.constData(), replaceLength);
            copied = match + searchLength;
        }
        copy(source + copied, Text.size() - copied);
        Text = std::move(out);
    }
    if (overflow) fail(err::Overflow);
}

qint32 CUtil::CountTk(const QString &x, const QString &Delimiter)
{
    if (Delimiter.isEmpty()) invalidArgument();
    const QChar code = Delimiter.front();
    qint64 count = QStringView(x).count(code);
    // A text that ends with the delimiter has no empty token after it.
    if (!(Delimiter.size() == 1 && !x.isEmpty() && x.back() == code)) ++count;
    return checked32(count);
}

void CUtil::StripToken(qint16 &startp, const QString &x, QString &Token)
{
    if (startp > x.size()) {
        Token.clear();
        return;
    }
    if (startp < 1) invalidArgument();
    const QStringView text(x);
    const qsizetype start = startp - 1;
    const QChar comma = u',';
    const QChar quote = u'"';
    qint16 e;
    if (text[start] == quote) {
        const qint16 afterOpen = checked16(static_cast<qint64>(startp) + 1);
        const qsizetype q = text.indexOf(quote, afterOpen - 1);
        if (q < 0) invalidArgument(); // an opened quote that never closes
        const qint16 closing = position16(q);
        Token = text.mid(afterOpen - 1, closing - startp - 1).toString();
        const qint16 afterClose = checked16(static_cast<qint64>(closing) + 1);
        const qsizetype c = afterClose - 1 < text.size() ? text.indexOf(comma, afterClose - 1) : -1;
        e = position16(c >= 0 ? c : text.size());
    } else {
        const qsizetype c = text.indexOf(comma, start);
        e = position16(c >= 0 ? c : text.size());
        Token = text.mid(start, e - startp).toString();
    }
    startp = checked16(static_cast<qint64>(e) + 1);
}

QString CUtil::Token(const QString &Lookin, const QString &Delim, qint16 TkNo)
{
    // Token numbers start at 1; below that the walk over all tokens never matches.
    if (TkNo < 1) return {};
    const QStringView text(Lookin);
    const Finder finder(Delim);
    qsizetype start = 0;
    qint32 k = 1;
    for (;;) {
        const qsizetype p = Delim.isEmpty() ? (start < text.size() ? start : -1) : finder.find(text, start);
        if (p < 0) return k == TkNo ? text.mid(start).toString() : QString();
        if (k == TkNo) return text.mid(start, p - start).toString();
        ++k; // below TkNo, so it stays well inside 32 bits
        // The delimiter counts as one character long here: the scan goes on just after its first.
        start = p + 1;
    }
}

void CUtil::ReplaceToken(QString &Lookin, const QString &Delimiter, qint16 TkNo, const QString &NewToken)
{
    qint16 n = 0;
    if (!Lookin.isEmpty()) {
        if (!Lookin.endsWith(Delimiter)) Lookin.append(Delimiter);
        n = checked16(CountTk(Lookin, Delimiter));
    }
    if (TkNo <= n) {
        const qint32 pos = TokenPos(Lookin, Delimiter, TkNo);
        const QString old = Token(Lookin, Delimiter, TkNo);
        const QStringView text(Lookin);
        QString rewritten;
        rewritten.reserve(Lookin.size() + NewToken.size());
        rewritten.append(text.left(pos - 1));
        rewritten.append(NewToken);
        rewritten.append(text.mid(qMin<qsizetype>(pos - 1 + old.size(), text.size())));
        Lookin = std::move(rewritten);
    } else if (!NewToken.isEmpty()) {
        const qint16 missing = checked16(static_cast<qint64>(TkNo) - n - 1);
        Lookin.append(Delimiter.repeated(missing));
        Lookin.append(NewToken);
        Lookin.append(Delimiter);
    }
}

qint32 CUtil::TokenPos(const QString &Lookin, const QString &Delimiter, qint16 TkNo)
{
    if (Lookin.isEmpty() || TkNo == 1) return 1;
    const QStringView text(Lookin);
    const qint32 end = checked32(static_cast<qint64>(text.size()) + 1);
    // The delimiter is compared at every position, so matches may overlap; the empty delimiter
    // matches everywhere.
    const Finder finder(Delimiter);
    qint16 k = 1;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = Delimiter.isEmpty() ? (from < text.size() ? from : -1) : finder.find(text, from);
        if (p < 0) return end;
        k = checked16(static_cast<qint64>(k) + 1);
        // The token starts just after the first character of its delimiter.
        if (k == TkNo) return checked32(static_cast<qint64>(p) + 2);
        from = p + 1;
    }
}

QString CUtil::Quote(const QString &x)
{
    QString quoted;
    quoted.reserve(x.size() + 2);
    quoted.append(u'"');
    quoted.append(x);
    quoted.append(u'"');
    return quoted;
}

Variant CUtil::Rpad(const Variant &v, const Variant &Size, const QString &FillChar)
{
    const qint32 size = padSize(Size, FillChar);
    const QString text = padText(v);
    if (text.size() >= size) return Variant(text.right(size));
    return withMemory([&] { return Variant(QString(size - text.size(), FillChar.front()) + text); });
}

Variant CUtil::Lpad(const Variant &v, const Variant &Size, const QString &FillChar)
{
    const qint32 size = padSize(Size, FillChar);
    const QString text = padText(v);
    if (text.size() >= size) return Variant(text.left(size));
    return withMemory([&] { return Variant(text + QString(size - text.size(), FillChar.front())); });
}

bool CUtil::AreYouSure(const QString &msg, const Variant &msgTitle)
{
    MessageBoxRequest request;
    request.text = msg + QStringLiteral(" - Are you sure?");
    request.title = msgTitle.isMissing() ? kLibraryTitle : msgTitle.toString();
    request.icon = MsgIcon::Exclamation;
    request.buttons = MsgButtons::YesNoCancel;
    request.defaultButton = 1; // Yes
    return Dialogs::instance().messageBox(request) == MsgAnswer::Yes;
}

} // namespace vexl
