// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program on an X display (the test runs it under Xvfb)
// with the environment variables through which the toolkit could be sent
// elsewhere than the user's desktop, or given a scale it cannot draw at, and
// checks where it went: to the X display, where its start menu appears,
// whatever they say; that nothing of it listens on a network port; and that
// it said in one line what it ignored. Then, without a D-Bus session bus,
// that it starts none and leaves no process behind; and without a runtime
// folder, that it writes no file.
//
//   program_environment PROGRAM
#include <X11/Xlib.h>

#include "support/pass_fail.h"
#include "support/x11_program.h"

#include <dirent.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using passfail::check;
using passfail::until;

constexpr auto kWait = 10s;

Display* d = nullptr;

// The top-level windows that are shown (the program's start menu).
int shownWindows() { return int(x11program::shownWindows(d).size()); }

Window firstShownWindow()
{
    return x11program::firstShownWindow(d, [](Window, const XWindowAttributes&) { return true; });
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The platform plug-ins that the process has loaded ("xcb", "vnc", ...).
std::set<std::string> platformPlugins(pid_t pid)
{
    std::istringstream maps(readFile("/proc/" + std::to_string(pid) + "/maps"));
    std::set<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        const auto at = line.find("/platforms/libq");
        const auto end = line.rfind(".so");
        if (at != std::string::npos && end != std::string::npos && end > at)
            found.insert(line.substr(at + 15, end - at - 15));
    }
    return found;
}

std::string joined(const std::set<std::string>& s)
{
    std::string out;
    for (const std::string& x : s)
        out += (out.empty() ? "" : " ") + x;
    return out.empty() ? "none" : out;
}

// The process's network sockets that wait for others: TCP sockets that
// listen, and UDP sockets bound to a port (every one of them: the program
// sends nothing over UDP either). As "tcp 5900", "udp6 3333".
std::vector<std::string> listeningSockets(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    std::set<std::string> inodes;
    if (DIR* fds = opendir((proc + "/fd").c_str())) {
        while (dirent* e = readdir(fds)) {
            char target[256] = {};
            const std::string link = proc + "/fd/" + e->d_name;
            const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            if (n > 0 && std::strncmp(target, "socket:[", 8) == 0)
                inodes.insert(std::string(target + 8, std::strchr(target, ']')));
        }
        closedir(fds);
    }
    std::vector<std::string> found;
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
        std::istringstream lines(readFile(proc + "/net/" + table));
        std::string line;
        std::getline(lines, line); // the heading
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
                timeout >> inode;
            const bool tcp = table[0] == 't';
            if (!inodes.count(inode) || (tcp && state != "0A")) // 0A: LISTEN
                continue;
            const unsigned long port =
                std::strtoul(local.substr(local.find(':') + 1).c_str(), nullptr, 16);
            found.push_back(std::string(table) + " " + std::to_string(port));
        }
    }
    return found;
}

// The program's own lines on standard error: those that say what it ignored.
int ownLines(const std::string& errors, std::string* shown)
{
    std::istringstream lines(errors);
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
        if (line.rfind("veltrix: ", 0) == 0) {
            ++count;
            *shown += (shown->empty() ? "" : " | ") + line;
        }
    return count;
}

struct Variable {
    const char* name;
    const char* value; // null: unset
};

struct Started {
    pid_t pid = -1;
    std::string errors; // the file that receives its standard error
};

Started start(const char* program, const std::vector<Variable>& variables)
{
    char errors[] = "/tmp/veltrix-errors-XXXXXX";
    const int fd = mkstemp(errors);
    Started s{-1, errors};
    s.pid = fork();
    if (s.pid == 0) {
        for (const Variable& v : variables) {
            if (v.value)
                setenv(v.name, v.value, 1);
            else
                unsetenv(v.name);
        }
        dup2(fd, 2);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd);
    return s;
}

