// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a real window manager (metacity) and the built program on an X
// display (the test runs them under Xvfb) and uses the windows as a user
// does: clicks on the start menu's buttons, a taskbar that activates and
// minimises windows. Reads back from the window manager the stacking order
// (_NET_CLIENT_LIST_STACKING, bottom to top) and the windows' states.
//
//   windows_under_metacity METACITY PROGRAM
//
// Every window comes to the front when it is activated or opened: none of
// the program's windows is kept above the others. While the start menu is
// open, the TIN window and the intersection window have no taskbar or pager
// entry, except while minimised, so that a minimised window can be found
// again, and the menu's buttons bring them to the front. Once the menu is
// closed, each has its entries for good, and metacity's own key minimises it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/pass_fail.h"
#include "support/x11_input.h"
#include "support/x11_program.h"
#include "window_geometry.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using passfail::check;
using passfail::until;
using x11program::property;
using x11program::stop;

// Long enough for a loaded machine; a window manager answers in milliseconds.
constexpr auto kWait = 10s;

Display* d = nullptr;

Window root() { return DefaultRootWindow(d); }

// The managed windows, in the order they were mapped.
std::vector<Window> clientList()
{
    std::vector<Window> out;
    for (unsigned long w : property(d, root(), "_NET_CLIENT_LIST", XA_WINDOW))
        out.push_back(static_cast<Window>(w));
    return out;
}

bool managed(Window w)
{
    const std::vector<Window> all = clientList();
    return std::find(all.begin(), all.end(), w) != all.end();
}

