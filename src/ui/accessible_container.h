// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows, the frames and the tab control as a screen reader meets them:
// a window is a frame with its name, and each of them holds only the
// controls that it shows. A tab page that is not the current one, and the
// lines of a sketch, which only decorate it, stay out of the screen reader's
// way.
#pragma once

class QWidget;

namespace veltrix::ui {

// Installs the screen reader's view of the windows, the frames and the tab
// control. Called before the controls of a window are made; again, it does
// nothing.
void useAccessibleContainers();

// Whether a screen reader meets the widget among the controls of its
// container: it is not hidden and it is no decoration.
bool presentedToScreenReaders(const QWidget* widget);

// Gives a widget about to be shown, and every control in it, to screen readers
// as new objects. The toolkit tells a screen reader that a control starts to
// show, but never that it is visible; a screen reader that asked about it
// while it was hidden would keep it as invisible, and pass it by. A tab page
// is given anew each time it comes.
void renewForScreenReaders(QWidget* widget);

} // namespace veltrix::ui
