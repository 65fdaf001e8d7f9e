// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QHash>
#include <QString>

namespace vexl {

// The string resources of one binary: a table of numbered texts compiled into it as a Qt
// resource (lines "NUMBER<TAB>TEXT", with \n, \t and \\ escapes in the text).
class StringTable
{
public:
    explicit StringTable(QString resourcePath);

    bool contains(qint32 id) const;
    // The text with that identifier; fails with the resource-not-found error (326) naming it.
    QString load(qint32 id) const;

private:
    void ensureLoaded() const;

    QString m_path;
    mutable bool m_loaded = false;
    mutable QHash<qint32, QString> m_texts;
};

} // namespace vexl
