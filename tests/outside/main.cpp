// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program of someone else's on an installed VEXL10: `outside write TEXT` keeps TEXT in its
// settings, `outside read` prints what it kept; both then raise an error of their own and catch it.
#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cvexl.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication qapp(argc, argv);
    const bool write = argc == 3 && std::strcmp(argv[1], "write") == 0;
    if (!write && !(argc == 2 && std::strcmp(argv[1], "read") == 0)) {
        std::fprintf(stderr, "usage: outside write TEXT | outside read\n");
        return 2;
    }
    using namespace vexl;
    try {
        auto app =
            std::make_shared<Application>(Application::Identity{QStringLiteral("outside"), 2, 1, 0, {}, {}});
        CVEXL library;
        library.Init(app);

        CReg reg;
        if (write)
            reg.WriteReg(QStringLiteral(".Defaults"), {}, QStringLiteral("greeting"),
                         Variant(QString::fromUtf8(argv[2])));
        else
            std::printf("%s\n", qPrintable(reg.ReadReg(QStringLiteral(".Defaults"), {},
                                                       QStringLiteral("greeting"), QStringLiteral("(none)"))
                                               .toString()));
    } catch (const Error &e) {
        std::fprintf(stderr, "unexpected error %d: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }

    CErr err;
    try {
        err.Raise(31001, QStringLiteral("outside"), QStringLiteral("raised on purpose"));
    } catch (const Error &e) {
        std::fprintf(stderr, "caught %d: %s [%s]\n", e.number(), qPrintable(e.description()),
                     qPrintable(e.source()));
        return e.number() == 31001 && e.description() == QStringLiteral("raised on purpose") &&
                       e.source() == QStringLiteral("outside")
                   ? 0
                   : 1;
    }
    std::fprintf(stderr, "Raise returned\n");
    return 1;
}
