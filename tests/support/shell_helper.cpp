// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small program the shell tests start:
//   shell_helper record FILE ARGS...   writes every argument it received to FILE, NUL-separated
//   shell_helper sleep MS CODE          sleeps MS milliseconds, then exits with CODE
//   shell_helper window TITLE           shows a window with that title until it is closed
#include <QApplication>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "record") == 0) {
        QByteArray all;
        for (int i = 1; i < argc; ++i) {
            all.append(argv[i]);
            all.append('\0');
        }
        QFile out(QFile::decodeName(argv[2]));
        return out.open(QIODevice::WriteOnly) && out.write(all) == all.size() ? 0 : 1;
    }
    if (argc >= 4 && std::strcmp(argv[1], "sleep") == 0) {
        QThread::msleep(std::strtoul(argv[2], nullptr, 10));
        return std::atoi(argv[3]);
    }
    if (argc >= 3 && std::strcmp(argv[1], "window") == 0) {
        QApplication app(argc, argv);
        QWidget w;
        w.setWindowTitle(QString::fromUtf8(argv[2]));
        w.resize(200, 100);
        w.show();
        return app.exec();
    }
    return 2;
}
