// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows tell an X11 window manager, read back from the X server
// (the test runs under Xvfb on Qt's xcb platform).
#include "shell/shell.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace veltrix;

namespace {

xcb_connection_t* connection()
{
    // nativeInterface() gives null on a platform other than xcb, and this line dereferences it
    // unchecked. It relies on init() having verified the interface first.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name)
{
    // The 0 is only_if_exists, so the server creates a name it doesn't know yet. XCB_ATOM_NONE
    // therefore comes back only when the request itself gets no reply.
    auto cookie = xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(name)), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence std::free as the
    // deleter.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property's items: atoms or cardinals (format 32) or bytes (format 8).
std::vector<std::uint32_t> windowProperty(const QWidget* w, const char* name)
{
    // The request goes over Qt's own connection, where the server handles requests in order, so
    // property changes Qt has already sent are seen. The length counts 32-bit units: 1 << 16 of
    // them is 262144 bytes, and a longer value would be cut there.
    auto cookie = xcb_get_property(connection(), 0, xcb_window_t(w->winId()), atom(name),
                                   XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &std::free);
    std::vector<std::uint32_t> items;
    if (!reply)
        return items;
    // The length is in bytes, so two atoms give n = 8 and the loop below reads 8 / 4 = 2 items. A
    // property that isn't set has format 0 and length 0, and falls through to the byte branch as
    // an empty list.
    const int n = xcb_get_property_value_length(reply.get());
    const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
    if (reply->format == 32)
        for (int i = 0; i < n / 4; ++i)
            items.push_back(reinterpret_cast<const std::uint32_t*>(data)[i]);
    else
        items.assign(data, data + n);
    return items;
}

// An unset property gives an empty list and so false, which means a negated check also passes when
// the property is missing.
bool contains(const std::vector<std::uint32_t>& items, const char* atomName)
{
    const xcb_atom_t a = atom(atomName);
    for (auto i : items)
        if (i == a)
            return true;
    return false;
}

} // namespace

class X11Windows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void intersectionWindowHasNoTaskbarEntry();
    void menuIsAnOrdinaryWindow();
    void tinWindowIsAFixedWindowWithoutTaskbarEntry();
    void tinWindowCanBeMinimisedOnceTheMenuIsClosed();

private:
    // Made anew by init() and destroyed by cleanup(), so no window or closed menu carries over
    // from one test to the next.
    std::unique_ptr<shell::Shell> shell_;
};

void X11Windows::init()
{
    QVERIFY(qGuiApp->nativeInterface<QNativeInterface::QX11Application>());
    shell_ = std::make_unique<shell::Shell>();
    shell_->start();
    // The tests read properties straight from the server, so the window has to be up before they
    // start.
    QVERIFY(QTest::qWaitForWindowExposed(shell_->menu()));
}

void X11Windows::cleanup() { shell_.reset(); }

void X11Windows::intersectionWindowHasNoTaskbarEntry()
{
    shell_->openIntersection();
    QWidget* w = shell_->intersection();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const auto states = windowProperty(w, "_NET_WM_STATE");
    QVERIFY(contains(states, "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(contains(states, "_NET_WM_STATE_SKIP_PAGER"));
    // Still an ordinary window, not a tool window, and without title text.
    QVERIFY(contains(windowProperty(w, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_NORMAL"));
    QVERIFY(windowProperty(w, "_NET_WM_NAME").empty());
    QVERIFY(windowProperty(w, "WM_NAME").empty());
}

void X11Windows::menuIsAnOrdinaryWindow()
{
    QWidget* w = shell_->menu();
    QVERIFY(!contains(windowProperty(w, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(contains(windowProperty(w, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_NORMAL"));
    // The TIN window's test expects the opposite, no icon at all.
    QVERIFY(!windowProperty(w, "_NET_WM_ICON").empty());
}

void X11Windows::tinWindowIsAFixedWindowWithoutTaskbarEntry()
{
    shell_->openTin();
    QWidget* w = shell_->tin();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // An ordinary window, which a window manager keeps above no other, and
    // not transient for any.
    QVERIFY(contains(windowProperty(w, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_NORMAL"));
    QVERIFY(windowProperty(w, "WM_TRANSIENT_FOR").empty());
    const auto states = windowProperty(w, "_NET_WM_STATE");
    QVERIFY(contains(states, "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(contains(states, "_NET_WM_STATE_SKIP_PAGER"));
    QVERIFY(windowProperty(w, "_NET_WM_ICON").empty());
    // WM_NORMAL_HINTS: the same minimum and maximum size, 603 x 567.
    const auto hints = windowProperty(w, "WM_NORMAL_HINTS");
    // The items are flags, x, y, width, height, then minimum width and height (5, 6) and maximum
    // width and height (7, 8). Nine are needed before index 8 may be read.
    QVERIFY(hints.size() >= 9);
    constexpr std::uint32_t minSize = 1 << 4, maxSize = 1 << 5;
    // The size fields count only if their flag bits, 16 and 32, are set in item 0.
    QVERIFY(hints[0] & minSize);
    QVERIFY(hints[0] & maxSize);
    QCOMPARE(hints[5], 603u);
    QCOMPARE(hints[6], 567u);
    QCOMPARE(hints[7], 603u);
    QCOMPARE(hints[8], 567u);
    // Each item is one byte of UTF-8 and a Greek letter takes two, so the bytes are gathered first
    // and decoded together.
    QByteArray title;
    for (auto byte : windowProperty(w, "_NET_WM_NAME"))
        title += char(byte);
    QCOMPARE(QString::fromUtf8(title), QString("Υπολογισμός Υψομέτρου ΤΙΝ"));
}

void X11Windows::tinWindowCanBeMinimisedOnceTheMenuIsClosed()
{
    // _MOTIF_WM_HINTS: flags, functions, decorations. The window manager may
    // minimise the TIN window only once the menu is closed; either way it
    // asks for a close button only.
    constexpr std::uint32_t functions = 1, minimise = 8, minimiseButton = 32;
    shell_->openTin();
    QWidget* w = shell_->tin();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto hints = windowProperty(w, "_MOTIF_WM_HINTS");
    QCOMPARE(hints.size(), std::size_t(5));
    // Without this flag bit the functions field would be ignored, and the test of hints[1] would
    // mean nothing.
    QVERIFY(hints[0] & functions);
    QVERIFY(!(hints[1] & minimise));
    QVERIFY(!(hints[2] & minimiseButton));
    // Kept because hints is overwritten by the second reading.
    const auto decorations = hints[2];

    // The menu is destroyed outright while shell_ lives on. The test runs no event loop before
    // reading again, so the new hints must be sent during the deletion.
    delete shell_->menu();
    QVERIFY(shell_->tin());
    hints = windowProperty(w, "_MOTIF_WM_HINTS");
    QCOMPARE(hints.size(), std::size_t(5));
    QVERIFY(hints[0] & functions);
    QVERIFY(hints[1] & minimise);
    QCOMPARE(hints[2], decorations);
}

// Creates the GUI application object before any test runs; qGuiApp and the widgets depend on it.
QTEST_MAIN(X11Windows)
#include "test_x11_windows.moc"
