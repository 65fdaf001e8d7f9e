// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/desktop/windowsystem.h"

namespace vexl {

namespace {

// The fallback in use until a window system is set: every query answers false, 0 or empty, and the
// setters do nothing.
class NoWindows final : public WindowSystem
{
public:
    bool available() override { return false; }
    bool hasWindowManager() override { return false; }
    QList<quint32> topLevelWindows() override { return {}; }
    qint32 processOf(quint32) override { return 0; }
    bool hasOwner(quint32) override { return false; }
    bool isVisible(quint32) override { return false; }
    bool exists(quint32) override { return false; }
    QString title(quint32) override { return {}; }
    void setTitle(quint32, const QString &) override {}
    bool requestClose(quint32) override { return false; }
    void applyShowState(quint32, qint32) override {}
};

// A function-local static, made on first use; returning a reference lets set replace the shared
// system in place.
std::shared_ptr<WindowSystem> &current()
{
    static std::shared_ptr<WindowSystem> system = std::make_shared<NoWindows>();
    return system;
}

} // namespace

bool isValidShowState(qint32 state)
{
    // Only 0 to 4 and 6 are accepted; 5 and every other value are refused.
    return state == 0 || state == 1 || state == 2 || state == 3 || state == 4 || state == 6;
}

WindowSystem::~WindowSystem() = default;

WindowSystem &WindowSystem::instance()
{
    return *current();
}

void WindowSystem::set(std::shared_ptr<WindowSystem> system)
{
    // A null system brings the fallback back, so instance always has an object to return.
    current() = system ? std::move(system) : std::make_shared<NoWindows>();
}

} // namespace vexl
