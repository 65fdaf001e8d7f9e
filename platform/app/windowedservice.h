// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QCoreApplication>
#include <functional>
#include <memory>

namespace vexl {

// The current instance of a service that uses windows when the program can show them: the one a
// caller set (a test's double, say), otherwise the windowed one once a QApplication runs and a
// maker for it was given, otherwise the Fallback, which needs no window.
template <typename Service, typename Fallback> class WindowedService
{
public:
    Service &current()
    {
        if (!m_current) {
            // A QApplication, not a bare QCoreApplication: only then can a window be shown.
            const QCoreApplication *app = QCoreApplication::instance();
            if (m_makeWindowed && app && app->inherits("QApplication"))
                m_current = m_makeWindowed();
            else
                m_current = std::make_shared<Fallback>();
        }
        return *m_current;
    }
    // nullptr goes back to the default at the next use.
    void set(std::shared_ptr<Service> service) { m_current = std::move(service); }
    void setWindowed(std::function<std::shared_ptr<Service>()> make) { m_makeWindowed = std::move(make); }

private:
    std::shared_ptr<Service> m_current;
    std::function<std::shared_ptr<Service>()> m_makeWindowed;
};

} // namespace vexl
