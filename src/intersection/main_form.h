// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Main_Form": forward intersection, side intersection and
// resection on the three tabs of one tab control, sharing one state record.
#pragma once

#include "intersection/state.h"
#include "ui/accessible/announcement.h"
#include "ui/layout/widget_form.h"

#include <QWidget>

#include <cstddef>
#include <iterator>
#include <map>

namespace veltrix::ui {
class TabControl;
}

namespace veltrix::intersection {

class MainForm : public QWidget {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    const ui::Controls& controls() const { return controls_; }
    ui::TabControl* tabs() const { return tabs_; }
    const State& state() const { return state_; }
    // What a screen reader is told when a computation is done.
    const ui::Announcement& announcement() const { return announcement_; }

    // The compute buttons of the three tabs; Enter in the last field of a
    // tab's chain runs the same command.
    void runForward();
    void runSide();
    void runResection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(void (*command)(Form&, State&), const char* title, ControlName firstResult,
             ControlName completed = {});

    ui::Controls controls_;
    ui::WidgetForm form_;
    ui::Announcement announcement_;
    ui::TabControl* tabs_ = nullptr;
    State state_;
    // The input fields whose Enter and focus-out the window handles, and
    // their place in the window's table of them.
    std::map<const QObject*, std::size_t> inputFields_;
};

} // namespace veltrix::intersection
