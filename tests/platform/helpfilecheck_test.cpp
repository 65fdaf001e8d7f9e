// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/help/helpfilecheck.h"
#include "support/helpfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace vexl;
using namespace vexl::testing;

namespace {

// The levels 0, 1, ... n-1, each entry one below the one before.
std::vector<std::pair<qint32, QString>> nested(int n)
{
    // Each entry is exactly one level below the one before it, so nested(n) reaches depth n - 1.
    // For example, nested(3) gives the levels 0, 1 and 2.
    std::vector<std::pair<qint32, QString>> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(i, QStringLiteral("Level %1").arg(i));
    return out;
}

// Entries at exactly the given depths, in order, all titled Entry. Depths are passed on unchecked,
// so negative levels and skipped levels reach the check as written.
std::vector<std::pair<qint32, QString>> levels(std::initializer_list<qint32> depths)
{
    std::vector<std::pair<qint32, QString>> out;
    for (qint32 d : depths)
        out.emplace_back(d, QStringLiteral("Entry"));
    return out;
}

// Replaces the whole contents table of the copy at path with the encoded entries. The bool comes
// from alterHelpFile and each case asserts it, so a failed edit cannot pass as a usable file.
bool setContents(const QString &path, const std::vector<std::pair<qint32, QString>> &entries)
{
    return alterHelpFile(path, "UPDATE ContentsTable SET Data = ?", {contentsData(entries)});
}

// The page welcome.html stored as given.
bool setPage(const QString &path, const QByteArray &stored)
{
    // The subquery maps the name welcome.html to its file id, so only that page's stored bytes
    // change and every other page keeps the fixture's data.
    return alterHelpFile(path,
                         "UPDATE FileDataTable SET Data = ? WHERE Id = "
                         "(SELECT FileId FROM FileNameTable WHERE Name = 'welcome.html')",
                         {stored});
}

// Each case starts from a fresh copy of the fixture, makes one edit, and checks the reason from
// helpFileProblem. The reason must contain the case's fragment, or be empty where the file can be
// used.
TEST(HelpFileCheck, WhatTheFileHoldsIsMeasuredAgainstTheLimits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crafted.hlp"));
    const HelpFileLimits defaults;
    // The per-file byte limit. Cases store a page of exactly this size and one of this size plus
    // one, which shows the bound is inclusive.
    const qint64 page = defaults.fileBytes;
    // Starts from the default limits and changes only what set touches. A case can lower one
    // limit, such as totalBytes to 500, and leave the rest at their defaults.
    const auto withLimits = [](const std::function<void(HelpFileLimits &)> &set) {
        HelpFileLimits l;
        set(l);
        return l;
    };
    const struct
    {
        const char *what;
        std::function<bool()> craft;
        HelpFileLimits limits;
        const char *problem; // part of the reason, or nullptr where the file can be used
    } cases[] = {
        {"the fixture as built", [] { return true; }, defaults, nullptr},
        {"contents as deep as allowed", [&] { return setContents(path, nested(defaults.contentsDepth)); },
         defaults, nullptr},
        {"contents one level deeper", [&] { return setContents(path, nested(defaults.contentsDepth + 1)); },
         defaults, "nested deeper than 256"},
        {"contents going back up several levels at once",
         [&] {
             // Going from 3 back to 0, and from 2 back to 0, skips levels upward, which is
             // accepted. Only stepping down by more than one level is refused.
             return setContents(path, levels({0, 1, 2, 3, 0, 1, 2, 1, 0}));
         },
         defaults, nullptr},
        {"contents skipping a level down",
         [&] {
             // Level 0 then level 3 skips levels 1 and 2 on the way down, and the reason names
             // both the new level and the one before it.
             return setContents(path, levels({0, 3, 1}));
         },
         defaults, "level 3 after one at level 0"},
        {"contents starting below the top",
         [&] {
             // The first entry must be at level 0; two entries at level 2 give a reason naming the
             // starting level.
             return setContents(path, levels({2, 2}));
         },
         defaults, "a contents list starting at level 2"},
        {"a negative level",
         [&] {
             return setContents(path, levels({0, -1}));
         },
         defaults, "level -1"},
        {"contents entries over the count",
         [&] {
             // Four entries against a limit of 3 give the reason "more than 3 contents entries".
             return setContents(path, levels({0, 1, 1, 1}));
         },
         withLimits([](HelpFileLimits &l) { l.contentsEntries = 3; }), "more than 3 contents entries"},
        {"a page as large as allowed", [&] { return setPage(path, storedFile(page, 'a')); }, defaults,
         nullptr},
        {"a page one byte larger", [&] { return setPage(path, storedFile(page + 1, 'a')); }, defaults,
         "a file larger than"},
        {"a page claiming a gigabyte", [&] { return setPage(path, storedFile(100, 'a', 1u << 30)); },
         defaults, "a file larger than"},
        {"a page inflating past what it claims",
         [&] { return setPage(path, storedFile(64 << 20, 'a', 100)); }, defaults, "a file larger than"},
        {"a page stored larger than it may inflate to",
         [&] { return setPage(path, QByteArray(page * 2, 'x')); }, defaults, "a file larger than"},
        {"files together over the total", [] { return true; },
         withLimits([](HelpFileLimits &l) { l.totalBytes = 500; }), "larger than 500 bytes together"},
        {"keywords over the count", [] { return true; },
         withLimits([](HelpFileLimits &l) { l.keywords = 5; }), "more than 5 keywords"},
        {"a keyword too long",
         [&] {
             // The keyword in index row 1 becomes one byte longer than textLength.
             return alterHelpFile(path, "UPDATE IndexTable SET Identifier = ? WHERE Id = 1",
                                  {QByteArray(defaults.textLength + 1, 'k')});
         },
         defaults, "a keyword longer than"},
        {"a contents title too long",
         [&] {
             // A single top-level entry whose title is one character longer than textLength.
             return setContents(path, {{0, QString(defaults.textLength + 1, u't')}});
         },
         defaults, "contents entry longer than"},
        {"no contents table", [&] { return alterHelpFile(path, "DROP TABLE ContentsTable"); }, defaults,
         "not a compiled help file"},
    };
    // The same path serves every case; copying the fixture over it first discards the previous
    // case's edit.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(copyHelpFixture(path));
        ASSERT_TRUE(c.craft());
        // Only a fragment of the reason is compared, and the whole reason is printed on failure to
        // show what came back instead.
        const QString problem = helpFileProblem(path, c.limits);
        if (c.problem) {
            EXPECT_TRUE(problem.contains(QString::fromLatin1(c.problem))) << problem.toStdString();
        } else {
            EXPECT_EQ(problem, QString());
        }
    }
}

// A plain text file and a path with nothing at it both give the same reason. The check neither
// changes the file nor leaves anything beside it.
TEST(HelpFileCheck, AFileThatIsNoDatabaseCannotBeUsedAndIsLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.hlp"));
    const QByteArray content("Not a help file at all.\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // The missing path gets the same answer as the text file, so callers cannot tell the two apart
    // by the reason.
    EXPECT_EQ(helpFileProblem(path), QStringLiteral("not a compiled help file"));
    EXPECT_EQ(helpFileProblem(dir.filePath(QStringLiteral("missing.hlp"))),
              QStringLiteral("not a compiled help file"));
    // Reading the file back shows that the check wrote nothing into it.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
    // Only text.hlp is listed, hidden files included: no journal or copy was left beside it, and
    // missing.hlp was not created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("text.hlp")});
}

} // namespace
