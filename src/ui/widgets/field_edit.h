// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-line field of both calculators: what it shows is what it reads,
// its digits stay legible, it takes from the clipboard no more than a number
// can need, the keypad's decimal key types a point, and a double-click selects
// a whole number.
#pragma once

#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QStringView>

#include <chrono>

namespace veltrix::ui {

// The longest text a field takes, typed, pasted or dropped: far more than
// the longest number a field needs (the writing rule's are 22 characters).
// What goes beyond it is dropped.
inline constexpr int kFieldCapacity = 4096;

// The longest a field waits for the clipboard's text.
inline constexpr std::chrono::milliseconds kClipboardWait{1000};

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

// The field that an event tells has lost the focus to another control of
// its own window: not to another window or a message box, nor to the field's
// own context menu. Null for any other event, and for a field being taken
// apart (which loses the focus too, and is no line edit by then). The
// windows rewrite a field's text then, never while it is typed.
QLineEdit* fieldLeftWithinItsWindow(QObject* watched, const QEvent* event);

// A field's text, however long, can be read (ui/look/text_fit.h): it is
// drawn in the field's own font, or smaller, down to the least size, where
// that is needed for it to show whole; where even the least size does not
// show it whole, the field shows it cut, with an ellipsis where the cut
// digits of the fraction stand, and the whole text in its tooltip. The text
// itself stays whole: for the commands, the record, copying and screen
// readers. A field with the focus shows its whole text, scrolled, from its
// start: an input field in its own font for typing, a read-only field at the
// size that fits it, or the least size.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent);

    // The font the field is laid out with, and the least size of its digits.
    void setOwnFont(const QFont& font, double leastPoints);
    const QFont& ownFont() const { return own_; }

    // What the field shows while it has no focus: its text, or its text cut.
    QString shownText() const;
    bool isCut() const { return !cut_.isEmpty(); }

    // Where the character at offset stands, in the field's coordinates: for
    // screen readers (ui/accessible/text.h). Null outside the text.
    QRect characterRect(int offset) const;

    // Inserts what the clipboard or the selection holds, as a paste does: at
    // most the field's capacity, waited for at most kClipboardWait.
    void pasteFrom(QClipboard::Mode mode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    QFont own_;
    double least_;
    QString cut_; // the text as shown without the focus, when it is cut
};

} // namespace veltrix::ui
