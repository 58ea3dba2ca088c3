// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the controls: those their look gives, the desktop's for the
// rest, following the desktop when its colours change.
#pragma once

#include "ui/look.h"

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
QPalette shared(const QPalette& palette);

// Gives a window or control a background colour of its own.
void fillBackground(QWidget* w, const QColor& colour);
// A caption on the desktop's button face, in the desktop's button text.
void onButtonFace(QWidget* w);

} // namespace veltrix::ui
