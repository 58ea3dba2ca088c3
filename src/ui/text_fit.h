// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Text that shows whole: a caption or a field's text wider than its room is
// set in a smaller font until every character shows.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;

namespace veltrix::ui {

// The font in which `text` takes at most `room` pixels: `normal` itself if it
// fits (or if no size could: more than eight characters to a pixel), else the
// largest smaller size, in quarter points, that fits.
QFont fittingFont(const QFont& normal, const QString& text, int room);

// A caption wider than its label of the given width, in a stand-in font
// wider than the one the window was laid out for, is set smaller so that it
// shows whole.
void fitCaption(QLabel* label, int width);

// A field whose text is wider than the field is drawn in a smaller font, so
// that every character shows: a read-only field always, an input field while
// it has no focus; with the focus an input field has its own font again, for
// typing. A text that fits has the field's own font.
void showWhole(QLineEdit* field);

} // namespace veltrix::ui
