// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform rules on Windows. The program starts on its user's desktop
// whatever the environment says of X11 or Wayland; its one desktop platform
// is "windows"; the command line still reaches the toolkit as the program's
// name alone; and nothing of D-Bus is set up.
#include "shell/platform.h"

#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

using veltrix::shell::Desktop;
using veltrix::shell::isDesktopPlatform;
using veltrix::shell::keepToTheDesktop;
using veltrix::shell::missingDisplay;
using veltrix::shell::startNoSessionBus;
using veltrix::shell::toolkitArguments;

namespace {

const char* value(const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); }

void set(const char* name, const char* text) { _putenv_s(name, text); }

bool isSet(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

} // namespace

class PlatformWindows : public QObject {
    Q_OBJECT

private slots:
    void desktopPlatforms_data();
    void desktopPlatforms();
    void alwaysADesktop_data();
    void alwaysADesktop();
    void onlyTheProgramsName();
    void keptToTheDesktop();
    void noSessionBus();
};

void PlatformWindows::desktopPlatforms_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("taken");
    QTest::newRow("windows") << QByteArray("windows") << true;
    QTest::newRow("in capitals") << QByteArray("Windows") << true;
    QTest::newRow("in a list") << QByteArray(";windows;") << true;
    QTest::newRow("with options") << QByteArray("windows:fontengine=freetype") << false;
    QTest::newRow("xcb") << QByteArray("xcb") << false;
    QTest::newRow("wayland") << QByteArray("wayland") << false;
    QTest::newRow("windows then xcb") << QByteArray("windows;xcb") << false;
    QTest::newRow("minimal") << QByteArray("minimal") << false;
    // The program takes no switch of its own, for tests or anything else.
    QTest::newRow("offscreen") << QByteArray("offscreen") << false;
}

void PlatformWindows::desktopPlatforms()
{
    QFETCH(QByteArray, platform);
    QFETCH(bool, taken);
    Desktop desktop;
    desktop.qtQpaPlatform = platform.constData();
    QCOMPARE(isDesktopPlatform(desktop), taken);
}

void PlatformWindows::alwaysADesktop_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("xcb asked for") << QByteArray("xcb") << QByteArray() << QByteArray();
    QTest::newRow("wayland asked for") << QByteArray("wayland") << QByteArray() << QByteArray();
    QTest::newRow("an X server named") << QByteArray() << QByteArray(":0") << QByteArray();
}

void PlatformWindows::alwaysADesktop()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    Desktop desktop;
    desktop.qtQpaPlatform = value(platform);
    desktop.display = value(display);
    desktop.waylandDisplay = value(wayland);
    QCOMPARE(missingDisplay(desktop), nullptr);
}

void PlatformWindows::onlyTheProgramsName()
{
    // Even where a Wayland session with an X server is described, no
    // platform is asked for: Windows has one.
    const Desktop desktop{nullptr, "wayland-0", "wayland", ":0"};
    const char* const argv[] = {"veltrix.exe", "-platform", "offscreen", "-reverse", nullptr};
    QCOMPARE(toolkitArguments(4, argv, desktop), std::vector<std::string>{"veltrix.exe"});
}

void PlatformWindows::keptToTheDesktop()
{
    set("QT_QPA_PLATFORM", "minimal");
    set("QT_QPA_GENERIC_PLUGINS", "tuiotouch");
    keepToTheDesktop();
    QVERIFY(!isSet("QT_QPA_PLATFORM"));
    QVERIFY(!isSet("QT_QPA_GENERIC_PLUGINS"));

    set("QT_QPA_PLATFORM", "windows");
    keepToTheDesktop();
    QCOMPARE(std::getenv("QT_QPA_PLATFORM"), "windows");
    set("QT_QPA_PLATFORM", "");
}

void PlatformWindows::noSessionBus()
{
    set("DBUS_SESSION_BUS_ADDRESS", "");
    startNoSessionBus();
    QVERIFY(!isSet("DBUS_SESSION_BUS_ADDRESS"));
}

QTEST_APPLESS_MAIN(PlatformWindows)
#include "test_platform_windows.moc"
