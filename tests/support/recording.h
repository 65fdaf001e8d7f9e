// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A main window and a picture surface that keep what the engine asked of them, in order, so a
// whole rosary can be prayed and checked without a display.

#include "engine/mainview.h"
#include "picture/canvas.h"

#include <QColor>
#include <QEventLoop>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace rosary::recorder {

// One drawing call on the picture surface.
struct Call
{
    enum Kind { Back, Line, Disc, Box, Pointer } kind;
    QPointF a;
    QPointF b; // a disc's radius in both coordinates
    QColor colour;
    std::optional<QColor> fill;
};

// One thing the view was told; the canvas adds its clears and pointer segments to the same list,
// so that their order against the texts can be checked.
struct Event
{
    enum Kind {
        Prayer,
        Mystery,
        Extra,
        HideExtra,
        Visible,
        Backdrop,
        Clear,
        PointerLine,
        Menus,
        Message,
        KindChooser,
        Intention
    };
    Kind kind{};
    QString title{};
    QString text{};
    QLineF line{};
    QColor colour{};
    bool flag = false;
};

class RecordingCanvas : public Canvas
{
public:
    RecordingCanvas() = default;
    // Also reports clears and pointer segments into a view's event list.
    explicit RecordingCanvas(std::vector<Event> &events) : m_events(&events) {}

    void setBackColor(const QColor &colour) override;
    QColor backColor() const override { return m_back; }
    void line(QPointF from, QPointF to, const QColor &colour) override;
    void disc(QPointF centre, double radius, const QColor &colour) override;
    void box(QPointF corner1, QPointF corner2, const QColor &outline,
             const std::optional<QColor> &fill) override;
    void pointerLine(QPointF from, QPointF to, const QColor &colour) override;

    QList<Call> ofKind(Call::Kind kind) const;
    // Beads, chain lines and boxes drawn so far.
    int shapes() const;

    QList<Call> calls;

private:
    std::vector<Event> *m_events = nullptr;
    QColor m_back;
};

class RecordingView : public MainView
{
public:
    void setPrayerText(const QString &text) override;
    void setMysteryText(const QString &text) override;
    void showExtraPrayer(const QString &title, const QString &text) override;
    void hideExtraPrayer() override;
    void setRosaryVisible(bool visible) override;
    void setBackdrop(Backdrop backdrop) override;
    Canvas &Pic() override { return canvas; }
    void showMenuState(const MenuState &state) override;
    // The novena's dialogs answer from the scripts below; with nothing scripted: No, Cancel.
    bool askYesNo(const QString &message, const QString &title) override;
    std::optional<RosaryKind> chooseNovenaKind(RosaryKind lastMode) override;
    std::optional<QString> editIntention(const QString &caption, const QString &intention) override;
    void showMessage(const QString &text) override;

    std::vector<Event> of(Event::Kind kind) const;
    // What opened in front of the main window: extra prayers, messages, the kind chooser and the
    // intention editor, in order.
    std::vector<Event> dialogs() const;

    std::vector<Event> events;
    RecordingCanvas canvas{events};
    QString prayer;
    QString mystery;
    bool rosaryVisible = false;
    bool rosaryBackdrop = false;
    MenuState menus;

    // With modalExtras the extra-prayer window stays open, as the real one does, until
    // hideExtraPrayer() closes it: showExtraPrayer runs the event loop till then.
    bool modalExtras = false;
    bool extraOpen() const { return m_extraLoop != nullptr; }

    // Runs while a dialog (question, chooser, intention editor, message) is open, before it
    // answers: the time the user takes over it.
    std::function<void()> whileOpen;
    std::function<bool(const QString &message, const QString &title)> yesNo;
    std::deque<std::optional<RosaryKind>> kinds;
    std::deque<std::optional<QString>> intentions;

private:
    QEventLoop *m_extraLoop = nullptr;
};

} // namespace rosary::recorder
