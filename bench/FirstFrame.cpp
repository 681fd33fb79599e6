// SPDX-License-Identifier: MIT
// Starts a program in DISPLAY's X server, times its first painted frame, reads its peak memory, closes it.

// The frame counts as painted when probe pixels of the mapped window are no longer the black of the server's
// root (start Xvfb with -br): a new X window has no background of its own, so its pixels stay the root's
// until the program puts its first frame there. Usage: FirstFrame WIDTH HEIGHT SETTLE_MS -- PROGRAM [ARGS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

[[noreturn]] void fail(const char *message, pid_t child)
{
    std::fprintf(stderr, "FirstFrame: %s\n", message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(2);
}

// Probing a window that has just gone away must not end the measurement.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

long statusKb(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

struct Probe
{
    int x, y;
};

// The centre, three points near the corners, inside any frame a window manager could add, and one in the
// middle of the left edge: the bottom left corner is the first button's, whose focus frame is black once the
// window is active, as a window under Wine is from the start.
std::array<Probe, 5> probes(int w, int h)
{
    return {{{w / 2, h / 2}, {8, 8}, {w - 9, 8}, {8, h / 2}, {w - 9, h - 9}}};
}

bool readProbes(Display *dpy, Window win, int w, int h, std::array<unsigned long, 5> &pixels)
{
    const auto points = probes(w, h);
    for (std::size_t i = 0; i < points.size(); ++i) {
        XImage *image = XGetImage(dpy, win, points[i].x, points[i].y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        pixels[i] = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
    }
    return true;
}

bool allPainted(const std::array<unsigned long, 5> &pixels)
{
    for (unsigned long p : pixels)
        if (p == 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 6 || std::strcmp(argv[4], "--") != 0) {
        std::fprintf(stderr, "Usage: %s WIDTH HEIGHT SETTLE_MS -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int settleMs = std::atoi(argv[3]);

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail("cannot open the display", 0);
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

    const auto t0 = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed", 0);
    if (child == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }

    // The program's window: the first top-level window of the expected size to be mapped.
    Window win = 0;
    double mapMs = 0;
    while (!win) {
        if (msSince(t0) > 20000)
            fail("no window was mapped within 20 s", child);
        if (waitpid(child, nullptr, WNOHANG) == child)
            fail("the program ended before mapping its window", -1);
        pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
        if (!XPending(dpy))
            poll(&pfd, 1, 50);
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(dpy, event.xmap.window, &attributes) && attributes.width == width &&
                attributes.height == height) {
                win = event.xmap.window;
                mapMs = msSince(t0);
                break;
            }
        }
    }

    std::array<unsigned long, 5> firstPixels{};
    while (!(readProbes(dpy, win, width, height, firstPixels) && allPainted(firstPixels))) {
        if (msSince(t0) > 20000)
            fail("the window was never painted within 20 s", child);
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    const double frameMs = msSince(t0);
    const long hwmAtFrame = statusKb(child, "VmHWM");

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    std::array<unsigned long, 5> settledPixels{};
    readProbes(dpy, win, width, height, settledPixels);
    // Were the first frame's probes already the final picture, or did more painting follow?
    const bool stable = settledPixels == firstPixels;
    const long hwm = statusKb(child, "VmHWM");
    const long rss = statusKb(child, "VmRSS");

    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = win;
    close.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, win, False, NoEventMask, &close);
    XFlush(dpy);

    const char *ending = "clean";
    int status = 0;
    rusage usage{};
    const auto closeStart = Clock::now();
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        const double waited = msSince(closeStart);
        if (waited > 5000 && std::strcmp(ending, "clean") == 0) {
            ending = "sigterm";
            kill(child, SIGTERM);
        } else if (waited > 8000 && std::strcmp(ending, "sigterm") == 0) {
            ending = "sigkill";
            kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double cpuMs = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                         usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("frame_ms=%.1f map_ms=%.1f hwm_frame_kb=%ld hwm_kb=%ld rss_kb=%ld maxrss_kb=%ld cpu_ms=%.0f "
                "stable=%s close=%s exit=%d pixel=%06lx\n",
                frameMs, mapMs, hwmAtFrame, hwm, rss, usage.ru_maxrss, cpuMs, stable ? "yes" : "no", ending,
                exitCode, firstPixels[0]);
    XCloseDisplay(dpy);
    return 0;
}
