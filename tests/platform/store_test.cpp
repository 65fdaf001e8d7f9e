// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/store/store.h"
#include "support/storeprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using vexl::store::Store;
using vexl::store::Value;

namespace {

using vexl::store::Root;
using vexl::store::ValueType;

// Short names for the three roots and the value types, used throughout the tests below.
constexpr Root kClassesRoot = Root::ClassesRoot;
constexpr Root kCurrentUser = Root::CurrentUser;
constexpr Root kLocalMachine = Root::LocalMachine;
constexpr ValueType kText = ValueType::Text;
constexpr ValueType kBinary = ValueType::Binary;
constexpr ValueType kNumber = ValueType::Number;
constexpr ValueType kList = ValueType::TextList;

// Decodes as UTF-8, so literals with letters such as Ä reach the store intact.
QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first so that no tail of longer earlier content survives. A failed assert here returns
// only from this helper, but still marks the test as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Names matching *.corrupt-*, sorted by name. The main file's name is a prefix of its -shm and
// -wal names, so it sorts first: X, X-shm, X-wal.
QStringList asideFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files, QDir::Name);
}

// The answer of PRAGMA integrity_check through a connection of our own.
QString integrity(const QString &path)
{
    sqlite3 *db = nullptr;
    QString answer = QStringLiteral("cannot open");
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        // sqlite3_finalize accepts a null statement, so it runs whether or not the prepare
        // succeeded.
        sqlite3_finalize(stmt);
    }
    // The handle is closed even after a failed open, since SQLite can hand back a connection on
    // error.
    sqlite3_close(db);
    return answer;
}

// Each test gets its own temporary folder; storePath names the store file inside it and nothing
// creates that file beforehand.
class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString storePath() const { return m_dir.filePath(QStringLiteral("registry.sqlite3")); }

    QTemporaryDir m_dir;
};

// ---- values ------------------------------------------------------------------------------------

struct ValueCase
{
    const char *label;
    ValueType type;
    QByteArray data;
};

// The byte values 0 to 255, each once, in order.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// The values are written by one Store and read back by a second one opened after the first is
// destroyed. Each value must come back with the same type and bytes: embedded zeros, type 11,
// empty data, and 200000 bytes.
TEST_F(StoreTest, TypedValuesKeepTheirExactBytesAcrossReopening)
{
    const ValueCase cases[] = {
        {"text", kText, QByteArray("Ave Maria")},
        {"zeros inside", kBinary, QByteArray("a\0b\0\0c", 6)},
        {"only zeros", kBinary, QByteArray(16, '\0')},
        {"every byte", kBinary, allBytes()},
        {"dword", kNumber, QByteArray("\x01\x00\x00\x80", 4)},
        {"empty", kBinary, QByteArray()},
        {"large", kList, QByteArray(200000, '\x5a')},
        {"unknown type kept as given", ValueType(11), QByteArray("eleven")},
        {"", kText, QByteArray("default value")},
    };
    {
        // The scope closes this store before the file is opened again below.
        Store store(storePath());
        ASSERT_TRUE(store.createKey(kCurrentUser, qs("Software\\Rosary")));
        for (const ValueCase &c : cases)
            ASSERT_TRUE(store.setValue(kCurrentUser, qs("Software\\Rosary"), qs(c.label), c.type, c.data))
                << c.label;
    }
    Store store(storePath());
    for (const ValueCase &c : cases) {
        const std::optional<Value> value =
            store.queryValue(kCurrentUser, qs("Software\\Rosary"), qs(c.label));
        // Asserting here keeps the dereferences below from touching an empty optional.
        ASSERT_TRUE(value.has_value()) << c.label;
        EXPECT_EQ(value->type, c.type) << c.label;
        EXPECT_EQ(value->data, c.data) << c.label;
    }
    // Empty data is a value; a name never written is none.
    EXPECT_FALSE(store.queryValue(kCurrentUser, qs("Software\\Rosary"), qs("never written")).has_value());
    // Every label differs, the empty default name included, so the value count equals the case
    // count of 9.
    EXPECT_EQ(store.valueNames(kCurrentUser, qs("Software\\Rosary")).size(), qsizetype(std::size(cases)));
}

// A second setValue on the same name replaces both the type and the bytes, and deleteValue returns
// whether something was removed.
TEST_F(StoreTest, OverwriteReplacesTypeAndBytesAndDeleteValueAnswersWhetherItWasThere)
{
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("K")));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("K"), qs("V"), kBinary, QByteArray(100, 'x')));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("K"), qs("V"), kText, QByteArray("ab")));
    // The type changed from binary to text along with the data shrinking from 100 bytes to 2.
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("K"), qs("V"))->type, kText);
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("K"), qs("V"))->data, QByteArray("ab"));

    EXPECT_TRUE(store.deleteValue(kCurrentUser, qs("K"), qs("V")));
    EXPECT_FALSE(store.queryValue(kCurrentUser, qs("K"), qs("V")).has_value());
    // The second delete finds nothing, so it answers false; so does a delete under a key that does
    // not exist.
    EXPECT_FALSE(store.deleteValue(kCurrentUser, qs("K"), qs("V")));
    EXPECT_FALSE(store.deleteValue(kCurrentUser, qs("Missing"), qs("V")));
    // A value needs its key.
    EXPECT_FALSE(store.setValue(kCurrentUser, qs("Missing"), qs("V"), kText, QByteArray("x")));
    // The refused setValue did not create the key on the way.
    EXPECT_FALSE(store.keyExists(kCurrentUser, qs("Missing")));
}

// One lookup answers whether the key exists, its class, and the value. Path and name compare
// without case.
TEST_F(StoreTest, LookupAnswersKeyClassAndValueTogether)
{
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kLocalMachine, qs("Software\\Classes"), qs("ClassText")));
    ASSERT_TRUE(store.setValue(kLocalMachine, qs("Software\\Classes"), qs("Name"), kText, QByteArray("v")));

    // A lowercase path and an uppercase name still find the key and value stored as
    // Software\Classes and Name.
    auto found = store.lookup(kLocalMachine, qs("software\\classes"), qs("NAME"));
    EXPECT_TRUE(found.keyFound);
    EXPECT_EQ(found.keyClass, qs("ClassText"));
    ASSERT_TRUE(found.value.has_value());
    EXPECT_EQ(found.value->data, QByteArray("v"));

    // The key is found although the value is not, so callers can tell a missing key from a missing
    // value.
    found = store.lookup(kLocalMachine, qs("Software\\Classes"), qs("Other"));
    EXPECT_TRUE(found.keyFound);
    EXPECT_FALSE(found.value.has_value());

    // With no key there is no value either, and keyFound is false.
    found = store.lookup(kLocalMachine, qs("Software\\Nothing"), qs("Name"));
    EXPECT_FALSE(found.keyFound);
    EXPECT_FALSE(found.value.has_value());
}

// ---- key paths ---------------------------------------------------------------------------------

TEST_F(StoreTest, PathsAndNamesCompareWithoutCaseAndKeepTheFirstSpelling)
{
    // The second createKey differs only in case in its first two parts, so it reuses the keys made
    // by the first.
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("Software\\Vexl\\Rosary")));
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("SOFTWARE\\VEXL\\Ärger")));

    // Each of these folds to an existing key. They show any case, including Ä and ä, a leading
    // separator, a trailing separator, and repeated separators.
    const char *same[] = {"software\\vexl\\rosary",       "SOFTWARE\\VEXL\\ROSARY",
                          "\\Software\\Vexl\\Rosary",     "Software\\Vexl\\Rosary\\",
                          "Software\\\\Vexl\\\\\\Rosary", "software\\VEXL\\ärger",
                          "Software\\Vexl\\ÄRGER"};
    for (const char *path : same)
        EXPECT_TRUE(store.keyExists(kCurrentUser, qs(path))) << path;
    // None of these exist: two names joined, a child never made, a name cut short, and a path
    // missing its first part.
    const char *other[] = {"Software\\VexlRosary", "Software\\Vexl\\Rosary\\Sub", "Software\\Vexl\\Rosar",
                           "Vexl\\Rosary"};
    for (const char *path : other)
        EXPECT_FALSE(store.keyExists(kCurrentUser, qs(path))) << path;
    // Roots are separate trees: the same path under another root is a different key.
    EXPECT_FALSE(store.keyExists(kLocalMachine, qs("Software\\Vexl\\Rosary")));

    // An empty path means the root. Names come back in the spelling of their first creation, so
    // Vexl stays Vexl although the second path spelled it VEXL.
    EXPECT_EQ(store.subKeys(kCurrentUser, QString()), QStringList{qs("Software")});
    EXPECT_EQ(store.subKeys(kCurrentUser, qs("software")), QStringList{qs("Vexl")});
    EXPECT_EQ(store.subKeys(kCurrentUser, qs("SOFTWARE\\vexl")), (QStringList{qs("Rosary"), qs("Ärger")}));

    // BeadNo is written first, then BEADNO on the same key. The second write replaces the data,
    // but the name keeps its first spelling.
    ASSERT_TRUE(
        store.setValue(kCurrentUser, qs("software\\vexl\\rosary"), qs("BeadNo"), kNumber, QByteArray("1")));
    ASSERT_TRUE(
        store.setValue(kCurrentUser, qs("Software\\Vexl\\Rosary"), qs("BEADNO"), kNumber, QByteArray("2")));
    EXPECT_EQ(store.valueNames(kCurrentUser, qs("Software\\Vexl\\Rosary")), QStringList{qs("BeadNo")});
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("SOFTWARE\\VEXL\\ROSARY"), qs("beadno"))->data,
              QByteArray("2"));
}

