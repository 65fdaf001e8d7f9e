// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/variant.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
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

template <typename T> class Members;

// The members of one class in interface order. Tables are declared with Members<T> below.
class DispatchTable
{
public:
    explicit DispatchTable(QString className) : m_className(std::move(className)) {}

    const QString &className() const { return m_className; }
    const QList<Member> &members() const { return m_members; }
    // Case-insensitive, as calls by name are.
    const Member *find(const QString &name, MemberKind kind) const;
    const Member *find(const QString &name) const; // a method or a property read, then a write

private:
    template <typename T> friend class Members;

    QString m_className;
    QList<Member> m_members;
};

// How a parameter is declared beside its C++ type. The type, and whether the caller's argument is
// written back (a non-const reference), come from the member's signature; the name, and what C++
// cannot tell, are said here: an optional parameter's default, a by-reference parameter the member
// only reads, a value kept in a C++ type of another kind (a Date in a double).
struct Arg
{
    Arg(const char *argName) : name(QString::fromLatin1(argName)) {}

    QString name;
    bool optional = false;
    Variant defaultValue = Variant::missing();
    bool byRef = false;
    std::optional<VarType> type;
};

// An optional parameter that takes `value` when omitted.
template <typename D> Arg opt(Arg arg, D &&value)
{
    arg.optional = true;
    arg.defaultValue = Variant(std::forward<D>(value));
    return arg;
}
// An optional parameter whose omission the member tests for (it receives Missing).
inline Arg opt(Arg arg)
{
    arg.optional = true;
    return arg;
}
// A parameter the interface passes by reference although the member only reads it.
inline Arg ref(Arg arg)
{
    arg.byRef = true;
    return arg;
}
// A parameter that crosses as another type than its C++ type names.
inline Arg as(Arg arg, VarType type)
{
    arg.type = type;
    return arg;
}

namespace dispatch_detail {

// The interface type of a C++ value type and the conversions between the two.
template <typename T> struct Value;

#define VEXL_DISPATCH_VALUE(CppType, Tag, From)                                                              \
    template <> struct Value<CppType>                                                                        \
    {                                                                                                        \
        static constexpr VarType tag = VarType::Tag;                                                         \
        static CppType from(const Variant &v) { return v.From(); }                                           \
    };
VEXL_DISPATCH_VALUE(bool, Boolean, toBool)
VEXL_DISPATCH_VALUE(quint8, Byte, toByte)
VEXL_DISPATCH_VALUE(qint16, Integer, toInteger)
VEXL_DISPATCH_VALUE(qint32, Long, toLong)
VEXL_DISPATCH_VALUE(float, Single, toSingle)
VEXL_DISPATCH_VALUE(double, Double, toDouble)
VEXL_DISPATCH_VALUE(Currency, Currency, toCurrency)
VEXL_DISPATCH_VALUE(QString, String, toString)
VEXL_DISPATCH_VALUE(std::shared_ptr<Object>, Object, toObject)
VEXL_DISPATCH_VALUE(ByteArray, ByteArray, toByteArray)
#undef VEXL_DISPATCH_VALUE

// An enumeration crosses as the 32-bit number it is.
template <typename E>
requires std::is_enum_v<E>
struct Value<E>
{
    static constexpr VarType tag = VarType::Long;
    static E from(const Variant &v) { return static_cast<E>(v.toLong()); }
};

template <> struct Value<Variant>
{
    static constexpr VarType tag = VarType::Variant;
    static const Variant &from(const Variant &v) { return v; }
};

template <typename P> using Bare = std::remove_cvref_t<P>;

// A non-const reference parameter is one the member changes: the caller gets it back.
template <typename P>
constexpr bool isOut = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

// What a parameter is passed from: the argument itself for a Variant the member changes, else a
// local of the C++ type that goes back into the argument afterwards when the member changes it.
template <typename P> struct Holder
{
    explicit Holder(Variant &arg) : value(Value<Bare<P>>::from(arg)) {}
    Bare<P> value;
    Bare<P> &get() { return value; }
    void writeBack(Variant &arg) const
    {
        if constexpr (isOut<P>) arg = Variant(value);
    }
};

template <> struct Holder<Variant &>
{
    explicit Holder(Variant &arg) : ref(arg) {}
    Variant &ref;
    Variant &get() { return ref; }
    void writeBack(Variant &) const {}
};

template <typename R> std::optional<VarType> resultTag()
{
    if constexpr (std::is_void_v<R>)
        return std::nullopt;
    else
        return Value<Bare<R>>::tag;
}

// Calls fn on obj with the converted arguments. Arguments the member changes go back to the
// caller also when it fails: what it changed before failing stays changed, as with a direct call.
template <typename Obj, typename Fn, typename R, typename... A, std::size_t... I>
Variant call(Obj &obj, Fn fn, Args &a, std::optional<VarType> resultAs, std::index_sequence<I...>)
{
    std::tuple<Holder<A>...> held{Holder<A>(a[I])...};
    auto writeBack = [&] { (std::get<I>(held).writeBack(a[I]), ...); };
    try {
        if constexpr (std::is_void_v<R>) {
            (obj.*fn)(std::get<I>(held).get()...);
            writeBack();
            return Variant();
        } else {
            Variant result((obj.*fn)(std::get<I>(held).get()...));
            writeBack();
            return resultAs ? result.convertedTo(*resultAs) : result;
        }
    } catch (...) {
        writeBack();
        throw;
    }
}

// The parts of a member function's signature.
template <typename Fn> struct Signature;

template <typename C, typename R, typename... A> struct Signature<R (C::*)(A...)>
{
    using Class = C;
    using Result = R;
    using Params = std::tuple<A...>;
    static constexpr std::size_t arity = sizeof...(A);
};

template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)>
{
};

