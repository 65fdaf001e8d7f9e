// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialogs/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace vexl;
using namespace vexl::filedialog;

namespace {

// Standard input is a terminal that has the given lines typed ahead, and standard error goes to a
// file, for the object's lifetime: the console choosers ask on a terminal only.
class TypedAhead
{
public:
    explicit TypedAhead(const QStringList &lines)
    {
        // Echo is turned off on the slave side so the terminal does not copy the typed lines back
        // out to the master.
        termios quiet{};
        // If no pseudo-terminal can be opened, m_ready stays false and the test's ASSERT on
        // ready() fails that case.
        if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) return;
        if (tcgetattr(m_slave, &quiet) == 0) {
            quiet.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(m_slave, TCSANOW, &quiet);
        }
        // Each line ends with a newline, the last one included, so an empty QString becomes an
        // empty line, which the cases use to cancel; {"x", ""} is typed as "x\n\n".
        const QByteArray typed = (lines.join(u'\n') + u'\n').toUtf8();
        // All input is written before the chooser reads, so the terminal buffer holds it; a short
        // write leaves the object not ready.
        if (write(m_master, typed.constData(), size_t(typed.size())) != typed.size()) return;
        m_errFile = m_dir.filePath(QStringLiteral("stderr"));
        // The capture file is truncated, so each instance starts with an empty record of what was
        // written.
        const int err = open(QFile::encodeName(m_errFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Flushing first sends anything already buffered on stderr to the old target rather than
        // into the capture file.
        fflush(stderr);
        // Both originals are duplicated so the destructor can put them back.
        m_savedIn = dup(STDIN_FILENO);
        m_savedErr = dup(STDERR_FILENO);
        dup2(m_slave, STDIN_FILENO);
        dup2(err, STDERR_FILENO);
        // dup2 already holds its own copy, so the extra descriptor is closed.
        close(err);
        m_ready = true;
    }
    ~TypedAhead()
    {
        // Flushing before restoring keeps buffered output in the capture file rather than on the
        // real stderr.
        fflush(stderr);
        if (m_savedIn >= 0) {
            dup2(m_savedIn, STDIN_FILENO);
            close(m_savedIn);
        }
        if (m_savedErr >= 0) {
            dup2(m_savedErr, STDERR_FILENO);
            close(m_savedErr);
        }
        // Descriptors still at -1 were never opened and are skipped, which covers a constructor
        // that returned early.
        if (m_slave >= 0) close(m_slave);
        if (m_master >= 0) close(m_master);
    }
    bool ready() const { return m_ready; }
    QString written() const
    {
        // written() can be called while stderr is still redirected, so buffered text is flushed to
        // the file before it is read.
        fflush(stderr);
        QFile f(m_errFile);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // Declared first, so the directory exists before the constructor builds m_errFile from it and
    // is removed only after the destructor body has restored stderr.
    QTemporaryDir m_dir;
    QString m_errFile;
    int m_master = -1, m_slave = -1, m_savedIn = -1, m_savedErr = -1;
    bool m_ready = false;
};

class ConsoleChoosers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty a.txt is created so that cases needing an existing file have one.
        ASSERT_TRUE(m_dir.isValid());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString file() const { return m_dir.filePath(QStringLiteral("a.txt")); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    ConsoleDialogs m_dialogs;
};

// A must-exist flag refuses what is not there (saying why) and asks again; an empty line cancels.
TEST_F(ConsoleChoosers, TheFileDialogTakesOnlyWhatItsFlagsAllow)
{
    // The library's own path form names the same file.
    const QString interfaceForm =
        QStringLiteral("C:") + QDir::toNativeSeparators(file()).replace(u'/', u'\\');
    // In each case the typed lines are answered in order, a missing answer means the chooser is
    // expected to cancel, and refusal names text that must appear on stderr.
    const struct
    {
        const char *what;
        FileDialogRequest::Kind kind;
        qint32 flags;
        QStringList typed;
        std::optional<QString> answer;
        const char *refusal; // in what is written, or nullptr for none
    } cases[] = {
        {"a missing file, then one that exists",
         FileDialogRequest::Kind::Open,
         FileMustExist | PathMustExist,
         {path("missing.txt"), file()},
         file(),
         "missing.txt: File not found"},
        {"a missing folder, then cancelled",
         FileDialogRequest::Kind::Open,
         FileMustExist,
         {path("nothere/a.txt"), QString()},
         std::nullopt,
         "a.txt: Path not found"},
        {"a folder is no file",
         FileDialogRequest::Kind::Open,
         FileMustExist | AllowMultiSelect,
         {m_dir.path(), QString()},
         std::nullopt,
         "File not found"},
        {"the interface's form",
         FileDialogRequest::Kind::Open,
         FileMustExist | PathMustExist,
         {interfaceForm},
         interfaceForm,
         nullptr},
        {"a new name in a folder that exists",
         FileDialogRequest::Kind::Open,
         PathMustExist,
         {path("new.txt")},
         path("new.txt"),
         nullptr},
        {"saving into a missing folder, then into one that exists",
         FileDialogRequest::Kind::Save,
         PathMustExist | OverwritePrompt,
         {path("nothere/b.txt"), path("b.txt")},
         path("b.txt"),
         "b.txt: Path not found"},
        {"no flags take anything",
         FileDialogRequest::Kind::Open,
         0,
         {path("nothere/c.txt")},
         path("nothere/c.txt"),
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own terminal, and stdin and stderr are restored when it goes out of
        // scope at the end of the iteration.
        TypedAhead input(c.typed);
        ASSERT_TRUE(input.ready());
        FileDialogRequest request;
        request.kind = c.kind;
        request.title = QStringLiteral("Pick");
        request.flags = c.flags;
        const std::optional<FileDialogAnswer> answer = m_dialogs.fileDialog(request);
        // ASSERT stops the test here, so the dereference of c.answer below only runs when an
        // answer was expected.
        ASSERT_EQ(answer.has_value(), c.answer.has_value());
        if (answer) {
            EXPECT_EQ(answer->fileName, *c.answer);
            // The request's flags are expected back unchanged in the answer.
            EXPECT_EQ(answer->flags, c.flags);
        }
        const QString written = input.written();
        if (c.refusal) {
            EXPECT_TRUE(written.contains(QString::fromLatin1(c.refusal))) << written.toStdString();
        } else {
            // With no refusal expected, no "not found" message of any kind may appear.
            EXPECT_FALSE(written.contains(QStringLiteral("not found"))) << written.toStdString();
        }
    }
}

TEST_F(ConsoleChoosers, TheFolderBrowserTakesExistingFoldersOnly)
{
    const struct
    {
        const char *what;
        QStringList typed;
        std::optional<QString> answer;
        // Counts occurrences of "Path not found"; in the second case the missing folder and the
        // plain file are each refused once, giving 2.
        int refusals;
    } cases[] = {
        {"a folder", {m_dir.path()}, m_dir.path(), 0},
        {"a missing folder and a file, then a folder",
         {path("nothere"), file(), m_dir.path()},
         m_dir.path(),
         2},
        {"a missing folder, then cancelled", {path("nothere"), QString()}, std::nullopt, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TypedAhead input(c.typed);
        ASSERT_TRUE(input.ready());
        EXPECT_EQ(m_dialogs.folderDialog({QStringLiteral("Folder"), QString(), true}), c.answer);
        EXPECT_EQ(input.written().count(QStringLiteral("Path not found")), c.refusals);
    }
}

} // namespace
