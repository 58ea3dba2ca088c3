// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window rules on Windows. Qt's flags give each window its buttons and
// frame; what they cannot say is said to Windows itself: the taskbar's list
// of buttons (ITaskbarList), for a window that keeps the buttons of a normal
// window but has no taskbar button, and the title text, which Qt would fill
// with the program's name.
#include "ui/native/native_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <shobjidl.h>
#include <windows.h>

namespace veltrix::ui::native {

namespace {

// The window's own HWND, where the program runs on Windows' desktop (the
// "windows" platform: on offscreen there is none).
HWND windowHandle(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(window->winId());
}

// Adds the window's button to the taskbar, or removes it. The taskbar lists
// a window again when it is shown, so a window left out is left out anew
// each time. (Qt's platform has COM started on the windows' thread.)
void setTaskbarButton(HWND window, bool listed)
{
    ITaskbarList* taskbar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                reinterpret_cast<void**>(&taskbar))))
        return;
    if (SUCCEEDED(taskbar->HrInit())) {
        if (listed)
            taskbar->AddTab(window);
        else
            taskbar->DeleteTab(window);
    }
    taskbar->Release();
}

// The object that keeps a window out of the taskbar while it is shown;
// without it the window keeps the button that Windows gives it.
constexpr const char* kSkipRule = "veltrix-skip-taskbar";

} // namespace

void skipTaskbar(QWidget* window)
{
    if (!windowHandle(window))
        return;
    // Shown, or restored from its minimised state, the window has no button;
    // minimised (by its own button, Windows or the program), it has one, so
    // that it can be found again.
    auto* rule = new QObject(window);
    rule->setObjectName(QString::fromLatin1(kSkipRule));
    QWindow* handle = window->windowHandle();
    QObject::connect(handle, &QWindow::visibleChanged, rule, [window](bool visible) {
        if (HWND id = windowHandle(window); id && visible)
            setTaskbarButton(id, window->isMinimized());
    });
    QObject::connect(handle, &QWindow::windowStateChanged, rule, [window](Qt::WindowState state) {
        if (HWND id = windowHandle(window))
            setTaskbarButton(id, state == Qt::WindowMinimized);
    });
}

void listInTaskbar(QWidget* window)
{
    delete window->findChild<QObject*>(QString::fromLatin1(kSkipRule), Qt::FindDirectChildrenOnly);
    if (!window->windowHandle())
        return;
    if (HWND id = windowHandle(window))
        setTaskbarButton(id, true);
}

void clearTitle(QWidget* window)
{
    if (HWND id = windowHandle(window))
        SetWindowTextW(id, L"");
}

} // namespace veltrix::ui::native
