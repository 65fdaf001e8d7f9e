// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

namespace rosary {

// The three binary settings records. In memory a binary value travels as a byte string (one
// character per byte, codes 0-255); the codecs below read and write the exact little-endian
// layouts field by field, so the stored bytes never depend on how the compiler lays out a struct.
// Booleans are 16-bit words: 0 false, -1 true.

// One window's placement, in twips. "windowstates" holds five of them; slot 0 is the main window.
struct WindowRecord
{
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 Width = 0;
    qint16 Height = 0;
    qint16 Maximized = 0;

    friend bool operator==(const WindowRecord &, const WindowRecord &) = default;
};

// The bead position and the pointer leading to it, fifteen words in stored order.
struct BeadRecord
{
    qint16 BeadNo = 0;
    qint16 TipRow = 0;
    qint16 TipCol = 0;
    qint16 Corner1Row = 0;
    qint16 Corner1Col = 0;
    qint16 Corner2Row = 0;
    qint16 Corner2Col = 0;
    qint16 ElbowRow = 0;
    qint16 ElbowCol = 0;
    qint16 Drawn = 0;
    qint16 AnchorRow = 0;
    qint16 AnchorCol = 0;
    qint16 BeadIndex = 0;
    qint16 TipDCol = 0;
    qint16 TipDRow = 0;

    friend bool operator==(const BeadRecord &, const BeadRecord &) = default;
};

// The novena and the window flags.
struct RosaryStateRecord
{
    qint16 NovenaActive = 0;
    qint16 Reserved = 0;              // bytes 2-3: never used, but written back as read
    double NovenaStart = 0;           // date value: days since 30 December 1899
    std::array<qint16, 10> DayDone{}; // index n (1-9): novena day n prayed; 0 never set
    qint16 LastMode = 0;              // 0 Normal, 1 Prolife, 2 Chaplet
    qint16 NovenaDay = 0;
    qint16 Window1Enabled = 0;
    qint16 Window2Enabled = 0;
    qint16 moved = 0;

    friend bool operator==(const RosaryStateRecord &, const RosaryStateRecord &) = default;
};

// The three rosaries. The stored state keeps the one entered last (also the kind of a running
// novena) as a 16-bit number, LastMode; everywhere else the program uses this type.
enum class RosaryKind : qint16 { Normal = 0, Prolife = 1, Chaplet = 2 };

// The kind a stored number names; any other number (damaged settings) is the Normal rosary.
RosaryKind KindFromStored(qint16 stored);
constexpr qint16 StoredKind(RosaryKind kind)
{
    return static_cast<qint16>(kind);
}

constexpr qsizetype kWindowRecordSize = 10;
constexpr qsizetype kWindowSlots = 5;
constexpr qsizetype kWindowStatesSize = kWindowRecordSize * kWindowSlots;
constexpr qsizetype kBeadRecordSize = 30;
constexpr qsizetype kStateRecordSize = 42;

constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

// Decoders read the first N characters of the text; a shorter text reads as if zero-filled.
WindowRecord DecodeWindowRecord(const QString &text);
QString EncodeWindowRecord(const WindowRecord &record);
BeadRecord DecodeBeadRecord(const QString &text);
QString EncodeBeadRecord(const BeadRecord &record);
RosaryStateRecord DecodeStateRecord(const QString &text);
QString EncodeStateRecord(const RosaryStateRecord &record);

// Kind 0: the main window's default placement; any other kind: ten zero bytes.
QString DefaultWindowRecord(int kind);
// The default "windowstates": the main window's default followed by four empty slots.
QString DefaultWindowStates();

// The record in slot `slot` of a "windowstates" image, and its replacement. Replacing keeps the
// text's length: only the characters that exist are overwritten.
WindowRecord WindowSlot(const QString &windowstates, int slot);
void SetWindowSlot(QString &windowstates, int slot, const WindowRecord &record);

} // namespace rosary
