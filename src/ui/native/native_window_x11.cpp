// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/native/native_window.h"

#include "ui/native/x11_replies.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace veltrix::ui::native {
namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

using x11::atoms;

// _NET_WM_STATE and the two states that keep a window out of the taskbar and
// the pager.
const char* const kSkipStateNames[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                       "_NET_WM_STATE_SKIP_PAGER"};

// Asks the window manager to add or remove the skip-taskbar and skip-pager
// states of a window that it manages (mapped or minimised). The window
// manager owns _NET_WM_STATE then; a client asks through the root window.
void requestSkipStates(xcb_connection_t* c, xcb_window_t id, bool skip)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    const auto a = atoms(c, kSkipStateNames);
    event.type = a[0];
    event.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    event.data.data32[1] = a[1];
    event.data.data32[2] = a[2];
    event.data.data32[3] = 1; // from an application
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// The object that keeps a window's skip states while the window is shown;
// without it they are not restored.
constexpr const char* kSkipRule = "veltrix-skip-taskbar";

// The Motif window-manager hints: flags, functions, decorations, input mode
// and status; the functions are those allowed, or with MWM_FUNC_ALL those
// not allowed.
constexpr std::uint32_t kMwmHintsFunctions = 1;
constexpr std::uint32_t kMwmFuncAll = 1;
constexpr std::uint32_t kMwmFuncMinimize = 8;

// Adds the minimise function to the window's Motif hints, leaving its
// decorations as they are.
void allowMinimising(xcb_connection_t* c, xcb_window_t id)
{
    const auto a = atoms(c, {"_MOTIF_WM_HINTS"});
    const x11::Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, a[0], a[0], 0, 5), nullptr));
    if (!reply)
        return;
    if (reply->format == 32 && xcb_get_property_value_length(reply.get()) == 5 * 4) {
        std::array<std::uint32_t, 5> hints;
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
        if (hints[0] & kMwmHintsFunctions) {
            if (hints[1] & kMwmFuncAll)
                hints[1] &= ~kMwmFuncMinimize;
            else
                hints[1] |= kMwmFuncMinimize;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, a[0], a[0], 32, 5, hints.data());
            xcb_flush(c);
        }
    }
}

} // namespace

void skipTaskbar(QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto a = atoms(c, kSkipStateNames);
    // Before the window is mapped the property is the client's to write, and
    // Qt keeps the states already on the window when it maps it.
    const xcb_atom_t states[] = {a[1], a[2]};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, a[0], XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(c);

    // Minimised by its own button, the window manager or the program, the
    // window is listed; restored, it is left out again.
    auto* rule = new QObject(window);
    rule->setObjectName(QString::fromLatin1(kSkipRule));
    QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, rule,
                     [window](Qt::WindowState state) {
                         if (xcb_connection_t* now = x11Connection())
                             requestSkipStates(now, static_cast<xcb_window_t>(window->winId()),
                                               state != Qt::WindowMinimized);
                     });
}

void listInTaskbar(QWidget* window)
{
    delete window->findChild<QObject*>(QString::fromLatin1(kSkipRule), Qt::FindDirectChildrenOnly);
    xcb_connection_t* c = x11Connection();
    if (!c || !window->windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    allowMinimising(c, id);
    requestSkipStates(c, id, false);
}

namespace {

// Empties a window's title properties once its native window is made, just
// before it is first mapped (its show event). The atoms of _NET_WM_NAME are
// asked for when the window is built, and their answers taken then: by that
// time the X server has long answered, and the program does not wait for it.
class EmptyTitle final : public QObject {
public:
    EmptyTitle(QWidget* window, xcb_connection_t* c) : QObject(window), c_(c)
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            cookies_[i] = x11::askAtom(c, kNames[i]);
        xcb_flush(c);
        window->installEventFilter(this);
    }

    ~EmptyTitle() override
    {
        if (!written_)
            for (const xcb_intern_atom_cookie_t& cookie : cookies_)
                xcb_discard_reply(c_, cookie.sequence);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !written_) {
            watched->removeEventFilter(this);
            write(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }

private:
    static constexpr const char* kNames[] = {"_NET_WM_NAME", "UTF8_STRING"};

    void write(QWidget* window)
    {
        written_ = true;
        std::array<xcb_atom_t, std::size(kNames)> a;
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = x11::atomOf(c_, cookies_[i]);
        const auto id = static_cast<xcb_window_t>(window->winId());
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            "");
        if (a[0] != XCB_ATOM_NONE && a[1] != XCB_ATOM_NONE)
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id, a[0], a[1], 8, 0, "");
        xcb_flush(c_);
    }

    xcb_connection_t* c_;
    std::array<xcb_intern_atom_cookie_t, std::size(kNames)> cookies_{};
    bool written_ = false;
};

} // namespace

void clearTitle(QWidget* window)
{
    if (xcb_connection_t* c = x11Connection())
        new EmptyTitle(window, c);
}

} // namespace veltrix::ui::native
