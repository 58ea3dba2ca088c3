// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A paste into a field of the built program, on an X server of its own
// (Xvfb), from two clipboard owners that this test plays: one that never
// hands its text over, and one that hands over ten megabytes, piece by
// piece as X11 does with large texts (INCR). Either way the window answers
// a window manager's ping (_NET_WM_PING) within three seconds of the paste:
// it is not held up. The field takes nothing from the first, and the first
// 4096 characters from the second, as the window's record (Ctrl+Shift+C)
// shows.
//
//   paste_from_the_clipboard XVFB PROGRAM
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/pass_fail.h"
#include "support/x11_input.h"
#include "support/x11_program.h"
#include "support/x11_server.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using passfail::check;
using passfail::until;

constexpr auto kWait = 20s;
constexpr std::size_t kTen = 10 << 20;
constexpr std::size_t kPiece = 256 << 10;

Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// The clipboard's owner that the test plays: it answers a request for text
// (UTF8_STRING) with `text` in pieces, or, when `silent`, never.
struct Owner {
    Display* d;
    Window window;
    bool silent;
    std::string text;
    // The transfer under way: where it goes and how far it is.
    Window requestor = 0;
    Atom property = 0;
    std::size_t sent = 0;
    bool asked = false;

    Owner(Display* display, bool quiet, std::string t)
        : d(display), window(XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)),
          silent(quiet), text(std::move(t))
    {
        XSetSelectionOwner(d, atom(d, "CLIPBOARD"), window, CurrentTime);
        XFlush(d);
    }

    void handle(const XEvent& e)
    {
        if (e.type == SelectionRequest && e.xselectionrequest.owner == window) {
            asked = true;
            if (silent)
                return;
            const XSelectionRequestEvent& r = e.xselectionrequest;
            XEvent notify{};
            notify.xselection.type = SelectionNotify;
            notify.xselection.requestor = r.requestor;
            notify.xselection.selection = r.selection;
            notify.xselection.target = r.target;
            notify.xselection.time = r.time;
            notify.xselection.property = None;
            if (r.target == atom(d, "UTF8_STRING") && requestor == 0) {
                // Too large for one property: announced, then in pieces,
                // each when the one before is taken.
                requestor = r.requestor;
                property = r.property;
                XSelectInput(d, requestor, PropertyChangeMask);
                const long size = long(text.size());
                XChangeProperty(d, requestor, property, atom(d, "INCR"), 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&size), 1);
                notify.xselection.property = r.property;
            }
            XSendEvent(d, r.requestor, False, NoEventMask, &notify);
            XFlush(d);
        } else if (e.type == PropertyNotify && e.xproperty.window == requestor &&
                   e.xproperty.atom == property && e.xproperty.state == PropertyDelete) {
            const std::size_t n = std::min(kPiece, text.size() - sent);
            XChangeProperty(d, requestor, property, atom(d, "UTF8_STRING"), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data() + sent), int(n));
            sent += n;
            XFlush(d);
        }
    }
};

// The program's window that is not the menu.
Window otherWindow(Display* d, Window menu)
{
    for (Window w : x11program::shownWindows(d))
        if (w != menu)
            return w;
    return 0;
}

// Asks the window for a ping and waits for its answer, handling the owner's
// events meanwhile; the time it took, or a very long one without an answer.
std::chrono::milliseconds ping(Display* d, Window w, Owner& owner, Clock::time_point since)
{
    const Atom protocols = atom(d, "WM_PROTOCOLS"), pingAtom = atom(d, "_NET_WM_PING");
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(pingAtom);
    e.xclient.data.l[1] = CurrentTime;
    e.xclient.data.l[2] = long(w);
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    const auto end = Clock::now() + kWait;
    while (Clock::now() < end) {
        while (XPending(d)) {
            XEvent got;
            XNextEvent(d, &got);
            if (got.type == ClientMessage && got.xclient.message_type == protocols &&
                Atom(got.xclient.data.l[0]) == pingAtom && Window(got.xclient.data.l[2]) == w)
                return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since);
            owner.handle(got);
        }
        std::this_thread::sleep_for(2ms);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(kWait);
}

