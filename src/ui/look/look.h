// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the windows' controls look: the colours that the layouts name, the look
// of one control (font, colours, alignment) as a layout table gives it, and
// its font.
#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

#include <optional>

namespace veltrix::ui {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkBlue{0, 0, 192};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightYellow{255, 255, 192};
inline constexpr Rgb kYellow{255, 255, 128};
inline constexpr Rgb kBrightYellow{255, 255, 0};
inline constexpr Rgb kResultBackground{255, 224, 192};

inline QColor color(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// How a control draws its text: font, colours and alignment. Unset colours
// are the desktop's (the application palette), text and background alike;
// but a text left unset on a background of the program's own is black.
struct Look {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    std::optional<Rgb> text = std::nullopt;
    std::optional<Rgb> background = std::nullopt; // label background, field base, button face
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool sunken = false; // a sunken border, for labels and pictures
    // A frame that stands over another frame hides the part it covers (the
    // other's edge) beneath its own face, drawn as what is behind them both.
    bool opaque = false;
};

inline const Look kDefaultLook{};

// The font of a look, made once and shared by every control of that look,
// at a window's scale (below 1 where the window is scaled down to fit its
// screen). All its properties are its own: set on a control, it keeps the
// desktop theme's font away from it.
QFont font(const Look& look, double scale = 1);

} // namespace veltrix::ui
