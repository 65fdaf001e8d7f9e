// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/errors/errors.h"
#include "platform/shell/paths.h"
#include "support/fixtures.h"
#include "vexl/cerr.h"
#include "vexl/cshell1.h"
#include "vexl/picturebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

// Checks CShell1's path and file members against fixed expectations. The areas covered are joining
// and splitting backslash-style paths, extensions, existence and size checks, long and short
// names, volume text, cached file properties, icon drawing and the desktop's recently-used list.
// ShellPaths gives each test an initialised library, a temporary store and folder, and a fresh
// CShell1. ShellFileInfo also empties the process-wide fileInformation() record first, and
// RecentDocs points XDG_DATA_HOME into the temporary folder. Most tests are case tables checked in
// a loop, with the input streamed into the failure message so a failing row can be named.
QString programFolder()
{
    // Expected results for empty or bare names are built from this folder, so they hold wherever
    // the test binary is started from.
    return QCoreApplication::applicationDirPath();
}

// Runs body as an ordinary user and answers its exit code: for the superuser, in a child that has
// become "nobody" first (the superuser is refused no folder), else right here.
int asOrdinaryUser(const std::function<int()> &body)
{
    // An ordinary user runs body in this process, with no fork, and its return value is the
    // answer.
    if (::geteuid() != 0) return body();
    // After the fork the child works on its own copy of memory, so nothing body does in the child
    // reaches the test process; only the exit code comes back.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Supplementary groups go first and the user id last, because once setuid has dropped the
        // superuser the process may no longer change its groups; a failed step exits with 100,
        // which matches neither answer a body here gives. _exit keeps the child from running the
        // parent's exit handlers and flushing its copied buffers.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal all answer 101, so the caller's
    // check fails instead of reading a false result.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 101;
    // Only the low eight bits of the child's exit code survive, so body must answer within 0..255
    // to be read back unchanged.
    return WEXITSTATUS(status);
}

// Members are built in declaration order and destroyed in reverse, so the store and temporary
// folder outlive the shell in every test.
class ShellPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT_TRUE here ends the test before its body when the temporary folder could not be
        // made.
        vexl::testing::initLibrary();
        ASSERT_TRUE(m_dir.isValid());
    }

    // Makes a file of `size` bytes under the temporary folder and answers its path.
    QString makeFile(const QString &name, qint64 size = 0)
    {
        // Parent folders are created first, so a name such as "sub/notes.txt" works in one call.
        // Writing size copies of 'x' gives a file of exactly that length, and size 0 an empty
        // file. A failed open is only recorded, and the path is still answered; the file is closed
        // when f goes out of scope.
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        return path;
    }

    vexl::testing::TempStore m_store;
    // Removed with everything under it when the fixture is destroyed after each test.
    QTemporaryDir m_dir;
    CShell1 shell;
};

// AddPath joins with a backslash unless the path already ends in a separator. So "/usr/lib/" with
// "a" gives "/usr/lib/a", but "/usr/lib" gives "/usr/lib\\a". An empty file name still gets the
// separator, an empty path stands for the program folder, and numbers are joined as their text: 12
// and 3 give "12\\3".
TEST_F(ShellPaths, AddPathJoinsWithExactlyOneSeparator)
{
    struct Case
    {
        Variant path;
        Variant file;
        QString expected;
    } cases[] = {
        {Variant(QStringLiteral("C:\\")), Variant(QStringLiteral("x.txt")), QStringLiteral("C:\\x.txt")},
        {Variant(QStringLiteral("C:\\Apps")), Variant(QStringLiteral("rosary.hlp")),
         QStringLiteral("C:\\Apps\\rosary.hlp")},
        {Variant(QStringLiteral("/usr/lib/")), Variant(QStringLiteral("a")), QStringLiteral("/usr/lib/a")},
        {Variant(QStringLiteral("/usr/lib")), Variant(QStringLiteral("a")), QStringLiteral("/usr/lib\\a")},
        {Variant(QStringLiteral("C:\\Apps")), Variant(QString()), QStringLiteral("C:\\Apps\\")},
        {Variant(QString()), Variant(QStringLiteral("rosary.hlp")),
         programFolder() + QStringLiteral("\\rosary.hlp")},
        {Variant(qint32(12)), Variant(qint32(3)), QStringLiteral("12\\3")},
    };
    // The expected text is streamed on failure so the failing row can be found.
    for (const Case &c : cases)
        EXPECT_EQ(shell.AddPath(c.path, c.file), c.expected) << c.expected.toStdString();
}

