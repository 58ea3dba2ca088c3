// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/screen_fit.h"

#include "ui/native/frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {

QMargins frameOfShownWindows()
{
    QMargins frame;
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || (w->type() != Qt::Window && w->type() != Qt::Dialog))
            continue;
        const QMargins m = w->frameMargins();
        frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                         std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
    }
    return frame;
}

std::optional<QMargins> expectedFrame(QWidget* window)
{
    const QMargins shown = frameOfShownWindows();
    if (!shown.isNull())
        return shown;
    // A window manager answers at once; a fifth of a second covers a
    // loaded machine.
    return native::expectedFrame(window, std::chrono::milliseconds(200));
}

double fittingScale(QSize clientArea, QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen || clientArea.isEmpty())
        return 1;
    // A window manager draws its title bars in the screen's own pixels, some
    // 40 of them at most.
    const int most = int(std::ceil(40 / screen->devicePixelRatio()));
    const QRect area = screen->availableGeometry();
    // A window that fits with the widest frame there is fits with its own,
    // without asking the window manager (and waiting for it) what that is.
    const QSize widest = clientArea.grownBy(QMargins(most, most, most, most));
    if (widest.width() < area.width() && widest.height() < area.height())
        return 1;
    const QMargins frame = expectedFrame(window).value_or(QMargins(0, most, 0, 0));
    // A pixel to spare for the rounding of the scaled sizes.
    const double across = double(area.width() - frame.left() - frame.right() - 1);
    const double down = double(area.height() - frame.top() - frame.bottom() - 1);
    const double scale = std::min({1.0, across / clientArea.width(), down / clientArea.height()});
    return scale > 0 ? scale : 1;
}

} // namespace veltrix::ui
