// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A tab control with its tabs in one row.
#pragma once

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace veltrix::ui {

// The pages share the control's own coordinates: a control at y = 48 on a
// page sits 48 pixels below the top of the tab row, as the layout tables give
// it.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent);

    QWidget* addPage(const QString& caption);
    QWidget* page(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabBar* tabBar() const { return bar_; }
    // The colour that the style fills the pages' pane with in a palette:
    // what the controls of a page stand on.
    QColor paneColour(const QPalette& palette) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void step(int by);

    QTabBar* bar_;
    QStackedWidget* pages_;
};

} // namespace veltrix::ui
