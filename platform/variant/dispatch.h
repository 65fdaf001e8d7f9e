#pragma once

#include "platform/variant/variant.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexl {

class Object;

// One parameter of a member callable by name.
struct Param
{
    QString name;
    VarType type = VarType::Variant;
    bool byRef = false;
    bool optional = false;
    // Value an omitted optional parameter takes; Missing when the member tests for omission.
    Variant defaultValue = Variant::missing();
};

enum class MemberKind { Method, Get, Let };

using Args = std::vector<Variant>;

// A member of a class's dispatch table: its name and kind, declared parameters and result type,
// and the call itself. `call` receives the arguments already converted to the declared types and
// writes by-reference arguments back into the same vector.
struct Member
{
    QString name;
    MemberKind kind = MemberKind::Method;
    QList<Param> params;
    std::optional<VarType> result; // none for a member without a result
    std::function<Variant(Object &, Args &)> call;
};

// The members of one class in interface order.
class DispatchTable
{
public:
    explicit DispatchTable(QString className) : m_className(std::move(className)) {}

    const QString &className() const { return m_className; }
    const QList<Member> &members() const { return m_members; }
    // Case-insensitive, as calls by name are.
    const Member *find(const QString &name, MemberKind kind) const;
    const Member *find(const QString &name) const; // a method or a property read, then a write

    // Adds a member whose call works on the concrete class T.
    template <typename T>
    DispatchTable &add(QString name, MemberKind kind, QList<Param> params, std::optional<VarType> result,
                       std::function<Variant(T &, Args &)> fn)
    {
        m_members.append(Member{std::move(name), kind, std::move(params), result,
                                [fn = std::move(fn)](Object &o, Args &a) { return fn(static_cast<T &>(o), a); }});
        return *this;
    }

private:
    QString m_className;
    QList<Member> m_members;
};

// Base of every object that answers calls by name.
class Object : public std::enable_shared_from_this<Object>
{
public:
    virtual ~Object();
    virtual const DispatchTable &dispatchTable() const = 0;
    QString className() const { return dispatchTable().className(); }

    // Calls a member by name: missing optional arguments take their defaults, the rest are
    // converted to the declared parameter types (13 or 6 when they cannot be), and by-reference
    // arguments are written back into args. Fails with 438 for an unknown member and 449 / 450
    // for a wrong number of arguments.
    Variant invoke(const QString &member, Args &args, MemberKind kind);
    Variant invoke(const QString &member, Args &args);
};

// Creatable classes by name, for calls from outside (the `vexl` command).
class ClassRegistry
{
public:
    using Factory = std::function<std::shared_ptr<Object>()>;
    static void add(const QString &className, Factory factory);
    static std::shared_ptr<Object> create(const QString &className); // nullptr when unknown
    static QStringList names();
};

} // namespace vexl