// The managed windows, bottom to top.
std::vector<Window> stacking()
{
    std::vector<Window> out;
    for (unsigned long w : property(d, root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
        out.push_back(static_cast<Window>(w));
    return out;
}

Window top()
{
    const std::vector<Window> s = stacking();
    return s.empty() ? 0 : s.back();
}

Window active()
{
    const auto a = property(d, root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return a.empty() ? 0 : static_cast<Window>(a[0]);
}

bool hasState(Window w, const char* state)
{
    const Atom a = XInternAtom(d, state, False);
    for (unsigned long s : property(d, w, "_NET_WM_STATE", XA_ATOM))
        if (s == a)
            return true;
    return false;
}

bool listed(Window w)
{
    return !hasState(w, "_NET_WM_STATE_SKIP_TASKBAR") && !hasState(w, "_NET_WM_STATE_SKIP_PAGER");
}

bool leftOut(Window w)
{
    return hasState(w, "_NET_WM_STATE_SKIP_TASKBAR") && hasState(w, "_NET_WM_STATE_SKIP_PAGER");
}

// The program's own requests to activate each window: the _NET_ACTIVE_WINDOW
// messages from an application (source 1) that reach the root window. The
// program sends one whenever it brings a window to the front, once the window
// is mapped, so a new window may already stand in front when its request is
// still on the way; an activation sent before the window manager has the
// request would be undone by it. A step that brings a window to the front
// waits for the request as well.
std::map<Window, int> requests;
int activationRequests(Window w)
{
    const Atom netActiveWindow = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == netActiveWindow &&
            e.xclient.data.l[0] == 1)
            ++requests[e.xclient.window];
    }
    return requests[w];
}

// The window on top and active, as the window manager tells it.
bool inFront(Window w) { return top() == w && active() == w; }

// A window of stacking() that is not among those known.
Window newWindow(const std::vector<Window>& known)
{
    for (Window w : stacking())
        if (std::find(known.begin(), known.end(), w) == known.end())
            return w;
    return 0;
}

// The X server's time now, read from a property change on a window of our
// own: a taskbar stamps its requests with the time of the user's click.
Window stamp = 0;
Time serverTime()
{
    if (!stamp) {
        stamp = XCreateSimpleWindow(d, root(), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(d, stamp, PropertyChangeMask);
    }
    const Atom a = XInternAtom(d, "VELTRIX_TEST_TIME", False);
    XChangeProperty(d, stamp, a, XA_CARDINAL, 32, PropModeReplace, nullptr, 0);
    XEvent e;
    XWindowEvent(d, stamp, PropertyChangeMask, &e);
    return e.xproperty.time;
}

void sendToRoot(Window w, const char* type, long l0, long l1 = 0, long l2 = 0)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, type, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    XSendEvent(d, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

// What a taskbar does when its entry of the window is clicked, or a pager's
// or Alt+Tab's choice: asks the window manager to activate it (which
// restores it if minimised).
void activate(Window w)
{
    sendToRoot(w, "_NET_ACTIVE_WINDOW", 2 /* from a pager */, static_cast<long>(serverTime()),
               static_cast<long>(active()));
}

// What a minimise button or a taskbar does.
void minimise(Window w) { sendToRoot(w, "WM_CHANGE_STATE", IconicState); }

// A click of the first mouse button at a position of the window's client area.
void click(Window w, int x, int y) { x11input::click(d, w, x, y); }

// The start menu's two buttons, in its client area.
namespace menu = veltrix::geometry::menu;
constexpr int kTinButtonX = menu::Command1.centreX(), kTinButtonY = menu::Command1.centreY();
constexpr int kIntersectionButtonX = menu::Command2.centreX();
constexpr int kIntersectionButtonY = menu::Command2.centreY();

struct Named {
    Window window;
    const char* name;
};

struct Opening {
    Window window;
    int x, y; // the menu's button that opens it
    const char* name;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s METACITY PROGRAM\n", argv[0]);
        return 2;
    }
    d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        return 2;
    }
    // The client messages sent to the root window as StructureNotify events:
    // the program's activation requests among them.
    XSelectInput(d, root(), StructureNotifyMask);

    // The window manager first; it is ready once it owns the screen's
    // window-manager selection and has announced itself on the root window.
    // Its settings in a file of its own, empty, so that nothing of the user's
    // applies: it has the desktop's default keys, as Debian's schemas give
    // them (Super+H minimises; metacity's old Alt+F9 is bound to nothing).
    char settings[] = "/tmp/veltrix-metacity-XXXXXX";
    if (!mkdtemp(settings)) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string glib = std::string(settings) + "/glib-2.0";
    const std::string folder = glib + "/settings";
    const std::string keyfile = folder + "/keyfile";
    mkdir(glib.c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    if (FILE* f = std::fopen(keyfile.c_str(), "w"))
        std::fclose(f);
    const auto removeSettings = [&] {
        unlink(keyfile.c_str());
        rmdir(folder.c_str());
        rmdir(glib.c_str());
        rmdir(settings);
    };
    const pid_t wm = fork();
    if (wm == 0) {
        setenv("XDG_CONFIG_HOME", settings, 1);
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        // No session bus either, so that none is started for it
        // (dbus-launch) and left behind.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        execl(argv[1], argv[1], "--sm-disable", "--compositor=none", static_cast<char*>(nullptr));
        _exit(127);
    }
    const Atom wmSelection =
        XInternAtom(d, ("WM_S" + std::to_string(DefaultScreen(d))).c_str(), False);
    if (!check(until(
                   [&] {
                       return XGetSelectionOwner(d, wmSelection) != None &&
                              !property(d, root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
                   },
                   kWait),
               "metacity manages the display")) {
        stop(wm);
        removeSettings();
        return 1;
    }

    char* const programArgv[] = {argv[2], nullptr};
    const pid_t program = x11program::start(programArgv);
    int status = 0;
    const auto fail = [&] {
        stop(program);
        stop(wm);
        removeSettings();
        return passfail::summary();
    };

    // At start: the start menu alone, in front.
    if (!check(until(
                   [] {
                       return stacking().size() == 1 && inFront(stacking()[0]) &&
                              activationRequests(stacking()[0]) >= 1;
                   },
                   kWait),
               "the start menu opens in front"))
        return fail();
    const Window menu = stacking()[0];
    check(listed(menu), "it has a taskbar entry");

    // The TIN window, opened from the menu, comes to the front.
    click(menu, kTinButtonX, kTinButtonY);
    if (!check(until([&] { return newWindow({menu}) != 0; }, kWait),
               "the menu opens the TIN window"))
        return fail();
    const Window tin = newWindow({menu});
    check(until([&] { return inFront(tin) && activationRequests(tin) >= 1; }, kWait),
          "the TIN window opens in front");
    check(until([&] { return leftOut(tin); }, kWait),
          "the TIN window has no taskbar or pager entry");

    // The menu, activated, comes above it: the TIN window is not kept above
    // the program's other windows.
    activate(menu);
    check(until([&] { return inFront(menu); }, kWait),
          "the menu, activated, comes in front of the TIN window");

    // The intersection window, opened from the menu, comes above both.
    click(menu, kIntersectionButtonX, kIntersectionButtonY);
    if (!check(until(
                   [&] {
                       return newWindow({menu, tin}) != 0;
                   },
                   kWait),
               "the menu opens the intersection window"))
        return fail();
    const Window mainForm = newWindow({menu, tin});
    check(until([&] { return inFront(mainForm) && activationRequests(mainForm) >= 1; }, kWait),
          "the intersection window opens in front of the TIN window and the menu");
    check(until([&] { return leftOut(mainForm); }, kWait),
          "the intersection window has no taskbar or pager entry");

    // Each window, activated, comes to the front.
    const Named order[] = {{tin, "the TIN window"},
                           {menu, "the menu"},
                           {mainForm, "the intersection window"},
                           {tin, "the TIN window"}};
    for (const Named& n : order) {
        activate(n.window);
        check(until([&] { return inFront(n.window); }, kWait),
              std::string(n.name) + ", activated, comes to the front");
    }

    // Opened again from the menu, an open window comes to the front.
    const Opening again[] = {
        {mainForm, kIntersectionButtonX, kIntersectionButtonY, "the intersection window"},
        {tin, kTinButtonX, kTinButtonY, "the TIN window"}};
    for (const Opening& o : again) {
        activate(menu);
        const int asked = activationRequests(o.window);
        if (until([&] { return inFront(menu); }, kWait))
            click(menu, o.x, o.y);
        check(
            until([&] { return inFront(o.window) && activationRequests(o.window) > asked; }, kWait),
            std::string(o.name) + ", opened again from the menu, comes to the front");
    }
    check(stacking().size() == 3, "still three windows");

    // Minimised, the intersection window has a taskbar entry; restored from
    // it, none again.
    minimise(mainForm);
    check(until([&] { return hasState(mainForm, "_NET_WM_STATE_HIDDEN") && listed(mainForm); },
                kWait),
          "the minimised intersection window has a taskbar and a pager entry");
    activate(mainForm);
    check(until([&] { return !hasState(mainForm, "_NET_WM_STATE_HIDDEN") && leftOut(mainForm); },
                kWait),
          "restored from its entry, it has none again");
    check(until([&] { return inFront(mainForm); }, kWait), "and stands in front");

    // Minimised and opened from the menu, it is shown in front, again
    // without an entry.
    minimise(mainForm);
    check(until([&] { return hasState(mainForm, "_NET_WM_STATE_HIDDEN") && listed(mainForm); },
                kWait),
          "minimised again, it has its entries again");
    activate(menu);
    const int asked = activationRequests(mainForm);
    if (until([&] { return inFront(menu); }, kWait))
        click(menu, kIntersectionButtonX, kIntersectionButtonY);
    check(until(
              [&] {
                  return !hasState(mainForm, "_NET_WM_STATE_HIDDEN") && inFront(mainForm) &&
                         leftOut(mainForm) && activationRequests(mainForm) > asked;
              },
              kWait),
          "opened from the menu while minimised, it is shown in front, without an entry");

    // The menu closed, nothing of the program leads to the calculators: the
    // desktop does. Each has its taskbar and pager entries, and metacity's
    // Super+H minimises it; restored from its entry, it keeps them.
    x11program::closeWindow(d, menu);
    check(until([&] { return !managed(menu) && managed(tin) && managed(mainForm); }, kWait),
          "the menu closes, the calculators stay");
    const Named calculators[] = {{tin, "the TIN window"}, {mainForm, "the intersection window"}};
    for (const Named& n : calculators) {
        const std::string name = n.name;
        check(until([&] { return listed(n.window); }, kWait),
              name + " has a taskbar and a pager entry once the menu is closed");
        activate(n.window);
        if (!check(until([&] { return inFront(n.window); }, kWait),
                   name + ", activated, comes to the front"))
            continue;
        x11input::pressKeys(d, {XK_Super_L, XK_h});
        check(until([&] { return hasState(n.window, "_NET_WM_STATE_HIDDEN"); }, kWait),
              name + " is minimised by metacity's Super+H");
        activate(n.window);
        check(until(
                  [&] {
                      return !hasState(n.window, "_NET_WM_STATE_HIDDEN") && inFront(n.window) &&
                             listed(n.window);
                  },
                  kWait),
              name + ", restored from its entry, stands in front and keeps its entries");
    }

    // The close buttons end the program.
    for (Window w : {tin, mainForm})
        x11program::closeWindow(d, w);
    const bool ended = x11program::exited(program, &status, kWait);
    check(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0,
          "closing the calculators after the menu ends the program with status 0");
    if (!ended)
        stop(program);

    kill(wm, SIGTERM);
    if (!x11program::exited(wm, &status, kWait))
        stop(wm);
    removeSettings();
    XCloseDisplay(d);
    return passfail::summary();
}
