// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program on an X display (the test runs it under Xvfb) and
// uses both calculators as a user does, through XTest: opens the TIN window
// from the start menu, types a triangle and a point into it and computes,
// closes it; opens the intersection window, computes a side intersection on
// the tab it opens with and a forward intersection on the first, closes it.
// The program is one single-threaded process: at every step, and after both
// windows are closed, it runs its user-interface thread and only the
// toolkit's own threads beside it that every program of the toolkit runs,
// the X event reader and the D-Bus connection's thread; none of the drawing
// threads of the toolkit's global thread pool.
//
//   program_threads PROGRAM
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "support/pass_fail.h"
#include "support/x11_input.h"
#include "support/x11_program.h"
#include "window_geometry.h"

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using passfail::check;
using passfail::until;
using veltrix::geometry::Rect;

constexpr auto kWait = 10s;

Display* d = nullptr;
pid_t program = -1;

// The names of the program's threads, with how many have each name.
std::map<std::string, int> threads()
{
    std::map<std::string, int> names;
    const std::string tasks = "/proc/" + std::to_string(program) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* e = readdir(dir)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream comm(tasks + "/" + e->d_name + "/comm");
            std::string name;
            std::getline(comm, name);
            ++names[name];
        }
        closedir(dir);
    }
    return names;
}

// The threads that the toolkit itself runs beside the user-interface thread
// in every program: the X event reader, and the D-Bus connection's thread,
// which the accessibility bridge starts.
bool theToolkitsOwn(const std::string& name)
{
    return name == "QXcbEventQueue" || name == "QDBusConnection";
}

// The program runs its user-interface thread (named as the program) and
// none but the toolkit's own beside it.
void oneThread(const std::string& when)
{
    int userInterface = 0;
    std::string others, all;
    for (const auto& [name, count] : threads()) {
        all += (all.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
        if (name == "veltrix")
            userInterface += count;
        else if (!theToolkitsOwn(name) || count > 1)
            others += (others.empty() ? "" : ", ") + name;
    }
    check(userInterface == 1 && others.empty(),
          when + ": the user-interface thread and the toolkit's own only (" + all + ")");
}

// The shown top-level window of the size given, or 0.
Window windowOfSize(int w, int h)
{
    return x11program::firstShownWindow(
        d, [&](Window, const XWindowAttributes& a) { return a.width == w && a.height == h; });
}

// The pixels of a control's rectangle in a window, as the screen shows them.
std::vector<unsigned long> pixels(Window w, const Rect& r)
{
    std::vector<unsigned long> out;
    XImage* image = XGetImage(d, w, r.x, r.y, static_cast<unsigned>(r.w),
                              static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
    if (!image)
        return out;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
}

// Types a text into a field of a window: a click into it, then its keys.
void type(Window w, const Rect& field, const std::string& text)
{
    x11input::click(d, w, field.centreX(), field.centreY());
    XSync(d, False);
    std::this_thread::sleep_for(50ms);
    for (char c : text) {
        const KeySym key = c == '.' ? XK_period : c == '-' ? XK_minus : XK_0 + (c - '0');
        x11input::pressKeys(d, {key});
    }
    XSync(d, False);
}

// Runs a computation by its button and waits for its result to show in the
// result field given.
bool computes(Window w, const Rect& button, const Rect& result)
{
    const std::vector<unsigned long> before = pixels(w, result);
    x11input::click(d, w, button.centreX(), button.centreY());
    return until([&] { return pixels(w, result) != before; }, kWait);
}

bool closes(Window w)
{
    x11program::closeWindow(d, w);
    return until(
        [&] {
            const std::vector<Window> shown = x11program::shownWindows(d);
            return std::find(shown.begin(), shown.end(), w) == shown.end();
        },
        kWait);
}

// A window that goes while it is looked at is no fault of the test.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    namespace geometry = veltrix::geometry;
    char* const programArgv[] = {argv[1], nullptr};
    program = x11program::start(programArgv);

    const auto& menuSize = geometry::menu::kClientArea;
    Window menu = 0;
    if (!check(until([&] { return (menu = windowOfSize(menuSize.w, menuSize.h)) != 0; }, kWait),
               "the start menu opens")) {
        x11program::stop(program);
        return passfail::summary();
    }
    std::this_thread::sleep_for(500ms);
    oneThread("the start menu drawn");

    // The TIN window: a triangle, a point in it, its elevation.
    namespace tin = geometry::tin;
    x11input::click(d, menu, geometry::menu::Command1.centreX(),
                    geometry::menu::Command1.centreY());
    Window tinWindow = 0;
    check(until([&] { return (tinWindow = windowOfSize(tin::kClientArea.w, tin::kClientArea.h)); },
                kWait),
          "the menu opens the TIN window");
    if (tinWindow) {
        std::this_thread::sleep_for(300ms);
        const std::pair<Rect, const char*> typed[] = {
            {tin::Text1, "0"},  {tin::Text2, "0"},   {tin::Text3, "0"},  {tin::Text4, "100"},
            {tin::Text5, "0"},  {tin::Text6, "10"},  {tin::Text7, "0"},  {tin::Text8, "100"},
            {tin::Text9, "20"}, {tin::Text10, "30"}, {tin::Text11, "20"}};
        for (const auto& [field, text] : typed)
            type(tinWindow, field, text);
        check(computes(tinWindow, tin::Command1, tin::Text12), "the TIN window computes");
        oneThread("the TIN window computed");
        check(closes(tinWindow), "the TIN window closes");
    }

    // The intersection window: a side intersection on the tab it opens with,
    // then a forward intersection.
    namespace mf = geometry::main_form;
    x11input::click(d, menu, geometry::menu::Command2.centreX(),
                    geometry::menu::Command2.centreY());
    Window form = 0;
    check(until([&] { return (form = windowOfSize(mf::kClientArea.w, mf::kClientArea.h)); }, kWait),
          "the menu opens the intersection window");
    if (form) {
        std::this_thread::sleep_for(300ms);
        const std::pair<Rect, const char*> side[] = {{mf::XXA_B, "1000"}, {mf::YYA_B, "1000"},
                                                     {mf::XXB_B, "1100"}, {mf::YYB_B, "1050"},
                                                     {mf::AA_B, "50"},    {mf::MM_B, "90"}};
        for (const auto& [field, text] : side)
            type(form, field, text);
        check(computes(form, mf::RUN2, mf::XXM1_B), "the side intersection computes");
        oneThread("the side intersection computed");
        x11input::click(d, form, mf::Tab0_tab.centreX(), mf::Tab0_tab.centreY());
        std::this_thread::sleep_for(300ms);
        const std::pair<Rect, const char*> forward[] = {{mf::XA_B, "1000"}, {mf::YA_B, "1000"},
                                                        {mf::XB_B, "1100"}, {mf::YB_B, "1050"},
                                                        {mf::A_B, "50"},    {mf::B_B, "60"}};
        for (const auto& [field, text] : forward)
            type(form, field, text);
        check(computes(form, mf::RUN1, mf::XM1_B), "the forward intersection computes");
        oneThread("the forward intersection computed");
        check(closes(form), "the intersection window closes");
    }

    // Both closed, the menu still open: what runs now runs for good.
    std::this_thread::sleep_for(500ms);
    oneThread("both calculators closed");

    x11program::closeWindow(d, menu);
    int status = 0;
    check(x11program::exited(program, &status, kWait) && WIFEXITED(status) &&
              WEXITSTATUS(status) == 0,
          "the program ends with exit status 0 when the menu closes");
    x11program::stop(program);
    XCloseDisplay(d);
    return passfail::summary();
}
