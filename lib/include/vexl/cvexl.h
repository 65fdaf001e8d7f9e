// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// The library's main object. A program creates one and calls Init with its application object
// before it uses the other objects.
class VEXL_EXPORT CVEXL : public Object
{
public:
    CVEXL();
    ~CVEXL() override;
    const DispatchTable &dispatchTable() const override;

    void Init(const std::shared_ptr<Object> &pApp);
    QString WindowsErrorMessage(qint32 lErrNo) const;
};

} // namespace vexl
