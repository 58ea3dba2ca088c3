// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The start menu: the program's title, its logo, and the buttons that open
// the two calculators.
#pragma once

#include "ui/layout/controls.h"

#include <QWidget>

namespace veltrix::shell {

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(QWidget* parent = nullptr);

    const ui::Controls& controls() const { return controls_; }

signals:
    void openTin();
    void openIntersection();

private:
    ui::Controls controls_;
};

} // namespace veltrix::shell
