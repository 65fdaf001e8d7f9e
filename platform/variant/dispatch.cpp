// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/variant/dispatch.h"

#include "platform/errors/errors.h"

#include <QMap>
#include <new>

namespace vexl {

// A linear scan in declaration order, so if a name is declared twice with the same kind, the first
// entry is the one found. The returned pointer points into m_members and stays valid only while
// this table exists.
const Member *DispatchTable::find(const QString &name, MemberKind kind) const
{
    for (const Member &m : m_members) {
        if (m.kind == kind && m.name.compare(name, Qt::CaseInsensitive) == 0) return &m;
    }
    return nullptr;
}

const Member *DispatchTable::find(const QString &name) const
{
    // Kinds are tried in a fixed order. A name declared both as a method and as a property
    // resolves to the method, and a property resolves to its Get entry before its Let.
    for (MemberKind kind : {MemberKind::Method, MemberKind::Get, MemberKind::Let}) {
        if (const Member *m = find(name, kind)) return m;
    }
    return nullptr;
}

Object::~Object() = default;

Variant Object::invoke(const QString &member, Args &args)
{
    const Member *m = dispatchTable().find(member);
    if (!m) raiseStandard(err::NoSuchMember);
    // The member is looked up again by the kind just found, so argument checks and conversion
    // happen only in the three-argument overload.
    return invoke(member, args, m->kind);
}

Variant Object::invoke(const QString &member, Args &args, MemberKind kind)
{
    const Member *m = dispatchTable().find(member, kind);
    if (!m) raiseStandard(err::NoSuchMember);
    const qsizetype declared = m->params.size();
    // Passing fewer arguments than declared is allowed. The loop below treats each missing
    // trailing position as omitted.
    if (static_cast<qsizetype>(args.size()) > declared) raiseStandard(err::WrongArgumentCount);

    Args converted;
    converted.reserve(static_cast<size_t>(declared));
    for (qsizetype i = 0; i < declared; ++i) {
        const Param &p = m->params[i];
        // An argument counts as omitted when it lies past the end of args or holds Missing. This
        // lets a caller skip a middle parameter by passing Missing there.
        const bool given =
            i < static_cast<qsizetype>(args.size()) && !args[static_cast<size_t>(i)].isMissing();
        if (!given) {
            if (!p.optional) raiseStandard(err::ArgumentNotOptional);
            // Tables built with Members already hold converted defaults from Invoker::param, so
            // this conversion matters only for Params built by hand. Missing defaults pass through
            // unchanged so the member can test for omission.
            converted.push_back(p.defaultValue.isMissing() || p.type == VarType::Variant
                                    ? p.defaultValue
                                    : p.defaultValue.convertedTo(p.type));
            continue;
        }
        // A conversion failure raises before the member runs, and args is left untouched.
        converted.push_back(args[static_cast<size_t>(i)].convertedTo(p.type));
    }

    // By-reference arguments go back to the caller also when the member fails: what a member
    // changed before it failed stays changed, as with a direct call.
    auto writeBack = [&] {
        // Only positions the caller supplied are copied back, since defaulted trailing parameters
        // have no slot in args. Each copied value has the parameter's declared type: a String
        // passed to an Integer byRef parameter comes back as an Integer.
        for (qsizetype i = 0; i < declared && i < static_cast<qsizetype>(args.size()); ++i) {
            if (m->params[i].byRef) args[static_cast<size_t>(i)] = converted[static_cast<size_t>(i)];
        }
    };
    Variant result;
    try {
        // The call writes by-reference results into converted, and writeBack then copies them from
        // there into args.
        result = m->call(*this, converted);
    } catch (const std::bad_alloc &) {
        // Out of memory in a member is the platform's error 7, raised like any other.
        writeBack();
        // The member's changes are copied out first, then the allocation failure is raised as the
        // platform's out-of-memory error.
        raiseStandard(err::OutOfMemory);
    } catch (...) {
        writeBack();
        // Any other error is rethrown unchanged once the arguments have been written back.
        throw;
    }
    writeBack();
    return result;
}

namespace {
QMap<QString, ClassRegistry::Factory> &factories()
{
    // A function-local static is built on first use, so an add() made during another file's static
    // initialisation still finds the map constructed.
    static QMap<QString, ClassRegistry::Factory> map;
    return map;
}
} // namespace

void ClassRegistry::add(const QString &className, Factory factory)
{
    // Keys are lower-cased, so lookups ignore case and a second add under any casing replaces the
    // earlier factory.
    factories().insert(className.toLower(), std::move(factory));
}

std::shared_ptr<Object> ClassRegistry::create(const QString &className)
{
    auto it = factories().constFind(className.toLower());
    // An unknown name yields nullptr rather than an error.
    return it == factories().constEnd() ? nullptr : (*it)();
}

QStringList ClassRegistry::names()
{
    QStringList out;
    // Names come back lower-cased and in the map's sorted key order, not in registration order.
    for (auto it = factories().cbegin(); it != factories().cend(); ++it)
        out << it.key();
    return out;
}

} // namespace vexl
