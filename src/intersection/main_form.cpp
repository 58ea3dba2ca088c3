// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/main_form.h"

#include "core/numtext.h"
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "intersection/main_form_layout.h"
#include "ui/layout/record_shortcut.h"
#include "ui/look/art.h"
#include "ui/native/native_window.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/tab_control.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <string_view>
#include <utility>

namespace veltrix::intersection {
namespace {

using namespace ui;
using namespace controls;

const Control kWindowControls[] = {
    {Kind::Button, Command1, kWindow, 480, 464, 161, 41, "έξοδος"},
};

enum class OnEnter { Nothing, MoveFocus, Forward, Side, Resection };

// What each input field does with Enter, and whether leaving it rewrites its
// text with the number that it holds. Each tab's chain runs through the known
// points' coordinates, then the angles, and ends in its tab's command. On the
// side intersection tab the chain goes from alpha straight to mu; beta is
// outside it, and mu keeps its text as typed.
struct InputField {
    ControlName name;
    OnEnter enter;
    ControlName next;
    bool normalised;
};

// clang-format off
const InputField kInputFields[] = {
    {XA_B, OnEnter::MoveFocus, YA_B, true},
    {YA_B, OnEnter::MoveFocus, XB_B, true},
    {XB_B, OnEnter::MoveFocus, YB_B, true},
    {YB_B, OnEnter::MoveFocus, A_B, true},
    {A_B, OnEnter::MoveFocus, B_B, true},
    {B_B, OnEnter::Forward, {}, true},
    {XXA_B, OnEnter::MoveFocus, YYA_B, true},
    {YYA_B, OnEnter::MoveFocus, XXB_B, true},
    {XXB_B, OnEnter::MoveFocus, YYB_B, true},
    {YYB_B, OnEnter::MoveFocus, AA_B, true},
    {AA_B, OnEnter::MoveFocus, MM_B, true},
    {MM_B, OnEnter::Side, {}, false},
    {BB_B, OnEnter::Nothing, {}, true},
    {XXXA_B, OnEnter::MoveFocus, YYYA_B, true},
    {YYYA_B, OnEnter::MoveFocus, XXXB_B, true},
    {XXXB_B, OnEnter::MoveFocus, YYYB_B, true},
    {YYYB_B, OnEnter::MoveFocus, XXXC_B, true},
    {XXXC_B, OnEnter::MoveFocus, YYYC_B, true},
    {YYYC_B, OnEnter::MoveFocus, AAA_B, true},
    {AAA_B, OnEnter::MoveFocus, BBB_B, true},
    {BBB_B, OnEnter::MoveFocus, CCC_B, true},
    {CCC_B, OnEnter::Resection, {}, true},
};
// clang-format on

// The computed angles are Tab stops after the results of their tab.
const std::pair<ControlName, ControlName> kTabStopAfter[] = {
    {DY_B, LM},
    {YYYM_B, LA},
    {LA, LB},
    {LB, LC},
};

// The window's Form for one run of a command, noting whether the command
// wrote a result into the field named: then it finished with its results.
class ResultWatch final : public Form {
public:
    ResultWatch(Form& window, ControlName result) : window_(window), result_(result) {}

    std::string text(ControlName control) const override { return window_.text(control); }
    void setText(ControlName control, std::string_view text) override
    {
        if (control == result_)
            written_ = !text.empty();
        window_.setText(control, text);
    }
    void showError(std::string_view message, std::string_view title) override
    {
        window_.showError(message, title);
    }

