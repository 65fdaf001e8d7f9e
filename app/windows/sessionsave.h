// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace rosary {

// Saves the session (Module1::SaveSettings) as the program ends. While another program holds the
// settings store's write lock, a progress dialog shows the wait once it passes a second; when the
// store refuses the save, the user is told which file and why and chooses Retry or Cancel.
// Answers true when the session reached the store.
bool SaveSessionSettings(QWidget *parent);

} // namespace rosary
