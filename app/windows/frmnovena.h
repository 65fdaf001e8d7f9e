// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/novena.h"
#include "windows/frmextra.h"

namespace rosary {

// "Window 2": today's novena day beside the main window, sized to its text like the extra-prayer
// window. It is never modal and never takes the keyboard from the main window: the rosary goes on
// with Enter while it is open. "Ok" hides it.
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

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *owner() const;
    void placeBesideOwner();

    QString m_text; // the text shown, to lay it out again at another zoom
};

} // namespace rosary
