// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/wrapping_button.h"

#include "ui/look/focus_mark.h"
#include "ui/look/palette.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace veltrix::ui {

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = sharedPalette(option.palette); // one cached face for every window
    const QString caption = option.text;
    // The style draws the face from an option without text. Left in, the caption would be drawn
    // twice, by the style and by the wrapped drawText below.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The caption is drawn by hand, so it must take the style's shift for a pressed button itself.
    if (isDown())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, caption);
    // Drawn last, so that neither the face nor the caption covers the mark.
    if (hasFocus())
        drawFocusMark(p, rect(), backgroundBehind(this));
}

} // namespace veltrix::ui
