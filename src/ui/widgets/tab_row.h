// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of tabs of a tab control.
#pragma once

#include <QTabBar>

namespace veltrix::ui {

// To a screen reader the row is a list of its tabs alone (the scroll buttons
// that the toolkit keeps for a row too narrow for its tabs never show here),
// the current tab selected, and the focus on the row is on its current tab.
// Each change of tab is told: the tab that is left is no longer selected, the
// new one is.
class TabRow : public QTabBar {
    Q_OBJECT
public:
    explicit TabRow(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tellSelection(int index);

    int selected_ = -1; // the tab last told to be selected
};

} // namespace veltrix::ui
