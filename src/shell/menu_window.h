// The start menu: the program's title, its logo, and the buttons that open
// the two calculators.
#pragma once

#include "shell/controls.h"

#include <QWidget>

namespace veltrix::ui {

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(QWidget* parent = nullptr);

    const Controls& controls() const { return controls_; }

signals:
    void openTin();
    void openIntersection();

private:
    Controls controls_;
};

} // namespace veltrix::ui
