// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/art.h"

#include "ui/look/art_pixels.h"

#include <QImage>

#include <utility>

namespace veltrix::ui {

namespace {

// A picture straight from the pixels built into the program: nothing is
// decoded or copied (the pixmap draws from those very pixels, which are in
// the toolkit's own formats).
QPixmap pixmapOf(const art::Pixels& p)
{
    QImage image(reinterpret_cast<const uchar*>(p.argb), p.width, p.height, p.width * 4,
                 p.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QIcon programIcon()
{
    // Made once: every window shares the icon and its pictures.
    static const QIcon icon = [] {
        QIcon i;
        for (const art::Pixels& p : art::kIcons)
            i.addPixmap(pixmapOf(p));
        return i;
    }();
    return icon;
}

QPixmap programLogo() { return pixmapOf(art::kLogo); }

} // namespace veltrix::ui
