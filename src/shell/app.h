// What every window of the program shares: the look of the application and
// the program's icon.
#pragma once

#include <QIcon>

class QApplication;

namespace veltrix::ui {

// The style, and the fonts that stand in for the windows' own where the
// machine lacks them. Called once, before the first window is created.
void setUpApplication(QApplication& app);

// The program's icon, in 16, 32 and 48 pixels.
QIcon programIcon();

} // namespace veltrix::ui
