// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's controls as a screen reader meets them, all through one
// factory: a window is a frame with its name; windows, frames and the tab
// control hold only the controls that they show (a tab page that is not the
// current one, and the lines of a sketch, which only decorate it, stay out
// of the screen reader's way); the row of tabs lists its tabs
// (ui/accessible/tabs.h); fields and computed angles give their text in one
// run (ui/accessible/text.h).
#pragma once

class QWidget;

namespace veltrix::ui {

// Installs the screen reader's views of the program's controls. Called before
// the controls of a window are made; again, it does nothing.
void installViews();

// Whether a screen reader meets the widget among the controls of its
// container: it is not hidden, it is no decoration, and it is not left out.
bool presentedToScreenReaders(const QWidget* widget);

// Leaves a widget out of what a screen reader meets of its container: one
// whose text another control gives (a coordinate letter, which the caption
// beside it carries).
void leaveOutOfScreenReaders(QWidget* widget);

// Gives a widget about to be shown, and every control in it, to screen readers
// as new objects. The toolkit tells a screen reader that a control starts to
// show, but never that it is visible; a screen reader that asked about it
// while it was hidden would keep it as invisible, and pass it by. A tab page
// is given anew each time it comes.
void renewForScreenReaders(QWidget* widget);

} // namespace veltrix::ui
