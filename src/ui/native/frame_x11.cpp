// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/native/frame.h"

#include "ui/native/x11_replies.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

namespace veltrix::ui::native {
namespace {

using Clock = std::chrono::steady_clock;

using x11::Reply;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    return x11::atomOf(c, x11::askAtom(c, name));
}

// The 32-bit items of a window's property.
std::vector<std::uint32_t> items(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                 xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr));
    std::vector<std::uint32_t> out;
    if (reply && reply->format == 32) {
        const auto* p = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        out.assign(p, p + xcb_get_property_value_length(reply.get()) / 4);
    }
    return out;
}

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The names of what a window manager tells of frames.
constexpr const char* kNames[] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                  "_NET_FRAME_EXTENTS"};
using Names = std::array<xcb_atom_t, std::size(kNames)>;

// What prepareFrames() asked for, until expectedFrame() takes it.
struct Asked {
    xcb_connection_t* c = nullptr;
    xcb_get_window_attributes_cookie_t root{};
    std::array<xcb_intern_atom_cookie_t, std::size(kNames)> names{};
};
std::optional<Asked> asked;
std::optional<Names> names;

xcb_get_window_attributes_cookie_t askRoot(xcb_connection_t* c, const xcb_screen_t* screen)
{
    return xcb_get_window_attributes(c, screen->root);
}

// Whether a window manager runs: one client, and only a window manager,
// redirects the map requests of the root window's children.
bool windowManagerRuns(xcb_connection_t* c, xcb_get_window_attributes_cookie_t root)
{
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, root, nullptr));
    return reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

} // namespace

void prepareFrames()
{
    xcb_connection_t* c = x11Connection();
    const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
    if (!screen || asked)
        return;
    Asked a{c, askRoot(c, screen), {}};
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        a.names[i] = x11::askAtom(c, kNames[i]);
    xcb_flush(c);
    asked = a;
}

std::optional<QMargins> expectedFrame(QWidget* window, std::chrono::milliseconds wait)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    // The answers asked for at the start, the first time; asked anew after.
    const bool prepared = asked && asked->c == c;
    const bool managed = windowManagerRuns(c, prepared ? asked->root : askRoot(c, screen));
    if (prepared) {
        const bool take = managed && !names;
        Names found{};
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (!take) {
                xcb_discard_reply(c, asked->names[i].sequence);
                continue;
            }
            found[i] = x11::atomOf(c, asked->names[i]);
        }
        if (take)
            names = found;
        asked.reset();
    }
    // No window manager: no frame.
    if (!managed)
        return QMargins();
    if (!names) {
        Names found;
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = atom(c, kNames[i]);
        names = found;
    }
    // A window manager that tells a window's frame before it maps it
    // (_NET_REQUEST_FRAME_EXTENTS, as metacity and most others do) writes it
    // on the window when asked.
    const xcb_atom_t request = (*names)[1];
    const std::vector<std::uint32_t> supported = items(c, screen->root, (*names)[0], XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    const xcb_atom_t extents = (*names)[2];
    const auto deadline = Clock::now() + wait;
    do {
        const std::vector<std::uint32_t> e = items(c, id, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4) {
            // Left, right, top, bottom, in the screen's pixels.
            const qreal ratio = window->devicePixelRatioF();
            const auto inProgram = [ratio](std::uint32_t v) {
                return int(std::ceil(double(v) / ratio));
            };
            return QMargins(inProgram(e[0]), inProgram(e[2]), inProgram(e[1]), inProgram(e[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (Clock::now() < deadline);
    return std::nullopt;
}

} // namespace veltrix::ui::native