// ParsePath splits at the last separator of either kind. A root keeps its separator ("C:\\x.txt"
// gives "C:\\"), and so does the one-level relative "ab\\name". A trailing separator leaves an
// empty name. A leading backslash leaves an empty path, while a leading slash keeps "/". A bare
// name is trimmed and put in the program folder, and a drive with no separator is put in the
// current folder.
TEST_F(ShellPaths, ParsePathSplitsFolderAndName)
{
    struct Case
    {
        QString pathSpec;
        QString path;
        QString file;
    } cases[] = {
        {QStringLiteral("C:\\x.txt"), QStringLiteral("C:\\"), QStringLiteral("x.txt")},
        {QStringLiteral("C:\\a\\b\\x.txt"), QStringLiteral("C:\\a\\b"), QStringLiteral("x.txt")},
        {QStringLiteral("ab\\name"), QStringLiteral("ab\\"), QStringLiteral("name")},
        {QStringLiteral("C:\\a\\"), QStringLiteral("C:\\a"), QString()},
        {QStringLiteral("\\name"), QString(), QStringLiteral("name")},
        {QStringLiteral("/name"), QStringLiteral("/"), QStringLiteral("name")},
        {QStringLiteral("/home/ann/x.txt"), QStringLiteral("/home/ann"), QStringLiteral("x.txt")},
        {QStringLiteral("C:/a/x"), QStringLiteral("C:/a"), QStringLiteral("x")},
        {QStringLiteral("  plain.txt "), programFolder(), QStringLiteral("plain.txt")},
        {QStringLiteral("D:name.txt"), QDir::currentPath(), QStringLiteral("name.txt")},
    };
    for (const Case &c : cases) {
        // Both outputs start as "old", so each row shows that ParsePath overwrote them, empty
        // results included.
        QString path = QStringLiteral("old"), file = QStringLiteral("old");
        shell.ParsePath(c.pathSpec, path, file);
        EXPECT_EQ(path, c.path) << c.pathSpec.toStdString();
        EXPECT_EQ(file, c.file) << c.pathSpec.toStdString();
    }
}

// Ext answers up to three characters after the last dot, upper-cased: "file.html" gives "HTM". In
// "C:\\a.b\\file" the last dot lies in the folder, so the separator is among the three and the
// answer is "B\\F". A trailing dot or no dot gives empty text.
TEST_F(ShellPaths, ExtAndNewExt)
{
    struct ExtCase
    {
        QString name;
        QString ext;
    } exts[] = {
        {QStringLiteral("C:\\a\\file.html"), QStringLiteral("HTM")},
        {QStringLiteral("file.txt"), QStringLiteral("TXT")},
        {QStringLiteral("file."), QString()},
        {QStringLiteral("C:\\a.b\\file"), QStringLiteral("B\\F")},
        {QStringLiteral("noext"), QString()},
    };
    for (const ExtCase &c : exts)
        EXPECT_EQ(shell.Ext(c.name), c.ext) << c.name.toStdString();

    // NewExt upper-cases the whole path and puts extn after the name's first dot, so
    // "report.tar.gz" with ".zip" becomes "REPORT.ZIP" with a single dot. A name without a dot
    // gets one, a leading ".\\" is kept, and a bare name is placed in the program folder.
    struct NewExtCase
    {
        QString name;
        QString extn;
        QString result;
    } news[] = {
        {QStringLiteral("C:\\Data\\report.txt"), QStringLiteral("bak"),
         QStringLiteral("C:\\DATA\\REPORT.BAK")},
        {QStringLiteral("C:\\Data\\report.tar.gz"), QStringLiteral(".zip"),
         QStringLiteral("C:\\DATA\\REPORT.ZIP")},
        {QStringLiteral("C:\\Data\\report"), QStringLiteral("log"), QStringLiteral("C:\\DATA\\REPORT.LOG")},
        {QStringLiteral(".\\ab.c"), QStringLiteral("d"), QStringLiteral(".\\AB.D")},
        {QStringLiteral("bare.txt"), QStringLiteral("ini"),
         (programFolder() + QStringLiteral("\\BARE.INI")).toUpper()},
    };
    // NewExt answers a Variant, so its text is what is compared.
    for (const NewExtCase &c : news)
        EXPECT_EQ(shell.NewExt(c.name, c.extn).toString(), c.result) << c.name.toStdString();
}

