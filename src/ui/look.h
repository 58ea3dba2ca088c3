// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours and fonts of the windows' controls.
#pragma once

#include <QColor>
#include <QFont>

#include <optional>

class QWidget;

namespace veltrix::ui {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkBlue{0, 0, 192};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightYellow{255, 255, 192};
inline constexpr Rgb kYellow{255, 255, 128};
inline constexpr Rgb kBrightYellow{255, 255, 0};
inline constexpr Rgb kResultBackground{255, 224, 192};

// How a control draws its text: font, colours and alignment. Unset colours
// are the system's.
struct Look {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    Rgb text = kBlack;
    std::optional<Rgb> background = std::nullopt; // label background, field base, button face
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool sunken = false; // a sunken border, for labels and pictures
};

inline const Look kDefaultLook{};

QColor color(Rgb rgb);
QFont font(const Look& look);
// Gives a window or control a background colour of its own.
void fillBackground(QWidget* w, const QColor& colour);

} // namespace veltrix::ui
