// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Text in the room it has. A caption wider than its label is set in a
// smaller font until every character shows. The digits of a field keep a
// size that can be read: a text is set in the field's own font if it fits,
// else in the largest smaller size, in quarter points, that fits, but never
// below the least size; where it does not fit even at the least size, it
// shows at that size as much as fits, the cut marked with an ellipsis at the
// end of the fraction and never inside the integer part.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;

namespace veltrix::ui {

// The least size of a field's digits, in points of a window at its own scale
// (about 9 pixels at 96 dpi).
inline constexpr double kLeastPoints = 7;

// The mark of a cut.
inline constexpr char16_t kEllipsis = u'\u2026';

// A caption wider than its label of the given width, in a stand-in font
// wider than the one the window was laid out for, is set smaller so that it
// shows whole.
void fitCaption(QLabel* label, int width);

// How a text shows in `room` pixels, starting from the font `own`: the font,
// and the text as shown, which is the text itself unless it is cut. A text is
// cut only where it does not fit at `least` points: the digits of its
// fraction are dropped from the end, as many as needed, and an ellipsis
// stands in their place, before whatever follows them (an exponent): from
// "125.747501245466", "125.7475…"; from "-4.94065645841247E-324",
// "-4.9406…E-324". Where that leaves no room for the integer part, or the
// text has no fraction, the ellipsis alone stands for it: a cut never falls
// inside the integer part.
struct FittedText {
    QFont font;
    QString shown;
    bool cut = false;
};
FittedText fitText(const QFont& own, const QString& text, int room, double least);

// The same, for a text that may not be cut (a field with the focus, whose
// text scrolls): the font at which it fits, or the least size.
QFont fittingFont(const QFont& own, const QString& text, int room, double least);

// The room for text in a single-line field, in pixels, as the field lays out
// its text.
int textRoom(const QLineEdit* field);

} // namespace veltrix::ui
