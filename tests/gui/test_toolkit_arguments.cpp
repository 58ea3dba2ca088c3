// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the toolkit is started with. The program takes no command line: of
// whatever it is given only its name reaches the toolkit, so that no toolkit
// option changes a window or opens a port. The window system is the user's
// (QT_QPA_PLATFORM, DISPLAY), except that a Wayland session which also offers
// X11 runs the program on X11, and that a platform which does not draw on the
// desktop is as if unset. Where there is no session bus, none is started.
#include "shell/platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

using veltrix::shell::Desktop;
using veltrix::shell::ignoredLine;
using veltrix::shell::isDesktopPlatform;
using veltrix::shell::sessionBusGiven;
using veltrix::shell::toolkitArguments;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using Strings = std::vector<std::string>;

Strings argumentsFor(const Strings& commandLine, const Desktop& desktop)
{
    std::vector<const char*> argv;
    for (const std::string& a : commandLine)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return toolkitArguments(static_cast<int>(commandLine.size()), argv.data(), desktop);
}

QString shown(const Strings& s)
{
    QStringList l;
    for (const std::string& a : s)
        l << QString::fromStdString(a);
    return "{" + l.join(", ") + "}";
}

// A variable's value in a row: a null QByteArray is an unset variable.
const char* value(const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); }

const Desktop kX11{nullptr, nullptr, "x11", ":0"};

} // namespace

class ToolkitArguments : public QObject {
    Q_OBJECT

private slots:
    void onlyTheProgramsName_data();
    void onlyTheProgramsName();
    void platformByTheDesktop_data();
    void platformByTheDesktop();
    void desktopPlatformsOnly_data();
    void desktopPlatformsOnly();
    void ignoredInOneLine();
    void sessionBus_data();
    void sessionBus();
};

void ToolkitArguments::onlyTheProgramsName_data()
{
    QTest::addColumn<Strings>("commandLine");
    QTest::addColumn<Strings>("expected");
    const Strings name{"veltrix"};
    QTest::newRow("plain") << name << name;
    QTest::newRow("installed path") << Strings{"/usr/bin/veltrix"} << Strings{"/usr/bin/veltrix"};
    QTest::newRow("-qwindowtitle") << Strings{"veltrix", "-qwindowtitle", "XYZ"} << name;
    QTest::newRow("-qwindowgeometry")
        << Strings{"veltrix", "-qwindowgeometry", "300x200+5+5"} << name;
    QTest::newRow("-qwindowicon") << Strings{"veltrix", "-qwindowicon", "other.png"} << name;
    QTest::newRow("-reverse") << Strings{"veltrix", "-reverse"} << name;
    QTest::newRow("--reverse") << Strings{"veltrix", "--reverse"} << name;
    QTest::newRow("-stylesheet") << Strings{"veltrix", "-stylesheet", "dark.qss"} << name;
    QTest::newRow("-style") << Strings{"veltrix", "-style", "Windows"} << name;
    QTest::newRow("-platform vnc") << Strings{"veltrix", "-platform", "vnc"} << name;
    QTest::newRow("-platform vnc:size")
        << Strings{"veltrix", "-platform", "vnc:size=800x600"} << name;
    QTest::newRow("-platformpluginpath") << Strings{"veltrix", "-platformpluginpath", "."} << name;
    QTest::newRow("-platformtheme") << Strings{"veltrix", "-platformtheme", "gtk3"} << name;
    QTest::newRow("-plugin") << Strings{"veltrix", "-plugin", "evdevmouse"} << name;
    QTest::newRow("-display") << Strings{"veltrix", "-display", ":1"} << name;
    QTest::newRow("-geometry") << Strings{"veltrix", "-geometry", "300x200"} << name;
    QTest::newRow("-title, -name") << Strings{"veltrix", "-title", "XYZ", "-name", "xyz"} << name;
    QTest::newRow("-session") << Strings{"veltrix", "-session", "abc"} << name;
    QTest::newRow("-qmljsdebugger") << Strings{"veltrix", "-qmljsdebugger=port:1234"} << name;
    QTest::newRow("a number") << Strings{"veltrix", "124.585"} << name;
    QTest::newRow("empty argv") << Strings{} << name;
    QTest::newRow("empty name") << Strings{""} << name;
}

void ToolkitArguments::onlyTheProgramsName()
{
    QFETCH(Strings, commandLine);
    QFETCH(Strings, expected);
    const Strings got = argumentsFor(commandLine, kX11);
    QVERIFY2(got == expected, qPrintable(shown(got)));
}