// Under each root, "", "\" and "\\" all name the root key itself, which always exists and cannot
// be deleted, yet can hold values.
TEST_F(StoreTest, TheRootKeyAlwaysExistsHoldsValuesAndIsNeverDeleted)
{
    Store store(storePath());
    for (Root root : {kClassesRoot, kCurrentUser, kLocalMachine}) {
        for (const char *path : {"", "\\", "\\\\"}) {
            EXPECT_TRUE(store.keyExists(root, qs(path))) << quint32(root) << path;
            EXPECT_FALSE(store.deleteKey(root, qs(path))) << quint32(root) << path;
        }
        // Each root's default value holds its own number as text, so a mix-up between roots would
        // show in the reads below.
        ASSERT_TRUE(store.setValue(root, QString(), QString(), kText, QByteArray::number(quint32(root))));
    }
    for (Root root : {kClassesRoot, kCurrentUser, kLocalMachine})
        EXPECT_EQ(store.queryValue(root, qs("\\"), QString())->data, QByteArray::number(quint32(root)));

    // The handles callers pass name the roots; any other handle is no root at all.
    EXPECT_EQ(vexl::store::rootOf(0x80000000u), kClassesRoot);
    // Only the three handles 0x80000000, 0x80000001 and 0x80000002 map to roots.
    EXPECT_EQ(vexl::store::rootOf(0x80000001u), kCurrentUser);
    EXPECT_EQ(vexl::store::rootOf(0x80000002u), kLocalMachine);
    // These handles sit on either side of that range and at its extremes, and each gives no root.
    for (quint32 handle : {0u, 0x7fffffffu, 0x80000003u, 0xffffffffu})
        EXPECT_FALSE(vexl::store::rootOf(handle).has_value()) << handle;
}

// Creating a deep key also creates its missing parents with an empty class. Creating an existing
// key again succeeds but leaves its class as it was.
TEST_F(StoreTest, CreateKeyMakesParentsAndAnExistingKeyKeepsItsClass)
{
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kClassesRoot, qs("A\\B\\C\\D"), qs("first")));
    // Only the key named in the call gets the class; the parents made on the way get none.
    EXPECT_EQ(store.keyClass(kClassesRoot, qs("A\\B\\C\\D")), qs("first"));
    for (const char *parent : {"A", "A\\B", "A\\B\\C"})
        EXPECT_EQ(store.keyClass(kClassesRoot, qs(parent)), QString()) << parent;

    // The same key in other case answers true, yet the class stays "first".
    EXPECT_TRUE(store.createKey(kClassesRoot, qs("a\\b\\c\\d"), qs("second")));
    EXPECT_EQ(store.keyClass(kClassesRoot, qs("A\\B\\C\\D")), qs("first"));
    // A class given for a parent that already exists is ignored.
    EXPECT_TRUE(store.createKey(kClassesRoot, qs("A\\B"), qs("late")));
    EXPECT_EQ(store.keyClass(kClassesRoot, qs("A\\B")), QString());
    // A key that does not exist has no class at all, unlike an existing key whose class is empty.
    EXPECT_FALSE(store.keyClass(kClassesRoot, qs("A\\X")).has_value());
}

// A key cannot be deleted while it has subkeys; deleting a key removes its values with it.
TEST_F(StoreTest, DeleteKeyIsRefusedWhileSubkeysRemainAndTakesItsValues)
{
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("Parent\\Child")));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("Parent"), qs("V"), kText, QByteArray("p")));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("Parent\\Child"), qs("V"), kText, QByteArray("c")));

    // The refusal also leaves Parent's own value in place.
    EXPECT_FALSE(store.deleteKey(kCurrentUser, qs("Parent")));
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("Parent"), qs("V"))->data, QByteArray("p"));

    // The delete path compares without case, like every other path.
    EXPECT_TRUE(store.deleteKey(kCurrentUser, qs("PARENT\\child")));
    EXPECT_FALSE(store.keyExists(kCurrentUser, qs("Parent\\Child")));
    EXPECT_TRUE(store.deleteKey(kCurrentUser, qs("Parent")));
    // Parent is already gone, so the second delete answers false.
    EXPECT_FALSE(store.deleteKey(kCurrentUser, qs("Parent")));

    // A key made again under the same name starts without the old values.
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("Parent")));
    // The new Parent does not inherit the deleted one's value V.
    EXPECT_FALSE(store.queryValue(kCurrentUser, qs("Parent"), qs("V")).has_value());
    EXPECT_TRUE(store.valueNames(kCurrentUser, qs("Parent")).isEmpty());
}

// ---- sharing one file --------------------------------------------------------------------------

TEST_F(StoreTest, TwoStoresOnOneFileSeeEachOthersWrites)
{
    // Two stores on one file, each with its own connection. A class written by one is read by the
    // other through a differently cased path.
    Store first(storePath());
    Store second(storePath());
    ASSERT_TRUE(first.createKey(kCurrentUser, qs("Shared\\Key"), qs("cls")));
    EXPECT_EQ(second.keyClass(kCurrentUser, qs("shared\\key")), qs("cls"));

    // Both read before and after each write, so an answer remembered from before must not survive.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // The writer alternates between the two stores, so each store reads values written by both
        // itself and the other. The data is the round number as text.
        Store &writer = round % 2 ? second : first;
        const QByteArray data = QByteArray::number(round);
        // Before each write neither store may already hold this round's data. An absent value
        // gives empty data through value_or.
        for (Store *reader : {&first, &second})
            EXPECT_NE(reader->lookup(kCurrentUser, qs("Shared\\Key"), qs("N")).value.value_or(Value{}).data,
                      data);
        ASSERT_TRUE(writer.setValue(kCurrentUser, qs("Shared\\Key"), qs("N"), kNumber, data));
        // After the write both stores see it, so neither answers from what it read before the
        // write.
        for (Store *reader : {&first, &second})
            EXPECT_EQ(reader->lookup(kCurrentUser, qs("Shared\\Key"), qs("N")).value.value_or(Value{}).data,
                      data);
    }
    // Keys made, values deleted and keys deleted by the second store are also seen at once by the
    // first.
    ASSERT_TRUE(second.createKey(kCurrentUser, qs("Shared\\Other")));
    EXPECT_EQ(first.subKeys(kCurrentUser, qs("Shared")), (QStringList{qs("Key"), qs("Other")}));
    EXPECT_TRUE(first.keyExists(kCurrentUser, qs("Shared\\Other")));
    ASSERT_TRUE(second.deleteValue(kCurrentUser, qs("Shared\\Key"), qs("N")));
    EXPECT_FALSE(first.queryValue(kCurrentUser, qs("Shared\\Key"), qs("N")).has_value());
    ASSERT_TRUE(second.deleteKey(kCurrentUser, qs("Shared\\Other")));
    EXPECT_FALSE(first.keyExists(kCurrentUser, qs("Shared\\Other")));
}

// A value written by a forked process is read by this process's store on its next query.
TEST_F(StoreTest, AWriteFromAnotherProcessIsSeenByTheNextRead)
{
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("Shared")));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("Shared"), qs("N"), kText, QByteArray("mine")));
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("Shared"), qs("N"))->data, QByteArray("mine"));

    // The child opens its own Store after the fork and shares no connection with the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store other(storePath());
        // The child leaves through _exit so that it runs neither the parent's destructors nor
        // gtest's reporting. Its status is 0 only if the write succeeded, and the write uses other
        // case for both path and name.
        _exit(other.setValue(kCurrentUser, qs("shared"), qs("n"), kText, QByteArray("theirs")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The parent had already read "mine", yet the next query gives the child's "theirs".
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("Shared"), qs("N"))->data, QByteArray("theirs"));
}

// A file system for SQLite that is the system's own, except that after each write to a
// write-ahead log it runs a hook: the moment a commit's frames are in the log file while the
// commit is not yet complete.
struct MidCommitVfs
{
    // Called after each successful write to a WAL file opened through this VFS. A null hook does
    // nothing.
    static inline std::function<void()> hook;
    // A copy of the default VFS under the name midcommit. Its pAppData keeps the default VFS so
    // calls can be passed on to it.
    static inline sqlite3_vfs vfs{};
    // The real WAL file methods with xWrite replaced by write below.
    static inline sqlite3_io_methods walMethods{};
    // The methods of the last WAL file opened. Every WAL file opened through this VFS shares them.
    static inline const sqlite3_io_methods *walReal = nullptr;

