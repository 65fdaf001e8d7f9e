// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of every test program: a QApplication (offscreen unless a platform is set) so
// that widget and dialog code can run, then the tests.
#include "platform/ui/qtdialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test may reach the user's own settings store: unless a test points the store elsewhere
    // itself, it lives in a folder of this run.
    QTemporaryDir storeDir;
    // The offscreen screen is a common desktop's, 1920x1200 at 96 DPI, where every zoom of the
    // windows fits (its own default is smaller).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile screens(storeDir.filePath(QStringLiteral("screens.json")));
        if (screens.open(QIODevice::WriteOnly) &&
            screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0) {
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
        }
    }
    if (qEnvironmentVariableIsEmpty("VEXL_REGISTRY"))
        qputenv("VEXL_REGISTRY", storeDir.filePath(QStringLiteral("registry.sqlite3")).toUtf8());
    QApplication app(argc, argv);
    vexl::useQtDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
