// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The displays of X11 and Wayland, asked at their sockets.
#include "shell/display_answers.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace veltrix::shell {

namespace {

bool given(const char* value) { return value && *value; }

// Closes a socket when it goes.
struct Socket {
    int fd;
    ~Socket()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Whether something accepts a connection at the Unix socket of that path; an
// abstract socket (Linux) where the path begins with '\0'.
bool unixSocketAnswers(std::string_view path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const Socket s{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (s.fd < 0)
        return false;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                               (path.front() == '\0' ? 0 : 1));
    int result = 0;
    do
        result = connect(s.fd, reinterpret_cast<const sockaddr*>(&address), length);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Whether something accepts a TCP connection at the port of that host (as
// libxcb, "localhost" for an empty host).
bool tcpAnswers(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.empty() ? "localhost" : host.c_str(), std::to_string(port).c_str(), &hints,
                    &found) != 0)
        return false;
    bool answers = false;
    for (addrinfo* a = found; a && !answers; a = a->ai_next) {
        const Socket s{socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol)};
        if (s.fd < 0)
            continue;
        int result = 0;
        do
            result = connect(s.fd, a->ai_addr, a->ai_addrlen);
        while (result != 0 && errno == EINTR);
        answers = result == 0;
    }
    freeaddrinfo(found);
    return answers;
}

// The display's number in what DISPLAY has after its colon: digits, then
// nothing or a dot and the screen's number. -1 where it is not that.
long displayNumber(std::string_view text)
{
    const auto digits = [](std::string_view t) {
        return !t.empty() && t.size() <= 9 &&
               t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view number = text.substr(0, text.find('.'));
    if (!digits(number) || (number.size() < text.size() && !digits(text.substr(number.size() + 1))))
        return -1;
    return std::strtol(std::string(number).c_str(), nullptr, 10);
}

} // namespace

bool xServerAnswers(const char* display)
{
    if (!given(display))
        return false;
    std::string_view name = display;
    // A path to the server's socket, with or without a dot and a screen's
    // number after it.
    if (name.front() == '/') {
        const std::size_t dot = name.rfind('.');
        return unixSocketAnswers(name) ||
               (dot != std::string_view::npos && dot > name.rfind('/') &&
                displayNumber(name.substr(dot + 1)) >= 0 && unixSocketAnswers(name.substr(0, dot)));
    }
    // [protocol/]host:display[.screen]
    std::string_view protocol;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        protocol = name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    const std::size_t colon = name.rfind(':');
    const long number =
        colon == std::string_view::npos ? -1 : displayNumber(name.substr(colon + 1));
    if (number < 0)
        return false;
    const std::string host(name.substr(0, colon));
    const bool unixProtocol = protocol == "unix";
    // The port as libxcb reckons it, in sixteen bits.
    const int port = static_cast<unsigned short>(6000 + number);
    if (!unixProtocol && !host.empty() && host != "unix") {
        const bool tcp =
            protocol.empty() || protocol == "tcp" || protocol == "inet" || protocol == "inet6";
        return tcp && tcpAnswers(host, port);
    }
    if (!protocol.empty() && !unixProtocol)
        return false; // libxcb has no local socket for it
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    return unixSocketAnswers(std::string(1, '\0') + socket) || unixSocketAnswers(socket) ||
           (protocol.empty() && host.empty() && tcpAnswers(host, port));
}

bool compositorAnswers(const char* waylandDisplay, const char* runtimeDir)
{
    if (!given(waylandDisplay))
        return false;
    if (waylandDisplay[0] == '/')
        return unixSocketAnswers(waylandDisplay);
    if (!given(runtimeDir))
        return false;
    return unixSocketAnswers(std::string(runtimeDir) + "/" + waylandDisplay);
}

std::string silentDisplaysOfThisProcess()
{
    const Tried tried = displaysTried(desktopOfThisProcess());
    const bool x = tried.x11 && xServerAnswers(tried.display);
    // A compositor that handed the program its connection (WAYLAND_SOCKET)
    // is there.
    const bool wayland = tried.wayland && !x &&
                         (given(std::getenv("WAYLAND_SOCKET")) ||
                          compositorAnswers(tried.waylandDisplay, std::getenv("XDG_RUNTIME_DIR")));
    return silentDisplays(tried, x, wayland);
}

} // namespace veltrix::shell
