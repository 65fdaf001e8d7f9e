// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace vexl {

// What a help file may hold. Help files come from callers, and Qt Help trusts what it reads: a
// contents list nested too deep or with depths out of order, or a page that inflates to more than
// memory or layout can take, crashes or stalls the program. The limits are far above any real help
// file (the largest pages of Qt's own documentation are under 1 MB; a 4 MB page takes seconds to
// lay out).
struct HelpFileLimits
{
    int contentsDepth = 256;               // levels of the contents list
    qint64 contentsEntries = 100'000;      // entries of the contents list, all levels
    qint64 contentsBytes = 16 << 20;       // the contents list as stored
    qint64 keywords = 500'000;             // entries of the keyword index
    qint64 files = 100'000;                // pages, pictures and other files
    qint64 fileBytes = 4 << 20;            // one file, decompressed
    qint64 totalBytes = qint64(256) << 20; // all files, decompressed
    qint64 textLength = 4096;              // a title of the contents or a keyword, in characters
};

// Why the compiled help file at `path` cannot be used safely, or the empty text when it can. Reads
// the file only (nothing is written beside it); a file that is no SQLite database, or lacks the
// tables of a compiled help file, cannot be used either.
QString helpFileProblem(const QString &path, const HelpFileLimits &limits = {});

} // namespace vexl
