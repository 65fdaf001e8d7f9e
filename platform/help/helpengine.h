// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

namespace vexl {

// The help engine's commands, with the codes callers pass.
constexpr quint32 HELP_CONTEXT = 1;
constexpr quint32 HELP_QUIT = 2;
constexpr quint32 HELP_CONTENTS = 3;
constexpr quint32 HELP_HELPONHELP = 4;
constexpr quint32 HELP_SETCONTENTS = 5;
constexpr quint32 HELP_CONTEXTPOPUP = 8;
constexpr quint32 HELP_FORCEFILE = 9;
constexpr quint32 HELP_FINDER = 11;
constexpr quint32 HELP_COMMAND = 0x102;
constexpr quint32 HELP_PARTIALKEY = 0x105;
constexpr quint32 HELP_SETWINPOS = 0x203;

// The one data item of a request: a number (context numbers, or 0), a text (a macro or a
// keyword) or the bytes of a record (the window-position record).
struct HelpData
{
    enum class Kind { Number, Text, Record };

    static HelpData number(qint32 n) { return {Kind::Number, n, {}, {}}; }
    static HelpData text(const QString &t) { return {Kind::Text, 0, t, {}}; }
    static HelpData record(const QByteArray &bytes) { return {Kind::Record, 0, {}, bytes}; }

    Kind kind = Kind::Number;
    qint32 value = 0;
    QString string;
    QByteArray bytes;

    friend bool operator==(const HelpData &, const HelpData &) = default;
};

// The window-position record sent with HELP_SETWINPOS: 33 bytes, integers little-endian, in help
// coordinates (0 to 1024 across the screen each way).
struct WindowPosRecord
{
    static constexpr qint32 kSize = 33;
    static constexpr qsizetype kNameBytes = 9;

    qint32 size = kSize;
    qint32 x = 0;
    qint32 y = 0;
    qint32 dx = 0;
    qint32 dy = 0;
    qint32 showCmd = 0;
    QByteArray name = QByteArray(kNameBytes, '\0'); // the member name field, exactly 9 bytes

    QByteArray encode() const;
    // No value unless the bytes are exactly one record whose size field says 33.
    static std::optional<WindowPosRecord> decode(const QByteArray &bytes);
    // The window name: the field's bytes up to the first zero byte (all 9 when there is none).
    QString memberName() const;
};

// The help engine: one call with the owner window, the help file, a command and its data,
// answering whether the engine accepted the request. The library's help object sends every
// request through it, so tests can put a recorder in its place. The seam needs no widgets; the
// engine that shows help windows lives in the run-time's widget part (platform/ui).
class HelpEngine
{
public:
    virtual ~HelpEngine();
    virtual bool winHelp(quintptr owner, const QString &helpFile, quint32 command, const HelpData &data) = 0;
    // The screen the engine places its windows on, in twips; empty when there is none.
    virtual QSizeF screenTwips() const = 0;

    // The engine in use: the one set, else the window engine when one was made the default and a
    // QApplication runs, else one that refuses every request (no display to show help on).
    static HelpEngine &instance();
    static void set(std::shared_ptr<HelpEngine> engine); // nullptr restores the default
    static void setWindowEngine(std::function<std::shared_ptr<HelpEngine>()> make);
};

// Where no window can be shown: every request is refused, and there is no screen.
class NoDisplayHelpEngine : public HelpEngine
{
public:
    bool winHelp(quintptr owner, const QString &helpFile, quint32 command, const HelpData &data) override;
    QSizeF screenTwips() const override;
};

} // namespace vexl