    // Builds and registers the VFS on the first call only; the 0 passed to register leaves the
    // default VFS unchanged.
    static const char *name()
    {
        if (!vfs.zName) {
            sqlite3_vfs *base = sqlite3_vfs_find(nullptr);
            vfs = *base;
            vfs.zName = "midcommit";
            vfs.pAppData = base;
            vfs.xOpen = &open;
            sqlite3_vfs_register(&vfs, 0);
        }
        return vfs.zName;
    }
    // Every file is opened by the underlying VFS. Only files opened with SQLITE_OPEN_WAL that got
    // methods are switched to the wrapping methods, so the main database file writes as usual.
    static int open(sqlite3_vfs *self, sqlite3_filename file, sqlite3_file *out, int flags, int *outFlags)
    {
        auto *base = static_cast<sqlite3_vfs *>(self->pAppData);
        const int rc = base->xOpen(base, file, out, flags, outFlags);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_WAL) && out->pMethods) {
            walReal = out->pMethods;
            walMethods = *walReal;
            walMethods.xWrite = &write;
            out->pMethods = &walMethods;
        }
        return rc;
    }
    // The real write runs first and the hook only after it succeeds, so the hook sees frames that
    // are already in the log.
    static int write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
    {
        const int rc = walReal->xWrite(file, data, amount, offset);
        if (rc == SQLITE_OK && hook) hook();
        return rc;
    }
};

// Another connection's commit is seen by every read that starts after it, even when a read made
// while the commit was still being written found nothing new yet.
TEST_F(StoreTest, AReadDuringAnotherConnectionsCommitLeavesNoStaleAnswerForLaterReads)
{
    // The store writes "before", then reads it twice so that it has read the file before the
    // commit starts.
    Store store(storePath());
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("Shared")));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("Shared"), qs("N"), kText, QByteArray("before")));
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(store.queryValue(kCurrentUser, qs("Shared"), qs("N"))->data, QByteArray("before"));

    // This connection names the midcommit VFS, so each of its WAL writes runs the hook while the
    // commit is under way.
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open_v2(storePath().toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE,
                              MidCommitVfs::name()),
              SQLITE_OK);
    QList<QByteArray> during;
    // The hook queries through the store in the middle of the writer's commit and records each
    // answer.
    MidCommitVfs::hook = [&] { during << store.queryValue(kCurrentUser, qs("Shared"), qs("N"))->data; };
    // The update goes straight to the vals table, matching the value by its folded name n.
    const int rc = sqlite3_exec(writer, "UPDATE vals SET data = CAST('after' AS BLOB) WHERE fold = 'n'",
                                nullptr, nullptr, nullptr);
    // The hook is cleared before the writer closes, so no later write calls into a lambda whose
    // captures are locals of this test.
    MidCommitVfs::hook = nullptr;
    sqlite3_close(writer);
    ASSERT_EQ(rc, SQLITE_OK);
    ASSERT_FALSE(during.isEmpty());
    // The read made mid-commit still saw "before", because the commit was not yet complete.
    EXPECT_EQ(during.first(), QByteArray("before"));
    // Both later reads see "after"; what the mid-commit read found was not kept for them.
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(store.queryValue(kCurrentUser, qs("Shared"), qs("N"))->data, QByteArray("after"));
}

// ---- damaged files -----------------------------------------------------------------------------

// A store of some size, written and closed, so its file holds many pages.
void fillStore(const QString &path, int keys)
{
    // The store is destroyed when this returns, so the file is closed. For example, 200 keys of
    // 300 bytes each put about 60 KB of values in it.
    Store store(path);
    for (int i = 0; i < keys; ++i) {
        const QString key = QStringLiteral("Fill\\K%1").arg(i);
        ASSERT_TRUE(store.createKey(kCurrentUser, key));
        ASSERT_TRUE(store.setValue(kCurrentUser, key, qs("V"), kBinary, QByteArray(300, char(i))));
    }
}

// One way to make a damaged store file, with a label for the trace.
struct DamageCase
{
    const char *label;
    QByteArray (*make)(const QString &path); // bytes of the damaged file, made next to path
};

// The fixed seed 42 gives the same 8192 bytes on every run.
QByteArray randomBytes(const QString &)
{
    QByteArray bytes(8192, '\0');
    QRandomGenerator generator(42);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Plain text in key=value form, not a database at all.
QByteArray textFile(const QString &)
{
    return QByteArray("[General]\nBeadNo=3\n");
}

// A real store with 200 keys is built beside path and then removed; only the first half of its
// bytes is kept.
QByteArray truncatedStore(const QString &path)
{
    const QString source = path + QStringLiteral(".source");
    fillStore(source, 200);
    const QByteArray whole = fileBytes(source);
    QFile::remove(source);
    return whole.left(whole.size() / 2);
}

// 8192 bytes from one third into a real store are overwritten with 0xA5, stopping at the end of
// the file if it is shorter.
QByteArray pagesOverwritten(const QString &path)
{
    const QString source = path + QStringLiteral(".source");
    fillStore(source, 200);
    QByteArray bytes = fileBytes(source);
    QFile::remove(source);
    for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 8192 && i < bytes.size(); ++i)
        bytes[i] = char(0xA5);
    return bytes;
}

// A whole store whose header names a schema format SQLite does not know.
QByteArray unknownSchemaFormat(const QString &path)
{
    // A real store with 20 keys is built beside path and then removed, and its bytes are altered
    // below.
    const QString source = path + QStringLiteral(".source");
    fillStore(source, 20);
    QByteArray bytes = fileBytes(source);
    QFile::remove(source);
    // Byte 47 is the low byte of the SQLite header's big-endian schema format number at offset 44;
    // 5 is not a format SQLite knows.
    bytes[47] = 5;
    return bytes;
}

