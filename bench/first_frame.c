/* SPDX-License-Identifier: MIT */
/*
 * Starts a program and measures the time from its start until its first top-level
 * window is mapped and shows a painted frame (at least two colours in the window),
 * in milliseconds, printed on standard output. Runs against the X display in DISPLAY
 * (Xvfb in the benchmarks); the program is killed afterwards.
 *
 *   first_frame TIMEOUT_SECONDS PROGRAM [ARGS...]
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static void sleep_ms(long ms) {
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
}

/* Whether the window shows more than one colour: a frame with content was painted. */
static int painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return 0;
    }
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                              ZPixmap);
    if (!image) return 0;
    unsigned long first = XGetPixel(image, 0, 0);
    int result = 0;
    for (int y = 0; y < attributes.height && !result; y += 2) {
        for (int x = 0; x < attributes.width; x += 2) {
            if (XGetPixel(image, x, y) != first) {
                result = 1;
                break;
            }
        }
    }
    XDestroyImage(image);
    return result;
}

static int ignore_errors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: first_frame TIMEOUT_SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double timeout_ms = atof(argv[1]) * 1000.0;
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    Window window = 0;
    int result = 1;
    while (now_ms() - start < timeout_ms) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !window &&
                !event.xmap.override_redirect) {
                window = event.xmap.window;
            }
        }
        if (window && painted(display, window)) {
            printf("%.1f\n", now_ms() - start);
            result = 0;
            break;
        }
        sleep_ms(1);
    }
    if (result) fprintf(stderr, "first_frame: no painted window within the timeout\n");
    kill(child, SIGTERM);
    for (int i = 0; i < 100 && waitpid(child, NULL, WNOHANG) == 0; ++i) sleep_ms(20);
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return result;
}
