// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace vexl {

// The help macros the help window runs (HELP_COMMAND). A command is one macro or several
// separated by ";" or ":"; names are case-insensitive, texts are quoted with "..." or `...'.
//
//   JumpContext(n)        JC(n)    the topic of context number n in the main window
//   PopupContext(n)       PC(n)    the topic of context number n as a pop-up
//   JumpKeyword("k")      JK("k")  the first topic of keyword k in the main window
//   Contents()                     the contents topic
//   Finder()                       the contents list
//   Search()                       the full-text search
//   Back()                         the topic shown before
//   Forward()                      the topic left by Back()
//   HelpOn()                       how to use the help window
//   CloseWindow("name")   CW(...)  closes a window of the help file ("main" or a named one)
//   Exit()                         closes every window of the help file
//
// Anything else is refused as a whole, before any macro of the command runs. No macro starts a
// program or opens an address outside the help file.
struct HelpMacro
{
    enum class Kind {
        JumpContext,
        PopupContext,
        JumpKeyword,
        Contents,
        Finder,
        Search,
        Back,
        Forward,
        HelpOn,
        CloseWindow,
        Exit
    };
    Kind kind = Kind::Contents;
    qint32 number = 0; // the context number
    QString text;      // the keyword or the window name
};

// The macros of a command, or no value when any part of it is not a known macro with the right
// arguments (an empty command included).
std::optional<QList<HelpMacro>> parseHelpMacros(const QString &command);

} // namespace vexl
