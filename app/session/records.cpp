// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/records.h"

#include <bit>

namespace rosary {

namespace {

// Reads little-endian fields from a byte string; reading past its end gives zero bytes.
class ByteReader
{
public:
    // Keeps a reference to the text, so the reader must not outlive it; `size` caps reading at the
    // record's length even when the text is longer.
    explicit ByteReader(const QString &text, qsizetype size) : m_text(text), m_size(size) {}

    qint16 word()
    {
        const quint16 v = static_cast<quint16>(byte() | byte() << 8);
        // The unsigned word is read back as signed: the bytes FF FF give 65535 and so -1, the
        // stored true.
        return static_cast<qint16>(v);
    }

    // Eight bytes, lowest first, form the double's bit pattern; a record cut short before these
    // bytes reads as 0.0, the date value of 30 December 1899.
    double real()
    {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<quint64>(byte()) << (8 * i);
        return std::bit_cast<double>(bits);
    }

private:
    quint32 byte()
    {
        // The position advances even past the end, so every later field still reads as zero.
        const qsizetype at = m_at++;
        if (at >= m_size || at >= m_text.size()) return 0;
        // A byte string holds codes 0-255; the loader turns anything else away before it gets here.
        return m_text[at].unicode() & 0xFFu;
    }

    const QString &m_text;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// Builds a byte string with one character per byte code 0-255, the form ByteReader and the loader
// accept.
class ByteWriter
{
public:
    // Only reserves room; the text's length is whatever the fields write.
    explicit ByteWriter(qsizetype size) { m_text.reserve(size); }

    void word(qint16 v)
    {
        const auto u = static_cast<quint16>(v);
        // Lowest byte first: 1000 (0x03E8) is written E8 03, and -1 is written FF FF.
        byte(u & 0xFFu);
        byte(u >> 8);
    }

    void real(double v)
    {
        // The exact bit pattern, lowest byte first, so real() reads back the same double.
        const auto bits = std::bit_cast<quint64>(v);
        for (int i = 0; i < 8; ++i)
            byte(static_cast<quint32>(bits >> (8 * i)) & 0xFFu);
    }

    QString text() const { return m_text; }

private:
    void byte(quint32 b) { m_text.append(QChar(static_cast<char16_t>(b))); }

