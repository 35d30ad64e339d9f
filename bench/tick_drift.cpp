// SPDX-License-Identifier: MIT
// Tick accuracy: the real home state runs a talk on the Qt scheduler for
// TICK_BENCH_SECONDS (600 by default); the counter's ticks are compared with a
// monotonic clock. Prints the drift in milliseconds per hour: how far the clock on
// screen would run behind (positive) or ahead (negative) of real time after an hour.
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "timer/tockwell_home_state.h"
#include "null_services.h"
#include "platform/qt/qt_scheduler.h"

int main(int argc, char* argv[]) {
    using Clock = std::chrono::steady_clock;
    QCoreApplication app(argc, argv);
    const char* configured = std::getenv("TICK_BENCH_SECONDS");
    const int seconds = configured ? std::atoi(configured) : 600;

    tockwell::QtScheduler scheduler;
    tockwell::bench::MemoryStoreProvider preferences(scheduler);
    tockwell::bench::NullAudioService audio;
    tockwell::bench::NullWakeLock wakeLock;
    tockwell::bench::NullPipService pip;
    tockwell::bench::NullSystemChrome chrome;
    tockwell::bench::NullErrorLog errors;
    tockwell::TockwellHomeState home({scheduler, preferences, audio, wakeLock, pip, chrome,
                                      errors, tockwell::OperatingSystem::Linux});

    Clock::time_point start;
    std::int64_t ticks = -1;  // the start press is a state update too, not a tick
    std::vector<double> lateness;  // ms each tick came after its ideal time
    home.setBuildListener([&] {
        if (home.state().mode == tockwell::ModeRegister::IDLE) return;
        ++ticks;
        if (ticks == 0) return;
        const double elapsed =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        lateness.push_back(elapsed - ticks * 1000.0);
        if (ticks >= seconds) app.quit();
    });
    home.initState();
    QTimer::singleShot(50, [&] {
        if (!home.ready()) {
            std::fprintf(stderr, "tick_drift: settings never applied\n");
            std::exit(1);
        }
        home.onPlayButtonPressed();
        start = Clock::now();
    });
    app.exec();

    // Drift is the trend of the lateness, not the jitter of one tick: the slope of a
    // least-squares line through (tick, lateness), in ms per tick, times 3600 ticks.
    const double n = static_cast<double>(lateness.size());
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0, worst = 0;
    for (std::size_t i = 0; i < lateness.size(); ++i) {
        const double x = static_cast<double>(i + 1);
        sumX += x;
        sumY += lateness[i];
        sumXX += x * x;
        sumXY += x * lateness[i];
        worst = std::max(worst, std::abs(lateness[i]));
    }
    const double slope = n > 1 ? (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX) : 0;
    std::printf("tick drift: %lld ticks, last tick %+.1f ms from its ideal time, "
                "worst %.1f ms; drift %+.2f ms per hour (target under 50)\n",
                static_cast<long long>(ticks), lateness.back(), worst, slope * 3600.0);
    return 0;
}
