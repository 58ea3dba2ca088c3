// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/menu_window.h"

#include "shell/menu_controls.h"
#include "ui/look/art.h"
#include "ui/look/palette.h"
#include "ui/native/native_window.h"
#include "ui/widgets/message_box.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace veltrix::shell {
namespace {

using namespace ui;
using namespace controls;

// clang-format off
const Look kTitle{.family = "Comic Sans MS", .points = 18, .text = kRed,
                  .background = kLightYellow, .align = Qt::AlignCenter, .sunken = true};
const Look kPicture{.background = kLightYellow, .align = Qt::AlignCenter, .sunken = true};
const Look kBigButton{.family = "Comic Sans MS", .points = 12, .background = kYellow};
// Points may be fractional: at 96 dots per inch, 6.75 points come to 6.75 * 96 / 72 = 9 pixels.
const Look kSmallButton{.family = "Comic Sans MS", .points = 6.75, .background = kLightYellow};

// Positions and sizes are in the unscaled pixels of kClientArea, so a control has to end inside
// 536 by 483: Command4 reaches 456 + 57 = 513 across and 424 + 25 = 449 down. Each row points at
// its look, which must therefore outlive the table's use.
const Control kControls[] = {
    {Kind::Label,   Label1,   kWindow, 136,  16, 265,  41, "Veltrix 1.01", &kTitle},
    {Kind::Picture, Picture1, kWindow, 152,  64, 233, 217, "", &kPicture},
    {Kind::Button,  Command1, kWindow,  32, 296, 201,  57, "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΣΕ ΤΙΝ", &kBigButton},
    {Kind::Button,  Command2, kWindow, 272, 296, 217,  57, "ΕΠΙΛΥΣΗ  ΑΛΛΗΛΟΤΟΜΙΩΝ ", &kBigButton},
    {Kind::Button,  Command4, kWindow, 456, 424,  57,  25, "about...", &kSmallButton},
};
// clang-format on

// The client area as laid out; the window is scaled down to fit a screen
// too small for it.
constexpr QSize kClientArea(536, 483);

// The logo, a focus stop, to a screen reader.
const Description kDescriptions[] = {{Picture1, "λογότυπο του Veltrix"}};

const char* const kNotice =
    "Το Veltrix διανέμεται δωρεάν, χωρίς καμία εγγύηση. Τα αποτελέσματά του "
    "χρησιμοποιούνται με ευθύνη του χρήστη.";

} // namespace

// controls_ is built before the body runs, so its scale is already there for the resize below.
MenuWindow::MenuWindow(QWidget* parent) : QWidget(parent), controls_(this, kClientArea)
{
    setObjectName(menu.c_str());
    // The title bar shows no text; a screen reader still names the window.
    setAccessibleName(kProgramTitle);
    setWindowIcon(programIcon());
    resize(controls_.scaled(kClientArea));
    fillBackground(this, color(kLightYellow));

    controls_.add(kControls);
    // The lookups by name have to come after add(), which is given the table holding these names.
    auto* picture = controls_.get<QLabel>(Picture1);
    const QPixmap logo = programLogo();
    // At scale 1 the logo's pixels are used untouched; resampling, which softens them, is left to
    // a scaled window.
    picture->setPixmap(controls_.scale() == 1
                           ? logo
                           : logo.scaled(controls_.scaled(logo.size()), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation));
    controls_.describe(kDescriptions);

    auto* tin = controls_.get<QPushButton>(Command1);
    auto* intersection = controls_.get<QPushButton>(Command2);
    auto* about = controls_.get<QPushButton>(Command4);
    // Each call places its second widget after its first, so the chain is built front to back:
    // tin, intersection, about, picture. The picture comes last although the table lists it before
    // the buttons.
    setTabOrder(tin, intersection);
    setTabOrder(intersection, about);
    setTabOrder(about, picture);
    tin->setFocus();

    native::clearTitle(this);

    // Signal to signal: the menu opens no calculator itself, but passes the click on to whatever
    // is connected to openTin.
    connect(tin, &QPushButton::clicked, this, &MenuWindow::openTin);
    connect(intersection, &QPushButton::clicked, this, &MenuWindow::openIntersection);
    connect(about, &QPushButton::clicked, this,
            [this] { showMessage(this, kProgramTitle, QString::fromUtf8(kNotice), false); });
}

} // namespace veltrix::shell
