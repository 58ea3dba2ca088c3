// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The X server goes while the built program runs on it: killed while the
// program is idle, while a message box is open, and in the middle of a paste
// (the program waits for the text from the clipboard's owner, which never
// answers). Each time the program must end with exit status 1, and, in the
// sanitizer build, without any report: nothing leaked, nothing touched that
// was freed. Each moment has an X server of its own (Xvfb), started here.
//
//   display_lost XVFB PROGRAM
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/pass_fail.h"
#include "support/x11_input.h"
#include "support/x11_program.h"
#include "support/x11_server.h"
#include "window_geometry.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using passfail::check;
using passfail::until;
using x11input::click;
using x11program::shownWindows;

constexpr auto kWait = 20s;

void ctrlV(Display* d)
{
    const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    const KeyCode v = XKeysymToKeycode(d, XK_v);
    XTestFakeKeyEvent(d, control, True, CurrentTime);
    XTestFakeKeyEvent(d, v, True, CurrentTime);
    XTestFakeKeyEvent(d, v, False, CurrentTime);
    XTestFakeKeyEvent(d, control, False, CurrentTime);
    XFlush(d);
}

// The start menu's buttons, and the first field of the TIN window.
namespace geometry = veltrix::geometry;
constexpr int kTinButtonX = geometry::menu::Command1.centreX();
constexpr int kTinButtonY = geometry::menu::Command1.centreY();
constexpr int kAboutButtonX = geometry::menu::Command4.centreX();
constexpr int kAboutButtonY = geometry::menu::Command4.centreY();
constexpr int kFieldX = geometry::tin::Text1.centreX(), kFieldY = geometry::tin::Text1.centreY();

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the test does once the start menu is shown, before the server goes.
using Moment = std::function<bool(Display*, Window menu)>;

bool idle(Display*, Window)
{
    std::this_thread::sleep_for(300ms);
    return true;
}

bool messageBoxOpen(Display* d, Window menu)
{
    click(d, menu, kAboutButtonX, kAboutButtonY);
    return check(until([&] { return shownWindows(d).size() == 2; }, kWait), "the about box opens");
}

bool inThePaste(Display* d, Window menu)
{
    // The test owns the clipboard and will never hand over its text.
    const Window owner = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    XSetSelectionOwner(d, clipboard, owner, CurrentTime);
    click(d, menu, kTinButtonX, kTinButtonY);
    std::vector<Window> windows;
    if (!check(until(
                   [&] {
                       windows = shownWindows(d);
                       return windows.size() == 2;
                   },
                   kWait),
               "the TIN window opens"))
        return false;
    const Window tin = windows[0] == menu ? windows[1] : windows[0];
    click(d, tin, kFieldX, kFieldY);
    std::this_thread::sleep_for(200ms);
    ctrlV(d);
    // The program asks for the text and waits for it.
    return check(until(
                     [&] {
                         XEvent e;
                         while (XPending(d)) {
                             XNextEvent(d, &e);
                             if (e.type == SelectionRequest && e.xselectionrequest.owner == owner)
                                 return true;
                         }
                         return false;
                     },
                     kWait),
                 "the program asks the clipboard's owner for the text");
}

void whenTheServerGoes(const char* xvfb, const char* program, const char* name,
                       const Moment& moment)
{
    std::printf("-- the X server killed %s\n", name);
    x11server::Server server = x11server::start(xvfb);
    if (!check(!server.display.empty(), "an X server starts")) {
        if (server.pid > 0)
            kill(server.pid, SIGKILL);
        return;
    }
    Display* d = XOpenDisplay(server.display.c_str());
    if (!check(d != nullptr, "the test reaches it on " + server.display)) {
        kill(server.pid, SIGKILL);
        waitpid(server.pid, nullptr, 0);
        return;
    }

    char errors[] = "/tmp/veltrix-errors-XXXXXX";
    const int fd = mkstemp(errors);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", server.display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM"); // the real platform of the display
        // The whole stack of every allocation, so that a report names the
        // toolkit's own functions and tests/lsan.supp can suppress by them.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options =
            std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "fast_unwind_on_malloc=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        dup2(fd, 2);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd);

    std::vector<Window> windows;
    const bool started = check(until(
                                   [&] {
                                       windows = shownWindows(d);
                                       return !windows.empty();
                                   },
                                   kWait),
                               "the start menu is shown");
    const bool reached = started && moment(d, windows[0]);

    XCloseDisplay(d);
    kill(server.pid, SIGKILL);
    waitpid(server.pid, nullptr, 0);

    int status = 0;
    const bool ended = x11program::exited(pid, &status, kWait);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    if (reached) {
        check(ended, "the program ends");
        check(ended && WIFEXITED(status) && WEXITSTATUS(status) == 1,
              "with exit status 1 (" +
                  (WIFEXITED(status) ? std::to_string(WEXITSTATUS(status))
                                     : "signal " + std::to_string(WTERMSIG(status))) +
                  ")");
    }
    const std::string log = readFile(errors);
    unlink(errors);
    const bool report = log.find("Sanitizer") != std::string::npos ||
                        log.find("runtime error") != std::string::npos;
    check(!report, "no sanitizer report");
    if (report)
        std::printf("%s\n", log.c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s XVFB PROGRAM\n", argv[0]);
        return 2;
    }
    whenTheServerGoes(argv[1], argv[2], "while the program is idle", idle);
    whenTheServerGoes(argv[1], argv[2], "while a message box is open", messageBoxOpen);
    whenTheServerGoes(argv[1], argv[2], "in the middle of a paste", inThePaste);
    return passfail::summary();
}
