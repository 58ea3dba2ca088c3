// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Veltrix: the start menu opens the two calculators; the program ends when
// its last window closes.
#include "shell/display_answers.h"
#include "shell/fontconfig_setup.h"
#include "shell/platform.h"
#include "shell/shell.h"
#include "shell/start_up.h"
#include "shell/style.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Before anything reads the environment: the windows go to the desktop
    // and nowhere else, and no session bus is started for them.
    veltrix::shell::keepToTheDesktop();
    veltrix::shell::startNoSessionBus();
    // Without a display the toolkit aborts; the program says what is missing.
    // (After the platform is kept to the desktop: what is left is the choice.)
    if (const char* missing =
            veltrix::shell::missingDisplay(veltrix::shell::desktopOfThisProcess())) {
        std::fprintf(stderr, "%s\n", missing);
        return 1;
    }
    // A runtime folder that is there, so that the toolkit makes none; the
    // Wayland compositor is found in it.
    veltrix::shell::pointAtRuntimeFolder();
    // A display named where none answers: the toolkit would abort as well.
    if (const std::string silent = veltrix::shell::silentDisplaysOfThisProcess(); !silent.empty()) {
        std::fprintf(stderr, "%s\n", silent.c_str());
        return 1;
    }
    veltrix::shell::keepScaleFactorSane();
    // The program takes no command line: the toolkit sees the program's name
    // and nothing that the user typed after it.
    std::vector<std::string> arguments =
        veltrix::shell::toolkitArguments(argc, argv, veltrix::shell::desktopOfThisProcess());
    std::vector<char*> pointers;
    for (std::string& a : arguments)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());

    QApplication app(count, pointers.data());
    veltrix::shell::keepToOneThread();
    veltrix::shell::releaseAtAbruptEnd();
    QGuiApplication::setDesktopFileName("org.veltrix.Veltrix");
    // The program counts its own windows and ends with the last of them.
    QApplication::setQuitOnLastWindowClosed(false);
    veltrix::shell::setUpApplication(app);

    veltrix::shell::Shell shell;
    QObject::connect(&shell, &veltrix::shell::Shell::lastWindowClosed, &app,
                     &QCoreApplication::quit);
    // The start menu is built without a font and mapped at once; fontconfig
    // is set up while the X server maps it, before Qt's font database starts
    // for the menu's first frame (which would otherwise start fontconfig the
    // long way).
    shell.start();
    veltrix::shell::setUpFontconfig();
    return QApplication::exec();
}
