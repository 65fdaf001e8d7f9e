// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/vexl_export.h"

#include <memory>

class QImage;

namespace vexl {

// A picture control's drawing surface: a retained image of a given size in pixels, whose scale is
// in twips as a picture box's is by default. DrawIcon draws onto it; a window shows image().
class VEXL_EXPORT PictureBox : public Object
{
public:
    PictureBox(int widthPixels, int heightPixels);
    ~PictureBox() override;
    const DispatchTable &dispatchTable() const override;

    QImage &image();
    // The inner size in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

private:
    std::unique_ptr<QImage> m_image;
};

} // namespace vexl