// The bytes of a rollback-journal database made by sql.
QByteArray databaseOf(const QString &path, const char *sql)
{
    // A plain sqlite3_open uses SQLite's default rollback journal. The results are not checked;
    // the bytes are whatever the file holds afterwards.
    const QString source = path + QStringLiteral(".source");
    sqlite3 *db = nullptr;
    sqlite3_open(source.toUtf8().constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const QByteArray bytes = fileBytes(source);
    QFile::remove(source);
    return bytes;
}

// A valid SQLite database whose tables are not those of a store.
QByteArray foreignDatabase(const QString &path)
{
    return databaseOf(path, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('x')");
}

// Each kind of damaged file, with a junk -wal beside it, is moved aside with its log and reported
// once. A fresh, sound store then takes its place at the path.
TEST_F(StoreTest, ADamagedFileIsKeptAsideReportedOnceAndReplacedByAFreshStore)
{
    const DamageCase cases[] = {
        {"random bytes", randomBytes},
        {"text file", textFile},
        {"truncated store", truncatedStore},
        {"pages overwritten", pagesOverwritten},
        {"unknown schema format", unknownSchemaFormat},
        {"another program's database", foreignDatabase},
    };
    for (const DamageCase &c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder per case, so the aside files of one case cannot be counted in another.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.sqlite3"));
        const QByteArray damaged = c.make(path);
        writeFile(path, damaged);
        // A junk log next to the file must go aside with it rather than being replayed into the
        // fresh store.
        writeFile(path + QStringLiteral("-wal"), QByteArray("not a log"));

        // Stderr is captured across both opens, so a report repeated on the second open would be
        // counted.
        testing::internal::CaptureStderr();
        {
            // No Fill key survives from the damaged bytes, and writes succeed in the fresh store.
            Store store(path);
            EXPECT_FALSE(store.keyExists(kCurrentUser, qs("Fill")));
            EXPECT_TRUE(store.createKey(kCurrentUser, qs("Fresh")));
            EXPECT_TRUE(store.setValue(kCurrentUser, qs("Fresh"), qs("V"), kText, QByteArray("new")));
        }
        {
            // The second open reads back what the first wrote, so the fresh store was kept, not
            // replaced again.
            Store again(path);
            EXPECT_EQ(again.queryValue(kCurrentUser, qs("Fresh"), qs("V"))->data, QByteArray("new"));
        }
        const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());

        // The file and its log go aside together (with the -shm index when SQLite made one).
        const QStringList aside = asideFiles(dir.path());
        ASSERT_FALSE(aside.isEmpty());
        // Because of the name sort, aside[0] is the main file and its -shm and -wal follow it.
        EXPECT_TRUE(aside[0].startsWith(qs("registry.sqlite3.corrupt-")));
        EXPECT_TRUE(aside.contains(aside[0] + qs("-wal"))) << aside.join(qs(" ")).toStdString();
        // 3 files when SQLite had made a -shm, otherwise 2.
        EXPECT_EQ(aside.size(), aside.contains(aside[0] + qs("-shm")) ? 3 : 2);
        // The file set aside is exactly what was found there, byte for byte.
        EXPECT_EQ(fileBytes(dir.filePath(aside[0])), damaged);
        EXPECT_EQ(fileBytes(dir.filePath(aside[0] + qs("-wal"))), QByteArray("not a log"));
        // One report across both opens, and it names the aside file so it can be found.
        EXPECT_EQ(messages.count(qs("damaged")), 1) << messages.toStdString();
        EXPECT_TRUE(messages.contains(aside[0])) << messages.toStdString();
        // Told by the program that runs, whichever that is.
        EXPECT_TRUE(messages.startsWith(QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                        qs(": settings store ")))
            << messages.toStdString();
        // The fresh store at the path passes SQLite's own integrity check.
        EXPECT_EQ(integrity(path), qs("ok"));
    }
}

// A zero-length file is taken as a new store: no report and nothing moved aside.
TEST_F(StoreTest, AnEmptyFileIsANewStoreNotADamagedOne)
{
    writeFile(storePath(), QByteArray());
    testing::internal::CaptureStderr();
    {
        Store store(storePath());
        EXPECT_TRUE(store.createKey(kCurrentUser, qs("A")));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string());
    EXPECT_TRUE(asideFiles(m_dir.path()).isEmpty());
}

// Damage found after opening is reported once, however many reads hit it, and the same Store keeps
// working afterwards.
TEST_F(StoreTest, DamageFoundWhileInUseIsReportedOnceAndTheStoreCarriesOn)
{
    fillStore(storePath(), 200);
    // This store reads first, so it has pages of the sound file before the damage.
    Store store(storePath());
    EXPECT_TRUE(store.keyExists(kCurrentUser, qs("Fill\\K10")));
    {
        // Another writer moves the file on, so our cached pages are no longer trusted.
        Store other(storePath());
        ASSERT_TRUE(other.setValue(kCurrentUser, qs("Fill\\K0"), qs("V"), kText, QByteArray("x")));
    }
    // Every byte after the first 4096 becomes 0xA5, so the header page stays readable while the
    // rest is destroyed.
    QByteArray bytes = fileBytes(storePath());
    // The file must be larger than 4 pages of 4096 bytes, so the damage reaches the pages that
    // hold the keys.
    ASSERT_GT(bytes.size(), 4 * 4096);
    bytes.replace(4096, bytes.size() - 4096, QByteArray(bytes.size() - 4096, char(0xA5)));
    writeFile(storePath(), bytes);

    testing::internal::CaptureStderr();
    // Five reads of a key in the damaged region find nothing.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(store.queryValue(kCurrentUser, qs("Fill\\K150"), qs("V")).has_value());
    // After the damage the same Store still creates and finds keys.
    EXPECT_TRUE(store.createKey(kCurrentUser, qs("After")));
    EXPECT_TRUE(store.keyExists(kCurrentUser, qs("After")));
    const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
    EXPECT_EQ(messages.count(qs("damaged")), 1) << messages.toStdString();
    // The damaged file was moved aside, as at open.
    EXPECT_FALSE(asideFiles(m_dir.path()).isEmpty());
}

// ---- stores that cannot be written -------------------------------------------------------------

// Runs body where permissions bite. Root is not stopped by file modes, so when the tests run as
// root the files are handed to "nobody" and the effective user changed for the body.
template <typename Body> void asUnprivileged(const QString &dir, Body &&body)
{
    // The files are handed to nobody only when running as root, and the effective ids are switched
    // back after the body.
    const bool root = geteuid() == 0;
    // 65534 is used for both uid and gid.
    constexpr uid_t kNobody = 65534;
    if (root) {
        QStringList paths{dir};
        // The list covers the folder and every file in it, hidden ones included, so the -wal and
        // -shm files change owner too.
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            paths << dir + QLatin1Char('/') + name;
        for (const QString &path : paths)
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        // The group is changed first, because once the effective user is no longer root, setegid
        // could not be called.
        ASSERT_EQ(setegid(kNobody), 0);
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    body();
    if (root) {
        // The user is restored first, because regaining root is what allows the group to be set
        // back.
        ASSERT_EQ(seteuid(0), 0);
        ASSERT_EQ(setegid(0), 0);
    }
}

// Which of the file and its folder are made read-only for a case.
struct LockCase
{
    const char *label;
    bool fileReadOnly;
    bool folderReadOnly;
};

// The store is made writable, then opened with the file, the folder or both read-only. Reads
// answer as before, every write is refused, one read-only report is made, and the file's bytes do
// not change.
TEST_F(StoreTest, AStoreThatCannotBeWrittenStillReadsAndRefusesWrites)
{
    const LockCase cases[] = {
        {"read-only file", true, false},
        {"read-only folder", false, true},
        {"both", true, true},
    };
    for (const LockCase &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.sqlite3"));
        {
            // The written store holds a class and binary data containing a zero, for the read-only
            // store to answer.
            Store store(path);
            ASSERT_TRUE(store.createKey(kCurrentUser, qs("Kept\\Sub"), qs("cls")));
            ASSERT_TRUE(store.setValue(kCurrentUser, qs("Kept"), qs("V"), kBinary, QByteArray("a\0b", 3)));
        }
        const QByteArray before = fileBytes(path);
        asUnprivileged(dir.path(), [&] {
            // Mode 0444 stops writes to the file; mode 0555 on the folder stops new files such as
            // a -wal or -shm beside it.
            if (c.fileReadOnly) chmod(QFile::encodeName(path).constData(), 0444);
            if (c.folderReadOnly) chmod(QFile::encodeName(dir.path()).constData(), 0555);
            testing::internal::CaptureStderr();
            {
                Store store(path);
                // Reads still compare without case when the store cannot be written.
                EXPECT_EQ(store.queryValue(kCurrentUser, qs("kept"), qs("v"))->data, QByteArray("a\0b", 3));
                EXPECT_EQ(store.keyClass(kCurrentUser, qs("Kept\\Sub")), qs("cls"));
                EXPECT_EQ(store.subKeys(kCurrentUser, qs("Kept")), QStringList{qs("Sub")});
                // Each kind of change is refused, and the reads that follow show none of them took
                // effect.
                EXPECT_FALSE(store.createKey(kCurrentUser, qs("New")));
                EXPECT_FALSE(store.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("x")));
                EXPECT_FALSE(store.deleteValue(kCurrentUser, qs("Kept"), qs("V")));
                EXPECT_FALSE(store.deleteKey(kCurrentUser, qs("Kept\\Sub")));
                EXPECT_EQ(store.queryValue(kCurrentUser, qs("Kept"), qs("V"))->data, QByteArray("a\0b", 3));
                EXPECT_FALSE(store.keyExists(kCurrentUser, qs("New")));
            }
            const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
            // One read-only report for the whole run, not one per refused write.
            EXPECT_EQ(messages.count(qs("read-only")), 1) << messages.toStdString();
            // Modes are restored inside the body, while the effective user still owns the files,
            // so the temporary folder can be removed afterwards.
            chmod(QFile::encodeName(dir.path()).constData(), 0755);
            chmod(QFile::encodeName(path).constData(), 0644);
        });
        // Opening and reading left the file exactly as it was, and nothing was moved aside.
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_TRUE(asideFiles(dir.path()).isEmpty());
    }
}

TEST_F(StoreTest, AStoreThatCannotBeCreatedAnswersEmptyAndRefusesWrites)
{
    // The folder of the store would have to be where a plain file is.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    // A plain file stands where the store's folder would have to be created.
    writeFile(blocker, QByteArray("x"));
    testing::internal::CaptureStderr();
    {
        Store store(blocker + QStringLiteral("/vexl/registry.sqlite3"));
        // Without a file the root still exists, while no other key does and every write is
        // refused.
        EXPECT_TRUE(store.keyExists(kCurrentUser, QString()));
        EXPECT_FALSE(store.keyExists(kCurrentUser, qs("A")));
        EXPECT_FALSE(store.createKey(kCurrentUser, qs("A")));
        EXPECT_FALSE(store.setValue(kCurrentUser, QString(), qs("V"), kText, QByteArray("x")));
        EXPECT_FALSE(store.queryValue(kCurrentUser, QString(), qs("V")).has_value());
        EXPECT_TRUE(store.subKeys(kCurrentUser, QString()).isEmpty());
        EXPECT_TRUE(store.valueNames(kCurrentUser, QString()).isEmpty());
    }
    const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
    // One report that the store cannot be opened, not one per call.
    EXPECT_EQ(messages.count(qs("cannot be opened")), 1) << messages.toStdString();
}

// ---- a writer killed mid-run -------------------------------------------------------------------

constexpr int kKilledKeys = 8;

// The value key i holds after round r: its size and bytes both depend on (i, r), so a value torn
// between two rounds, or cut short, cannot pass for either.
QByteArray roundValue(int key, int round)
{
    // The prefix is "key:round:" and bytes follow until the size is reached. For key 2 in round 7:
    // size = 2000 + (7 % 5) * 1500 + 2 * 100 = 5200, and the filler bytes are (62 + 49 + j) &
    // 0xff.
    QByteArray data = QByteArray::number(key) + ':' + QByteArray::number(round) + ':';
    const int size = 2000 + (round % 5) * 1500 + key * 100;
    for (int j = 0; data.size() < size; ++j)
        data.append(char((key * 31 + round * 7 + j) & 0xff));
    return data;
}

// The round a value belongs to, or -1 when its bytes are not exactly one written state.
int roundOf(int key, const QByteArray &data)
{
    // Filler bytes may contain ':', so only the first two fields are read. The round counts only
    // if rebuilding the value from (key, round) gives these exact bytes.
    const QList<QByteArray> fields = data.split(':');
    if (fields.size() < 3 || fields[0].toInt() != key) return -1;
    bool ok = false;
    const int round = fields[1].toInt(&ok);
    return ok && roundValue(key, round) == data ? round : -1;
}

// The path of key i under Run.
QString killedKey(int i)
{
    return QStringLiteral("Run\\K%1").arg(i);
}

// Runs in a forked child until it is killed. Each round writes keys 0 to 7 in order, one by one,
// then writes one byte to progress. It exits with 2 if a write is refused and 3 if the progress
// write fails.
[[noreturn]] void writeRounds(const QString &path, int firstRound, int progress)
{
    Store store(path);
    for (int round = firstRound;; ++round) {
        for (int i = 0; i < kKilledKeys; ++i) {
            if (!store.setValue(kCurrentUser, killedKey(i), qs("V"), kBinary, roundValue(i, round))) _exit(2);
        }
        const char tick = 1;
        if (write(progress, &tick, 1) != 1) _exit(3);
    }
}

TEST_F(StoreTest, AWriterKilledMidRunLeavesEveryValueAsBeforeOrAsWritten)
{
    {
        // Every key starts at round 0 before any writer runs.
        Store store(storePath());
        for (int i = 0; i < kKilledKeys; ++i) {
            ASSERT_TRUE(store.createKey(kCurrentUser, killedKey(i)));
            ASSERT_TRUE(store.setValue(kCurrentUser, killedKey(i), qs("V"), kBinary, roundValue(i, 0)));
        }
    }
    // The newest round seen so far. Each attempt's writer starts just after it, so rounds never
    // repeat across attempts.
    int lastRound = 0;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        // Let it get well into its run, a different distance each time, then kill it.
        ASSERT_TRUE(vexl::testing::killMidRun(attempt * 3, [&](int tick) {
            writeRounds(storePath(), lastRound + 1, tick);
        })) << "the writer stopped by itself";

        // After the kill the file passes SQLite's integrity check and opens without being set
        // aside.
        EXPECT_EQ(integrity(storePath()), qs("ok"));
        Store store(storePath());
        int rounds[kKilledKeys];
        for (int i = 0; i < kKilledKeys; ++i) {
            const auto value = store.queryValue(kCurrentUser, killedKey(i), qs("V"));
            ASSERT_TRUE(value.has_value()) << i;
            // Each key holds a whole written value, from this attempt or an earlier one, never a
            // torn mix.
            rounds[i] = roundOf(i, value->data);
            ASSERT_GE(rounds[i], lastRound) << "key " << i << " holds no state that was written";
        }
        // Writes land in order, one at a time: the keys written in the last round form a prefix.
        for (int i = 1; i < kKilledKeys; ++i)
            EXPECT_LE(rounds[i], rounds[i - 1]) << i;
        // The first and last keys are at most one round apart.
        EXPECT_LE(rounds[0] - rounds[kKilledKeys - 1], 1);
        // The writer completed at least one write that survived the kill.
        EXPECT_GT(rounds[0], lastRound);
        lastRound = rounds[0];
        EXPECT_TRUE(asideFiles(m_dir.path()).isEmpty());
    }
}

