// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixture of the window tests that use all three windows: the program's
// start menu with both calculators opened from it, a fresh set for each test
// function, and each window's controls and fields by name.
#pragma once

#include "core/form.h"
#include "shell/shell.h"
#include "support/gui.h"
#include "support/windows.h"
#include "ui/layout/controls.h"
#include "ui/widgets/tab_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaType>
#include <QTest>

namespace testsupport {

enum class Window { Menu, Tin, Intersection };

class OpenWindows {
public:
    OpenWindows()
    {
        shell_.start();
        shell_.openTin();
        shell_.openIntersection();
    }

    bool opened() const { return shell_.menu() && shell_.tin() && shell_.intersection(); }
    veltrix::shell::Shell& shell() { return shell_; }

    QWidget* window(Window w) const
    {
        switch (w) {
        case Window::Menu:
            return shell_.menu();
        case Window::Tin:
            return shell_.tin();
        case Window::Intersection:
            break;
        }
        return shell_.intersection();
    }

    const veltrix::ui::Controls& controls(Window w) const
    {
        switch (w) {
        case Window::Menu:
            return shell_.menu()->controls();
        case Window::Tin:
            return shell_.tin()->controls();
        case Window::Intersection:
            break;
        }
        return shell_.intersection()->controls();
    }

    QLineEdit* field(Window w, veltrix::ControlName name) const
    {
        return controls(w).get<QLineEdit>(name);
    }

    // Shows the field's window and tab and clicks into the field; the field,
    // if it then has the focus.
    QLineEdit* clickInto(Window w, veltrix::ControlName name)
    {
        if (!window(w)->isActiveWindow() && !activate(window(w)))
            return nullptr;
        if (w == Window::Intersection)
            shell_.intersection()->tabs()->setCurrentIndex(tabOf(name));
        QLineEdit* f = field(w, name);
        QTest::mouseClick(f, Qt::LeftButton);
        return QApplication::focusWidget() == f ? f : nullptr;
    }

private:
    veltrix::shell::Shell shell_;
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Window)
