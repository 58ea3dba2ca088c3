// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixels of the program's pictures, decoded from their PNG files when the
// program is built (bake_art.cpp), so that it decodes nothing when it starts.
#pragma once

#include <cstdint>

namespace veltrix::ui::art {

struct Pixels {
    int width = 0;
    int height = 0;
    // Rows top to bottom, each pixel a 0xAARRGGBB word, its colour
    // premultiplied by its alpha.
    const std::uint32_t* argb = nullptr;
    // Every pixel opaque: the picture laid on its background already.
    bool opaque = false;
};

// The icon in 16, 32 and 48 pixels, with its transparency.
extern const Pixels kIcons[3];
// The start menu's logo, 229 x 213, laid on the menu's light yellow.
extern const Pixels kLogo;

} // namespace veltrix::ui::art