// ---- the file at the path ----------------------------------------------------------------------

// What another process does when it finds the store damaged: moves the file and its -wal/-shm
// aside and starts a fresh store at the path.
void replaceInAnotherProcess(const QString &path, const QByteArray &freshValue)
{
    // The child renames the file and whichever of -wal and -shm exist to .aside names, then opens
    // a new store at the path with Session\V. It exits 0 only if all of that succeeded.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = true;
        for (const char *suffix : {"", "-wal", "-shm"}) {
            const QByteArray from = QFile::encodeName(path + QLatin1String(suffix));
            const QByteArray to = QFile::encodeName(path + QStringLiteral(".aside") + QLatin1String(suffix));
            if (QFileInfo::exists(QFile::decodeName(from)))
                ok = ok && std::rename(from.constData(), to.constData()) == 0;
        }
        Store fresh(path);
        ok = ok && fresh.createKey(kCurrentUser, qs("Session")) &&
             fresh.setValue(kCurrentUser, qs("Session"), qs("V"), kText, freshValue);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The running store keeps its connection open while another process moves its file aside. Later
// reads and writes go to the fresh file at the path, and the moved file stays as it was.
TEST_F(StoreTest, AFileMovedAsideByAnotherProcessIsLeftAndTheFileAtThePathUsed)
{
    {
        Store running(storePath());
        ASSERT_TRUE(running.createKey(kCurrentUser, qs("Session")));
        ASSERT_TRUE(running.setValue(kCurrentUser, qs("Session"), qs("V"), kText, QByteArray("old")));
        EXPECT_EQ(running.queryValue(kCurrentUser, qs("Session"), qs("V"))->data, QByteArray("old"));

        // The running store had just read "old" before its file was moved away.
        replaceInAnotherProcess(storePath(), QByteArray("fresh"));

        // Reads come from the fresh store, and so do the keys and the writes.
        EXPECT_EQ(running.queryValue(kCurrentUser, qs("Session"), qs("V"))->data, QByteArray("fresh"));
        // The write lands in the fresh store, as a separate Store at the path confirms.
        EXPECT_TRUE(running.setValue(kCurrentUser, qs("Session"), qs("Saved"), kText, QByteArray("mine")));
        Store other(storePath());
        EXPECT_EQ(other.queryValue(kCurrentUser, qs("Session"), qs("Saved")).value_or(Value{}).data,
                  QByteArray("mine"));
    }
    // Letting go of the old file deleted nothing of the fresh store's, and the old one is as it was.
    Store after(storePath());
    // Closing the running store removed nothing from the fresh one, and the fresh one passes the
    // integrity check.
    EXPECT_EQ(after.queryValue(kCurrentUser, qs("Session"), qs("V"))->data, QByteArray("fresh"));
    EXPECT_EQ(after.queryValue(kCurrentUser, qs("Session"), qs("Saved"))->data, QByteArray("mine"));
    EXPECT_EQ(integrity(storePath()), qs("ok"));
    // The moved file still holds "old" and never received the later write.
    Store aside(storePath() + qs(".aside"));
    EXPECT_EQ(aside.queryValue(kCurrentUser, qs("Session"), qs("V")).value_or(Value{}).data,
              QByteArray("old"));
    EXPECT_FALSE(aside.queryValue(kCurrentUser, qs("Session"), qs("Saved")).has_value());
}

// The whole folder moved aside and a fresh one made in its place: what watched the old folder must
// not vouch for the new one.
TEST_F(StoreTest, AFolderMovedAsideIsLeftAndTheStoreAtThePathUsed)
{
    // The store lives in a subfolder, so the whole folder can be renamed while the file stays
    // open.
    const QString folder = m_dir.filePath(qs("config"));
    const QString path = folder + qs("/registry.sqlite3");
    Store running(path);
    ASSERT_TRUE(running.createKey(kCurrentUser, qs("Session")));
    ASSERT_TRUE(running.setValue(kCurrentUser, qs("Session"), qs("V"), kText, QByteArray("old")));
    EXPECT_EQ(running.queryValue(kCurrentUser, qs("Session"), qs("V"))->data, QByteArray("old"));

    // The running store's open file now sits under config.aside, and nothing exists at the path.
    ASSERT_TRUE(QDir().rename(folder, folder + qs(".aside")));
    {
        // The new store recreates the folder and the file at the old path.
        Store fresh(path);
        ASSERT_TRUE(fresh.createKey(kCurrentUser, qs("Session")));
        ASSERT_TRUE(fresh.setValue(kCurrentUser, qs("Session"), qs("V"), kText, QByteArray("fresh")));
    }
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(running.queryValue(kCurrentUser, qs("Session"), qs("V"))->data, QByteArray("fresh"));

    // Later changes at the path are still seen, however the folder came to be.
    {
        Store other(path);
        // A write through a separate store at the path is seen by the running store's next read.
        ASSERT_TRUE(other.setValue(kCurrentUser, qs("Session"), qs("V"), kText, QByteArray("later")));
    }
    EXPECT_EQ(running.queryValue(kCurrentUser, qs("Session"), qs("V"))->data, QByteArray("later"));
}

// The store's own connections write through MidCommitVfs while this lives.
class MidCommitScope
{
public:
    // Registering midcommit as the default makes connections that name no VFS, such as the store's
    // own, write through it.
    MidCommitScope()
    {
        MidCommitVfs::name();
        sqlite3_vfs_register(&MidCommitVfs::vfs, 1);
    }
    // The hook is cleared and the underlying VFS kept in pAppData becomes the default again.
    // Copying is deleted, so the default is restored only once.
    ~MidCommitScope()
    {
        MidCommitVfs::hook = nullptr;
        sqlite3_vfs_register(static_cast<sqlite3_vfs *>(MidCommitVfs::vfs.pAppData), 1);
    }
    MidCommitScope(const MidCommitScope &) = delete;
    MidCommitScope &operator=(const MidCommitScope &) = delete;
};

// The file goes (another program's store taking its place, or nothing) while a write of ours is
// being committed: the write is made again on the store at the path, and a group that cannot be
// made again is refused, so its caller can try once more.
TEST_F(StoreTest, AFileMovedOrReplacedDuringAWriteLeavesNoWriteOutsideTheStoreAtThePath)
{
    // The file is moved away during a commit: in one case nothing takes its place, in the other
    // another store's file is renamed in.
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "moved");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.sqlite3"));
        // In the replaced case, this store is renamed onto the path in the middle of our commit.
        const QString theirs = path + qs(".theirs");
        MidCommitScope scope;
        Store store(path);
        ASSERT_TRUE(store.createKey(kCurrentUser, qs("Session")));
        int moves = 0;
        // The hook acts only on the first WAL write after arming, then disarms itself, so each
        // arming moves the file once.
        bool armed = false;
        MidCommitVfs::hook = [&] {
            if (!armed) return;
            armed = false;
            // Each move gets its own name, .moved1 then .moved2, so the second rename never lands
            // on the first.
            const QString aside = path + qs(".moved%1").arg(++moves);
            ASSERT_EQ(std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()),
                      0);
            if (replaced) {
                ASSERT_EQ(
                    std::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(path).constData()),
                    0);
            }
        };
        // In the replaced case, another store with Theirs\Own is built first, then the hook is
        // armed for the next commit.
        const auto moveAtNextCommit = [&] {
            if (replaced) {
                Store other(theirs);
                ASSERT_TRUE(other.createKey(kCurrentUser, qs("Theirs")));
                ASSERT_TRUE(other.setValue(kCurrentUser, qs("Theirs"), qs("Own"), kText, QByteArray("kept")));
            }
            armed = true;
        };
        // Opens a separate store at the path. In the replaced case it also checks that their value
        // survived, then answers whether key exists there.
        const auto atPath = [&](const char *key) {
            Store now(path);
            if (replaced) {
                EXPECT_EQ(now.queryValue(kCurrentUser, qs("Theirs"), qs("Own")).value_or(Value{}).data,
                          QByteArray("kept"));
            }
            return now.keyExists(kCurrentUser, qs(key));
        };

        moveAtNextCommit();
        // A single write whose file moved mid-commit still succeeds, and it is found in the store
        // at the path, not only in the moved file.
        EXPECT_TRUE(store.createKey(kCurrentUser, qs("Session\\Single")));
        ASSERT_EQ(moves, 1);
        EXPECT_TRUE(atPath("Session\\Single"));

        moveAtNextCommit();
        {
            // Within a group the write cannot be made again on its own, so commit fails and names
            // the move in lastFailure.
            Store::Transaction group(store);
            EXPECT_TRUE(store.createKey(kCurrentUser, qs("Session\\Grouped")));
            EXPECT_FALSE(group.commit());
        }
        ASSERT_EQ(moves, 2);
        EXPECT_TRUE(store.lastFailure().text.contains(qs("moved or replaced")))
            << store.lastFailure().text.toStdString();
        EXPECT_FALSE(atPath("Session\\Grouped"));
        {
            // The same group run once more, with nothing armed, commits and is found at the path.
            Store::Transaction again(store);
            EXPECT_TRUE(store.createKey(kCurrentUser, qs("Session\\Grouped")));
            EXPECT_TRUE(again.commit());
        }
        EXPECT_TRUE(atPath("Session\\Grouped"));
        // The store at the path passes SQLite's integrity check after both moves.
        EXPECT_EQ(integrity(path), qs("ok"));
    }
}

