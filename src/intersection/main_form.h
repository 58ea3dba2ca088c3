// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Main_Form": forward intersection, side intersection and
// resection on the three tabs of one tab control, sharing one state record.
#pragma once

#include "intersection/state.h"
#include "ui/widget_form.h"

#include <QWidget>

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

    // The compute buttons of the three tabs; Enter in the last field of a
    // tab's chain runs the same command.
    void runForward();
    void runSide();
    void runResection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::Controls controls_;
    ui::WidgetForm form_;
    ui::TabControl* tabs_ = nullptr;
    State state_;
};

} // namespace veltrix::intersection