void ToolkitArguments::platformByTheDesktop_data()
{
    QTest::addColumn<QByteArray>("qtQpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<Strings>("expected");
    const Strings alone{"veltrix"};
    const Strings x11First{"veltrix", "-platform", "xcb;wayland"};
    // Null is an unset variable.
    const auto row = [](const char* name, const char* qtQpaPlatform, const char* waylandDisplay,
                        const char* sessionType, const char* display, const Strings& expected) {
        QTest::newRow(name) << QByteArray(qtQpaPlatform) << QByteArray(waylandDisplay)
                            << QByteArray(sessionType) << QByteArray(display) << expected;
    };
    // clang-format off
    //   name                               QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE DISPLAY
    row("X11 session",                      nullptr,     nullptr,     "x11",     ":0",    alone);
    row("no session type, X11",             nullptr,     nullptr,     nullptr,   ":0",    alone);
    row("Wayland session offering X11",     nullptr,     "wayland-0", "wayland", ":0",    x11First);
    row("WAYLAND_DISPLAY and X11",          nullptr,     "wayland-0", nullptr,   ":1",    x11First);
    row("Wayland session type and X11",     nullptr,     nullptr,     "wayland", ":0",    x11First);
    row("empty QT_QPA_PLATFORM",            "",          "wayland-0", "wayland", ":0",    x11First);
    row("Wayland without X11",              nullptr,     "wayland-0", "wayland", nullptr, alone);
    row("Wayland, empty DISPLAY",           nullptr,     "wayland-0", "wayland", "",      alone);
    row("the user's choice of Wayland",     "wayland",   "wayland-0", "wayland", ":0",    alone);
    row("the user's choice of X11",         "xcb",       "wayland-0", "wayland", ":0",    alone);
    row("the user's list",                  "wayland;xcb", "wayland-0", "wayland", ":0",  alone);
    row("offscreen, as if unset",           "offscreen", "wayland-0", "wayland", ":0",    x11First);
    row("vnc, as if unset",                 "vnc",       "wayland-0", "wayland", ":0",    x11First);
    row("vnc, nothing else set",            "vnc",       nullptr,     nullptr,   nullptr, alone);
    row("nothing set",                      nullptr,     nullptr,     nullptr,   nullptr, alone);
    // clang-format on
}

void ToolkitArguments::platformByTheDesktop()
{
    QFETCH(QByteArray, qtQpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(Strings, expected);
    const Desktop desktop{value(qtQpaPlatform), value(waylandDisplay), value(sessionType),
                          value(display)};
    // A platform on the command line is never the one taken.
    const Strings got = argumentsFor({"veltrix", "-platform", "vnc"}, desktop);
    QVERIFY2(got == expected, qPrintable(shown(got)));
}

void ToolkitArguments::desktopPlatformsOnly_data()
{
    QTest::addColumn<QByteArray>("qtQpaPlatform");
    QTest::addColumn<bool>("taken");
    const auto row = [](const char* qtQpaPlatform, bool taken) {
        const QByteArray name = QByteArray(qtQpaPlatform).replace('\n', "\\n");
        QTest::newRow(name.constData()) << QByteArray(qtQpaPlatform) << taken;
    };
    // The desktop's platforms, alone and in lists, as the toolkit reads them.
    row("xcb", true);
    row("wayland", true);
    row("wayland-egl", true);
    row("wayland;xcb", true);
    row("xcb;wayland-egl;wayland", true);
    row("XCB", true);
    row("xcb;", true);
    // Elsewhere than on the desktop: a network port, nowhere, the whole screen.
    row("vnc", false);
    row("vnc:size=800x600", false);
    row("VNC", false);
    row("offscreen", false);
    row("minimal", false);
    row("minimalegl", false);
    row("eglfs", false);
    row("linuxfb", false);
    row("vkkhrdisplay", false);
    row("unknown", false);
    // A list is taken whole or not at all: the toolkit would take the first
    // platform that starts.
    row("vnc;xcb", false);
    row("xcb;vnc", false);
    row("wayland;offscreen", false);
    // The plug-in's own options are not taken, nor what is not a name.
    row("xcb:foo", false);
    row("wayland:foo", false);
    row(" xcb", false);
    row("xcb\nvnc", false);
    row(";", false);
}

void ToolkitArguments::desktopPlatformsOnly()
{
    QFETCH(QByteArray, qtQpaPlatform);
    QFETCH(bool, taken);
    Desktop desktop{value(qtQpaPlatform), nullptr, "x11", ":0"};
    QCOMPARE(isDesktopPlatform(desktop), taken);
}

void ToolkitArguments::ignoredInOneLine()
{
    QCOMPARE(ignoredLine("QT_QPA_PLATFORM", "vnc", "because"),
             std::string("veltrix: QT_QPA_PLATFORM=vnc ignored: because"));
    // A value that would break the line, or write what does not print.
    QCOMPARE(ignoredLine("QT_QPA_PLATFORM", "vnc\nxcb\r\x1b[2J\xce\xb1", "because"),
             std::string("veltrix: QT_QPA_PLATFORM=vnc?xcb??[2J?? ignored: because"));
}

void ToolkitArguments::sessionBus_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("bus"); // what XDG_RUNTIME_DIR holds as "bus"
    QTest::addColumn<bool>("given");
    QTest::newRow("an address") << QByteArray("unix:path=/run/user/1000/bus") << "" << true;
    QTest::newRow("the user's bus") << QByteArray() << "socket" << true;
    QTest::newRow("no bus at all") << QByteArray() << "" << false;
    QTest::newRow("an empty address") << QByteArray("") << "" << false;
    QTest::newRow("a file named bus") << QByteArray() << "file" << false;
    QTest::newRow("no runtime folder") << QByteArray() << "unset" << false;
}

void ToolkitArguments::sessionBus()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, bus);
    QFETCH(bool, given);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray path = QFile::encodeName(runtime.filePath("bus"));
    int fd = -1;
    if (bus == "socket") {
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        QVERIFY(std::size_t(path.size()) < sizeof where.sun_path);
        std::memcpy(where.sun_path, path.constData(), std::size_t(path.size()));
        QCOMPARE(bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    } else if (bus == "file") {
        QFile file(QString::fromLocal8Bit(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray dir = QFile::encodeName(runtime.path());
    QCOMPARE(sessionBusGiven(value(address), bus == "unset" ? nullptr : dir.constData()), given);
    if (fd >= 0)
        close(fd);
}

QTEST_APPLESS_MAIN(ToolkitArguments)
#include "test_toolkit_arguments.moc"
