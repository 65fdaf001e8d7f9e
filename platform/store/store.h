#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vexl::store {

// The three roots of the settings store, with the handle values callers pass.
enum class Root : quint32 {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
};

// True when the 32-bit handle names one of the roots above.
bool isRoot(quint32 handle);

// A typed value with its exact bytes.
struct Value
{
    qint32 type = 0;
    QByteArray data;
};

// One read of a value together with the class text of its key, in one round trip.
struct Lookup
{
    bool keyFound = false;
    QString keyClass;
    std::optional<Value> value;
};

// The typed key store that stands in for the desktop registry: "\"-separated key paths below
// three roots, names compared case-insensitively but kept as first written, a class text per
// key, values typed with their exact bytes. One SQLite file per user; every write is a
// transaction of its own, and other processes may use the same file at the same time.
class Store
{
public:
    // Opens (creating when needed) the store at path. A file that is not a usable store is
    // renamed aside with a time stamp, reported once on standard error, and a fresh store is used.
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

    QString path() const;

    bool keyExists(quint32 root, const QString &path) const;
    // Creates the key and any missing parent; an existing key keeps its class. False when the
    // store cannot be written (or root is not a root).
    bool createKey(quint32 root, const QString &path, const QString &keyClass = {});
    std::optional<QString> keyClass(quint32 root, const QString &path) const;
    Lookup lookup(quint32 root, const QString &path, const QString &valueName) const;
    std::optional<Value> queryValue(quint32 root, const QString &path, const QString &valueName) const;
    // The key must exist. An empty name is the key's default value.
    bool setValue(quint32 root, const QString &path, const QString &valueName, qint32 type,
                  const QByteArray &data);
    bool deleteValue(quint32 root, const QString &path, const QString &valueName);
    // Refused (false) while the key has subkeys; a root itself is never deleted.
    bool deleteKey(quint32 root, const QString &path);
    QStringList subKeys(quint32 root, const QString &path) const;
    QStringList valueNames(quint32 root, const QString &path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vexl::store