// Ends the program: its window closed as a window manager's close button
// does, or, where it has none on this display, a termination signal. Its exit
// status, if it ended.
std::optional<int> end(pid_t pid, Window window)
{
    if (window)
        x11program::closeWindow(d, window);
    else
        kill(pid, SIGTERM);
    int status = 0;
    if (x11program::exited(pid, &status, kWait))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

struct Row {
    const char* name;
    std::vector<Variable> variables;
    bool ignored; // it says, in one line, that it ignored a variable
};

void platformRow(const char* program, const Row& row)
{
    std::printf("-- %s\n", row.name);
    std::vector<Variable> variables{{"QT_QPA_PLATFORM", nullptr},
                                    {"QT_QPA_GENERIC_PLUGINS", nullptr},
                                    {"QT_SCALE_FACTOR", nullptr}};
    variables.insert(variables.end(), row.variables.begin(), row.variables.end());
    const Started s = start(program, variables);
    const std::string where = std::string(row.name) + ": ";

    // Loaded and shown; then a moment for anything that the toolkit would
    // start after the window.
    const bool loaded = until([&] { return platformPlugins(s.pid).count("xcb") > 0; }, kWait);
    const bool shown = until([&] { return shownWindows() > 0; }, kWait);
    std::this_thread::sleep_for(500ms);
    const std::set<std::string> plugins = platformPlugins(s.pid);
    check(loaded, where + "the xcb platform is loaded (" + joined(plugins) + ")");
    for (const char* elsewhere :
         {"vnc", "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vkkhrdisplay"})
        if (plugins.count(elsewhere))
            check(false, where + "the " + elsewhere + " platform is loaded as well");
    check(shown && shownWindows() == 1, where + "the start menu is on the X display");

    std::string sockets;
    for (const std::string& l : listeningSockets(s.pid))
        sockets += (sockets.empty() ? "" : ", ") + l;
    check(sockets.empty(),
          where + "no network port is listened on (" + (sockets.empty() ? "none" : sockets) + ")");

    const std::optional<int> status = end(s.pid, shown ? firstShownWindow() : 0);
    check(status.has_value(), where + "the program ends");
    if (status)
        check(*status == 0, where + "with exit status 0 (" + std::to_string(*status) + ")");
    std::string lines;
    const int count = ownLines(readFile(s.errors), &lines);
    unlink(s.errors.c_str());
    check(count == (row.ignored ? 1 : 0), where + (row.ignored ? "one line" : "no line") +
                                              " on standard error (" +
                                              (lines.empty() ? "none" : lines) + ")");
}

// The processes other than the one given whose environment holds the text
// given: what the program started, which inherited its environment.
std::vector<std::string> processesWith(const std::string& marker, pid_t except)
{
    std::vector<std::string> found;
    DIR* proc = opendir("/proc");
    if (!proc)
        return found;
    while (dirent* e = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
        if (pid <= 0 || pid == except || pid == getpid())
            continue;
        const std::string dir = std::string("/proc/") + e->d_name;
        std::string environ = readFile(dir + "/environ");
        std::replace(environ.begin(), environ.end(), '\0', '\n');
        if (environ.find(marker + "\n") == std::string::npos)
            continue;
        std::string command = readFile(dir + "/comm");
        if (!command.empty() && command.back() == '\n')
            command.pop_back();
        found.push_back(std::string(e->d_name) + " " + command);
    }
    closedir(proc);
    return found;
}

// The X selection through which a bus that dbus-launch started for this
// display is found again by the next program that asks for one.
std::string autolaunchedBusSelection()
{
    std::string machine = readFile("/var/lib/dbus/machine-id");
    if (machine.empty())
        machine = readFile("/etc/machine-id");
    while (!machine.empty() && (machine.back() == '\n' || machine.back() == ' '))
        machine.pop_back();
    const passwd* user = getpwuid(getuid());
    return std::string("_DBUS_SESSION_BUS_SELECTION_") + (user ? user->pw_name : "") + "_" +
           machine;
}

std::string listed(const std::vector<std::string>& v)
{
    std::string out;
    for (const std::string& s : v)
        out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "none" : out;
}

// A socket named "bus" in the runtime folder that belongs to another user:
// not the user's own bus, which libdbus would take it for only if it were
// the user's. Needs root to give it away; false where that cannot be done.
bool othersBusSocket(const std::string& runtime)
{
    if (getuid() != 0)
        return false;
    const std::string path = runtime + "/bus";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 &&
                      bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      chown(path.c_str(), 65534, 65534) == 0;
    if (fd >= 0)
        close(fd);
    return made;
}

// Without a session bus: none given, or only another user's socket where the
// user's own bus would be.
void withoutSessionBus(const char* program, bool othersBus)
{
    std::printf(othersBus ? "-- with another user's bus socket in the runtime folder\n"
                          : "-- without a session bus\n");
    // D-Bus would start a bus with dbus-launch, as on most desktops.
    check(access("/usr/bin/dbus-launch", X_OK) == 0,
          "dbus-launch is installed, as on a desktop (dbus-x11)");
    // A runtime folder of its own, without the user's bus in it, whose name
    // every process that the program starts carries in its environment.
    char runtime[] = "/tmp/veltrix-runtime-XXXXXX";
    if (!mkdtemp(runtime)) {
        check(false, "a runtime folder for the program");
        return;
    }
    if (othersBus && !othersBusSocket(runtime)) {
        std::printf("   (skipped: another user's socket needs root)\n");
        rmdir(runtime);
        return;
    }
    const std::string marker = std::string("XDG_RUNTIME_DIR=") + runtime;
    const Started s = start(program, {{"QT_QPA_PLATFORM", nullptr},
                                      {"DBUS_SESSION_BUS_ADDRESS", nullptr},
                                      {"XDG_RUNTIME_DIR", runtime}});
    const bool shown = until([&] { return shownWindows() > 0; }, kWait);
    check(shown, "the start menu is on the X display");
    // The toolkit asks for the bus as it starts; dbus-launch would be running now.
    std::this_thread::sleep_for(1s);
    const std::vector<std::string> whileOpen = processesWith(marker, s.pid);
    check(whileOpen.empty(), "no process is started beside it (" + listed(whileOpen) + ")");
    const std::optional<int> status = end(s.pid, shown ? firstShownWindow() : 0);
    check(status && *status == 0, "the program ends with exit status 0");
    std::this_thread::sleep_for(300ms);
    const std::vector<std::string> after = processesWith(marker, 0);
    check(after.empty(), "no process is left running after it (" + listed(after) + ")");
    for (const std::string& p : after)
        kill(static_cast<pid_t>(std::atoi(p.c_str())), SIGTERM);
    const std::string selection = autolaunchedBusSelection();
    check(XGetSelectionOwner(d, XInternAtom(d, selection.c_str(), False)) == None,
          "no bus is registered on the display (" + selection + ")");
    // The accessibility bus is simply absent: the toolkit says nothing of it.
    std::string errors = readFile(s.errors);
    unlink(s.errors.c_str());
    unlink((std::string(runtime) + "/bus").c_str());
    rmdir(runtime);
    if (!errors.empty() && errors.back() == '\n')
        errors.pop_back();
    check(errors.empty(), "nothing on standard error (" + errors + ")");
}

// The files of a folder, its subfolders' with them, as "name" and
// "sub/name".
std::vector<std::string> filesIn(const std::string& folder, const std::string& prefix = "")
{
    std::vector<std::string> found;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..")
                continue;
            found.push_back(prefix + name);
            struct stat st {};
            if (lstat((folder + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                for (const std::string& f : filesIn(folder + "/" + name, prefix + name + "/"))
                    found.push_back(f);
        }
        closedir(dir);
    }
    return found;
}

// Without XDG_RUNTIME_DIR, in a temporary folder (TMPDIR) and a home folder
// that are empty: the program writes nothing into either (the toolkit made
// its runtime folder, runtime-USER, in the temporary one), and says nothing.
void withoutRuntimeFolder(const char* program)
{
    std::printf("-- without XDG_RUNTIME_DIR, TMPDIR and HOME empty folders\n");
    char temporary[] = "/tmp/veltrix-tmpdir-XXXXXX";
    char home[] = "/tmp/veltrix-home-XXXXXX";
    if (!check(mkdtemp(temporary) && mkdtemp(home), "an empty TMPDIR and HOME"))
        return;
    const Started s = start(program, {{"QT_QPA_PLATFORM", nullptr},
                                      {"XDG_RUNTIME_DIR", nullptr},
                                      {"XDG_CONFIG_HOME", nullptr},
                                      {"XDG_CACHE_HOME", nullptr},
                                      {"XDG_DATA_HOME", nullptr},
                                      {"TMPDIR", temporary},
                                      {"HOME", home}});
    const bool shown = until([&] { return shownWindows() > 0; }, kWait);
    check(shown, "the start menu is on the X display");
    std::this_thread::sleep_for(500ms);
    const std::optional<int> status = end(s.pid, shown ? firstShownWindow() : 0);
    check(status && *status == 0, "the program ends with exit status 0");
    const std::vector<std::string> written = filesIn(temporary);
    const std::vector<std::string> atHome = filesIn(home);
    check(written.empty(), "TMPDIR is still empty (" + listed(written) + ")");
    check(atHome.empty(), "HOME is still empty (" + listed(atHome) + ")");
    std::string errors = readFile(s.errors);
    unlink(s.errors.c_str());
    if (!errors.empty() && errors.back() == '\n')
        errors.pop_back();
    check(errors.empty(), "nothing on standard error (" + errors + ")");
    for (const std::string& folder : {std::string(temporary), std::string(home)}) {
        const std::vector<std::string> files = filesIn(folder);
        for (auto f = files.rbegin(); f != files.rend(); ++f)
            remove((folder + "/" + *f).c_str());
        rmdir(folder.c_str());
    }
}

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
    const Row rows[] = {
        {"QT_QPA_PLATFORM unset", {}, false},
        {"QT_QPA_PLATFORM empty", {{"QT_QPA_PLATFORM", ""}}, false},
        {"xcb", {{"QT_QPA_PLATFORM", "xcb"}}, false},
        // Without a Wayland compositor the toolkit goes on to X11.
        {"wayland;xcb", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
        {"vnc", {{"QT_QPA_PLATFORM", "vnc"}}, true},
        {"vnc;xcb", {{"QT_QPA_PLATFORM", "vnc;xcb"}}, true},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"minimal", {{"QT_QPA_PLATFORM", "minimal"}}, true},
        // The program takes no switch of its own, for tests or anything else:
        // this one once let it run off the screen.
        {"offscreen with VELTRIX_TEST_PLATFORM=offscreen",
         {{"QT_QPA_PLATFORM", "offscreen"}, {"VELTRIX_TEST_PLATFORM", "offscreen"}},
         true},
        // TUIO touch input, which listens on a UDP port.
        {"QT_QPA_GENERIC_PLUGINS=tuiotouch", {{"QT_QPA_GENERIC_PLUGINS", "tuiotouch"}}, true},
        // A scale factor that the toolkit crashes at (-1), or draws no window
        // at (0, nan), or that is no scale: the windows at the desktop's own.
        {"QT_SCALE_FACTOR=-1", {{"QT_SCALE_FACTOR", "-1"}}, true},
        {"QT_SCALE_FACTOR=0", {{"QT_SCALE_FACTOR", "0"}}, true},
        {"QT_SCALE_FACTOR=nan", {{"QT_SCALE_FACTOR", "nan"}}, true},
        {"QT_SCALE_FACTOR=1e9", {{"QT_SCALE_FACTOR", "1e9"}}, true},
        {"QT_SCALE_FACTOR=two", {{"QT_SCALE_FACTOR", "two"}}, true},
        {"QT_SCALE_FACTOR=1.5", {{"QT_SCALE_FACTOR", "1.5"}}, false},
    };
    // First, while no bus has been started for this display.
    withoutSessionBus(argv[1], false);
    withoutSessionBus(argv[1], true);
    withoutRuntimeFolder(argv[1]);
    for (const Row& row : rows)
        platformRow(argv[1], row);

    XCloseDisplay(d);
    return passfail::summary();
}
