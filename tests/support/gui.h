// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the window tests: catching the program's modal message boxes
// (and failing at once on one that no test expects), typing any text (Greek
// included) into a control, and what of the windows' texts shows: captions
// cut, texts covered by other controls.
#pragma once

#include "ui/widgets/line_widget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace testsupport {

// While an ExpectedBoxes lives, the program's modal message boxes are the
// test's to handle. Any other box would wait for a click that never comes,
// until CTest's time-out: it fails the test at once, naming the box, and is
// closed, so that the test goes on to its end.
class ExpectedBoxes {
public:
    ExpectedBoxes() { ++count(); }
    ~ExpectedBoxes() { --count(); }
    ExpectedBoxes(const ExpectedBoxes&) = delete;
    ExpectedBoxes& operator=(const ExpectedBoxes&) = delete;

    static bool any() { return count() > 0; }

private:
    static int& count()
    {
        static int n = 0;
        return n;
    }
};

class UnexpectedBoxes final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || ExpectedBoxes::any())
            return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        const QString what = QString("a message box that the test does not expect: \"%1\": %2")
                                 .arg(box->windowTitle(), box->text());
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        QMetaObject::invokeMethod(
            box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
        return false;
    }
};

inline void failOnUnexpectedBoxes() { qApp->installEventFilter(new UnexpectedBoxes(qApp)); }
Q_COREAPP_STARTUP_FUNCTION(failOnUnexpectedBoxes)

struct CaughtMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QSize size; // as the box shows
};

// While it lives, every modal message box that opens is recorded and closed
// with its OK button, as a user would.
class MessageCatcher : public QObject {
public:
    MessageCatcher()
    {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            caught.push_back({box->icon(), box->windowTitle(), box->text(), box->size()});
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QVERIFY(ok);
            ok->click();
        });
        timer_.start();
    }

    QStringList texts() const
    {
        QStringList t;
        for (const auto& m : caught)
            t << m.text;
        return t;
    }

    std::vector<CaughtMessage> caught;

private:
    ExpectedBoxes expected_;
    QTimer timer_;
};

// Types text as key events, one character at a time (QTest::keyClicks takes
// Latin-1 only).
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void pressEnter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }

// Shows a window and waits until it is active, so that focus can be set.
inline bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The window stands at the centre of the screen's available area.
inline bool centred(const QWidget* w)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return std::abs(w->frameGeometry().center().x() - area.center().x()) <= 1 &&
           std::abs(w->frameGeometry().center().y() - area.center().y()) <= 1;
}

// The captions of a window that do not show whole within their labels (by
// more than a pixel of the glyphs' advance, which includes their side
// bearings), as the window is drawn: a caption is fitted to its label when
// it is first drawn.
inline QStringList cutCaptions(QWidget* window)
{
    window->grab();
    QStringList cut;
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        if (needed > label->contentsRect().width() + 1)
            cut << label->text() + " (" + QString::number(needed) + " > " +
                       QString::number(label->contentsRect().width()) + ")";
    }
    return cut;
}

// The first and the last column of an image in which anything is drawn on
// its background (the colour that covers most of it); -1 where nothing is.
inline std::pair<int, int> inkColumns(const QImage& image)
{
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    if (count.empty())
        return {-1, -1};
    const QRgb background = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    const auto differs = [background](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                   std::abs(qBlue(c) - qBlue(background)) >
               48;
    };
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (differs(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The captions of a window that are drawn cut: narrower on the screen, in
// device pixels, than the same text drawn without bounds in the label's
// font, colours and alignment (a glyph cut at the label's edge).
inline QStringList clippedCaptions(QWidget* window)
{
    QStringList clipped;
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->frameWidth() > 0)
            continue;
        QImage shown = label->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QRect inside = label->contentsRect();
        QImage unbounded((label->size() + QSize(200, 0)) * ratio, QImage::Format_RGB32);
        unbounded.setDevicePixelRatio(ratio);
        unbounded.fill(shown.pixel(0, 0));
        QPainter p(&unbounded);
        p.setFont(label->font());
        p.setPen(label->palette().color(QPalette::WindowText));
        p.drawText(inside.translated(100, 0), int(label->alignment()) | Qt::TextDontClip,
                   label->text());
        p.end();
        const auto [a, b] = inkColumns(shown);
        const auto [c, d] = inkColumns(unbounded);
        if (b - a < d - c - 1)
            clipped << label->text() +
                           QString(" (%1 of %2 device pixels)").arg(b - a + 1).arg(d - c + 1);
    }
    return clipped;
}

// Where a control draws its text, in its own coordinates, or an empty
// rectangle: a caption's glyphs as its label lays them out (the ink, not the
// advance: a caption's box may reach under the field it names, its text must
// not), a frame's title, a button's caption, a field's text area.
inline QRectF textRect(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        const QFontMetricsF fm(label->font());
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = int(fm.horizontalAdvance(QLatin1Char('x')) / 2);
        const Qt::Alignment align = label->alignment();
        if (indent > 0) {
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        const QRectF line = fm.boundingRect(QRectF(room), int(align), label->text());
        return fm.tightBoundingRect(label->text())
            .translated(line.left(), line.top() + fm.ascent());
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        if (frame->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, frame);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return QFontMetricsF(button->font())
            .boundingRect(QRectF(room), Qt::AlignCenter | Qt::TextWordWrap, button->text());
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
        // A line of text, centred in the field inside its frame.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        const QRect room = field->rect().adjusted(frame, frame, -frame, -frame);
        const int line = QFontMetrics(field->font()).height();
        return QRectF(room.left(), room.top() + (room.height() - line + 1) / 2, room.width(), line);
    }
    return {};
}

// Where a control paints, in its own coordinates: a frame its title and its
// border, every other control its whole rectangle. Two kinds are left out: a
// line of a sketch, which runs beneath the captions and fields that stand on
// it, and a caption without a background of its own, which draws only its
// letters; the layouts set captions' boxes over each other by design (a
// coordinate letter "Χ" 8 pixels above and left of its point's caption "Α=",
// their letters side by side).
inline QList<QRectF> coverOf(const QWidget* w)
{
    if (qobject_cast<const veltrix::ui::LineWidget*>(w))
        return {};
    const QRectF whole(w->rect());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (!label->autoFillBackground() && label->frameWidth() == 0 && label->pixmap().isNull())
            return {};
        return {whole};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRectF border(frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxFrame, frame));
        const qreal line = 2; // the etched border's two lines
        return {textRect(frame), QRectF(border.left(), border.top(), border.width(), line),
                QRectF(border.left(), border.bottom() - line, border.width(), line),
                QRectF(border.left(), border.top(), line, border.height()),
                QRectF(border.right() - line, border.top(), line, border.height())};
    }
    return {whole};
}

