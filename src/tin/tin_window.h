// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "y": three vertices of a TIN triangle and the plan position of a
// point, and the point's elevation.
#pragma once

#include "ui/accessible/announcement.h"
#include "ui/layout/widget_form.h"

#include <QWidget>

namespace veltrix::tin {

class TinWindow : public QWidget {
    Q_OBJECT
public:
    explicit TinWindow(QWidget* parent = nullptr);

    ~TinWindow() override;

    const ui::Controls& controls() const { return controls_; }
    // What a screen reader is told when the elevation is computed.
    const ui::Announcement& announcement() const { return announcement_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void computeElevation();

    ui::Controls controls_;
    ui::WidgetForm form_;
    ui::Announcement announcement_;
};

} // namespace veltrix::tin
