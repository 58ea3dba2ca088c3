// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/field_edit.h"

#include "ui/look/focus_mark.h"
#include "ui/look/palette.h"
#include "ui/look/text_fit.h"
#include "ui/native/clipboard.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace veltrix::ui {
namespace {

// What a field does with a character: keeps it, keeps a blank or its ASCII
// form in its place, or drops it.
enum class Keep { As, Blank, Ascii, Drop };

// The ASCII form of a character that looks like a character of a number but
// is another one: the minus sign of typeset text (U+2212) and the full-width
// digits, signs and full stop of East Asian text. None for any other.
char16_t asciiForm(char32_t c)
{
    if (c == U'\u2212')
        return u'-';
    if (c >= U'\uff10' && c <= U'\uff19')
        return char16_t(u'0' + (c - U'\uff10'));
    switch (c) {
    case U'\uff0b':
        return u'+';
    case U'\uff0d':
        return u'-';
    case U'\uff0e':
        return u'.';
    default:
        return 0;
    }
}

Keep keep(char32_t c)
{
    if (asciiForm(c))
        return Keep::Ascii;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return Keep::Drop;
    case QChar::Separator_Space:
        return c == U' ' ? Keep::As : Keep::Blank;
    default:
        return Keep::As;
    }
}

// The code point at i and the number of UTF-16 units it takes; a lone
// surrogate stands for itself.
std::pair<char32_t, qsizetype> codePoint(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

bool isPlain(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }

bool needsCleaning(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        if (isPlain(text[i])) {
            ++i;
            continue;
        }
        const auto [c, units] = codePoint(text, i);
        if (keep(c) != Keep::As)
            return true;
        i += units;
    }
    return false;
}

// Every change of a field's text, typed, pasted, dropped, composed or set,
// passes through here and leaves the text as the field keeps it. A text
// that needs nothing dropped is left alone, after one pass over it.
class KeptText : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (needsCleaning(input)) {
            qsizetype p = pos;
            input = fieldText(input, &p);
            pos = int(p);
        }
        return Acceptable;
    }
};

bool isNumberCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' ||
           c == u'E';
}

bool isDecimalSeparator(QChar c)
{
    // The full stop, the comma, the Arabic decimal separator and the
    // decimal separator key symbol.
    return c == u'.' || c == u',' || c == QChar(0x066b) || c == QChar(0x2396);
}

} // namespace

QString fieldText(QStringView text, qsizetype* pos)
{
    QString kept;
    kept.reserve(text.size());
    const qsizetype from = pos ? *pos : -1;
    for (qsizetype i = 0; i < text.size();) {
        if (i <= from)
            *pos = kept.size();
        if (isPlain(text[i])) {
            kept.append(text[i++]);
            continue;
        }
        const auto [c, units] = codePoint(text, i);
        switch (keep(c)) {
        case Keep::As:
            kept.append(text.mid(i, units));
            break;
        case Keep::Blank:
            kept.append(u' ');
            break;
        case Keep::Ascii:
            kept.append(QChar(asciiForm(c)));
            break;
        case Keep::Drop:
            break;
        }
        i += units;
    }
    if (pos && from >= text.size())
        *pos = kept.size();
    return kept;
}

TextSpan numberAround(QStringView text, qsizetype pos)
{
    const qsizetype n = text.size();
    qsizetype at = -1;
    if (pos >= 0 && pos < n && isNumberCharacter(text[pos]))
        at = pos;
    else if (pos > 0 && pos <= n && isNumberCharacter(text[pos - 1]))
        at = pos - 1;
    if (at < 0)
        return {};
    // Out from there, over number characters and over blanks that stand
    // between two of them.
    qsizetype start = at;
    for (qsizetype k = start - 1; k >= 0; --k) {
        if (isNumberCharacter(text[k]))
            start = k;
        else if (text[k] != u' ')
            break;
    }
    qsizetype end = at + 1;
    for (qsizetype k = end; k < n; ++k) {
        if (isNumberCharacter(text[k]))
            end = k + 1;
        else if (text[k] != u' ')
            break;
    }
    for (qsizetype k = start; k < end; ++k)
        if (text[k] >= u'0' && text[k] <= u'9')
            return {start, end - start};
    return {};
}

bool isKeypadDecimal(Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!(modifiers & Qt::KeypadModifier) || text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), isDecimalSeparator);
}

QLineEdit* fieldLeftWithinItsWindow(QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return nullptr;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    const QWidget* next = QApplication::focusWidget();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !next ||
        next->window() != edit->window())
        return nullptr;
    return edit;
}

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent), own_(font()), least_(kLeastPoints)
{
    setMaxLength(kFieldCapacity);
    setValidator(new KeptText(this));
    connect(this, &QLineEdit::textChanged, this, &FieldEdit::fit);
}