TEST_F(StoreTest, APathThatIsNoFileIsRefusedAtOnceAndLeftAlone)
{
    // A path that exists but is not a regular file: a pipe, a folder, or a link to /dev/null.
    struct NoFileCase
    {
        const char *label;
        void (*make)(const QString &path);
    };
    const NoFileCase cases[] = {
        {"pipe",
         [](const QString &path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }},
        {"folder", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"link to /dev/null", [](const QString &path) { ASSERT_TRUE(QFile::link(qs("/dev/null"), path)); }},
    };
    for (const NoFileCase &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.sqlite3"));
        c.make(path);
        struct stat before;
        // stat follows the link, so for the link case the inode is that of /dev/null.
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
        testing::internal::CaptureStderr();
        {
            Store store(path);
            // The root still exists, but every value is missing and every write is refused as
            // unavailable.
            EXPECT_TRUE(store.keyExists(kCurrentUser, QString()));
            EXPECT_FALSE(store.queryValue(kCurrentUser, QString(), qs("V")).has_value());
            EXPECT_FALSE(store.createKey(kCurrentUser, qs("A")));
            EXPECT_EQ(store.lastFailure().problem, vexl::store::Problem::Unavailable);
            EXPECT_FALSE(store.setValue(kCurrentUser, QString(), qs("V"), kText, QByteArray("x")));
        }
        const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
        // A single line on stderr, and it names the path.
        EXPECT_EQ(messages.count(QLatin1Char('\n')), 1) << messages.toStdString();
        EXPECT_TRUE(messages.contains(path)) << messages.toStdString();
        struct stat after;
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
        // The same inode shows that nothing at the path was replaced or moved, and nothing was set
        // aside.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(asideFiles(dir.path()).isEmpty());
    }
}

// Nothing is written to a file before it is known to be a store of ours: what is kept aside is
// what was found, journal mode and all.
TEST_F(StoreTest, ADatabaseThatIsNoStoreOfOursIsKeptAsideByteForByte)
{
    // Databases that are not stores of ours are set aside exactly as found. Two carry our id and
    // table names with other columns, at user_version 2 and at 1.
    const struct
    {
        const char *label;
        const char *sql;
    } cases[] = {
        {"another program's database", "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('x')"},
        {"our id and table names, other columns",
         "PRAGMA application_id = 1447385164; PRAGMA user_version = 2; "
         "CREATE TABLE keys(a); CREATE TABLE vals(b); INSERT INTO keys VALUES(1)"},
        {"our id and the earlier layout's version, other columns",
         "PRAGMA application_id = 1447385164; PRAGMA user_version = 1; "
         "CREATE TABLE keys(a); CREATE TABLE vals(b); INSERT INTO keys VALUES(1)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.sqlite3"));
        const QByteArray found = databaseOf(path, c.sql);
        // Header bytes 18 and 19 are SQLite's write and read format versions; 1 and 1 mean a
        // rollback-journal database, not WAL.
        ASSERT_EQ(found.mid(18, 2), QByteArray("\x01\x01", 2)); // a rollback-journal database
        writeFile(path, found);
        testing::internal::CaptureStderr();
        {
            Store store(path);
            EXPECT_TRUE(store.createKey(kCurrentUser, qs("Fresh")));
        }
        const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
        EXPECT_EQ(messages.count(qs("damaged")), 1) << messages.toStdString();
        const QStringList aside = asideFiles(dir.path());
        // Only the database file goes aside; no -wal or -shm was made for it.
        ASSERT_EQ(aside.size(), 1) << aside.join(qs(" ")).toStdString();
        // The identical bytes show nothing was written to it, not even a journal mode change,
        // before it was judged.
        EXPECT_EQ(fileBytes(dir.filePath(aside[0])), found);
    }
}

TEST_F(StoreTest, AStoreMadeWritableAgainCanBeWrittenAgain)
{
    {
        Store store(storePath());
        ASSERT_TRUE(store.createKey(kCurrentUser, qs("Kept")));
        ASSERT_TRUE(store.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("before")));
    }
    const QByteArray file = QFile::encodeName(storePath());
    asUnprivileged(m_dir.path(), [&] {
        testing::internal::CaptureStderr();
        {
            // One run while the file is read-only...
            ASSERT_EQ(chmod(file.constData(), 0444), 0);
            // With the file at mode 0444, reads answer and writes fail as ReadOnly.
            Store readOnly(storePath());
            EXPECT_EQ(readOnly.queryValue(kCurrentUser, qs("Kept"), qs("V"))->data, QByteArray("before"));
            EXPECT_FALSE(readOnly.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("x")));
            EXPECT_EQ(readOnly.lastFailure().problem, vexl::store::Problem::ReadOnly);
            // ...and the same run once it may be written again.
            ASSERT_EQ(chmod(file.constData(), 0644), 0);
            // Once the mode is 0644 again, the same Store writes, so its earlier refusal was not
            // kept.
            EXPECT_TRUE(readOnly.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("during")));
        }
        {
            ASSERT_EQ(chmod(file.constData(), 0444), 0);
            // A store opened read-only reads what the writable run left.
            Store readOnly(storePath());
            EXPECT_EQ(readOnly.queryValue(kCurrentUser, qs("Kept"), qs("V"))->data, QByteArray("during"));
        }
        ASSERT_EQ(chmod(file.constData(), 0644), 0);
        {
            // The next run writes as if the read-only one had never been.
            Store store(storePath());
            // A store opened on the writable file writes as usual after the read-only runs.
            EXPECT_TRUE(store.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("after")));
            EXPECT_EQ(store.queryValue(kCurrentUser, qs("Kept"), qs("V"))->data, QByteArray("after"));
        }
        // Ends the capture; the reports of these runs are not checked here.
        testing::internal::GetCapturedStderr();
    });
}

// ---- a full disk -------------------------------------------------------------------------------

#define SMALL_FS_OR_SKIP(result)                                                                             \
    if (!(result)) GTEST_SKIP() << "no private tmpfs can be mounted here (user namespaces disabled)"

// Collects what went wrong inside a child process, where gtest's own checks cannot report.
struct ChildChecks
{
    // Each failed expectation's text followed by "; ". An empty string means every check passed.
    std::string failures;
    void expect(bool ok, const std::string &what)
    {
        if (!ok) failures += what + "; ";
    }
};

