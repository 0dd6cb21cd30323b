// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints how many milliseconds pass before a pixel of
// the screen stops being black: the first painted frame, read every
// millisecond instead of by starting a screenshot program each time. With
// --also, it goes on until a second pixel stops being black too, and prints
// that time as well (the game paints its scene first, its controls next).
//
//   first_frame X Y [--also X2 Y2] PROGRAM [ARGS...]   (on $DISPLAY; prints the pid too)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

bool Painted(Display* display, Window root, int x, int y)
{
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = image != nullptr ? XGetPixel(image, 0, 0) : 0;
    if (image != nullptr)
        XDestroyImage(image);
    return (pixel & 0xffffff) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y [--also X2 Y2] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    int program = 3;
    bool also = false;
    int x2 = 0, y2 = 0;
    if (std::strcmp(argv[3], "--also") == 0) {
        if (argc < 7) {
            std::fprintf(stderr, "usage: %s X Y [--also X2 Y2] PROGRAM [ARGS...]\n", argv[0]);
            return 2;
        }
        also = true;
        x2 = std::atoi(argv[4]);
        y2 = std::atoi(argv[5]);
        program = 6;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[program], argv + program);
        _exit(127);
    }
    std::printf("pid %d\n", int(pid));
    std::fflush(stdout);
    const auto elapsed = [&] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    };
    bool first = false;
    for (int i = 0; i < 20000; ++i) {
        if (!first && Painted(display, root, x, y)) {
            first = true;
            std::printf("first painted frame: %lld ms after launch\n", elapsed());
            std::fflush(stdout);
            if (!also)
                return 0;
        }
        if (first && Painted(display, root, x2, y2)) {
            std::printf("second pixel painted: %lld ms after launch\n", elapsed());
            std::fflush(stdout);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("%s\n", first ? "second pixel painted: not seen" : "first painted frame: not seen");
    return 1;
}