// What of a rectangle of a control shows in its window: the rectangle, in
// the window's coordinates, cut to the control's containers.
inline QRectF inWindow(const QWidget* w, const QRectF& r)
{
    QRectF shown = r.translated(w->mapTo(w->window(), QPoint(0, 0)));
    for (const QWidget* c = w->parentWidget(); c && !c->isWindow(); c = c->parentWidget())
        shown &= QRectF(QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()));
    return shown;
}

// Whether `over` is drawn beneath the text of `text`, hidden: a control on
// text's side, stacked above over's under the container they share, paints
// its whole box (an opaque frame) after `over` has been drawn.
inline bool hiddenBeneath(const QWidget* over, const QWidget* text)
{
    for (const QWidget* t = text; t && !t->isWindow(); t = t->parentWidget()) {
        const QWidget* shared = t->parentWidget();
        if (!shared || !shared->isAncestorOf(over))
            continue;
        const QWidget* o = over;
        while (o->parentWidget() != shared)
            o = o->parentWidget();
        const QObjectList& stacked = shared->children(); // bottom to top
        if (stacked.indexOf(const_cast<QWidget*>(t)) < stacked.indexOf(const_cast<QWidget*>(o)))
            return false;
        for (const QWidget* w = text; w; w = w == t ? nullptr : w->parentWidget())
            if (w->testAttribute(Qt::WA_OpaquePaintEvent))
                return true;
        return false;
    }
    return false;
}

// The shown controls of a window that paint where another draws its text, as
// "CONTROL over TEXT" (each by its name, or its text where it has none),
// whichever of the two is drawn first: the text is lost beneath the control,
// or drawn across it. A control that only touches a text, by a pixel or less
// across, does not cover it: the layouts set a few letters against an edge
// (the "g" after the μ field, "mm" after the frame ΣΦΑΛΜΑ).
inline QStringList coveredTexts(QWidget* window)
{
    const auto called = [](const QWidget* w) {
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            return "\"" + label->text() + "\"";
        return QString::fromLatin1(w->metaObject()->className());
    };
    QList<const QWidget*> shown;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible())
            shown << w;
    QStringList covered;
    for (const QWidget* text : shown) {
        const QRectF ink = inWindow(text, textRect(text));
        if (ink.isEmpty())
            continue;
        for (const QWidget* over : shown) {
            if (over == text || over->isAncestorOf(text) || text->isAncestorOf(over) ||
                hiddenBeneath(over, text))
                continue;
            for (const QRectF& part : coverOf(over)) {
                const QRectF both = inWindow(over, part) & ink;
                if (both.width() > 1 && both.height() > 1) {
                    covered << called(over) + " over " + called(text);
                    break;
                }
            }
        }
    }
    return covered;
}

// What a screen reader says of a control.
inline QString spokenName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The fields of a window that a screen reader could not name, and the buttons
// it would not call by their captions.
inline QStringList unspokenControls(QWidget* window)
{
    QStringList problems;
    for (auto* field : window->findChildren<QLineEdit*>())
        if (spokenName(field).isEmpty())
            problems << field->objectName();
    for (auto* button : window->findChildren<QPushButton*>())
        if (spokenName(button) != button->text())
            problems << button->objectName();
    return problems;
}

} // namespace testsupport