TEST_F(StoreTest, AFullDiskAtOpenIsReportedAsFullAndWritesWorkOnceThereIsRoom)
{
    // The lambda runs in a 512 KiB file system. An empty result means one could not be made and
    // the test is skipped; otherwise the result holds the child's failures.
    const auto result = vexl::testing::inSmallFileSystem(512 * 1024, [](const QString &dir) {
        ChildChecks check;
        const QString path = dir + qs("/registry.sqlite3");
        {
            Store store(path);
            check.expect(store.createKey(kCurrentUser, qs("Kept")), "first key");
            check.expect(store.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("before")),
                         "first value");
        }
        // fillFileSystem returns the path of the file that uses up the space, so it can be removed
        // later.
        const QString filler = vexl::testing::fillFileSystem(dir);
        testing::internal::CaptureStderr();
        {
            Store store(path);
            // The open alone must report a full disk, not a read-only store.
            const QString messages = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
            check.expect(messages.contains(qs("full")), "report says full: " + messages.toStdString());
            check.expect(!messages.contains(qs("read-only")),
                         "report says read-only: " + messages.toStdString());
            // Reads still work on the full disk; writes fail with Problem::DiskFull.
            const auto value = store.queryValue(kCurrentUser, qs("Kept"), qs("V"));
            check.expect(value && value->data == "before", "reads on a full disk");
            check.expect(!store.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("x")),
                         "write refused");
            check.expect(store.lastFailure().problem == vexl::store::Problem::DiskFull,
                         "failure is full: " + store.lastFailure().text.toStdString());
            // Removing the filler frees space, and the same Store then writes without reopening.
            QFile::remove(filler);
            check.expect(store.setValue(kCurrentUser, qs("Kept"), qs("V"), kText, QByteArray("after")),
                         "write once there is room");
        }
        // A new Store reads "after", so the write was kept.
        Store again(path);
        const auto value = again.queryValue(kCurrentUser, qs("Kept"), qs("V"));
        check.expect(value && value->data == "after", "value written once there was room");
        return check.failures;
    });
    SMALL_FS_OR_SKIP(result);
    EXPECT_EQ(*result, "");
}

TEST_F(StoreTest, ATransactionThatRunsOutOfRoomKeepsNoneOfItsChanges)
{
    const auto result = vexl::testing::inSmallFileSystem(512 * 1024, [](const QString &dir) {
        ChildChecks check;
        const QString path = dir + qs("/registry.sqlite3");
        const QStringList names{qs("A"), qs("B"), qs("C"), qs("D"), qs("E")};
        {
            Store store(path);
            check.expect(store.createKey(kCurrentUser, qs("S")), "key");
            for (const QString &name : names)
                check.expect(store.setValue(kCurrentUser, qs("S"), name, kBinary, QByteArray("old")),
                             "old value");
        }
        const QString filler = vexl::testing::fillFileSystem(dir);
        // 44 KiB are handed back from the filler. The transaction below then writes five 6000-byte
        // values, 30000 bytes of data, and its commit is expected to fail for lack of room.
        vexl::testing::freeRoom(filler, 44 * 1024);
        Store store(path);
        {
            Store::Transaction all(store);
            for (const QString &name : names)
                store.setValue(kCurrentUser, qs("S"), name, kBinary, QByteArray(6000, name[0].toLatin1()));
            check.expect(!all.commit(), "commit on a full disk");
        }
        check.expect(store.lastFailure().problem == vexl::store::Problem::DiskFull,
                     "failure is full: " + store.lastFailure().text.toStdString());
        // None of the five values changed, so a failed commit keeps none of the group's writes.
        for (const QString &name : names) {
            const auto value = store.queryValue(kCurrentUser, qs("S"), name);
            check.expect(value && value->data == "old", "value " + name.toStdString() + " kept as it was");
        }
        return check.failures;
    });
    SMALL_FS_OR_SKIP(result);
    EXPECT_EQ(*result, "");
}

// ---- transactions ------------------------------------------------------------------------------

TEST_F(StoreTest, ATransactionKeepsAllOfItsChangesOrNone)
{
    // A second Store acts as another reader on the same file.
    Store store(storePath());
    Store reader(storePath());
    ASSERT_TRUE(store.createKey(kCurrentUser, qs("S")));
    ASSERT_TRUE(store.setValue(kCurrentUser, qs("S"), qs("A"), kText, QByteArray("old")));

    {
        // Destroying a transaction without commit discards both the new value and the new key.
        Store::Transaction dropped(store);
        EXPECT_TRUE(store.setValue(kCurrentUser, qs("S"), qs("A"), kText, QByteArray("new")));
        EXPECT_TRUE(store.createKey(kCurrentUser, qs("S\\Sub")));
        // Not yet there for anyone else.
        EXPECT_EQ(reader.queryValue(kCurrentUser, qs("S"), qs("A"))->data, QByteArray("old"));
    }
    EXPECT_EQ(store.queryValue(kCurrentUser, qs("S"), qs("A"))->data, QByteArray("old"));
    EXPECT_FALSE(store.keyExists(kCurrentUser, qs("S\\Sub")));

    {
        // One change that fails fails the group.
        Store::Transaction failing(store);
        EXPECT_TRUE(store.setValue(kCurrentUser, qs("S"), qs("A"), kText, QByteArray("new")));
        // This write fails for want of its key, and after it the next write under S is refused
        // too.
        EXPECT_FALSE(store.setValue(kCurrentUser, qs("Missing"), qs("A"), kText, QByteArray("x")));
        EXPECT_FALSE(store.setValue(kCurrentUser, qs("S"), qs("B"), kText, QByteArray("new")));
        // Commit then answers false and discards the group's first write as well.
        EXPECT_FALSE(failing.commit());
    }
    EXPECT_EQ(reader.queryValue(kCurrentUser, qs("S"), qs("A"))->data, QByteArray("old"));
    EXPECT_FALSE(reader.queryValue(kCurrentUser, qs("S"), qs("B")).has_value());

    {
        Store::Transaction kept(store);
        EXPECT_TRUE(store.setValue(kCurrentUser, qs("S"), qs("A"), kText, QByteArray("new")));
        EXPECT_TRUE(store.setValue(kCurrentUser, qs("S"), qs("B"), kText, QByteArray("new")));
        EXPECT_TRUE(kept.commit());
    }
    // A successful commit leaves lastFailure at Problem::None.
    EXPECT_EQ(store.lastFailure().problem, vexl::store::Problem::None);
    for (const char *name : {"A", "B"})
        EXPECT_EQ(reader.queryValue(kCurrentUser, qs("S"), qs(name))->data, QByteArray("new")) << name;
}

// ---- another program's lock --------------------------------------------------------------------

using vexl::testing::holdWriteLock;

// Installs a process-wide wait hook for its lifetime and clears it on destruction, so later tests
// run without it.
class WaitHookScope
{
public:
    explicit WaitHookScope(vexl::store::WaitHook hook) { Store::setWaitHook(std::move(hook)); }
    ~WaitHookScope() { Store::setWaitHook({}); }
};

TEST_F(StoreTest, AChangeWaitsLongerThanFiveSecondsForAnotherProgramsLock)
{
    ASSERT_TRUE(Store(storePath()).createKey(kCurrentUser, qs("S")));
    // The lock is taken before this process opens the file again: a connection must not cross fork().
    const pid_t holder = holdWriteLock(storePath(), 6000);
    ASSERT_GT(holder, 0);
    Store store(storePath());
    std::chrono::milliseconds longest{0};
    // The hook records the longest wait it was told of and returns true to keep waiting.
    WaitHookScope hook([&](std::chrono::milliseconds waited) {
        longest = std::max(longest, waited);
        return true;
    });
    // The write succeeds once the lock is released, after waiting over five seconds.
    EXPECT_TRUE(store.setValue(kCurrentUser, qs("S"), qs("V"), kText, QByteArray("saved")));
    int status = 0;
    // Reaps the lock holder before checking what was written.
    waitpid(holder, &status, 0);
    // The hook heard of the whole wait, the lock being held well beyond a second.
    EXPECT_GE(longest, std::chrono::milliseconds(1000));
    // A new Store reads the saved value, so the write reached the file.
    EXPECT_EQ(Store(storePath()).queryValue(kCurrentUser, qs("S"), qs("V"))->data, QByteArray("saved"));
}

TEST_F(StoreTest, AWaitStoppedByTheHookFailsAsLockedAndChangesNothing)
{
    ASSERT_TRUE(Store(storePath()).createKey(kCurrentUser, qs("S")));
    const pid_t holder = holdWriteLock(storePath(), 3000);
    ASSERT_GT(holder, 0);
    Store store(storePath());
    int calls = 0;
    // The hook returns true on calls 1 and 2 and false on call 3, which ends the wait.
    WaitHookScope hook([&](std::chrono::milliseconds) { return ++calls < 3; });
    {
        Store::Transaction group(store);
        // The stopped wait fails the write, and the group cannot commit.
        EXPECT_FALSE(store.setValue(kCurrentUser, qs("S"), qs("V"), kText, QByteArray("x")));
        EXPECT_FALSE(group.commit());
    }
    // The failure is Locked, and the hook was called exactly 3 times.
    EXPECT_EQ(store.lastFailure().problem, vexl::store::Problem::Locked);
    EXPECT_EQ(calls, 3);
    // The holder is killed instead of waited out, then reaped.
    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    // Nothing was written while the lock was held.
    EXPECT_FALSE(store.queryValue(kCurrentUser, qs("S"), qs("V")).has_value());
}

// ---- limits ------------------------------------------------------------------------------------

