// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Text that shows whole: a caption or a field's text wider than its room is
// set in a smaller font until every character shows, both by one rule: the
// font itself if the text fits, else the largest smaller size, in quarter
// points, that fits.
#pragma once

class QLabel;
class QLineEdit;

namespace veltrix::ui {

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
