// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/dialogs/objects.h"

namespace vexl {

// StdFont's members as the dispatch table exposes them: the six properties, each read through its
// getter and written through its setter.
const DispatchTable &StdFont::dispatchTable() const
{
    // Built on the first call only and then shared by every StdFont, since a function-local static
    // is initialized once.
    static const DispatchTable table =
        Members<StdFont>(QStringLiteral("StdFont"))
            .property("Name", &StdFont::Name, &StdFont::setName)
            .property("Size", &StdFont::Size, &StdFont::setSize)
            .property("Bold", &StdFont::Bold, &StdFont::setBold)
            .property("Italic", &StdFont::Italic, &StdFont::setItalic)
            .property("Underline", &StdFont::Underline, &StdFont::setUnderline)
            .property("Strikethrough", &StdFont::Strikethrough, &StdFont::setStrikethrough)
            .table();
    return table;
}

} // namespace vexl