    bool written() const { return written_; }

private:
    Form& window_;
    ControlName result_;
    bool written_ = false;
};

constexpr int kSideTab = 1;

// The client area as laid out; the window is scaled down to fit a screen
// too small for it.
constexpr QSize kClientArea(659, 513);

// The window's name for screen readers; its title bar shows no text.
constexpr const char* kAccessibleName = "ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ";

} // namespace

MainForm::MainForm(QWidget* parent)
    : QWidget(parent), controls_(this, kClientArea), form_(controls_), announcement_(this)
{
    setObjectName(Main_Form.c_str());
    setAccessibleName(kAccessibleName);
    setWindowIcon(programIcon());
    resize(controls_.scaled(kClientArea));

    tabs_ = new TabControl(this);
    tabs_->setGeometry(controls_.scaled(QRect(16, 24, 633, 417)));
    controls_.addContainer(SSTab1, tabs_);
    for (int i = 0; i < layout::kTabCount; ++i) {
        const layout::Tab& tab = layout::tab(i);
        controls_.addContainer(kPages[i], tabs_->addPage(QString::fromUtf8(tab.caption)));
        controls_.add(tab.controls);
        controls_.add(tab.lines); // beneath the captions and fields of the sketch
        controls_.describe(tab.descriptions);
    }
    controls_.add(kWindowControls);
    for (const auto& [before, after] : kTabStopAfter)
        setTabOrder(controls_.find(before), controls_.find(after));
    tabs_->setCurrentIndex(kSideTab);

    for (std::size_t i = 0; i < std::size(kInputFields); ++i) {
        QWidget* field = controls_.find(kInputFields[i].name);
        field->installEventFilter(this);
        inputFields_.emplace(field, i);
    }

    connect(controls_.get<QPushButton>(RUN1), &QPushButton::clicked, this, &MainForm::runForward);
    connect(controls_.get<QPushButton>(RUN2), &QPushButton::clicked, this, &MainForm::runSide);
    connect(controls_.get<QPushButton>(RUN3), &QPushButton::clicked, this, &MainForm::runResection);
    auto* exitButton = controls_.get<QPushButton>(Command1); // "έξοδος"
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

    // The record of the tab that is shown.
    copyRecordOnCtrlShiftC(this, [this] {
        Record (*const records[])(const Form&) = {forwardRecord, sideRecord, resectionRecord};
        return records[tabs_->currentIndex()](form_);
    });

    controls_.find(XXA_B)->setFocus();
    native::clearTitle(this);
    native::skipTaskbar(this);
}

MainForm::~MainForm()
{
    // The fields lose the focus while the window is taken apart; nothing is
    // to be normalised then.
    for (const InputField& f : kInputFields)
        if (QWidget* w = controls_.find(f.name))
            w->removeEventFilter(this);
}

void MainForm::runForward() { run(forwardIntersection, kForwardTitle, XM1_B); }

// The first result of the side intersection's tab is the solution with beta,
// which stands first there. The angle that the command completes, alpha if
// it reads as nothing, else beta if that does, is told with it.
void MainForm::runSide()
{
    const auto missing = [this](ControlName angle) {
        return gradsToRadians(numtext::readNumber(form_.text(angle))) == 0;
    };
    const ControlName completed = missing(AA_B) ? AA_B : missing(BB_B) ? BB_B : ControlName();
    run(sideIntersection, kSideTitle, XXM2_B, completed);
}

void MainForm::runResection() { run(resection, kResectionTitle, XXXM_B); }

// When the command has written its results, a screen reader is told so, with
// the first of them (and the angle completed, if any): the focus stays where
// it was, in a field that the command did not change (the chain's last one)
// or on the compute button.
void MainForm::run(void (*command)(Form&, State&), const char* title, ControlName firstResult,
                   ControlName completed)
{
    ResultWatch watch(form_, firstResult);
    command(watch, state_);
    if (!watch.written())
        return;
    const auto told = [this](ControlName name) {
        return controls_.find(name)->accessibleName() + u' ' +
               QString::fromStdString(form_.text(name));
    };
    QString text = told(firstResult);
    if (!completed.empty())
        text += QStringLiteral("; ") + told(completed);
    announcement_.announce(QString::fromUtf8(title), text);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusOut)
        return false;
    const auto found = inputFields_.find(watched);
    if (found == inputFields_.end())
        return false;
    const InputField* field = &kInputFields[found->second];

    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        switch (field->enter) {
        case OnEnter::Nothing:
            break;
        case OnEnter::MoveFocus:
            controls_.find(field->next)->setFocus(Qt::OtherFocusReason);
            break;
        case OnEnter::Forward:
            runForward();
            break;
        case OnEnter::Side:
            runSide();
            break;
        case OnEnter::Resection:
            runResection();
            break;
        }
        return false; // the key goes on to the field, which ignores it
    }

    if (!field->normalised)
        return false;
    if (const QLineEdit* edit = fieldLeftWithinItsWindow(watched, event))
        form_.setText(field->name, numtext::normalise(edit->text().toStdString()));
    return false;
}

} // namespace veltrix::intersection
