// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tin/tin_window.h"

#include "core/numtext.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"
#include "ui/layout/record_shortcut.h"
#include "ui/look/palette.h"
#include "ui/native/native_window.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltrix::tin {
namespace {

using namespace ui;
using namespace controls;

// clang-format off
const Look kHeading{.points = 18, .underline = true, .text = kRed, .background = kLightYellow};
// Each look names only what it changes; a member left out keeps the default given by Look.
const Look kAbout{.family = "Comic Sans MS", .points = 6.75, .background = kWhite};
const Look kGroup{.bold = true, .text = kBlue, .background = kLightYellow, .align = Qt::AlignCenter};
// Same as kGroup except for the background; it serves the heading of point 4, in the middle of the
// sketch.
const Look kGroupOnYellow{.bold = true, .text = kBlue, .background = kYellow,
                          .align = Qt::AlignCenter};
const Look kLetter{.points = 9.75, .bold = true, .background = kLightYellow, .align = Qt::AlignCenter};
// Without .align, for the axis letters whose labels are only 9 pixels wide; kLetter centres the
// letters of vertex 1 in labels of 17.
const Look kLetterLeft{.points = 9.75, .bold = true, .background = kLightYellow};
const Look kTriangleMark{.points = 12, .bold = true, .text = kRed, .background = kLightYellow,
                         .align = Qt::AlignCenter};
const Look kSought{.bold = true, .align = Qt::AlignCenter}; // on the button-face colour
const Look kZ{.points = 13.5, .bold = true, .background = kLightYellow, .align = Qt::AlignCenter};
// Sets the result apart from the eleven inputs, whose rows below have no look at all.
const Look kResult{.background = kBrightYellow};
const Look kCompute{.points = 12, .bold = true, .background = kYellow};
const Look kNew{.background = kYellow};
const Look kExit{.bold = true};

// After the parent come x, y, width and height in pixels, then the text and a pointer to the look;
// input fields leave out the last two. Positions are absolute, so moving one control moves nothing
// else. Stacked fields share a border row: Text1 covers y 80 to 104 (80 + 25 - 1) and Text2 starts
// at 104.
const Control kControls[] = {
    {Kind::Label,       Label18,  kWindow, 128,  16, 361, 33, "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ", &kHeading},
    {Kind::Button,      Command4, kWindow, 264,  72,  57, 25, "about...", &kAbout},
    // vertex 1, top left
    {Kind::Label,       Label1,   kWindow,  40,  64,  81, 15, "ΣΗΜΕΙΟ 1 ", &kGroup},
    {Kind::Label,       Label5,   kWindow,   8,  88,  17, 17, "Χ", &kLetter},
    {Kind::Label,       Label6,   kWindow,   8, 112,  17, 17, "Υ", &kLetter},
    {Kind::Label,       Label7,   kWindow,   8, 136,  17, 17, "Ζ", &kLetter},
    {Kind::Field,       Text1,    kWindow,  32,  80,  97, 25},
    {Kind::Field,       Text2,    kWindow,  32, 104,  97, 27},
    {Kind::Field,       Text3,    kWindow,  32, 128,  97, 27},
    // vertex 2, top right
    {Kind::Label,       Label2,   kWindow, 496,  64,  73, 17, "ΣΗΜΕΙΟ 2 ", &kGroup},
    {Kind::Label,       Label8,   kWindow, 464,  88,   9, 17, "Χ", &kLetterLeft},
    {Kind::Label,       Label9,   kWindow, 464, 112,   9, 17, "Υ", &kLetterLeft},
    {Kind::Label,       Label10,  kWindow, 464, 136,   9, 17, "Ζ", &kLetterLeft},
    {Kind::Field,       Text4,    kWindow, 480,  80,  97, 27},
    {Kind::Field,       Text5,    kWindow, 480, 104,  97, 25},
    {Kind::Field,       Text6,    kWindow, 480, 128,  97, 27},
    {Kind::Label,       tri,      kWindow, 282, 144,  41, 20, "T I N", &kTriangleMark},
    // the point sought, inside the triangle
    {Kind::Label,       Label4,   kWindow, 264, 176,  81, 17, "ΣΗΜΕΙΟ 4 ", &kGroupOnYellow},
    {Kind::Label,       Label14,  kWindow, 224, 200,   9, 17, "Χ", &kLetterLeft},
    {Kind::Label,       Label15,  kWindow, 224, 232,   9, 17, "Υ", &kLetterLeft},
    {Kind::Field,       Text10,   kWindow, 248, 192, 105, 25},
    {Kind::Field,       Text11,   kWindow, 248, 224, 105, 25},
    {Kind::Label,       Label17,  kWindow, 256, 264,  89, 17, "ΖΗΤΟΥΜΕΝΟ", &kSought},
    {Kind::Label,       Label16,  kWindow, 216, 288,  25, 33, "Ζ", &kZ},
    {Kind::ResultField, Text12,   kWindow, 240, 280, 129, 41, "", &kResult},
    // commands
    {Kind::Button,      Command1, kWindow,  24, 352, 161, 33, "ΥΠΟΛΟΓΙΣΜΟΣ", &kCompute},
    {Kind::Button,      Command2, kWindow,  56, 392,  89, 49, "ΝΕΟΣ ΥΠΟΛΟΙΣΜΟΣ", &kNew},
    // vertex 3, at the bottom
    {Kind::Label,       Label3,   kWindow, 264, 456,  81, 17, "ΣΗΜΕΙΟ 3", &kGroup},
    {Kind::Label,       Label11,  kWindow, 232, 480,   9, 17, "Χ", &kLetterLeft},
    {Kind::Label,       Label12,  kWindow, 232, 504,   9, 17, "Υ", &kLetterLeft},
    {Kind::Label,       Label13,  kWindow, 232, 528,   9, 17, "Ζ", &kLetterLeft},
    {Kind::Field,       Text7,    kWindow, 248, 472, 105, 25},
    {Kind::Field,       Text8,    kWindow, 248, 496, 105, 25},
    {Kind::Field,       Text9,    kWindow, 248, 520, 105, 27},
    {Kind::Button,      Command3, kWindow, 464, 464,  73, 25, "ΕΞΟΔΟΣ", &kExit},
};

// The fixed triangle of the sketch, vertex 1 top left, 2 top right, 3 below.
const Line kLines[] = {
    {Line1, kWindow,  72, 160, 304, 448, kRed, 2},
    {Line2, kWindow, 304, 448, 528, 160, kRed, 2},
    {Line3, kWindow,  72, 160, 528, 160, kRed, 2},
};
// clang-format on

const char* const kAboutText =
    "Η εφαρμογή αυτή μπορεί να υπολογίσει οποιοδήποτε υψόμετρο μέσα σε ένα Τ.Ι.Ν (Δίκτυο "
    "Ακανόνιστων Τριγώνων). Τα αποτελέσματα των υπολογισμών δίνονται με κάθε επιφύλαξη άν "
    "και έχουν ελεχθεί αρκετές περιπτώσεις υπολογισμών. ";

// The client area as laid out; the window is scaled down to fit a screen
// too small for it.
constexpr QSize kClientArea(603, 567);

// The Tab order, which differs from the order of kControls: after the last input, Text11, comes
// the compute button, then the result, so that a keyboard user types, computes and reads in one
// pass. Labels are not in it.
const ControlName kFocusOrder[] = {Text1,  Text2,    Text3,    Text4,   Text5,  Text6,
                                   Text7,  Text8,    Text9,    Text10,  Text11, Command1,
                                   Text12, Command2, Command3, Command4};

} // namespace

