// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "y": three vertices of a TIN triangle and the plan position of a
// point, and the point's elevation.
#pragma once

#include "ui/layout/widget_form.h"

#include <QWidget>

namespace veltrix::tin {

class TinWindow : public QWidget {
    Q_OBJECT
public:
    explicit TinWindow(QWidget* parent = nullptr);

    const ui::Controls& controls() const { return controls_; }

private:
    ui::Controls controls_;
    ui::WidgetForm form_;
};

} // namespace veltrix::tin
