// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a Wayland compositor of its own (weston, headless, drawing in
// memory) and the built program on it, with no X server to fall back on, as
// on a desktop that offers Wayland only. The start menu must come up on the
// screen: weston's screenshooter takes pictures of the screen until one
// shows the menu's client area in its light yellow.
//
//   program_under_wayland WESTON SCREENSHOOTER PROGRAM
#include "support/pass_fail.h"
#include "window_geometry.h"

#include <QImage>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using passfail::check;
using passfail::until;

// The start menu's client area.
constexpr int kMenuWidth = veltrix::geometry::menu::kClientArea.w;
constexpr int kMenuHeight = veltrix::geometry::menu::kClientArea.h;

// Starts a program with its output in a file; the environment is changed
// for it alone.
template <typename Environment>
pid_t start(const std::vector<std::string>& command, const fs::path& log, Environment environment)
{
    const pid_t pid = fork();
    if (pid == 0) {
        environment();
        if (FILE* f = std::fopen(log.c_str(), "w")) {
            dup2(fileno(f), 1);
            dup2(fileno(f), 2);
        }
        std::vector<char*> argv;
        for (const std::string& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool running(pid_t pid) { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

void stop(pid_t pid)
{
    if (!running(pid))
        return;
    kill(pid, SIGTERM);
    if (!until([&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 5s)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void show(const fs::path& log, const char* what)
{
    std::ifstream in(log);
    std::cout << "-- " << what << ":\n" << in.rdbuf() << "\n";
}

// The box around the rows and the columns of the screen that hold more
// than a hundred pixels of the menu's light yellow (the window's icon in its
// title bar holds a few), and how many there are in all.
struct Found {
    int width = 0, height = 0;
    long pixels = 0;
};

Found lightYellow(const QImage& screen)
{
    const QRgb colour = qRgb(255, 255, 192);
    std::vector<int> rows(std::size_t(screen.height())), columns(std::size_t(screen.width()));
    Found f;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((screen.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
                ++f.pixels;
                ++rows[std::size_t(y)];
                ++columns[std::size_t(x)];
            }
    const auto extent = [](const std::vector<int>& counts) {
        const auto many = [](int n) { return n > 100; };
        const auto first = std::find_if(counts.begin(), counts.end(), many);
        const auto last = std::find_if(counts.rbegin(), counts.rend(), many);
        return first == counts.end() ? 0 : int(counts.rend() - last) - int(first - counts.begin());
    };
    f.width = extent(columns);
    f.height = extent(rows);
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WESTON SCREENSHOOTER PROGRAM\n", argv[0]);
        return 2;
    }
    char dir[] = "/tmp/veltrix-wayland-XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path runtime = dir; // the compositor's socket, 0700 as mkdtemp makes it
    const fs::path shots = runtime / "shots";
    fs::create_directory(shots);
    const std::string socket = "veltrix-test-" + std::to_string(getpid());

    // --debug lets any client take a picture of the screen; --no-config
    // keeps the user's weston.ini out.
    const pid_t weston =
        start({argv[1], "--backend=headless-backend.so", "--use-pixman", "--width=1280",
               "--height=1024", "--socket=" + socket, "--no-config", "--idle-time=0", "--debug"},
              runtime / "weston.log", [&] { setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1); });
    pid_t program = 0;
    const auto end = [&](int status) {
        stop(program);
        stop(weston);
        if (passfail::failures > 0) {
            show(runtime / "weston.log", "weston");
            show(runtime / "veltrix.log", "the program");
        }
        fs::remove_all(runtime);
        passfail::summary();
        return status;
    };
    if (!check(until([&] { return fs::exists(runtime / socket) || !running(weston); }, 20s) &&
                   running(weston),
               "weston runs headless"))
        return end(1);

    // A Wayland session: the compositor's socket, no X server.
    program = start({argv[3]}, runtime / "veltrix.log", [&] {
        unsetenv("DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
        setenv("XDG_SESSION_TYPE", "wayland", 1);
    });

    Found menu;
    const bool seen = until(
        [&] {
            if (!running(program))
                return true;
            const pid_t shooter = start({argv[2]}, runtime / "shooter.log", [&] {
                setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
                setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
                if (chdir(shots.c_str()) != 0)
                    _exit(126);
            });
            waitpid(shooter, nullptr, 0);
            for (const auto& shot : fs::directory_iterator(shots)) {
                const QImage screen(QString::fromStdString(shot.path().string()));
                if (!screen.isNull())
                    menu = lightYellow(screen);
                fs::remove(shot.path());
            }
            return menu.width == kMenuWidth && menu.height == kMenuHeight;
        },
        20s);
    check(running(program), "the program runs natively on Wayland, without an X server");
    check(seen && menu.width == kMenuWidth && menu.height == kMenuHeight && menu.pixels > 100'000,
          "the start menu is on the screen: " + std::to_string(menu.width) + " x " +
              std::to_string(menu.height) + " of its light yellow, " + std::to_string(menu.pixels) +
              " pixels");
    return end(passfail::failures == 0 ? 0 : 1);
}