    QString m_text;
};

// The bead record's words in stored order.
constexpr std::array<qint16 BeadRecord::*, 15> kBeadFields = {
    &BeadRecord::BeadNo,     &BeadRecord::TipRow,     &BeadRecord::TipCol,     &BeadRecord::Corner1Row,
    &BeadRecord::Corner1Col, &BeadRecord::Corner2Row, &BeadRecord::Corner2Col, &BeadRecord::ElbowRow,
    &BeadRecord::ElbowCol,   &BeadRecord::Drawn,      &BeadRecord::AnchorRow,  &BeadRecord::AnchorCol,
    &BeadRecord::BeadIndex,  &BeadRecord::TipDCol,    &BeadRecord::TipDRow,
};

// The window record's words in stored order, Maximized last.
constexpr std::array<qint16 WindowRecord::*, 5> kWindowFields = {
    &WindowRecord::Left,   &WindowRecord::Top,       &WindowRecord::Width,
    &WindowRecord::Height, &WindowRecord::Maximized,
};

// The state record's words after the ten DayDone words, in stored order.
constexpr std::array<qint16 RosaryStateRecord::*, 5> kStateTail = {
    &RosaryStateRecord::LastMode,       &RosaryStateRecord::NovenaDay, &RosaryStateRecord::Window1Enabled,
    &RosaryStateRecord::Window2Enabled, &RosaryStateRecord::moved,
};

} // namespace

namespace {

// A record made only of 16-bit words, read and written in the order of its field list.
template <typename Record, size_t N>
Record decodeWords(const QString &text, qsizetype size, const std::array<qint16 Record::*, N> &fields)
{
    ByteReader in(text, size);
    // Each listed field is overwritten; a text too short for a field gives that field 0.
    Record r;
    for (auto field : fields)
        r.*field = in.word();
    return r;
}

template <typename Record, size_t N>
QString encodeWords(const Record &record, qsizetype size, const std::array<qint16 Record::*, N> &fields)
{
    // The result holds two characters per listed field, whatever `size` is.
    ByteWriter out(size);
    for (auto field : fields)
        out.word(record.*field);
    return out.text();
}

} // namespace

WindowRecord DecodeWindowRecord(const QString &text)
{
    return decodeWords(text, kWindowRecordSize, kWindowFields);
}

QString EncodeWindowRecord(const WindowRecord &record)
{
    return encodeWords(record, kWindowRecordSize, kWindowFields);
}

BeadRecord DecodeBeadRecord(const QString &text)
{
    return decodeWords(text, kBeadRecordSize, kBeadFields);
}

QString EncodeBeadRecord(const BeadRecord &record)
{
    return encodeWords(record, kBeadRecordSize, kBeadFields);
}

RosaryStateRecord DecodeStateRecord(const QString &text)
{
    // Stored order: NovenaActive, Reserved, the 8-byte NovenaStart, the DayDone words, then
    // kStateTail.
    ByteReader in(text, kStateRecordSize);
    RosaryStateRecord r;
    r.NovenaActive = in.word();
    r.Reserved = in.word();
    r.NovenaStart = in.real();
    for (auto &done : r.DayDone)
        done = in.word();
    for (auto field : kStateTail)
        r.*field = in.word();
    return r;
}

QString EncodeStateRecord(const RosaryStateRecord &record)
{
    ByteWriter out(kStateRecordSize);
    out.word(record.NovenaActive);
    out.word(record.Reserved);
    out.real(record.NovenaStart);
    for (qint16 done : record.DayDone)
        out.word(done);
    for (auto field : kStateTail)
        out.word(record.*field);
    return out.text();
}

RosaryKind KindFromStored(qint16 stored)
{
    // The code of Normal, and any value that is neither Prolife's nor Chaplet's, reads as Normal.
    switch (stored) {
    case StoredKind(RosaryKind::Prolife):
        return RosaryKind::Prolife;
    case StoredKind(RosaryKind::Chaplet):
        return RosaryKind::Chaplet;
    default:
        return RosaryKind::Normal;
    }
}

QString DefaultWindowRecord(int kind)
{
    // Kind 0 is placed at 1000,1000 twips and sized 8076 by 5184 twips; at 96 DPI that is 67,67
    // and 538 by 346 pixels. Every other kind gets the record's default fields.
    if (kind == 0) return EncodeWindowRecord(WindowRecord{1000, 1000, 8076, 5184, kFalse});
    return EncodeWindowRecord(WindowRecord{});
}

QString DefaultWindowStates()
{
    // Slot 0 takes the kind-0 default and each later slot the other default, giving kWindowSlots
    // records in all.
    QString states = DefaultWindowRecord(0);
    for (qsizetype slot = 1; slot < kWindowSlots; ++slot)
        states += DefaultWindowRecord(1);
    return states;
}

WindowRecord WindowSlot(const QString &windowstates, int slot)
{
    if (slot < 0) return {};
    // A slot past the end gives an empty slice, which decodes as all zeros.
    return DecodeWindowRecord(windowstates.mid(slot * kWindowRecordSize, kWindowRecordSize));
}

void SetWindowSlot(QString &windowstates, int slot, const WindowRecord &record)
{
    const qsizetype start = static_cast<qsizetype>(slot) * kWindowRecordSize;
    // A negative slot, or one starting at or past the end, leaves the text unchanged.
    if (slot < 0 || start >= windowstates.size()) return;
    // A short final slot takes only the leading part of the encoded record that fits, so the text
    // keeps its length: with 4 characters left, only 4 are replaced.
    const qsizetype count = std::min(kWindowRecordSize, windowstates.size() - start);
    windowstates.replace(start, count, EncodeWindowRecord(record).left(count));
}

} // namespace rosary
