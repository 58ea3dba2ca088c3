// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks for the start-up figures, with the program's application
// set-up (style, fonts, its own count of windows) and one window of the start
// menu's size:
// - bare_window: the window empty, nothing else;
// - text_window (VELTRIX_TEXT_WINDOW): the window with two captions, one in
//   the start menu's font with Greek letters and one in the dialog font, so
//   that the font system starts as it does for any window with text.
#include "shell/app.h"

#include <QApplication>
#include <QWidget>
#ifdef VELTRIX_TEXT_WINDOW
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
    window->resize(536, 483);
#ifdef VELTRIX_TEXT_WINDOW
    auto* title = new QLabel(QString::fromUtf8("ΕΠΙΛΥΣΗ ΑΛΛΗΛΟΤΟΜΙΩΝ"), window);
    QFont comic("Comic Sans MS");
    comic.setPointSizeF(12);
    title->setFont(comic);
    title->setGeometry(32, 296, 457, 57);
    auto* caption = new QLabel("about...", window);
    caption->setGeometry(456, 424, 57, 25);
#endif
    window->show();
    return QApplication::exec();
}
