// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Veltrix: the start menu opens the two calculators; the program ends when
// its last window closes.
#include "shell/app.h"
#include "shell/shell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before Qt's font database, which would otherwise start fontconfig the
    // long way.
    veltrix::shell::setUpFontconfig();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("org.veltrix.Veltrix");
    // The program counts its own windows: Qt's rule would end it while a
    // tool window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    veltrix::shell::setUpApplication(app);

    veltrix::shell::Shell shell;
    QObject::connect(&shell, &veltrix::shell::Shell::lastWindowClosed, &app, &QCoreApplication::quit);
    shell.start();
    return QApplication::exec();
}