// Each call must raise exactly the listed error number, which errorOf catches and answers; p and f
// only receive ParsePath's outputs.
TEST_F(ShellPaths, BadArgumentsFailWithThePlatformsErrors)
{
    QString p, f;
    // A text of 32768 characters, which Ext, ParsePath and NewExt all refuse with the same number.
    const QString huge(32768, u'a');
    struct Case
    {
        const char *what;
        std::function<void()> call;
        qint32 number;
    } cases[] = {
        {"more leading dots than name", [&] { shell.NewExt(QStringLiteral("..\\a"), QStringLiteral("x")); },
         5},
        {"drive that is not a letter", [&] { shell.ParsePath(QStringLiteral("1:x"), p, f); }, 68},
        {"too long for Ext", [&] { shell.Ext(huge); }, 6},
        {"too long for ParsePath", [&] { shell.ParsePath(huge, p, f); }, 6},
        {"too long for NewExt", [&] { shell.NewExt(huge, QStringLiteral("x")); }, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.what;
}

TEST_F(ShellPaths, ExistsFindsOrdinaryFilesOnly)
{
    const QString file = makeFile(QStringLiteral("sub/notes.txt"), 3);
    makeFile(QStringLiteral("sub/.hidden"), 1);
    makeFile(QStringLiteral("sub/noext"), 1);
    QDir(m_dir.path()).mkpath(QStringLiteral("sub/folder.d"));
    const QString sub = m_dir.filePath(QStringLiteral("sub"));
    // The same folder as a drive letter with backslashes, which must reach the same file as the
    // slash form.
    const QString subBackslash = QStringLiteral("C:") + QString(sub).replace(u'/', u'\\');
    // Wildcards "*" and "?" match ordinary files, and "noext.*" matches a name without a dot.
    // False comes back for a dot-file, a folder (even when a wildcard matches its name), the
    // folder itself, missing names and folders, empty text, a device, and a name holding a NUL.
    struct Case
    {
        QString name;
        bool exists;
    } cases[] = {
        {file, true},
        {subBackslash + QStringLiteral("\\notes.txt"), true},
        {sub + QStringLiteral("/*.txt"), true},
        {sub + QStringLiteral("/note?.txt"), true},
        {sub + QStringLiteral("/noext.*"), true},
        {sub + QStringLiteral("/*.doc"), false},
        {sub + QStringLiteral("/.hidden"), false},
        {sub + QStringLiteral("/folder.d"), false},
        {sub + QStringLiteral("/folder.*"), false},
        {sub, false},
        {sub + QStringLiteral("/missing.txt"), false},
        {m_dir.filePath(QStringLiteral("nofolder/*.*")), false},
        {m_dir.filePath(QStringLiteral("nofolder/x")), false},
        {QString(), false},
        {QStringLiteral("/dev/null"), false},
        {QStringLiteral("bad") + QChar(u'\0') + QStringLiteral("name"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shell.Exists(c.name), c.exists) << c.name.toStdString();
}

// A search the system refuses (a folder that may not be read or entered) is the path/file access
// error, one of those that answer False; other members opening files call it permission denied.
TEST_F(ShellPaths, ExistsAnswersFalseInsideAFolderThatMayNotBeSearched)
{
    makeFile(QStringLiteral("locked/inside.txt"), 1);
    const QString locked = m_dir.filePath(QStringLiteral("locked"));
    // The temporary folder itself stays open to everyone, so the refusal comes from "locked".
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    // Mode 0 makes the folder neither readable nor searchable for anyone but the superuser, which
    // is why each check runs through asOrdinaryUser.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Four ways into the locked folder: a direct name, a wildcard, a name under a missing
    // subfolder, and the drive-letter backslash form.
    const QString names[] = {
        locked + QStringLiteral("/inside.txt"),
        locked + QStringLiteral("/*.txt"),
        locked + QStringLiteral("/deeper/x.txt"),
        QStringLiteral("C:") + QString(locked).replace(u'/', u'\\') + QStringLiteral("\\inside.txt"),
    };
    for (const QString &name : names) {
        // 0 False, 1 True, else 10 + the error raised
        const int answer = asOrdinaryUser([&] {
            try {
                return CShell1().Exists(name) ? 1 : 0;
            } catch (const Error &e) {
                return 10 + static_cast<int>(e.number());
            }
        });
        // Every name must answer False without raising, even though the lookup itself was refused.
        EXPECT_EQ(answer, 0) << name.toStdString();
    }
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    // The same errno maps by the call that met it: EACCES alone is permission denied, but from a
    // file search it is the path/file access error, and ENOENT from a folder search is path not
    // found.
    EXPECT_EQ(fileErrorNumber(EACCES), err::PermissionDenied);
    EXPECT_EQ(fileErrorNumber(EACCES, err::DeviceIO, FileCall::SearchFile), err::PathFileAccess);
    EXPECT_EQ(fileErrorNumber(ENOENT, err::DeviceIO, FileCall::SearchFolder), err::PathNotFound);
}

TEST_F(ShellPaths, FileSizesAndKilobytesRoundHalvesToEven)
{
    struct Case
    {
        qint64 bytes;
        qint32 kb;
    } cases[] = {{0, 0}, {512, 0}, {513, 1}, {1535, 1}, {1536, 2}, {1537, 2}, {2560, 2}, {2561, 3}};
    for (const Case &c : cases) {
        // Each size gets its own file, named after its byte count.
        const QString f = makeFile(QStringLiteral("size%1").arg(c.bytes), c.bytes);
        EXPECT_EQ(shell.FileSize(f), c.bytes);
        EXPECT_EQ(shell.FileSizeKB(f), c.kb) << c.bytes;
    }
    // What is no regular file has no size, and asking never waits on it (a pipe with no writer).
    const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
    // Opening a FIFO that has no writer for reading blocks, so a member that opened it would hang
    // the test rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A folder, a missing name, the pipe and two devices must all give 0 from both members.
    for (const QString &name : {m_dir.path(), m_dir.filePath(QStringLiteral("missing")), fifo,
                                QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")}) {
        EXPECT_EQ(shell.FileSize(name), 0) << name.toStdString();
        EXPECT_EQ(shell.FileSizeKB(name), 0) << name.toStdString();
    }
    const QString locked = makeFile(QStringLiteral("locked"), 10);
    // With every permission bit removed, the owner may not open the file either; size 0 is
    // expected only for an ordinary user.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (::geteuid() != 0) { // the superuser opens any file
        EXPECT_EQ(shell.FileSize(locked), 0);
    }
}

// VolumeId reports a failure inside its answer as "Error N reading drive:" followed by the
// standard message in quotes, here for a path that does not exist.
TEST_F(ShellPaths, VolumeIdReportsFailuresInItsText)
{
    const QString missing = shell.VolumeId(m_dir.filePath(QStringLiteral("no/such/place")));
    EXPECT_EQ(missing, QStringLiteral("Error 68 reading drive: \"") + standardMessage(68) + u'"');
    // A temporary folder sits on a file system without a label unless one is listed for it.
    const QString label = shell.VolumeId(m_dir.path());
    // Without a by-label folder no file system is listed with a label, so the temporary folder
    // must give the text for 52, which CErr's LastError then also answers.
    if (!QDir(QStringLiteral("/dev/disk/by-label")).exists()) {
        EXPECT_EQ(label, QStringLiteral("Error 52 reading drive: \"") + standardMessage(52) + u'"');
        EXPECT_EQ(CErr().LastError(), 52);
    }
    // No error is left pending: the failures live only in the returned text and LastError.
    EXPECT_EQ(currentError().number, 0);
}

TEST_F(ShellPaths, LongAndShortNamesFallBackAsTheyShould)
{
    // The names hold spaces and are longer than eight characters. The interface form starts with a
    // small "c:" and uses backslashes; missingLast swaps only the file name, and missingFolder
    // swaps the folder so nothing below it exists.
    const QString file = makeFile(QStringLiteral("Long Folder Name/Quite Long Name.text"));
    const QString inInterfaceForm = QStringLiteral("c:") + QString(file).replace(u'/', u'\\');
    const QString missingLast =
        QString(inInterfaceForm).replace(QStringLiteral("Quite Long Name.text"), QStringLiteral("gone.txt"));
    const QString missingFolder =
        QString(inInterfaceForm).replace(QStringLiteral("Long Folder Name"), QStringLiteral("nowhere"));
    // For an existing file, LongFilename answers the name alone, without its folder.
    EXPECT_EQ(shell.LongFilename(file), QStringLiteral("Quite Long Name.text"));
    // A missing relative name is joined with a backslash to the folder given, or to the current
    // folder when none is given.
    EXPECT_EQ(shell.LongFilename(QStringLiteral("gone.txt"), QStringLiteral("C:\\Data")),
              QStringLiteral("C:\\Data\\gone.txt"));
    EXPECT_EQ(shell.LongFilename(QStringLiteral("gone.txt")),
              QDir::currentPath() + QStringLiteral("\\gone.txt"));
    // A missing absolute path is never put under the current folder or the one given.
    for (const QString &absolute :
         {m_dir.filePath(QStringLiteral("nothere.txt")), QStringLiteral("\\nowhere\\nothere.txt"),
          QStringLiteral("C:\\nowhere\\x.txt")}) {
        // With or without a folder given, an absolute missing name comes back exactly as given.
        EXPECT_EQ(shell.LongFilename(absolute), absolute);
        EXPECT_EQ(shell.LongFilename(absolute, QStringLiteral("C:\\Data")), absolute);
    }

    // A relative spec is answered unchanged.
    EXPECT_EQ(shell.LongFilespec(QStringLiteral("relative\\x.txt")), QStringLiteral("relative\\x.txt"));
    // An existing spec comes back with its drive letter upper-cased and the rest as given.
    EXPECT_EQ(shell.LongFilespec(inInterfaceForm), u'C' + inInterfaceForm.mid(1));
    // When only the last part is missing, the existing folder part is kept with its trailing
    // separator and followed by eight question marks.
    EXPECT_EQ(shell.LongFilespec(missingLast),
              u'C' + missingLast.left(missingLast.lastIndexOf(u'\\') + 1).mid(1) +
                  QStringLiteral("????????"));
    // When a folder along the way is missing, the whole spec comes back as given.
    EXPECT_EQ(shell.LongFilespec(missingFolder), missingFolder);

    // An existing path is answered unchanged here.
    EXPECT_EQ(shell.ShortFilename(file), file);
    // A path longer than the short form's buffer has no shorter form: it comes back whole.
    QString deep = m_dir.path();
    // Long folder names are added until the path passes 300 characters.
    while (deep.size() <= 300)
        deep += QStringLiteral("/a folder with a rather long name");
    const QString deepFile = makeFile(deep.mid(m_dir.path().size() + 1) + QStringLiteral("/x.txt"));
    ASSERT_TRUE(QFileInfo::exists(deepFile));
    EXPECT_EQ(shell.ShortFilename(deepFile), deepFile);
    // An empty name and a missing file both give empty text.
    EXPECT_EQ(shell.ShortFilename(QString()), QString());
    EXPECT_EQ(shell.ShortFilename(m_dir.filePath(QStringLiteral("gone"))), QString());
}

// Clears the shared record before each test, so one test's last name can never answer for the
// next.
class ShellFileInfo : public ShellPaths
{
protected:
    void SetUp() override
    {
        ShellPaths::SetUp();
        // Assigning a default FileInformation through the reference forgets whatever name was
        // asked last.
        fileInformation() = FileInformation{};
    }
};

// The first question about a name refreshes the record, and the same name asked again is answered
// from it. So after b.html is replaced by a folder, its type name and the attributes 32 stay as
// they were. Adding a trailing slash makes a different name, which forces a refresh that now shows
// a folder: 16, and the 0x20000000 bit set in the WIN95 flags.
TEST_F(ShellFileInfo, PropertiesComeFromOneRefreshAndTheSameNameIsAnsweredFromTheRecord)
{
    const QString text = makeFile(QStringLiteral("a.txt"), 5);
    const QString html = makeFile(QStringLiteral("b.html"), 5);
    // A text file's type name must be non-empty and must differ from the HTML file's.
    const QString typeText = shell.FileTypeName(text);
    EXPECT_FALSE(typeText.isEmpty());
    EXPECT_EQ(shell.FileDOSAttributes(text), 32);
    EXPECT_NE(shell.FileTypeName(html), typeText);
    // Asked again for the same name, the record answers even after the file became a folder's name.
    const QString typeHtml = shell.FileTypeName(html);
    QFile::remove(html);
    QDir().mkpath(html);
    EXPECT_EQ(shell.FileTypeName(html), typeHtml);
    EXPECT_EQ(shell.FileDOSAttributes(html), 32);
    // A different name refreshes; the folder shows as one.
    EXPECT_EQ(shell.FileDOSAttributes(m_dir.filePath(QStringLiteral("b.html/"))), 16);
    const qint32 folderFlags = shell.FileWIN95Attributes(m_dir.filePath(QStringLiteral("b.html/")));
    EXPECT_NE(folderFlags & 0x20000000, 0);
}

// Read-only is the file's own mark (no write bit), the same whoever asks, the superuser too.
TEST_F(ShellFileInfo, ReadOnlyComesFromTheFilesOwnWriteBits)
{
    // The folder exists before the loop, so chmod can give it 0555.
    QDir(m_dir.path()).mkpath(QStringLiteral("closed"));
    // Read-only (1) is reported only when no write bit is set at all, so 0464, which has group
    // write, is not read-only. A name starting with a dot adds 2, and a folder shows 16 where a
    // file shows 32.
    struct Case
    {
        QString name;
        mode_t mode;
        qint32 attributes;
    } cases[] = {
        {makeFile(QStringLiteral("plain"), 1), 0644, 32},
        {makeFile(QStringLiteral("readonly"), 1), 0444, 1 | 32},
        {makeFile(QStringLiteral(".secret"), 1), 0400, 1 | 2 | 32},
        {makeFile(QStringLiteral("groupwrite"), 1), 0464, 32},
        {m_dir.filePath(QStringLiteral("closed")), 0555, 1 | 16},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(c.name).constData(), c.mode), 0);
        EXPECT_EQ(shell.FileDOSAttributes(c.name), c.attributes) << c.name.toStdString();
        // The WIN95 attributes must carry the same read-only answer in their 0x40000 bit.
        EXPECT_EQ((shell.FileWIN95Attributes(c.name) & 0x40000) != 0, (c.attributes & 1) != 0)
            << c.name.toStdString();
    }
}

// Before any existing file has been asked about, a missing name gives an empty type name and
// attributes 0. Afterwards, missing names leave the record alone, so a.txt's type name and icon
// are still answered.
TEST_F(ShellFileInfo, AMissingFileKeepsWhatTheLastFileGave)
{
    EXPECT_EQ(shell.FileTypeName(m_dir.filePath(QStringLiteral("missing"))), QString());
    EXPECT_EQ(shell.FileDOSAttributes(m_dir.filePath(QStringLiteral("missing2"))), 0);
    const QString text = makeFile(QStringLiteral("a.txt"), 5);
    const QString type = shell.FileTypeName(text);
    const qint32 icon = shell.FileIcon(text);
    EXPECT_EQ(shell.FileTypeName(m_dir.filePath(QStringLiteral("missing"))), type);
    EXPECT_EQ(shell.FileIcon(m_dir.filePath(QStringLiteral("missing3"))), icon);
}

// FileDate must turn one fixed modification time into a date value offset by each zone's listed
// whole hours, as a fraction of a day. With Asia/Tokyo's 9 that is 36892.5 + 9/24 = 36892.875, and
// with America/Caracas's -4 it is 36892.5 - 4/24.
TEST_F(ShellFileInfo, FileDateAppliesTheZonesBiasInWholeHours)
{
    const QString f = makeFile(QStringLiteral("dated"));
    // 2001-01-01 12:00:00 UTC, a date value of 36892.5 in UTC.
    struct utimbuf times
    {
        // The access and modification times both get the same seconds count.
        978350400, 978350400
    };
    ASSERT_EQ(::utime(QFile::encodeName(f).constData(), &times), 0);
    // The caller's TZ is kept so it can be put back after the loop; a null value means TZ was not
    // set.
    const QByteArray previous = qgetenv("TZ");
    struct Case
    {
        const char *zone;
        double hoursEast; // the whole hours the rule adds, for a zone without daylight time
    } cases[] = {
        {"UTC", 0}, {"Asia/Tokyo", 9}, {"Asia/Kolkata", 6}, {"America/Caracas", -4}, {"Asia/Kathmandu", 6}};
    for (const Case &c : cases) {
        // tzset, next, makes the C library read the new zone before FileDate converts the time.
        qputenv("TZ", c.zone);
        ::tzset();
        // Without clearing, the same file name would be answered from the record with the previous
        // zone's date.
        fileInformation() = FileInformation{};
        EXPECT_DOUBLE_EQ(shell.FileDate(f), 36892.5 + c.hoursEast / 24.0) << c.zone;
    }
    // An unset TZ is removed again rather than left set to an empty value.
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    ::tzset();
}

TEST_F(ShellFileInfo, DrawIconCentresInTheControlsScaleAndRejectsWhatIsNoPicture)
{
    // A 100 by 60 picture. The pixel checks below count every non-white pixel as painted, so the
    // picture must start white.
    auto picture = std::make_shared<PictureBox>(100, 60);
    // Icon number 0 draws nothing and answers false without raising.
    EXPECT_FALSE(shell.DrawIcon(picture, 0, 0, 0, true));
    Error caught(0, {}, {});
    // A target that is no picture box, a CShell1 here, raises the object invalid-parameter error;
    // caught receives the raised Error, so its source can be checked.
    EXPECT_EQ(errorOf([&] { shell.DrawIcon(std::make_shared<CShell1>(), 0, 0, 1); }, &caught),
              VEXL_ERR_INVALID_PARAMETER + VEXL_OBJECT_ERROR_BASE);
    EXPECT_EQ(caught.source(), QStringLiteral("ZODO_Dirivir.Shell.DrawIcon"));
    const QString text = makeFile(QStringLiteral("a.txt"), 5);
    const qint32 icon = shell.FileIcon(text);
    ASSERT_GT(icon, 0);
    // With no icon theme there is nothing to draw, so the rest is skipped rather than failed.
    if (shell.FileIconName(text).isEmpty()) GTEST_SKIP() << "no icon theme installed to draw from";
    ASSERT_TRUE(shell.DrawIcon(picture, 0, 0, icon, true));
    // 100 x 60 pixels with a 32-pixel icon: the icon covers 34..65 by 14..45, nothing outside.
    const QImage &img = picture->image();
    const auto painted = [&](int x, int y) { return img.pixel(x, y) != qRgb(255, 255, 255); };
    bool inside = false;
    for (int y = 14; y < 46; ++y)
        for (int x = 34; x < 66; ++x)
            inside = inside || painted(x, y);
    // At least one pixel inside that square must be painted.
    EXPECT_TRUE(inside);
    // Every pixel outside the square must stay white; the first failure stops the test with its
    // position.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if (x < 34 || x >= 66 || y < 14 || y >= 46) {
                ASSERT_FALSE(painted(x, y)) << x << "," << y;
            }
}

// Redirects the desktop data folder into the temporary folder, so AddToRecentDocs writes its list
// there and never into the real user data.
class RecentDocs : public ShellPaths
{
protected:
    void SetUp() override
    {
        ShellPaths::SetUp();
        m_previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }
    // Restores the variable saved in SetUp.
    void TearDown() override { qputenv("XDG_DATA_HOME", m_previous); }

    // The list AddToRecentDocs is expected to write under the redirected data folder.
    QString listPath() const { return m_dir.filePath(QStringLiteral("data/recently-used.xbel")); }

    // The documents the list names, with our application's count for each.
    QList<std::pair<QString, QString>> entries()
    {
        // Each bookmark element starts a pair with its href. A later application element, matched
        // by local name so the bookmark: prefix does not matter, fills that pair's count, and the
        // last one in a bookmark wins. A missing list gives no pairs.
        QList<std::pair<QString, QString>> out;
        QFile f(listPath());
        if (!f.open(QIODevice::ReadOnly)) return out;
        QXmlStreamReader r(&f);
        QString href;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement) continue;
            if (r.name() == u"bookmark") {
                href = r.attributes().value(QLatin1String("href")).toString();
                out.append({href, QString()});
            } else if (r.name() == u"application" && !out.isEmpty()) {
                out.last().second = r.attributes().value(QLatin1String("count")).toString();
            }
        }
        // A list that does not parse as XML fails the calling test.
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
        return out;
    }

    QByteArray m_previous;
};

