// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Paths, existence, sizes, volume labels and long and short names.
#include "core/modmain.h"
#include "platform/shell/paths.h"
#include "shell/shellshared.h"
#include "vexl/cerr.h"
#include "vexl/cshell1.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vexl {

using namespace modMain;

namespace shell {

QString programFolder()
{
    if (!gApp()) fail(err::ObjectNotSet);
    return gApp()->path();
}

void check16(const QString &text)
{
    if (text.size() > 32767) fail(err::Overflow);
}

Split splitLast(const QString &path)
{
    Split s;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (paths::isSeparator(path.at(i))) {
            s.separator = i;
            s.folder = path.left(i);
            s.name = path.mid(i + 1);
            return s;
        }
    }
    s.name = path;
    return s;
}

bool hasWildcards(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

quint64 fileTimeOf(qint64 seconds, qint64 nanoseconds)
{
    constexpr qint64 kSecondsFrom1601 = 11644473600LL;
    const qint64 s = seconds + kSecondsFrom1601;
    return s < 0 ? 0 : static_cast<quint64>(s) * 10000000ULL + static_cast<quint64>(nanoseconds / 100);
}

} // namespace shell

using shell::check16;
using shell::programFolder;

QString CShell1::AddPath(const Variant &Path, const Variant &File)
{
    QString folder = Path.toString();
    if (folder.isEmpty()) folder = programFolder();
    const QString name = File.toString();
    if (!folder.isEmpty() && paths::isSeparator(folder.back())) return folder + name;
    return folder + u'\\' + name;
}

void CShell1::ParsePath(const QString &PathSpec, QString &Path, QString &File)
{
    check16(PathSpec);
    Path.clear();
    File.clear();
    const shell::Split split = shell::splitLast(PathSpec);
    if (split.separator >= 0) {
        Path = split.folder;
        if (Path.size() == 2)
            Path += u'\\';
        else if (Path.isEmpty() && PathSpec.at(split.separator) == u'/')
            Path = QStringLiteral("/"); // the root of a path in this system's own form
        File = split.name;
        return;
    }
    if (!PathSpec.contains(u':')) {
        File = PathSpec.trimmed();
        Path = programFolder();
        return;
    }
    // A drive-relative name: every drive is the one tree here, whose current folder is the
    // process's; a drive must still be a letter.
    if (!PathSpec.at(0).isLetter()) fail(err::DeviceUnavailable);
    File = PathSpec.mid(2);
    Path = QDir::currentPath();
}

QString CShell1::Ext(const QString &filename)
{
    check16(filename);
    const qsizetype dot = filename.lastIndexOf(u'.');
    if (dot < 0) return {};
    return filename.mid(dot + 1, 3).toUpper();
}

Variant CShell1::NewExt(const QString &filename, const QString &Extn)
{
    check16(filename);
    qsizetype leadingDots = 0;
    while (leadingDots < filename.size() && filename.at(leadingDots) == u'.')
        ++leadingDots;
    QString folder, name;
    ParsePath(filename, folder, name);
    // The search for the name's dot starts after as many characters as the path has leading dots.
    if (leadingDots > name.size()) fail(err::InvalidCall);
    const qsizetype dot = name.indexOf(u'.', leadingDots);
    const QString base = dot < 0 ? name : name.left(dot);
    const QString newName = Extn.startsWith(u'.') ? base + Extn : base + u'.' + Extn;
    return Variant(AddPath(Variant(folder), Variant(newName)).toUpper());
}

