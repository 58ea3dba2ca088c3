// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/look.h"

#include "ui/look/made_once.h"

#include <utility>

namespace veltrix::ui {

QFont font(const Look& look, double scale)
{
    static MadeOnce<std::pair<const Look*, double>, QFont> made;
    return made.get({&look, scale}, [&look, scale] {
        QFont f(QString::fromLatin1(look.family));
        f.setPointSizeF(look.points * scale);
        f.setBold(look.bold);
        f.setUnderline(look.underline);
        f.setItalic(false);
        // Every other property too, at its default: nothing of the font that
        // a desktop theme gives the application (its size, spacing, stretch
        // ...) reaches a control.
        f.setResolveMask(QFont::AllPropertiesResolved);
        return f;
    });
}

} // namespace veltrix::ui
