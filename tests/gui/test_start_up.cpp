// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program settles before the toolkit starts: which scale factors it
// lets the toolkit take, which displays the toolkit would try and the line
// the program ends with when none of them answers, how an X server and a
// Wayland compositor are found at their sockets (servers of the test's own,
// listening where a real one would), and which folders it gives the toolkit
// as its runtime folder.
#include "shell/display_answers.h"
#include "shell/start_up.h"

#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

using namespace veltrix::shell;

namespace {

// A server of the test's own: a socket that listens, closed when it goes.
class Listening {
public:
    // At a Unix socket's path; an abstract one where the path begins with '\0'.
    static Listening unixSocket(const std::string& path)
    {
        Listening l(socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                                   (path[0] == '\0' ? 0 : 1));
        l.listening_ = bind(l.fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                       listen(l.fd_, 4) == 0;
        return l;
    }

    // At a TCP port of this machine's loopback address that the system
    // picks; port() says which.
    static Listening tcpPort()
    {
        Listening l(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        l.listening_ = bind(l.fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                       listen(l.fd_, 4) == 0 &&
                       getsockname(l.fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        l.port_ = ntohs(address.sin_port);
        return l;
    }

    Listening(Listening&& other) noexcept
        : fd_(other.fd_), listening_(other.listening_), port_(other.port_)
    {
        other.fd_ = -1;
    }
    ~Listening()
    {
        if (fd_ >= 0)
            close(fd_);
    }

    bool listening() const { return listening_; }
    int port() const { return port_; }

private:
    explicit Listening(int fd) : fd_(fd) {}
    int fd_;
    bool listening_ = false;
    int port_ = 0;
};

// A text and a number after it, as DISPLAY writes a display (":7").
std::string named(const char* before, long number, const char* after = "")
{
    std::string name = before;
    name += std::to_string(number);
    name += after;
    return name;
}

// A display number that no server of this machine has: neither socket of
// its own nor the TCP port.
int freeDisplay()
{
    for (int n = 7000 + getpid() % 1000;; ++n)
        if (!xServerAnswers(named(":", n).c_str()))
            return n;
}

} // namespace

class StartUp : public QObject {
    Q_OBJECT

private slots:
    void scaleFactors_data();
    void scaleFactors();
    void lineWhereNoDisplayAnswers_data();
    void lineWhereNoDisplayAnswers();
    void xServerAtItsSockets();
    void xServerOverTcp();
    void namesOfNoServer();
    void compositorAtItsSocket();
    void runtimeFolders();
};

void StartUp::scaleFactors_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("sane");
    for (const char* sane : {"1", "2", "1.5", "0.25", "8", "1.25", "3.0"})
        QTest::newRow(sane) << QByteArray(sane) << true;
    // Crashes, leaves no window, or is not a scale at all.
    for (const char* insane : {"-1", "0", "-0", "nan", "inf", "-inf", "0.2", "8.5", "1e9", "1e400",
                               "abc", "2x", " 2", "2 ", "+2", "1,5", "0x2", ""})
        QTest::newRow(insane[0] ? insane : "(empty)") << QByteArray(insane) << false;
}

void StartUp::scaleFactors()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, sane);
    QCOMPARE(saneScaleFactor(value.constData()), sane);
}

void StartUp::lineWhereNoDisplayAnswers_data()
{
    QTest::addColumn<QByteArray>("qtQpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<QString>("missing"); // what the line names, or empty: no line
    // Null is an unset variable.
    const auto row = [](const char* name, const char* platform, const char* wayland,
                        const char* session, const char* display, bool x, bool w,
                        const char* missing) {
        QTest::newRow(name) << QByteArray(platform) << QByteArray(wayland) << QByteArray(session)
                            << QByteArray(display) << x << w << QString::fromUtf8(missing);
    };
    const char* none = "";
    // clang-format off
    //   name                               QT_QPA_PLATFORM  WAYLAND_DISPLAY SESSION DISPLAY  X      Wayland
    row("X11 answers",                      nullptr,  nullptr,     nullptr,   ":0",  true,  false, none);
    row("a stale DISPLAY",                  nullptr,  nullptr,     nullptr,   ":99", false, false,
        "DISPLAY=:99: no X server answers there");
    row("a stale WAYLAND_DISPLAY",          nullptr,  "wayland-9", nullptr,   nullptr, false, false,
        "DISPLAY is not set; WAYLAND_DISPLAY=wayland-9: no Wayland compositor answers there");
    row("both stale",                       nullptr,  "wayland-9", "wayland", ":99", false, false,
        "DISPLAY=:99: no X server answers there; "
        "WAYLAND_DISPLAY=wayland-9: no Wayland compositor answers there");
    // The toolkit goes on to the other.
    row("a stale DISPLAY, Wayland answers", nullptr,  "wayland-0", nullptr,   ":99", false, true,  none);
    row("X11 answers, a stale Wayland",     nullptr,  "wayland-9", "wayland", ":0",  true,  false, none);
    // Wayland is tried where it is named, or the session is Wayland's.
    row("Wayland's session without WAYLAND_DISPLAY", nullptr, nullptr, "wayland", ":99", false, true, none);
    row("an X11 session, a stale DISPLAY",  nullptr,  nullptr,     "x11",     ":99", false, true,
        "DISPLAY=:99: no X server answers there");
    // A platform chosen: its own display, and no other.
    row("X11 chosen, a stale DISPLAY",      "xcb",    "wayland-0", "wayland", ":99", false, true,
        "DISPLAY=:99: no X server answers there");
    row("X11 chosen, no DISPLAY",           "xcb",    "wayland-0", "wayland", nullptr, false, true,
        "DISPLAY is not set");
    row("Wayland chosen, it is stale",      "wayland", "wayland-9", nullptr,  ":0",  true,  false,
        "WAYLAND_DISPLAY=wayland-9: no Wayland compositor answers there");
    row("wayland-egl chosen, no WAYLAND_DISPLAY", "wayland-egl", nullptr, nullptr, ":0", true, false,
        "WAYLAND_DISPLAY=wayland-0: no Wayland compositor answers there");
    row("a list, X11 answers",              "wayland;xcb", "wayland-9", nullptr, ":0", true, false, none);
    row("a list, Wayland answers",          "WAYLAND;xcb", "wayland-0", nullptr, ":99", false, true, none);
    // A value that would break the line.
    row("a DISPLAY that does not print",    nullptr,  nullptr,     nullptr,   ":9\n9\x1b", false, false,
        "DISPLAY=:9?9?: no X server answers there");
    // clang-format on
}

void StartUp::lineWhereNoDisplayAnswers()
{
    QFETCH(QByteArray, qtQpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(bool, xAnswers);
    QFETCH(bool, waylandAnswers);
    QFETCH(QString, missing);
    const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
    const Desktop desktop{value(qtQpaPlatform), value(waylandDisplay), value(sessionType),
                          value(display)};
    const QString line =
        QString::fromStdString(silentDisplays(displaysTried(desktop), xAnswers, waylandAnswers));
    if (missing.isEmpty())
        QCOMPARE(line, QString());
    else
        QCOMPARE(line, "veltrix: no display to open a window on (" + missing +
                           "); Veltrix needs a graphical desktop, X11 or Wayland.");
}

void StartUp::xServerAtItsSockets()
{
    const int n = freeDisplay();
    const std::string socket = named("/tmp/.X11-unix/X", n);
    {
        // The abstract socket, where an X server of Linux listens first.
        const Listening server = Listening::unixSocket(std::string(1, '\0') + socket);
        QVERIFY(server.listening());
        for (const std::string& name : {named(":", n), named(":", n, ".0"), named("unix:", n),
                                        named("unix/:", n), named("unix/unix:", n, ".1")})
            QVERIFY2(xServerAnswers(name.c_str()), name.c_str());
        // Another display has no server.
        QVERIFY(!xServerAnswers(named(":", n + 1).c_str()));
    }
    QVERIFY(!xServerAnswers(named(":", n).c_str()));

    // A socket at a path of its own, named by DISPLAY itself, with or
    // without a screen.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("X0").toStdString();
    const Listening server = Listening::unixSocket(path);
    QVERIFY(server.listening());
    QVERIFY(xServerAnswers(path.c_str()));
    QVERIFY(xServerAnswers((path + ".0").c_str()));
    QVERIFY(!xServerAnswers(dir.filePath("X1").toStdString().c_str()));
}

void StartUp::xServerOverTcp()
{
    const Listening server = Listening::tcpPort();
    QVERIFY(server.listening());
    QVERIFY(server.port() > 6000);
    const long n = server.port() - 6000;
    for (const std::string& name : {named("localhost:", n), named("127.0.0.1:", n, ".0"),
                                    named("tcp/localhost:", n), named("inet/127.0.0.1:", n),
                                    // A local display without its sockets: libxcb goes on
                                    // to TCP on this machine.
                                    named(":", n)})
        QVERIFY2(xServerAnswers(name.c_str()), name.c_str());
    // A transport that libxcb does not have.
    QVERIFY(!xServerAnswers(named("decnet/localhost:", n).c_str()));
}

void StartUp::namesOfNoServer()
{
    for (const char* name : {"", "0", "abc", ":", ":x", ":1.", ":1.x", ":1.0.0", "host", ":-1"})
        QVERIFY2(!xServerAnswers(name), name);
    QVERIFY(!xServerAnswers(nullptr));
}

void StartUp::compositorAtItsSocket()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray folder = runtime.path().toLocal8Bit();
    const Listening compositor =
        Listening::unixSocket(runtime.filePath("wayland-test").toStdString());
    QVERIFY(compositor.listening());
    QVERIFY(compositorAnswers("wayland-test", folder.constData()));
    // An absolute name is the socket's path itself.
    QVERIFY(compositorAnswers(runtime.filePath("wayland-test").toLocal8Bit().constData(), nullptr));
    // Without the runtime folder libwayland finds no socket of that name.
    QVERIFY(!compositorAnswers("wayland-test", nullptr));
    QVERIFY(!compositorAnswers("wayland-test", ""));
    QVERIFY(!compositorAnswers("wayland-other", folder.constData()));
    QVERIFY(!compositorAnswers(nullptr, folder.constData()));
}

void StartUp::runtimeFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray own = dir.filePath("own").toLocal8Bit();
    QCOMPARE(mkdir(own.constData(), 0700), 0);
    const unsigned uid = geteuid();
    QVERIFY(takenAsRuntimeFolder(own.constData(), uid));
    // Another user's folder.
    QVERIFY(!takenAsRuntimeFolder(own.constData(), uid + 1));
    // Others may read or enter it.
    QCOMPARE(chmod(own.constData(), 0755), 0);
    QVERIFY(!takenAsRuntimeFolder(own.constData(), uid));
    QCOMPARE(chmod(own.constData(), 0700), 0);
    // A link to it, a file, nothing, a relative path.
    const QByteArray link = dir.filePath("link").toLocal8Bit();
    QCOMPARE(symlink(own.constData(), link.constData()), 0);
    QVERIFY(!takenAsRuntimeFolder(link.constData(), uid));
    const QByteArray file = dir.filePath("file").toLocal8Bit();
    {
        QFile f(QString::fromLocal8Bit(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(chmod(file.constData(), 0700), 0);
    QVERIFY(!takenAsRuntimeFolder(file.constData(), uid));
    QVERIFY(!takenAsRuntimeFolder(dir.filePath("none").toLocal8Bit().constData(), uid));
    QVERIFY(!takenAsRuntimeFolder("own", uid));
    QVERIFY(!takenAsRuntimeFolder(nullptr, uid));
}

QTEST_APPLESS_MAIN(StartUp)
#include "test_start_up.moc"