bool CShell1::Exists(const QString &File)
{
    if (File.isEmpty()) return false;
    const QString native = paths::nativePath(File);
    const shell::Split split = shell::splitLast(native);
    const QByteArray folder = QFile::encodeName(split.separator < 0    ? QStringLiteral(".")
                                                : split.separator == 0 ? QStringLiteral("/")
                                                                       : split.folder);
    // An ordinary entry: a file (links followed) that is not hidden, not a folder and not a device,
    // pipe or socket, which count as the system's own.
    const auto ordinary = [&](const QByteArray &name) {
        if (name.isEmpty() || name.startsWith('.')) return false;
        struct stat st;
        return ::stat((folder + '/' + name).constData(), &st) == 0 && S_ISREG(st.st_mode);
    };
    const auto failed = [](qint32 number) {
        switch (number) {
        case 52:
        case 53:
        case 57:
        case 68:
        case 71:
        case 75:
        case 76:
            return false;
        default:
            fail(number);
        }
    };
    if (native.contains(QChar(u'\0'))) return failed(err::BadFileName);
    if (!shell::hasWildcards(split.name)) {
        struct stat st;
        if (::stat(QFile::encodeName(native).constData(), &st) != 0)
            return failed(fileErrorNumber(errno, err::PathFileAccess, FileCall::SearchFile));
        return ordinary(QFile::encodeName(split.name));
    }
    DIR *dir = ::opendir(folder.constData());
    if (!dir) return failed(fileErrorNumber(errno, err::PathFileAccess, FileCall::SearchFolder));
    const QByteArray pattern = QFile::encodeName(split.name);
    // "*.*" and "x.*" match names without a dot too, as the directory search always did.
    const QByteArray undotted = pattern.endsWith(".*") ? pattern.chopped(2) : QByteArray();
    bool found = false;
    while (dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const bool matches =
            ::fnmatch(pattern.constData(), name.constData(), FNM_PERIOD) == 0 ||
            (!undotted.isEmpty() && ::fnmatch(undotted.constData(), name.constData(), FNM_PERIOD) == 0);
        if (matches && ordinary(name)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

qint32 CShell1::FileSize(const QString &filename)
{
    const QString native = paths::nativePath(filename);
    if (filename.isEmpty() || native.contains(QChar(u'\0'))) return 0;
    // Without O_NONBLOCK a pipe would hold the open until a writer came; a terminal would become
    // ours. Neither is a regular file, so neither has a size here.
    const int fd =
        ::open(QFile::encodeName(native).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return 0;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    // A length the 32-bit result cannot hold is a failure too, not a wrapped number.
    if (!ok || st.st_size > std::numeric_limits<qint32>::max()) return 0;
    return static_cast<qint32>(st.st_size);
}

qint32 CShell1::FileSizeKB(const QString &filename)
{
    return static_cast<qint32>(std::nearbyint(FileSize(filename) / 1024.0));
}

namespace {

// Undoes the \xHH escapes udev and the mount table use for unusual characters in names.
QString unescapeName(const QByteArray &raw, bool octal)
{
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '\\' && !octal && i + 3 < raw.size() && raw.at(i + 1) == 'x') {
            bool ok = false;
            const int v = raw.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(static_cast<char>(v));
                i += 3;
                continue;
            }
        }
        if (raw.at(i) == '\\' && octal && i + 3 < raw.size()) {
            bool ok = false;
            const int v = raw.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(v));
                i += 3;
                continue;
            }
        }
        out.append(raw.at(i));
    }
    return QString::fromUtf8(out);
}

// The label of the file system with device number `dev`: a /dev/disk/by-label entry for the same
// device, or for the device the mount table names as the source of that file system.
QString labelOf(dev_t dev)
{
    QByteArray source;
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (mounts.open(QIODevice::ReadOnly)) {
        const QByteArray wanted = QByteArray::number(major(dev)) + ':' + QByteArray::number(minor(dev));
        for (const QByteArray &line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const qsizetype dash = fields.indexOf("-");
            if (fields.size() > 4 && fields.at(2) == wanted && dash > 0 && dash + 2 < fields.size()) {
                source = QFile::encodeName(unescapeName(fields.at(dash + 2), true));
                break;
            }
        }
    }
    const QByteArray byLabel("/dev/disk/by-label");
    DIR *dir = ::opendir(byLabel.constData());
    if (!dir) return {};
    QString label;
    while (dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const QByteArray link = byLabel + '/' + entry->d_name;
        struct stat st;
        bool same = ::stat(link.constData(), &st) == 0 && S_ISBLK(st.st_mode) && st.st_rdev == dev;
        if (!same && !source.isEmpty()) {
            char *target = ::realpath(link.constData(), nullptr);
            char *src = ::realpath(source.constData(), nullptr);
            same = target && src && qstrcmp(target, src) == 0;
            ::free(target);
            ::free(src);
        }
        if (same) {
            label = unescapeName(QByteArray(entry->d_name), false);
            break;
        }
    }
    ::closedir(dir);
    return label;
}

} // namespace

