// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-line field of both calculators: what it shows is what it reads,
// it takes a paste of any length, the keypad's decimal key types a point, and
// a double-click selects a whole number.
#pragma once

#include <QLineEdit>
#include <QStringView>

#include <limits>

namespace veltrix::ui {

// The longest text a field takes: a paste is never cut.
inline constexpr int kFieldCapacity = std::numeric_limits<int>::max();

// What a field keeps of a text typed or pasted into it: control characters,
// invisible format characters (zero-width spaces and joiners, bidirectional
// controls, the byte order mark) and line and paragraph separators are
// dropped, every other kind of space (no-break, figure, ideographic...)
// becomes a blank, and the minus sign (U+2212) and the full-width digits,
// plus and minus signs and full stop become their ASCII forms. (The
// full-width comma stays: like the comma, it ends a number.) When pos is
// given, a position in the text, it is moved to the same place in what is
// kept.
QString fieldText(QStringView text, qsizetype* pos = nullptr);

// The number around a position of a field's text, as a double-click selects
// it: the run of digits, points, signs and exponent letters, with the blanks
// between them, that touches the position. A run without a digit is no
// number: then the length is 0.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
TextSpan numberAround(QStringView text, qsizetype pos);

// Whether a key is the keypad's decimal key, whatever character the keyboard
// layout gives it (a comma on the Greek layout).
bool isKeypadDecimal(Qt::KeyboardModifiers modifiers, const QString& text);

class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent);

    // Where the character at offset stands, in the field's coordinates: for
    // screen readers (ui/accessible/text.h). Null outside the text.
    QRect characterRect(int offset) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace veltrix::ui
