// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vexl::store {

// The three roots of the settings store, with the handle values callers pass.
enum class Root : quint32 {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
};

// The root a 32-bit handle names, if it names one.
std::optional<Root> rootOf(quint32 handle);

// The type of a stored value, with the numbers callers pass. Any other number is kept as given
// and its data handled like text.
enum class ValueType : qint32 {
    None = 0,
    Text = 1,
    ExpandText = 2,
    Binary = 3,
    Number = 4,          // 32 bits, least significant byte first
    NumberBigEndian = 5, // 32 bits, most significant byte first
    TextList = 7,
};

// Limits a registry sets too: a key name's length, the nesting of keys and a value name's length.
constexpr qsizetype kMaxKeyNameLength = 255;
constexpr qsizetype kMaxKeyDepth = 512;
constexpr qsizetype kMaxValueNameLength = 16383;

// A typed value with its exact bytes.
struct Value
{
    ValueType type = ValueType::None;
    QByteArray data;
};

// One read of a value together with the class text of its key, in one round trip.
struct Lookup
{
    bool keyFound = false;
    QString keyClass;
    std::optional<Value> value;
};

// Why the last change was refused.
enum class Problem {
    None,
    ReadOnly,    // the file or its folder may not be written
    DiskFull,    // no room left on the disk (or over the quota)
    Locked,      // another program held the write lock for longer than a write waits
    Unavailable, // no usable file: it cannot be opened, is damaged beyond setting aside, or is no file
    NoKey,       // the key of the value does not exist
    KeyNameTooLong,
    KeyTooDeep,
    ValueNameTooLong,
    Failed, // any other failure of the file
};

struct Failure
{
    Problem problem = Problem::None;
    QString text; // one line for the user, naming the cause
};

// Called again and again while a change waits for another program's write lock, with the time
// waited so far. Answering false stops the wait (the change then fails as Locked).
using WaitHook = std::function<bool(std::chrono::milliseconds waited)>;

// The typed key store that stands in for the desktop registry: "\"-separated key paths below
// three roots, names compared case-insensitively but kept as first written, a class text per
// key, values typed with their exact bytes. One SQLite file per user; every change is a
// transaction of its own unless a Transaction groups several, and other processes may use the
// same file at the same time. A file moved away from the path (another process set it aside)
// is noticed at the next call, which goes on with the file now at the path.
class Store
{
public:
    // Opens (creating when needed) the store at path. A file that is not a usable store is
    // renamed aside with a time stamp, reported once on standard error, and a fresh store is used.
    // A path that is something other than a file is reported the same way and left alone.
    explicit Store(const QString &path);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // $VEXL_REGISTRY, else $XDG_CONFIG_HOME/vexl/registry.sqlite3 (XDG_CONFIG_HOME defaults to ~/.config).
    static QString defaultPath();
    // The process-wide store at defaultPath(), opened on first use. reset() drops it so the next
    // use reopens (tests point VEXL_REGISTRY elsewhere and call it).
    static Store &instance();
    static void reset();

    // How long a change waits for another program's write lock before it fails; the hook, when
    // set, hears about the wait. The hook is process-wide: the program shows the wait.
    static constexpr std::chrono::milliseconds kLockPatience{30000};
    static void setWaitHook(WaitHook hook);

    QString path() const;
    // Why the last change (or the last Transaction) was refused; Problem::None after a success.
    Failure lastFailure() const;

    bool keyExists(Root root, const QString &path) const;
    // Creates the key and any missing parent; an existing key keeps its class. False when the
    // store cannot be written or the path breaks a limit (lastFailure() says which).
    bool createKey(Root root, const QString &path, const QString &keyClass = {});
    std::optional<QString> keyClass(Root root, const QString &path) const;
    Lookup lookup(Root root, const QString &path, const QString &valueName) const;
    std::optional<Value> queryValue(Root root, const QString &path, const QString &valueName) const;
    // The key must exist. An empty name is the key's default value.
    bool setValue(Root root, const QString &path, const QString &valueName, ValueType type,
                  const QByteArray &data);
    bool deleteValue(Root root, const QString &path, const QString &valueName);
    // Refused (false) while the key has subkeys; a root itself is never deleted.
    bool deleteKey(Root root, const QString &path);
    QStringList subKeys(Root root, const QString &path) const;
    QStringList valueNames(Root root, const QString &path) const;

    // Groups the changes made on this thread while it lives into one transaction: all of them
    // reach the file, or none. It takes the write lock when made (waiting as any change does);
    // a change that fails inside it fails the whole group. Without commit() nothing is kept.
    class Transaction
    {
    public:
        explicit Transaction(Store &store);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

        // True when every change was made and the group reached the file.
        bool commit();

    private:
        Store &m_store;
        bool m_done = false;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vexl::store
