// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the controls: those their look gives, the desktop's for the
// rest, following the desktop when its colours change.
#pragma once

#include "ui/look/look.h"

#include <QPalette>

class QWidget;

namespace veltrix::ui {

// Gives a control the colours of its look, whose background is drawn in
// `backgroundRole`: its text in every text role, so that nothing is inherited
// from its container (a frame's coloured caption), and its background where
// the look has one; the rest is inherited. It gives them again whenever the
// desktop's colours change.
void applyColours(QWidget* w, const Look& look, QPalette::ColorRole backgroundRole);
// The one palette of those colours that every control drawing in them
// shares, so that the style's cached pictures of one face serve every window.
QPalette sharedPalette(const QPalette& palette);

// A colour that the layout gives, made readable on the background it stands
// on: the colour itself, unless the background is dark (white stands out
// from it more than black) and the colour stands out from it by less than
// `ratio` (contrast as the Web Content Accessibility Guidelines define it,
// from 1 to 21); then the same hue and saturation, lightened until it does.
// Text needs 4.5:1 and lines 3:1. On a light background nothing changes.
QColor readableOn(const QColor& given, const QColor& background, double ratio);
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3;

// Black or white, whichever stands out more from the colour.
QColor mostContrasting(const QColor& background);

// A container whose face the style draws (the pane of a tab control) rather
// than filling it with its palette's window colour.
class PaintedPane {
public:
    // The colour that the style fills the pane with in a palette: what the
    // controls in the container stand on.
    virtual QColor paneColour(const QPalette& palette) const = 0;

protected:
    ~PaintedPane() = default;
};

// The colour a control stands on, where it fills no background of its own:
// the background of the nearest container that fills its own, a painted
// pane, or the window's; as the desktop gives it or as a window sets it.
QColor backgroundBehind(const QWidget* control);

// Gives a window or control a background colour of its own.
void fillBackground(QWidget* w, const QColor& colour);
// A caption on the desktop's button face, in the desktop's button text.
void onButtonFace(QWidget* w);

} // namespace veltrix::ui
