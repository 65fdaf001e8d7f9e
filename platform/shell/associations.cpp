// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/shell/associations.h"

#include "platform/process/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>

namespace vexl::associations {

namespace {

// The groups of an ini-style desktop file, key by key, as written (no escapes undone).
QHash<QString, QHash<QString, QString>> readGroups(const QString &path)
{
    QHash<QString, QHash<QString, QString>> groups;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return groups;
    QString group;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !groups[group].contains(line.left(eq).trimmed()))
            groups[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return groups;
}

// mimeapps.list files in the order the freedesktop association rules look them up.
QStringList mimeappsLists()
{
    QStringList out;
    const QStringList desktops =
        QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).toLower().split(u':', Qt::SkipEmptyParts);
    const auto add = [&](const QString &folder) {
        for (const QString &d : desktops)
            out.append(folder + u'/' + d + QStringLiteral("-mimeapps.list"));
        out.append(folder + QStringLiteral("/mimeapps.list"));
    };
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        add(folder);
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(folder + QStringLiteral("/applications"));
    return out;
}

// A desktop entry by its id ("vendor-app.desktop" may live in "vendor/app.desktop").
QString desktopFile(const QString &id)
{
    if (id.contains(u'/') || id.contains(QStringLiteral(".."))) return {};
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString base = folder + QStringLiteral("/applications/");
        if (QFileInfo::exists(base + id)) return base + id;
        QString nested = id;
        for (qsizetype dash = nested.indexOf(u'-'); dash > 0; dash = nested.indexOf(u'-', dash + 1)) {
            QString candidate = nested;
            candidate[dash] = u'/';
            if (QFileInfo::exists(base + candidate)) return base + candidate;
        }
    }
    return {};
}

// Undoes the escapes of a desktop entry string value.
QString unescapeValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == u'\\' && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            out += n == u's'   ? QChar(u' ')
                   : n == u'n' ? QChar(u'\n')
                   : n == u't' ? QChar(u'\t')
                   : n == u'r' ? QChar(u'\r')
                               : n;
            if (n != u's' && n != u'n' && n != u't' && n != u'r' && n != u'\\')
                out.insert(out.size() - 1, u'\\');
            continue;
        }
        out += value.at(i);
    }
    return out;
}

bool isFileCode(QChar code)
{
    return code == u'f' || code == u'F' || code == u'u' || code == u'U';
}

// Whether an Exec line puts a file or address code inside a quoted argument beside other text
// (`sh -c "handler %u"`). The desktop-entry rules forbid it, and the program there may well be a
// shell that would read the address as commands: such an entry is not used. A quoted argument
// that is the code alone ("%u") still passes the address as one argument and is taken.
bool quotesAFileCode(const QString &exec)
{
    QList<bool> quoted;
    const std::optional<QStringList> args = process::splitArguments(exec, &quoted);
    if (!args) return true; // an unterminated quote: no telling where the address would land
    for (qsizetype i = 0; i < args->size(); ++i) {
        const QString &a = args->at(i);
        if (!quoted.at(i) || (a.size() == 2 && a.at(0) == u'%' && isFileCode(a.at(1)))) continue;
        for (qsizetype j = 0; j + 1 < a.size(); ++j) {
            if (a.at(j) != u'%') continue;
            if (isFileCode(a.at(j + 1))) return true;
            ++j; // "%%" and the other codes
        }
    }
    return false;
}

// The Exec line of a desktop entry with its field codes settled: the file and address codes
// become "%1", "%c" the entry's name (quoted), the rest go. Empty for an entry not to be used.
QString commandOf(const QString &path)
{
    const auto groups = readGroups(path);
    const QHash<QString, QString> entry = groups.value(QStringLiteral("Desktop Entry"));
    if (entry.value(QStringLiteral("Hidden")) == u"true" ||
        entry.value(QStringLiteral("Type"), QStringLiteral("Application")) != u"Application")
        return {};
    const QString exec = unescapeValue(entry.value(QStringLiteral("Exec")));
    if (quotesAFileCode(exec)) return {};
    QString out;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec.at(i) != u'%' || i + 1 >= exec.size()) {
            out += exec.at(i);
            continue;
        }
        const QChar code = exec.at(++i);
        if (isFileCode(code))
            out += QStringLiteral("%1");
        else if (code == u'%')
            out += u'%';
        else if (code == u'c')
            out += u'"' +
                   QString(entry.value(QStringLiteral("Name")))
                       .replace(u'\\', QStringLiteral("\\\\"))
                       .replace(u'"', QStringLiteral("\\\"")) +
                   u'"';
        // %i, %k and the deprecated codes are left out
    }
    return out.trimmed();
}

// The default application's command for one MIME type, or empty.
QString commandForType(const QString &type, const QStringList &lists)
{
    for (const char *section : {"Default Applications", "Added Associations"}) {
        for (const QString &list : lists) {
            const auto groups = readGroups(list);
            const QString ids = groups.value(QString::fromLatin1(section)).value(type);
            for (const QString &id : ids.split(u';', Qt::SkipEmptyParts)) {
                const QString file = desktopFile(id.trimmed());
                if (file.isEmpty()) continue;
                const QString command = commandOf(file);
                if (!command.isEmpty()) return command;
            }
        }
    }
    return {};
}

} // namespace

QString desktopCommand(const QString &file, const QString &scheme)
{
    const QStringList lists = mimeappsLists();
    if (!scheme.isEmpty())
        return commandForType(QStringLiteral("x-scheme-handler/") + scheme.toLower(), lists);
    const QMimeDatabase db;
    for (const QMimeType &mime : db.mimeTypesForFileName(file)) {
        QStringList types{mime.name()};
        types += mime.aliases();
        types += mime.allAncestors();
        for (const QString &type : std::as_const(types)) {
            const QString command = commandForType(type, lists);
            if (!command.isEmpty()) return command;
        }
    }
    return {};
}

QString openerCommand()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
               ? QString()
               : QStringLiteral("xdg-open \"%1\"");
}

} // namespace vexl::associations
