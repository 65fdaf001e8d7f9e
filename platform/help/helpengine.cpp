// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/help/helpengine.h"

#include "platform/app/windowedservice.h"

#include <QtEndian>

namespace vexl {

namespace {
WindowedService<HelpEngine, NoDisplayHelpEngine> &service()
{
    // One service serves instance, set and setWindowEngine; NoDisplayHelpEngine is the type it
    // falls back to.
    static WindowedService<HelpEngine, NoDisplayHelpEngine> s;
    return s;
}

// Six 4-byte integers lead the record (24 bytes); the 9 name bytes after them make up the 33.
constexpr int kFields = 6;
} // namespace

QByteArray WindowPosRecord::encode() const
{
    // Zero-filled, so a name shorter than 9 bytes leaves zero bytes after it.
    QByteArray out(kSize, '\0');
    const qint32 fields[kFields] = {size, x, y, dx, dy, showCmd};
    for (int i = 0; i < kFields; ++i)
        qToLittleEndian<qint32>(fields[i], out.data() + 4 * i);
    // A longer name is cut to 9 bytes; it is copied at offset 24.
    const QByteArray field = name.left(kNameBytes);
    std::copy(field.begin(), field.end(), out.begin() + 4 * kFields);
    return out;
}

std::optional<WindowPosRecord> WindowPosRecord::decode(const QByteArray &bytes)
{
    if (bytes.size() != kSize) return std::nullopt;
    WindowPosRecord r;
    qint32 *fields[kFields] = {&r.size, &r.x, &r.y, &r.dx, &r.dy, &r.showCmd};
    for (int i = 0; i < kFields; ++i)
        *fields[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
    // The length and the size field must both say 33.
    if (r.size != kSize) return std::nullopt;
    r.name = bytes.mid(4 * kFields, kNameBytes);
    return r;
}

QString WindowPosRecord::memberName() const
{
    const qsizetype end = name.indexOf('\0');
    // A field of "main" followed by five zero bytes gives "main".
    return QString::fromLatin1(end < 0 ? name : name.left(end));
}

HelpEngine::~HelpEngine() = default;

HelpEngine &HelpEngine::instance()
{
    return service().current();
}

void HelpEngine::set(std::shared_ptr<HelpEngine> engine)
{
    service().set(std::move(engine));
}

void HelpEngine::setWindowEngine(std::function<std::shared_ptr<HelpEngine>()> make)
{
    service().setWindowed(std::move(make));
}

bool NoDisplayHelpEngine::winHelp(quintptr, const QString &, quint32, const HelpData &)
{
    // Every request is refused, whatever the command.
    return false;
}

QSizeF NoDisplayHelpEngine::screenTwips() const
{
    return {};
}

} // namespace vexl
