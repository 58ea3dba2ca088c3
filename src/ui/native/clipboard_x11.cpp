// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/native/clipboard.h"

#include "ui/native/x11_replies.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace veltrix::ui::native {
namespace {

using Clock = std::chrono::steady_clock;

using x11::atoms;
using x11::Reply;

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// The next event of the connection that comes before the deadline; none
// when the time is up or the connection is lost.
Reply<xcb_generic_event_t> nextEvent(xcb_connection_t* c, Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(c))
            return Reply<xcb_generic_event_t>(e);
        if (xcb_connection_has_error(c))
            return nullptr;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return nullptr;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        if (poll(&p, 1, int(left.count())) < 0 && errno != EINTR)
            return nullptr;
    }
}

// The selection owner's answer to the request: the event that tells where
// the text is, or none before the deadline.
Reply<xcb_selection_notify_event_t> answer(xcb_connection_t* c, xcb_window_t requestor,
                                           Clock::time_point deadline)
{
    while (Reply<xcb_generic_event_t> e = nextEvent(c, deadline)) {
        if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(e.get());
        if (notify->requestor != requestor)
            continue;
        return Reply<xcb_selection_notify_event_t>(
            reinterpret_cast<xcb_selection_notify_event_t*>(e.release()));
    }
    return nullptr;
}

// A new value of the property, or none before the deadline.
bool newValue(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
              Clock::time_point deadline)
{
    while (Reply<xcb_generic_event_t> e = nextEvent(c, deadline)) {
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(e.get());
        if (changed->window == window && changed->atom == property &&
            changed->state == XCB_PROPERTY_NEW_VALUE)
            return true;
    }
    return false;
}

// Reads the property and deletes it once it is read whole: at most `most`
// bytes of it.
Reply<xcb_get_property_reply_t> take(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     std::uint32_t most)
{
    const auto cookie =
        xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, most / 4 + 1);
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

// The selection's text in the encoding asked for, read over a connection of
// its own (the toolkit's waits several seconds for each of its requests, on
// the thread that draws the windows): at most `most` bytes, before the
// deadline. Large texts come in pieces (INCR); the pieces after the first
// `most` bytes are not asked for.
QString readSelection(QClipboard::Mode mode, qsizetype capacity, Clock::time_point deadline)
{
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return {};

    const char* const names[] = {mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD",
                                 "UTF8_STRING", "INCR", "VELTRIX_PASTE"};
    const auto [selection, utf8, incremental, property] = atoms(c, names);
    const xcb_window_t requestor = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);

    // Any character takes at most four bytes of UTF-8.
    const auto most = static_cast<std::uint32_t>(4 * capacity);
    for (const xcb_atom_t target : {utf8, xcb_atom_t{XCB_ATOM_STRING}}) {
        xcb_convert_selection(c, requestor, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const Reply<xcb_selection_notify_event_t> notify = answer(c, requestor, deadline);
        if (!notify)
            return {}; // no answer in time
        if (notify->property == XCB_ATOM_NONE)
            continue; // not in this encoding
        QByteArray bytes;
        Reply<xcb_get_property_reply_t> value = take(c, requestor, property, most);
        if (!value)
            return {};
        if (value->type == incremental) {
            // Deleting the announcement asked for the first piece; each piece
            // read asks for the next, until an empty one.
            while (bytes.size() < qsizetype(most) && newValue(c, requestor, property, deadline)) {
                value = take(c, requestor, property, UINT32_MAX - 4);
                if (!value || xcb_get_property_value_length(value.get()) == 0)
                    break;
                bytes.append(static_cast<const char*>(xcb_get_property_value(value.get())),
                             xcb_get_property_value_length(value.get()));
            }
        } else {
            bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                               xcb_get_property_value_length(value.get()));
        }
        bytes.truncate(qsizetype(most));
        // A character cut at the end of the bytes stands beyond the capacity.
        const QString text = target == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        return text.left(capacity);
    }
    return {};
}

} // namespace

QString clipboardText(QClipboard::Mode mode, qsizetype capacity, std::chrono::milliseconds wait)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ours =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    // The program's own text is at hand; on another platform the toolkit's
    // clipboard is all there is.
    if (ours || QGuiApplication::platformName() != QLatin1String("xcb") ||
        (mode == QClipboard::Selection && !clipboard->supportsSelection()))
        return clipboard->text(mode).left(capacity);
    return readSelection(mode, capacity, Clock::now() + wait);
}

} // namespace veltrix::ui::native
