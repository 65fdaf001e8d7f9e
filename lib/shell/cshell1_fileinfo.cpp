// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The shell's information about a file, the recent-documents list and icons on picture controls.
#include "core/modmain.h"
#include "platform/shell/paths.h"
#include "shell/shellshared.h"
#include "vexl/cerr.h"
#include "vexl/cshell1.h"
#include "vexl/picturebox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace vexl {

using namespace modMain;

namespace {

// The shell's attribute flags for an item, with their published values.
enum : quint32 {
    kCanCopy = 0x1,
    kCanMove = 0x2,
    kCanLink = 0x4,
    kCanRename = 0x10,
    kCanDelete = 0x20,
    kHasPropSheet = 0x40,
    kLink = 0x10000,
    kReadOnly = 0x40000,
    kHidden = 0x80000,
    kStream = 0x400000,
    kFileSysAncestor = 0x10000000,
    kFolder = 0x20000000,
    kFileSystem = 0x40000000,
    kHasSubfolder = 0x80000000,
};

// Icons handed out by handle: one per icon name, so asking again gives the same handle. A handle
// is the icon's index in this list plus one; 0 is no icon. Each icon is kept as the file of the
// icon theme that holds it (empty when no installed theme has it).
struct IconList
{
    QStringList files;
    QHash<QString, qint32> byName;
};

IconList &iconList()
{
    static IconList list;
    return list;
}

QString iconFileOf(const QString &iconName);

// The theme file of a file type's icon, or of its generic icon.
QString iconFileFor(const QMimeType &mime)
{
    QString file = iconFileOf(mime.iconName());
    return file.isEmpty() ? iconFileOf(mime.genericIconName()) : file;
}

qint32 iconIndexFor(const QMimeType &mime)
{
    IconList &list = iconList();
    const QString key = mime.iconName();
    if (auto it = list.byName.constFind(key); it != list.byName.cend()) return *it;
    list.files.append(iconFileFor(mime));
    const qint32 index = static_cast<qint32>(list.files.size() - 1);
    list.byName.insert(key, index);
    return index;
}

bool isHiddenName(const QString &name)
{
    return name.startsWith(u'.') && name != u'.' && name != QStringLiteral("..");
}

// Refreshes the shared record for a name: the shell's query first, then the directory entry; a
// query that fails leaves its fields as they were.
void refresh(const QString &name)
{
    FileInformation &r = fileInformation();
    r.cachedName = name;
    r.cached = true;
    const QString native = paths::nativePath(name);
    if (name.isEmpty() || native.contains(QChar(u'\0'))) return;
    const QByteArray encoded = QFile::encodeName(native);
    struct stat st;
    if (::stat(encoded.constData(), &st) != 0) return;
    const QFileInfo info(native);
    const bool folder = S_ISDIR(st.st_mode);
    // Read-only is the file's own mark, the same for every caller: no write bit set. Asking
    // whether we may write would make everything writable to the superuser.
    const bool readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    const bool parentWritable = ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
    const QString fileName = info.fileName().isEmpty() ? native : info.fileName();

    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    quint32 shellFlags = kCanCopy | kCanLink | kHasPropSheet | kFileSystem;
    if (parentWritable) shellFlags |= kCanMove | kCanRename | kCanDelete;
    if (readOnly) shellFlags |= kReadOnly;
    if (isHiddenName(fileName)) shellFlags |= kHidden;
    if (info.isSymLink()) shellFlags |= kLink;
    if (folder) {
        shellFlags |= kFolder | kFileSysAncestor;
        QDirIterator sub(native, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        if (sub.hasNext()) shellFlags |= kHasSubfolder;
    } else {
        shellFlags |= kStream;
    }
    const qint32 index = iconIndexFor(mime);
    r.icon = index + 1;
    r.iconIndex = index;
    r.shellAttributes = static_cast<qint32>(shellFlags);
    r.displayName = fileName.left(259);
    r.typeName = (mime.comment().isEmpty() ? mime.name() : mime.comment()).left(79);

    qint32 attributes = 0;
    if (readOnly) attributes |= 1;
    if (isHiddenName(fileName)) attributes |= 2;
    if (folder)
        attributes |= 16;
    else if (S_ISREG(st.st_mode))
        attributes |= 32; // nothing here clears the archive mark, so every file carries it
    else
        attributes |= 4; // devices, pipes and sockets belong to the system
    r.fileAttributes = attributes;
    // This file system keeps no creation time; the change of the entry is the nearest it has.
    r.creationTime = shell::fileTimeOf(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    r.lastAccessTime = shell::fileTimeOf(st.st_atim.tv_sec, st.st_atim.tv_nsec);
    r.lastWriteTime = shell::fileTimeOf(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    r.size = static_cast<quint64>(st.st_size);
    r.fileName = fileName.left(259);
    r.alternateName.clear();
}

const FileInformation &recordFor(const QString &name)
{
    const FileInformation &r = fileInformation();
    if (!r.cached || r.cachedName != name) refresh(name);
    return r;
}

// The file of an icon in the icon themes, preferring the size the shell hands out (32 pixels).
// Looked up once per name: a theme holds thousands of files.
QString iconFileOf(const QString &iconName)
{
    static QHash<QString, QString> known;
    if (auto it = known.constFind(iconName); it != known.cend()) return *it;
    QStringList bases;
    QStringList themes;
    // The chosen theme is the desktop session's, which only a GUI application can ask about.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        bases = QIcon::themeSearchPaths();
        themes << QIcon::themeName() << QIcon::fallbackThemeName();
    }
    bases.append(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                           QStandardPaths::LocateDirectory));
    themes << QStringLiteral("hicolor") << QStringLiteral("Adwaita");
    const QStringList filters{iconName + QStringLiteral(".png"), iconName + QStringLiteral(".svg"),
                              iconName + QStringLiteral(".xpm")};
    QString result;
    for (const QString &theme : std::as_const(themes)) {
        if (theme.isEmpty() || !result.isEmpty()) continue;
        for (const QString &base : std::as_const(bases)) {
            QStringList found;
            QDirIterator it(base + u'/' + theme, filters, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found.append(it.next());
            if (found.isEmpty()) continue;
            found.sort();
            result = found.first();
            for (const QString &f : std::as_const(found))
                if (f.contains(QStringLiteral("/32x32/"))) result = f;
            break;
        }
    }
    for (const QString &f : filters) {
        const QString pixmap = QStringLiteral("/usr/share/pixmaps/") + f;
        if (result.isEmpty() && QFileInfo::exists(pixmap)) result = pixmap;
    }
    known.insert(iconName, result);
    return result;
}

double twipsPerPixel(bool horizontal)
{
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *screen = gui->primaryScreen())
            return 1440.0 / (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
    return 15.0;
}

} // namespace

FileInformation &fileInformation()
{
    static FileInformation record;
    return record;
}

QString CShell1::FileTypeName(const QString &szFilename)
{
    return recordFor(szFilename).typeName;
}

qint32 CShell1::FileWIN95Attributes(const QString &szFilename)
{
    return recordFor(szFilename).shellAttributes;
}

qint32 CShell1::FileDOSAttributes(const QString &szFilename)
{
    return recordFor(szFilename).fileAttributes;
}

qint32 CShell1::FileIcon(const QString &szFilename)
{
    return recordFor(szFilename).icon;
}

qint32 CShell1::FileIconIndex(const QString &szFilename)
{
    return recordFor(szFilename).iconIndex;
}

double CShell1::FileDate(const QString &szFilename)
{
    const quint64 t = recordFor(szFilename).lastWriteTime;
    // The bias of the zone in force now, in whole hours (positive west of UTC), one less while
    // daylight time is in force.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    double h = 0;
    if (zone.isValid()) {
        const QDateTime now = QDateTime::currentDateTime();
        const double biasMinutes = -zone.standardTimeOffset(now) / 60.0;
        h = std::nearbyint(biasMinutes / 60.0);
        if (zone.isDaylightTime(now)) h -= 1;
    }
    const double s = static_cast<double>(t) / 10000000.0 - h * 3600.0;
    return s / 86400.0 - 109205.0;
}

QString CShell1::FileIconName(const QString &szFilename)
{
    FileInformation &r = fileInformation();
    const QString native = paths::nativePath(szFilename);
    if (!szFilename.isEmpty() && !native.contains(QChar(u'\0')) && QFileInfo::exists(native)) {
        const QString file = iconFileFor(QMimeDatabase().mimeTypeForFile(native));
        if (!file.isEmpty()) {
            r.displayName = file.left(259);
            r.iconIndex = 0; // theme icons hold one picture per file
        }
    }
    const qsizetype nul = r.displayName.indexOf(QChar(u'\0'));
    return nul < 0 ? r.displayName : r.displayName.left(nul);
}

void CShell1::AddToRecentDocs(const QString &filename)
{
    if (filename.isEmpty()) return;
    const QString native = QFileInfo(paths::nativePath(filename)).absoluteFilePath();
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(native).toEncoded());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return;
    const QString path = folder + QStringLiteral("/recently-used.xbel");
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QString appName =
        gApp() && !gApp()->title().isEmpty() ? gApp()->title() : QCoreApplication::applicationName();
    const QString exec = u'\'' + QCoreApplication::applicationFilePath() + QStringLiteral(" %u'");
    const QString bookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
    const QString mimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    QString added = now;
    qint64 count = 0;
    const auto writeBookmark = [&] {
        w.writeStartElement(QStringLiteral("bookmark"));
        w.writeAttribute(QStringLiteral("href"), href);
        w.writeAttribute(QStringLiteral("added"), added);
        w.writeAttribute(QStringLiteral("modified"), now);
        w.writeAttribute(QStringLiteral("visited"), now);
        w.writeStartElement(QStringLiteral("info"));
        w.writeStartElement(QStringLiteral("metadata"));
        w.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
        w.writeEmptyElement(mimeNs, QStringLiteral("mime-type"));
        w.writeAttribute(QStringLiteral("type"), QMimeDatabase().mimeTypeForFile(native).name());
        w.writeStartElement(bookmarkNs, QStringLiteral("applications"));
        w.writeEmptyElement(bookmarkNs, QStringLiteral("application"));
        w.writeAttribute(QStringLiteral("name"), appName);
        w.writeAttribute(QStringLiteral("exec"), exec);
        w.writeAttribute(QStringLiteral("modified"), now);
        w.writeAttribute(QStringLiteral("count"), QString::number(count + 1));
        w.writeEndElement(); // applications
        w.writeEndElement(); // metadata
        w.writeEndElement(); // info
        w.writeEndElement(); // bookmark
    };

    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        // Everything the list holds is copied as it stands; our entry for the same document is
        // replaced by a fresh one that keeps when it was first added and how often we opened it.
        QXmlStreamReader r(&existing);
        int depth = 0;
        bool sawRoot = false;
        while (!r.atEnd()) {
            const QXmlStreamReader::TokenType token = r.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (depth == 0) sawRoot = r.name() == u"xbel";
                if (depth == 1 && r.name() == u"bookmark" &&
                    r.attributes().value(QLatin1String("href")) == href) {
                    added = r.attributes().value(QLatin1String("added")).toString();
                    if (added.isEmpty()) added = now;
                    // Read to the end of this entry, keeping our application's count.
                    int inner = 1;
                    while (inner > 0 && !r.atEnd()) {
                        const auto t = r.readNext();
                        if (t == QXmlStreamReader::StartElement) {
                            ++inner;
                            if (r.name() == u"application" &&
                                r.attributes().value(QLatin1String("name")) == appName)
                                count = r.attributes().value(QLatin1String("count")).toLongLong();
                        } else if (t == QXmlStreamReader::EndElement) {
                            --inner;
                        }
                    }
                    continue;
                }
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
                if (depth == 0 && sawRoot) writeBookmark();
            } else if (token == QXmlStreamReader::Invalid) {
                break;
            }
            w.writeCurrentToken(r);
        }
        // A list that does not read as one is left exactly as it is rather than replaced.
        if (r.hasError() || !sawRoot) {
            out.cancelWriting();
            return;
        }
    } else {
        w.writeStartDocument();
        w.writeNamespace(bookmarkNs, QStringLiteral("bookmark"));
        w.writeNamespace(mimeNs, QStringLiteral("mime"));
        w.writeStartElement(QStringLiteral("xbel"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        writeBookmark();
        w.writeEndElement();
        w.writeEndDocument();
    }
    if (!w.hasError()) out.commit();
}

bool CShell1::DrawIcon(const std::shared_ptr<Object> &PicControl, qint16 x, qint16 y, qint32 hIcon,
                       bool Center)
{
    const auto invalid = [] {
        gErr().RaiseUDErr(VEXL_ERR_INVALID_PARAMETER, kLibraryTitle + QStringLiteral(".Shell.DrawIcon"));
    };
    auto picture = std::dynamic_pointer_cast<PictureBox>(PicControl);
    if (!picture) invalid();
    constexpr int kIconSize = 32; // the shell's large icons
    const IconList &list = iconList();
    QImage icon;
    if (hIcon >= 1 && hIcon <= list.files.size() && !list.files.at(hIcon - 1).isEmpty()) {
        QImageReader reader(list.files.at(hIcon - 1));
        reader.setScaledSize(QSize(kIconSize, kIconSize));
        icon = reader.read();
    }
    const bool known = !icon.isNull();
    int left = 0, top = 0;
    if (!Center) {
        left = static_cast<int>(std::nearbyint(x / gTwipsPerDlgUnitX()));
        top = static_cast<int>(std::nearbyint(y / gTwipsPerDlgUnitY()));
    } else if (known) {
        const auto inner = [](double scale, double perPixel) {
            const double v = std::nearbyint(scale / perPixel);
            if (v < -32768 || v > 32767) fail(err::Overflow);
            return static_cast<qint16>(v);
        };
        const qint16 width = inner(picture->ScaleWidth(), twipsPerPixel(true));
        const qint16 height = inner(picture->ScaleHeight(), twipsPerPixel(false));
        left = static_cast<int>(std::nearbyint((width - kIconSize) / 2.0));
        top = static_cast<int>(std::nearbyint((height - kIconSize) / 2.0));
    }
    if (!known) return false; // the drawing itself fails for a handle that names no icon
    QImage &image = picture->image();
    if (image.isNull()) invalid();
    QPainter painter(&image);
    painter.drawImage(QPoint(left, top), icon);
    return painter.end();
}

PictureBox::PictureBox(int widthPixels, int heightPixels)
    : m_image(std::make_unique<QImage>(qMax(0, widthPixels), qMax(0, heightPixels), QImage::Format_ARGB32))
{
    m_image->fill(Qt::white);
}

PictureBox::~PictureBox() = default;

QImage &PictureBox::image()
{
    return *m_image;
}

double PictureBox::ScaleWidth() const
{
    return m_image->width() * twipsPerPixel(true);
}

double PictureBox::ScaleHeight() const
{
    return m_image->height() * twipsPerPixel(false);
}

const DispatchTable &PictureBox::dispatchTable() const
{
    static const DispatchTable table = Members<PictureBox>(QStringLiteral("PictureBox"))
                                           .get("ScaleWidth", &PictureBox::ScaleWidth)
                                           .get("ScaleHeight", &PictureBox::ScaleHeight)
                                           .table();
    return table;
}

} // namespace vexl
