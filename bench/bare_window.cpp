// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks for the start-up figures, with the program's application
// set-up (style, fonts, its own count of windows) and one window of the start
// menu's size:
// - bare_window: the window empty, nothing else;
// - caption_window (VELTRIX_CAPTION_WINDOW): the window with one caption in
//   Greek in the start menu's font ("Comic Sans MS", 12 points, which
//   fontconfig gives to its stand-in), across the place of the menu's two
//   large buttons, so that the font system starts and draws as it must for
//   any window with text.
#include "shell/style.h"
#include "window_geometry.h"

#include <QApplication>
#include <QWidget>
#ifdef VELTRIX_CAPTION_WINDOW
#include <QLabel>
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    veltrix::shell::setUpApplication(app);

    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    namespace menu = veltrix::geometry::menu;
    window->resize(menu::kClientArea.w, menu::kClientArea.h);
#ifdef VELTRIX_CAPTION_WINDOW
    auto* caption = new QLabel(QString::fromUtf8("ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ"), window);
    QFont comic("Comic Sans MS");
    comic.setPointSizeF(12);
    caption->setFont(comic);
    caption->setGeometry(menu::Command1.x, menu::Command1.y,
                         menu::Command2.x + menu::Command2.w - menu::Command1.x, menu::Command1.h);
#endif
    window->show();
    return QApplication::exec();
}
