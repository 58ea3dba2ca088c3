// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture box: a picture in a sunken border, a Tab stop that shows the
// focus as every other does (ui/look/focus_mark.h).
#pragma once

#include <QLabel>

namespace veltrix::ui {

class Picture : public QLabel {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace veltrix::ui
