// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that a command writes a result into (a computed angle): it looks
// like any other label, but its text can be selected with the mouse and
// copied, the Tab key stops on it (and with the focus it is drawn in its
// background's colour on its text's), and a screen reader reads it with its
// meaning and its value.
#pragma once

#include <QLabel>

namespace veltrix::ui {

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    ResultLabel(const QString& caption, QWidget* parent);

    // A new value: shown, and told to screen readers. Its accessible name
    // (what the value means) stays; the value is its accessible value and its
    // accessible text.
    void setValue(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace veltrix::ui