// The text of the clipboard, as the program hands it over, or nothing.
std::string clipboardText(Display* d)
{
    const Window me = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = atom(d, "VELTRIX_TEST_PASTE");
    XConvertSelection(d, atom(d, "CLIPBOARD"), atom(d, "UTF8_STRING"), property, me, CurrentTime);
    XFlush(d);
    std::string text;
    const auto end = Clock::now() + kWait;
    while (Clock::now() < end) {
        XEvent e;
        if (XCheckTypedWindowEvent(d, me, SelectionNotify, &e)) {
            if (e.xselection.property == None)
                break;
            Atom type = 0;
            int format = 0;
            unsigned long n = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d, me, property, 0, 1 << 22, True, AnyPropertyType, &type,
                                   &format, &n, &after, &data) == Success &&
                data) {
                text.assign(reinterpret_cast<char*>(data), n);
                XFree(data);
            }
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    XDestroyWindow(d, me);
    return text;
}

// The record's line of the TIN window's first field.
std::string firstFieldOfTheRecord(Display* d, Window owner)
{
    x11input::pressKeys(d, {XK_Control_L, XK_Shift_L, XK_c});
    // Once the program has taken the clipboard with it.
    const Atom clipboard = atom(d, "CLIPBOARD");
    if (!until([&] { return XGetSelectionOwner(d, clipboard) != owner; }, kWait))
        return "(the record is not copied)";
    const std::string record = clipboardText(d);
    const std::string name = "Χ του σημείου 1\t";
    const auto at = record.find(name);
    if (at == std::string::npos)
        return "(no such line in: " + record.substr(0, 200) + ")";
    const auto end = record.find('\n', at);
    return record.substr(at + name.size(), end - at - name.size());
}

void pasteFrom(const char* xvfb, const char* program, bool silent)
{
    std::printf("-- a paste from %s\n",
                silent ? "an owner that never answers" : "an owner of ten megabytes");
    x11server::Server server = x11server::start(xvfb);
    Display* d = server.display.empty() ? nullptr : XOpenDisplay(server.display.c_str());
    if (!check(d != nullptr, "an X server starts")) {
        x11server::stop(server);
        return;
    }
    // The window's answer to a ping comes to the root window, as a client
    // message for its structure.
    XSelectInput(d, DefaultRootWindow(d), StructureNotifyMask);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", server.display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Window menu = 0, tin = 0;
    if (check(until(
                  [&] {
                      const auto all = x11program::shownWindows(d);
                      menu = all.size() == 1 ? all[0] : 0;
                      return menu != 0;
                  },
                  kWait),
              "the start menu is shown")) {
        std::this_thread::sleep_for(300ms);
        x11input::pressKeys(d, {XK_Return}); // the TIN window, the focus in its first field
        check(until([&] { return (tin = otherWindow(d, menu)) != 0; }, kWait),
              "the TIN window opens");
    }
    if (tin) {
        std::this_thread::sleep_for(500ms);
        Owner owner(d, silent, std::string(kTen, '7'));
        const auto pasted = Clock::now();
        x11input::pressKeys(d, {XK_Control_L, XK_v});
        // Once the program waits for the text, a ping.
        check(until(
                  [&] {
                      while (XPending(d)) {
                          XEvent e;
                          XNextEvent(d, &e);
                          owner.handle(e);
                      }
                      return owner.asked;
                  },
                  kWait),
              "the program asks the clipboard's owner for its text");
        const auto answered = ping(d, tin, owner, pasted);
        check(answered < 3s, "the window answers within 3 s of the paste (" +
                                 std::to_string(answered.count()) + " ms)");
        if (!silent)
            check(owner.sent < kTen, "it takes a part of the ten megabytes only (" +
                                         std::to_string(owner.sent) + " bytes sent)");
        const std::string field = firstFieldOfTheRecord(d, owner.window);
        if (silent)
            check(field.empty(), "the field takes nothing (" + field.substr(0, 40) + ")");
        else
            check(field == std::string(4096, '7'), "the field takes the first 4096 characters (" +
                                                       std::to_string(field.size()) + ": " +
                                                       field.substr(0, 40) + "...)");
    }
    x11program::stop(pid);
    XCloseDisplay(d);
    x11server::stop(server);
}

// A requestor may go before the owner is done with it (the program takes the
// first pieces of the ten megabytes and no more): that is no fault.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace

int main(int argc, char* argv[])
{
    XSetErrorHandler(ignoreErrors);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s XVFB PROGRAM\n", argv[0]);
        return 2;
    }
    pasteFrom(argv[1], argv[2], true);
    pasteFrom(argv[1], argv[2], false);
    return passfail::summary();
}
