// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A tab control with its tabs in one row.
#pragma once

#include "ui/look/palette.h"

#include <QList>
#include <QWidget>

class QTabBar;

namespace veltrix::ui {

class TabRow;

// The pages share the control's own coordinates: a control at y = 48 on a
// page sits 48 pixels below the top of the tab row, as the layout tables give
// it. Only the current page is shown; to a screen reader the control holds
// the row of tabs and that page alone (ui/accessible/views.h). The pages
// stand on the pane that the style draws.
class TabControl : public QWidget, public PaintedPane {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent);

    QWidget* addPage(const QString& caption);
    QWidget* page(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabBar* tabBar() const;
    QColor paneColour(const QPalette& palette) const override;

signals:
    // A page is about to show, in place of the one that was shown.
    void pageShowing(QWidget* page);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void step(int by);
    void showPage(int index);

    TabRow* bar_;
    QList<QWidget*> pages_;
    QWidget* shown_ = nullptr;
};

} // namespace veltrix::ui