QString CShell1::VolumeId(const QString &drive)
{
    // There is one file tree and so one current drive: nothing here changes the current folder.
    const auto failureText = [](const Error &e) {
        return QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" reading drive: \"") +
               e.description() + u'"';
    };
    try {
        const QString native = paths::nativePath(drive.isEmpty() ? QStringLiteral(".") : drive);
        struct stat st;
        if (native.contains(QChar(u'\0')) || ::stat(QFile::encodeName(native).constData(), &st) != 0)
            fail(err::DeviceUnavailable);
        const QString label = labelOf(st.st_dev);
        if (label.isEmpty()) gErr().Raise(err::BadFileName);
        return label;
    } catch (const Error &e) {
        const QString text = failureText(e);
        clearError();
        return text;
    }
}

QString CShell1::LongFilename(QString sDOSfilename, QString sDir)
{
    const QString native = paths::nativePath(sDOSfilename);
    // An absolute path ("/a", "\a", "C:\a") is never made relative to a folder: it is its own
    // fallback.
    const QString fallback =
        native.startsWith(u'/')
            ? sDOSfilename
            : AddPath(Variant(sDir.isEmpty() ? QDir::currentPath() : sDir), Variant(sDOSfilename));
    struct stat st;
    if (sDOSfilename.isEmpty() || native.contains(QChar(u'\0')) ||
        ::lstat(QFile::encodeName(native).constData(), &st) != 0)
        return fallback;
    // Names here have one form only: the long name is the name as it stands.
    QString name = shell::splitLast(sDOSfilename).name;
    return name.isEmpty() ? fallback : name;
}

QString CShell1::LongFilespec(QString sDOSfilename, const Variant &vLvl)
{
    if (!sDOSfilename.contains(u':')) return sDOSfilename;
    const qint32 level = vLvl.isMissing() ? 0 : vLvl.toLong();
    const QString native = paths::nativePath(sDOSfilename);
    const auto exists = [](const QString &p) {
        struct stat st;
        return !p.contains(QChar(u'\0')) && ::lstat(QFile::encodeName(p).constData(), &st) == 0;
    };
    // Each folder above the last component must be found, else the path comes back unchanged.
    QString folder = shell::splitLast(native).folder;
    while (!folder.isEmpty() && folder != u'.') {
        if (!exists(folder + QStringLiteral("/."))) return sDOSfilename;
        folder = shell::splitLast(folder).folder;
    }
    QString out = sDOSfilename;
    if (level == 0) {
        out[0] = out.at(0).toUpper();
        const shell::Split last = shell::splitLast(out);
        if (!exists(native) && last.separator >= 0)
            out = out.left(last.separator + 1) + QStringLiteral("????????");
    }
    return out;
}

QString CShell1::ShortFilename(const QString &filename)
{
    if (filename.isEmpty()) return {};
    const QString native = paths::nativePath(filename);
    struct stat st;
    if (native.contains(QChar(u'\0')) || ::stat(QFile::encodeName(native).constData(), &st) != 0) return {};
    // No short forms exist here; the path in its existing form is its own short form, whole: a
    // path cut to the buffer's length would name nothing on disk.
    return filename;
}

} // namespace vexl
