// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the window tests: catching the program's modal message boxes,
// and typing any text (Greek included) into a control.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace testsupport {

struct CaughtMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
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
            caught.push_back({box->icon(), box->windowTitle(), box->text()});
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
// bearings).
inline QStringList cutCaptions(QWidget* window)
{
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