// An ordinary window of its own, not a tool window (a window manager keeps a
// tool window above the program's other windows), with a close button only
// and no entry in the taskbar; on Windows with the thin frame of a window of
// fixed size (other systems take no such hint).
TinWindow::TinWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      controls_(this, kClientArea), form_(controls_), announcement_(this)
{
    setObjectName(controls::y.c_str());
    setWindowTitle("Υπολογισμός Υψομέτρου ΤΙΝ");
    setFixedSize(controls_.scaled(kClientArea));
    fillBackground(this, color(kLightYellow));

    controls_.add(kLines);
    controls_.add(kControls);
    controls_.describe(kDescriptions);

    // "ΖΗΤΟΥΜΕΝΟ" stands on the system's button-face colour.
    onButtonFace(controls_.get<QLabel>(Label17));

    for (std::size_t i = 1; i < std::size(kFocusOrder); ++i)
        setTabOrder(controls_.find(kFocusOrder[i - 1]), controls_.find(kFocusOrder[i]));
    controls_.find(Text1)->setFocus();

    auto* computeButton = controls_.get<QPushButton>(Command1); // "ΥΠΟΛΟΓΙΣΜΟΣ"
    auto* newButton = controls_.get<QPushButton>(Command2);     // "ΝΕΟΣ ΥΠΟΛΟΙΣΜΟΣ"
    auto* exitButton = controls_.get<QPushButton>(Command3);    // "ΕΞΟΔΟΣ"
    auto* aboutButton = controls_.get<QPushButton>(Command4);   // "about..."
    connect(computeButton, &QPushButton::clicked, this, &TinWindow::computeElevation);
    connect(newButton, &QPushButton::clicked, this, [this] { clear(form_); });
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(aboutButton, &QPushButton::clicked, this,
            [this] { showMessage(this, kProgramTitle, QString::fromUtf8(kAboutText), false); });
    copyRecordOnCtrlShiftC(this, [this] { return record(form_); });

    for (ControlName input : kInputs)
        controls_.find(input)->installEventFilter(this);

    native::skipTaskbar(this);
}

// As the intersection window tells its results: once the elevation is
// written, a screen reader is told it, the focus staying on the button.
void TinWindow::computeElevation()
{
    compute(form_);
    const std::string z = form_.text(Text12);
    if (!z.empty())
        announcement_.announce(QString::fromUtf8(kTitle), controls_.find(Text12)->accessibleName() +
                                                              u' ' + QString::fromStdString(z));
}

TinWindow::~TinWindow()
{
    // The fields lose the focus while the window is taken apart; nothing is
    // to be rewritten then.
    for (ControlName input : kInputs)
        if (QWidget* w = controls_.find(input))
            w->removeEventFilter(this);
}

// A field whose text the computation reads only in part ("12,5" reads as
// 12) shows, once it is left, the number that the computation uses, as the
// writing rule writes it. A text that is read whole stays as typed, and so
// does an empty field. As in the intersection window, only when the focus
// goes to another control of this window.
bool TinWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QLineEdit* edit = fieldLeftWithinItsWindow(watched, event);
    if (!edit)
        return false;
    const std::string text = edit->text().toStdString();
    if (!numtext::readsWhole(text))
        for (ControlName input : kInputs)
            if (controls_.find(input) == edit)
                form_.setText(input, numtext::normalise(text));
    return false;
}

} // namespace veltrix::tin
