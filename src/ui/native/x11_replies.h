// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X11 files share: the X server's replies, freed with their owner,
// and atoms asked for together.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace veltrix::ui::native::x11 {

struct Free {
    void operator()(void* p) const { std::free(p); }
};

// A reply (or an event) of the X server, which xcb allocates with malloc.
template <typename T>
using Reply = std::unique_ptr<T, Free>;

// The atom of a name, or XCB_ATOM_NONE where the server gave none.
inline xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t asked)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

inline xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const char* name)
{
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// The atoms of the names, in one round trip to the server: every request
// goes out before the first reply is awaited.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* c, const char* const (&names)[N])
{
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = askAtom(c, names[i]);
    std::array<xcb_atom_t, N> found;
    for (std::size_t i = 0; i < N; ++i)
        found[i] = atomOf(c, cookies[i]);
    return found;
}

} // namespace veltrix::ui::native::x11
