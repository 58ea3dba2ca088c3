// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/shell.h"

#include "ui/layout/screen_fit.h"
#include "ui/native/frame.h"
#include "ui/native/native_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace veltrix::shell {

// What the first window's frame will need known, asked for now.
Shell::Shell() { ui::native::prepareFrames(); }

// Windows still open belong to the program, not to the shell: they are
// closed here only when the shell itself goes away before them.
Shell::~Shell()
{
    for (QWidget* w : {static_cast<QWidget*>(menu_), static_cast<QWidget*>(tin_),
                       static_cast<QWidget*>(intersection_)})
        if (w) {
            w->disconnect(this);
            delete w;
        }
}

void centre(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window with its frame is centred in the screen's available area.
    // Where the platform knows the frame as soon as the native window is
    // made, the window's position is its frame's. On X11 a window never shown
    // has no frame yet (the window manager adds it as it maps the window),
    // and its native window is left to be made when it is shown, where it is
    // placed: made now, it would be moved, and the X server asked for a frame
    // that is not there, round trips before the first frame. Else the
    // position is the client area's, which the window manager then frames
    // where it stands: the frame that the window manager tells (or that of
    // the program's windows already shown) is allowed for. Where nobody
    // tells, the client area is centred.
    QMargins known;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        window->winId();
        if (window->windowHandle())
            known = window->windowHandle()->frameMargins();
    }
    const QMargins frame = known.isNull() ? ui::expectedFrame(window).value_or(QMargins()) : known;
    const QRect area = screen->availableGeometry();
    const QSize size = window->size().grownBy(frame);
    QPoint at(area.x() + (area.width() - size.width()) / 2,
              area.y() + (area.height() - size.height()) / 2);
    if (known.isNull())
        at += QPoint(frame.left(), frame.top());
    window->move(at);
}

// Counts the program's windows itself: the program ends when the last one is
// destroyed, whatever its kind (Qt's own rule leaves tool windows out).
void Shell::track(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    ++open_;
    connect(window, &QObject::destroyed, this, [this] {
        if (--open_ == 0)
            emit lastWindowClosed();
    });
}

namespace {

// Asks for a window to be activated once its first frame is drawn. Asked
// before, the request waits for the window to be mapped and is then sent
// with a round trip to the X server, between the map and the first frame.
class ActivateAfterFirstFrame final : public QObject {
public:
    ActivateAfterFirstFrame(QWidget* window, QWindow* native) : QObject(window), window_(window)
    {
        native->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The frame is drawn as the first exposure is handled; what is
        // posted now comes after it.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window_->activateWindow();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void Shell::present(QWidget* window)
{
    // A window shown for the first time is mapped above the others already;
    // raising it as well would only cost round trips to the X server before
    // its first frame.
    const bool shown = window->isVisible();
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    if (shown)
        window->raise();
    // On X11 the request for a new window waits for its map otherwise.
    QWindow* native = window->windowHandle();
    if (!shown && native && QGuiApplication::platformName() == QLatin1String("xcb"))
        new ActivateAfterFirstFrame(window, native);
    else
        window->activateWindow();
}

void Shell::start()
{
    if (menu_)
        return;
    menu_ = new MenuWindow;
    connect(menu_, &MenuWindow::openTin, this, &Shell::openTin);
    connect(menu_, &MenuWindow::openIntersection, this, &Shell::openIntersection);
    // While the menu is open, it leads to the calculators. Once it is closed
    // nothing does but the desktop: each open calculator gets its taskbar
    // and window-switcher entry, and can be minimised.
    connect(menu_, &QObject::destroyed, this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(tin_), static_cast<QWidget*>(intersection_)})
            if (w)
                ui::native::listInTaskbar(w);
    });
    track(menu_);
    centre(menu_);
    present(menu_);
}

namespace {

// A calculator opens on the screen that holds the start menu, whose button
// opened it, where the user works (not on the first screen of several).
void toTheScreenOf(const QWidget* menu, QWidget* window)
{
    if (menu && menu->screen())
        window->setScreen(menu->screen());
}

} // namespace

void Shell::openTin()
{
    if (!tin_) {
        tin_ = new tin::TinWindow;
        track(tin_);
        toTheScreenOf(menu_, tin_);
        centre(tin_);
    }
    present(tin_);
}

void Shell::openIntersection()
{
    if (!intersection_) {
        intersection_ = new intersection::MainForm;
        track(intersection_);
        toTheScreenOf(menu_, intersection_);
        centre(intersection_);
    }
    present(intersection_);
}

} // namespace veltrix::shell