TEST_F(StoreTest, KeyPathsAreLimitedAsARegistryLimitsThemAndGrowTheFileLinearly)
{
    Store store(storePath());
    // levels names, each nameLength copies of a letter cycling from a to z, joined by backslashes.
    // For example, path(3, 2) is "aa\bb\cc".
    const auto path = [](int levels, int nameLength) {
        QStringList parts;
        for (int i = 0; i < levels; ++i)
            parts << QString(nameLength, QChar(u'a' + i % 26));
        return parts.join(QLatin1Char('\\'));
    };
    struct LimitCase
    {
        const char *label;
        QString path;
        vexl::store::Problem problem;
    };
    // Depths of 513 and 8000 levels fail as KeyTooDeep; a name of 256 characters fails as
    // KeyNameTooLong.
    const LimitCase refused[] = {
        {"8000 levels", path(8000, 1), vexl::store::Problem::KeyTooDeep},
        {"513 levels", path(513, 1), vexl::store::Problem::KeyTooDeep},
        {"a name of 256", path(2, 256), vexl::store::Problem::KeyNameTooLong},
    };
    for (const LimitCase &c : refused) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(store.createKey(kCurrentUser, c.path));
        EXPECT_EQ(store.lastFailure().problem, c.problem);
        EXPECT_FALSE(store.lastFailure().text.isEmpty());
        // A refused key leaves nothing behind, and no parents are made on the way.
        EXPECT_FALSE(store.keyExists(kCurrentUser, c.path));
    }
    EXPECT_TRUE(store.subKeys(kCurrentUser, QString()).isEmpty());
    // A value name one character over kMaxValueNameLength fails as ValueNameTooLong.
    EXPECT_FALSE(store.setValue(kCurrentUser, QString(), QString(vexl::store::kMaxValueNameLength + 1, u'v'),
                                kText, QByteArray("x")));
    EXPECT_EQ(store.lastFailure().problem, vexl::store::Problem::ValueNameTooLong);

    // The deepest key with the longest names: the file holds each name about once, not every
    // path prefix of it (that would be about 65 MB here).
    const QString deepest = path(int(vexl::store::kMaxKeyDepth), int(vexl::store::kMaxKeyNameLength));
    // The deepest and longest allowed path is accepted and compares without case like any other.
    ASSERT_TRUE(store.createKey(kCurrentUser, deepest));
    ASSERT_TRUE(store.setValue(kCurrentUser, deepest, qs("V"), kText, QByteArray("deep")));
    EXPECT_EQ(store.queryValue(kCurrentUser, deepest.toUpper(), qs("v"))->data, QByteArray("deep"));
    // written is the path's length in characters; the file plus its log must stay under 40 times
    // that.
    const qint64 written = deepest.size();
    const qint64 size = QFileInfo(storePath()).size() + QFileInfo(storePath() + qs("-wal")).size();
    EXPECT_LT(size, 40 * written) << size << " bytes for a path of " << written;
}

// A file in the earlier layout (user_version 1, each key holding its whole folded path) opens as a
// normal store. It keeps its keys, classes and values and makes no report.
TEST_F(StoreTest, AStoreOfTheEarlierLayoutIsBroughtUpToDateWithItsKeysAndValues)
{
    {
        // The earlier layout: every key kept its whole folded path.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        // Root keys 1 to 3 carry the root handles 2147483648 to 2147483650, which are 0x80000000
        // to 0x80000002. The value under Software\VEXL has type 3, read back below as kBinary.
        const char *sql = R"sql(
PRAGMA journal_mode=WAL;
CREATE TABLE keys(id INTEGER PRIMARY KEY, root INTEGER NOT NULL, path TEXT NOT NULL,
    parent INTEGER REFERENCES keys(id), name TEXT NOT NULL, class TEXT NOT NULL DEFAULT '', UNIQUE(root, path));
CREATE INDEX keys_by_parent ON keys(parent, path);
CREATE TABLE vals(key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE, fold TEXT NOT NULL,
    name TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, fold)) WITHOUT ROWID;
INSERT INTO keys(id, root, path, parent, name) VALUES
    (1, 2147483648, '', NULL, ''), (2, 2147483649, '', NULL, ''), (3, 2147483650, '', NULL, ''),
    (4, 2147483649, 'software', 2, 'Software'), (5, 2147483649, 'software\vexl', 4, 'VEXL');
UPDATE keys SET class = 'cls' WHERE id = 5;
INSERT INTO vals VALUES (5, 'beadno', 'BeadNo', 3, x'0100'), (2, '', '', 1, 'root default');
PRAGMA application_id = 1447385164;
PRAGMA user_version = 1;
)sql";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    testing::internal::CaptureStderr();
    {
        // The first open of the file brings its layout up to date.
        Store store(storePath());
        const auto value = store.queryValue(kCurrentUser, qs("SOFTWARE\\vexl"), qs("beadno"));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->type, kBinary);
        EXPECT_EQ(value->data, QByteArray("\x01\x00", 2));
        EXPECT_EQ(store.keyClass(kCurrentUser, qs("Software\\VEXL")), qs("cls"));
        // subKeys returns the stored name spelling VEXL rather than the folded path.
        EXPECT_EQ(store.subKeys(kCurrentUser, qs("software")), QStringList{qs("VEXL")});
        EXPECT_EQ(store.queryValue(kCurrentUser, QString(), QString())->data, QByteArray("root default"));
        // A new key can be created and deleted in the updated layout.
        EXPECT_TRUE(store.createKey(kCurrentUser, qs("Software\\VEXL\\New")));
        EXPECT_TRUE(store.deleteKey(kCurrentUser, qs("Software\\VEXL\\New")));
    }
    // The update is silent and nothing is set aside as damaged, and the file passes the integrity
    // check.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string());
    EXPECT_TRUE(asideFiles(m_dir.path()).isEmpty());
    EXPECT_EQ(integrity(storePath()), qs("ok"));
}

// ---- where the store lives ---------------------------------------------------------------------

class EnvironmentGuard
{
public:
    // Keeps the value and whether the variable was set, so an empty value and an unset variable
    // are restored differently.
    explicit EnvironmentGuard(const char *name)
        : m_name(name), m_saved(qgetenv(name)), m_set(qEnvironmentVariableIsSet(name))
    {
    }
    ~EnvironmentGuard()
    {
        // Puts the saved value back if the variable was set at construction, otherwise removes it.
        if (m_set)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_saved;
    bool m_set;
};

// Store::defaultPath() follows VEXL_REGISTRY, then XDG_CONFIG_HOME, then HOME. Store::instance()
// opens that path until reset().
TEST_F(StoreTest, TheDefaultPathFollowsTheEnvironmentAndInstanceUsesIt)
{
    EnvironmentGuard registry("VEXL_REGISTRY");
    EnvironmentGuard config("XDG_CONFIG_HOME");
    EnvironmentGuard home("HOME");
    const QString dir = m_dir.path();
    // HOME points into the temporary folder, so the fallback path never touches the real home.
    qputenv("HOME", QFile::encodeName(dir + qs("/home")));

    struct PathCase
    {
        const char *registry;
        const char *config;
        QString expected;
    };
    // A non-empty VEXL_REGISTRY is used as it stands. If it is empty or unset,
    // XDG_CONFIG_HOME/vexl/registry.sqlite3 is used. If that variable is also empty or unset,
    // HOME/.config/vexl/registry.sqlite3 is used.
    const PathCase cases[] = {
        {"/somewhere/else.sqlite3", "/cfg", qs("/somewhere/else.sqlite3")},
        {"", "/cfg", qs("/cfg/vexl/registry.sqlite3")},
        {nullptr, "/cfg", qs("/cfg/vexl/registry.sqlite3")},
        {nullptr, "", dir + qs("/home/.config/vexl/registry.sqlite3")},
        {nullptr, nullptr, dir + qs("/home/.config/vexl/registry.sqlite3")},
    };
    for (const PathCase &c : cases) {
        // Each variable is set or removed to match the case, so no earlier case's value carries
        // over.
        c.registry ? qputenv("VEXL_REGISTRY", c.registry) : qunsetenv("VEXL_REGISTRY");
        c.config ? qputenv("XDG_CONFIG_HOME", c.config) : qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(Store::defaultPath(), c.expected)
            << (c.registry ? c.registry : "unset") << " " << (c.config ? c.config : "unset");
    }

    // instance() opens the default store, making its folder; reset() lets it move.
    qunsetenv("VEXL_REGISTRY");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir + qs("/one")));
    // reset drops any instance already open, so the next instance() call reads the environment
    // anew.
    Store::reset();
    // The first instance() call opens the default path, creating the vexl folder on the way.
    ASSERT_TRUE(Store::instance().createKey(kCurrentUser, qs("Here")));
    EXPECT_EQ(Store::instance().path(), dir + qs("/one/vexl/registry.sqlite3"));
    EXPECT_TRUE(QFileInfo::exists(dir + qs("/one/vexl/registry.sqlite3")));

    qputenv("VEXL_REGISTRY", QFile::encodeName(dir + qs("/two/store.sqlite3")));
    // A changed environment does not move an instance already open: it still finds Here.
    EXPECT_TRUE(Store::instance().keyExists(kCurrentUser, qs("Here")));
    Store::reset();
    // After reset, the instance opens the new path, whose store does not have Here.
    EXPECT_FALSE(Store::instance().keyExists(kCurrentUser, qs("Here")));
    EXPECT_EQ(Store::instance().path(), dir + qs("/two/store.sqlite3"));
    // The final reset keeps no instance pointing into the temporary folder once it is removed.
    Store::reset();
}

} // namespace