TEST_F(RecentDocs, AddsToTheDesktopsListKeepingWhatOthersPutThere)
{
    const QString mine = makeFile(QStringLiteral("my file.txt"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
    QFile list(listPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // A valid list already holding another application's bookmark, with that application's count
    // of 4.
    list.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
        "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "<bookmark href=\"file:///other/doc.odt\" added=\"2020-01-01T00:00:00Z\" modified=\"x\" "
        "visited=\"x\">"
        "<info><metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"x/y\"/>"
        "<bookmark:applications><bookmark:application name=\"other\" exec=\"o\" modified=\"x\" count=\"4\"/>"
        "</bookmark:applications></metadata></info></bookmark>\n</xbel>\n");
    list.close();

    // Adding the same file twice must leave one entry for it with count 2, after the other
    // bookmark, which keeps its count of 4.
    shell.AddToRecentDocs(mine);
    shell.AddToRecentDocs(mine);
    // The href is the file URL with the space percent-encoded, as QUrl encodes it.
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(mine).toEncoded());
    const auto got = entries();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got.at(0), std::make_pair(QStringLiteral("file:///other/doc.odt"), QStringLiteral("4")));
    EXPECT_EQ(got.at(1), std::make_pair(href, QStringLiteral("2")));
}

TEST_F(RecentDocs, StartsAListWhereThereIsNoneAndLeavesADamagedOneAlone)
{
    const QString mine = makeFile(QStringLiteral("a.txt"));
    // With no list present, one is created holding only this entry, reached here through the
    // drive-letter backslash form of the path.
    shell.AddToRecentDocs(QStringLiteral("C:") + QString(mine).replace(u'/', u'\\'));
    const auto got = entries();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.at(0).first, QString::fromLatin1(QUrl::fromLocalFile(mine).toEncoded()));

    // A list cut off in the middle of an element, which does not parse.
    const QByteArray damaged("<xbel version=\"1.0\"><bookmark href=\"file:///keep\"");
    QFile list(listPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write(damaged);
    list.close();
    shell.AddToRecentDocs(mine);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The damaged list must be left byte for byte as written, not replaced.
    EXPECT_EQ(list.readAll(), damaged);
}

} // namespace