template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)>
{
};

template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)>
{
};

template <typename Fn, typename Tuple> struct Invoker;

template <typename Fn, typename... A> struct Invoker<Fn, std::tuple<A...>>
{
    template <typename Obj> static Variant run(Obj &obj, Fn fn, Args &a, std::optional<VarType> resultAs)
    {
        return call<Obj, Fn, typename Signature<Fn>::Result, A...>(obj, fn, a, resultAs,
                                                                   std::index_sequence_for<A...>{});
    }

    static QList<Param> params(const std::vector<Arg> &declared)
    {
        QList<Param> out;
        std::size_t i = 0;
        (out.append(param<A>(declared[i++])), ...);
        return out;
    }

    template <typename P> static Param param(const Arg &arg)
    {
        Param p{arg.name, arg.type.value_or(Value<Bare<P>>::tag), isOut<P> || arg.byRef, arg.optional,
                arg.defaultValue};
        // The default takes the parameter's type once, here, rather than at every call.
        if (p.optional && !p.defaultValue.isMissing() && p.type != VarType::Variant)
            p.defaultValue = p.defaultValue.convertedTo(p.type);
        return p;
    }
};

} // namespace dispatch_detail

// Declares the dispatch table of class T, member by member in interface order:
//
//   static const DispatchTable table = Members<CUtil>(QStringLiteral("CUtil"))
//       .method("Rpad", &CUtil::Rpad, {"v", "Size", opt("FillChar", QStringLiteral("0"))})
//       .property("Title", &CApp::Title, &CApp::setTitle)
//       .table();
//
// Each parameter is named in the order of the C++ signature, which gives its type, whether it is
// written back and the result type.
template <typename T> class Members
{
public:
    explicit Members(QString className) : m_table(std::move(className)) {}

    // An operation or function; `resultAs` when the result crosses as another type (a Date).
    template <typename Fn>
    Members &method(const char *name, Fn fn, std::initializer_list<Arg> args = {},
                    std::optional<VarType> resultAs = std::nullopt)
    {
        return add(name, MemberKind::Method, fn, args, resultAs);
    }
    // A property read, with the arguments of a parameterised property; `resultAs` as for method().
    template <typename Fn>
    Members &get(const char *name, Fn getter, std::initializer_list<Arg> args = {},
                 std::optional<VarType> resultAs = std::nullopt)
    {
        return add(name, MemberKind::Get, getter, args, resultAs);
    }
    // A property write: the setter takes the new value.
    template <typename Fn> Members &let(const char *name, Fn setter)
    {
        return add(name, MemberKind::Let, setter, {"v"}, std::nullopt);
    }
    // A read and a write of the same property, in that order.
    template <typename Get, typename Let> Members &property(const char *name, Get getter, Let setter)
    {
        get(name, getter);
        return let(name, setter);
    }

    DispatchTable table() { return std::move(m_table); }

private:
    template <typename Fn>
    Members &add(const char *name, MemberKind kind, Fn fn, std::initializer_list<Arg> args,
                 std::optional<VarType> resultAs)
    {
        using Sig = dispatch_detail::Signature<Fn>;
        using Inv = dispatch_detail::Invoker<Fn, typename Sig::Params>;
        static_assert(std::is_base_of_v<typename Sig::Class, T>, "a member of another class");
        const std::vector<Arg> declared(args);
        if (declared.size() != Sig::arity) {
            // A table that names its parameters wrongly is a defect of the build, found at once.
            std::fprintf(stderr, "dispatch table %s: member %s names %zu of its %zu parameters\n",
                         qPrintable(m_table.className()), name, declared.size(), Sig::arity);
            std::abort();
        }
        const std::optional<VarType> result =
            resultAs ? resultAs : dispatch_detail::resultTag<typename Sig::Result>();
        m_table.m_members.append(Member{
            QString::fromLatin1(name), kind, Inv::params(declared), result,
            [fn, resultAs](Object &o, Args &a) { return Inv::run(static_cast<T &>(o), fn, a, resultAs); }});
        return *this;
    }

    DispatchTable m_table;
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
