// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace vexl::testing {

// Crafted help files: a compiled help file is an SQLite database, so a copy of the fixture help
// file is changed through SQL into what a test needs.

// Copies the fixture help file to `path`.
bool copyHelpFixture(const QString &path);
// Runs `sql` on the help file at `path`, with `blobs` bound to its parameters in order.
bool alterHelpFile(const QString &path, const char *sql, const QList<QByteArray> &blobs = {});
// A stored contents list as Qt writes one: each entry's level and title (its link is the title).
QByteArray contentsData(const std::vector<std::pair<qint32, QString>> &entries);
// A stored file as Qt writes one: `size` bytes of `fill`, compressed, after the size it claims
// (the real size unless `claimed` is given). Compressed a piece at a time, so a gigabyte costs
// no gigabyte of memory.
QByteArray storedFile(qint64 size, char fill, std::optional<quint32> claimed = std::nullopt);

} // namespace vexl::testing
