// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/novena.h"
#include "windows/frmextra.h"

namespace rosary {

// "Window 2": today's novena day beside the main window, sized to its text like the extra-prayer
// window. It is never modal and never takes the keyboard from the main window: the rosary goes on
// with Enter while it is open. It moves with the main window, keeping its place beside it (where the
// user puts it, that place), and never covers the main window's menu bar. "Ok" hides it; showAgain()
// brings back what it showed.
class frmNovena : public CompanionTextWindow, public NovenaWindow
{
    Q_OBJECT
public:
    explicit frmNovena(QWidget *parent = nullptr);

    // NovenaWindow
    void showNovena(const QString &caption, const QString &text) override;
    void hideNovena() override;
    bool novenaShown() const override;
    void applyZoom() override;

    // Whether it has shown a novena day in this run, which showAgain() can bring back.
    bool hasShown() const { return !m_text.isEmpty(); }
    void showAgain();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *owner() const;
    void placeBesideOwner();
    // Moves the frame's top left corner to `at`, lowered where it would cover the owner's menu bar;
    // answers where it went.
    QPoint placeAt(QPoint at);
    // `at` moved as little as needed for the whole frame to lie in the screen's available area.
    QPoint onScreen(QPoint at) const;

    QString m_text;    // the text shown, to lay it out again at another zoom
    QPoint m_offset;   // from the owner's frame to this one's, kept as the owner moves
    QPoint m_placedAt; // where this window last put itself, as opposed to where the user put it
    bool m_placed = false;
};

} // namespace rosary
