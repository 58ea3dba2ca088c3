// Helpers for the window tests: catching the program's modal message boxes,
// and typing any text (Greek included) into a control.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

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
