// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program starts and ends: the start menu first, each window at most
// once, and the end when the last of them closes.
#pragma once

#include "intersection/main_form.h"
#include "shell/menu_window.h"
#include "tin/tin_window.h"

#include <QObject>
#include <QPointer>

namespace veltrix::shell {

class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;

    // Creates the start menu, centred, and shows it. Nothing else opens.
    // While the menu is open it leads to the calculators, which have no
    // taskbar entry; once it is closed, each open calculator has one, and
    // the window manager may minimise it.
    void start();

    // Opening a window creates it in its initial state, centred, if it is not
    // open; either way it is shown, brought to the front and focused, and an
    // open window keeps everything it holds.
    void openTin();
    void openIntersection();

    MenuWindow* menu() const { return menu_; }
    tin::TinWindow* tin() const { return tin_; }
    intersection::MainForm* intersection() const { return intersection_; }
    int openWindows() const { return open_; }

signals:
    // The last open window of the program has closed: the program ends.
    void lastWindowClosed();

private:
    void track(QWidget* window);
    static void present(QWidget* window);

    QPointer<MenuWindow> menu_;
    QPointer<tin::TinWindow> tin_;
    QPointer<intersection::MainForm> intersection_;
    int open_ = 0;
};

// Places a window at the centre of the screen it will open on.
void centre(QWidget* window);

} // namespace veltrix::shell