void FieldEdit::setOwnFont(const QFont& font, double leastPoints)
{
    own_ = font;
    least_ = leastPoints;
    setFont(font);
    fit();
}

QString FieldEdit::shownText() const { return cut_.isEmpty() ? text() : cut_; }

// The font and the text shown for the text as it is now, with or without the
// focus; the whole text in the tooltip while it is shown cut.
void FieldEdit::fit()
{
    const QString whole = text();
    const int room = textRoom(this);
    const FittedText shown = fitText(own_, whole, room, least_);
    QFont f = shown.font;
    QString cut = shown.cut ? shown.shown : QString();
    if (hasFocus()) {
        f = isReadOnly() ? fittingFont(own_, whole, room, least_) : own_;
        cut.clear();
    }
    if (f != font())
        setFont(f);
    if (cut != cut_) {
        cut_ = cut;
        update();
    }
    const QString tip = shown.cut ? whole : QString();
    if (toolTip() != tip)
        setToolTip(tip);
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    // Reached with the keyboard, the toolkit selects the whole text with the
    // cursor at its end, and scrolls a long text to its end. Here the cursor
    // goes to its start instead, where the digits that matter most stand; an
    // input field has its text selected all the same, ready to be typed
    // over, and a read-only field nothing: there is nothing to type over.
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    if (byKeyboard) {
        QFocusEvent other(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&other);
    } else {
        QLineEdit::focusInEvent(event);
    }
    fit();
    if (byKeyboard) {
        const int length = int(text().size());
        if (isReadOnly() || hasSelectedText())
            setCursorPosition(0);
        else
            setSelection(length, -length);
    }
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    fit();
}

void FieldEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        QPainter p(this);
        drawFocusMark(p, rect(), backgroundBehind(this));
        return;
    }
    if (cut_.isEmpty()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The cut text where the field would draw a text of its width: the
    // panel, then the text, right-aligned and centred in height as the field
    // lays out its own.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                        .marginsRemoved(textMargins());
    p.setClipRect(r);
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.boundingRect(cut_).height(), metrics.height());
    const int top = r.y() + (r.height() - height + 1) / 2;
    const int margin = 2; // the field's own, at either side of its text
    const int used = qRound(QFontMetricsF(font()).horizontalAdvance(cut_)) + 1;
    const int left = r.x() + margin + (r.width() - 2 * margin) - used - 1;
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QPointF(left, top + metrics.ascent()), cut_);
}

void FieldEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    insert(native::clipboardText(mode, kFieldCapacity, kClipboardWait));
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection, as the toolkit would, but
    // through pasteFrom.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (rect().contains(event->position().toPoint()) && !isReadOnly()) {
            deselect();
            pasteFrom(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The toolkit's own menu asks the clipboard whether it holds text before
    // it opens, and waits for its owner as long as a paste does; this one,
    // with the same entries, asks nothing: its Paste is there whenever the
    // field takes text.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const auto add = [&](const char* caption, QKeySequence::StandardKey key, bool enabled,
                         auto act) {
        QString text = QCoreApplication::translate("QLineEdit", caption);
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty())
            text += u'\t' + shortcut;
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, act);
    };
    add("&Undo", QKeySequence::Undo, editable && isUndoAvailable(), &QLineEdit::undo);
    add("&Redo", QKeySequence::Redo, editable && isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, editable && hasSelectedText(), &QLineEdit::cut);
    add("&Copy", QKeySequence::Copy, hasSelectedText(), &QLineEdit::copy);
    add("&Paste", QKeySequence::Paste, editable, [this] { pasteFrom(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, editable && hasSelectedText(), &QLineEdit::del);
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

QRect FieldEdit::characterRect(int offset) const
{
    const QString t = text();
    if (offset < 0 || offset >= t.size())
        return {};
    // From the text cursor, whose line stands in the middle of its box, by
    // the advance of the text between the two.
    const QRect cursor = cursorRect();
    const QFontMetrics m(font());
    const int x = cursor.left() + cursor.width() / 2 + m.horizontalAdvance(t.left(offset)) -
                  m.horizontalAdvance(t.left(cursorPosition()));
    return QRect(x, cursor.top(), m.horizontalAdvance(t.at(offset)), cursor.height());
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // "." is the only decimal point the fields read; the keypad's decimal
    // key types it whatever the layout gives.
    if (isKeypadDecimal(event->modifiers(), event->text())) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(),
                        QString(event->text().size(), u'.'), event->isAutoRepeat(),
                        quint16(event->count()));
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The toolkit selects a word, which stops at the point and the sign;
    // the number is selected whole instead.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const TextSpan number = numberAround(text(), cursorPositionAt(event->position().toPoint()));
    if (number.length > 0)
        setSelection(int(number.start), int(number.length));
}

} // namespace veltrix::ui
