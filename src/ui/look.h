// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours and fonts of the windows' controls.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <optional>

class QLineEdit;
class QWidget;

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
};

inline const Look kDefaultLook{};

QColor color(Rgb rgb);
// The font of a look, made once and shared by every control of that look.
// All its properties are its own: set on a control, it keeps the desktop
// theme's font away from it.
const QFont& font(const Look& look);
// The colours of a control of a look, whose background is drawn in
// `backgroundRole`: its text in every text role, so that nothing is inherited
// from its container (a frame's coloured caption), and its background where
// the look has one; the rest is inherited. Made once for each look, role and
// desktop palette of the control's kind.
const QPalette& palette(const Look& look, QPalette::ColorRole backgroundRole,
                        const QWidget* control);
// Gives a control the colours of its look, and gives them again whenever the
// desktop's colours change.
void applyColours(QWidget* w, const Look& look, QPalette::ColorRole backgroundRole);
// The one palette of those colours that every control drawing in them
// shares, so that the style's cached pictures of one face serve every window.
QPalette shared(const QPalette& palette);

// Gives a window or control a background colour of its own.
void fillBackground(QWidget* w, const QColor& colour);
// A caption on the desktop's button face, in the desktop's button text.
void onButtonFace(QWidget* w);

// A read-only field whose text is wider than the field is drawn in a smaller
// font, so that every character shows; a text that fits has the field's own
// font.
void showWhole(QLineEdit* field);
// The font in which `text` fits in `room` pixels: `normal` itself if it
// fits, else the largest smaller size, in quarter points, that fits.
QFont fittingFont(const QFont& normal, const QString& text, int room);
// The room for text in a single-line field, in pixels.
int textRoom(const QLineEdit* field);

} // namespace veltrix::ui
