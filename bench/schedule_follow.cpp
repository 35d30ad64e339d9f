// SPDX-License-Identifier: MIT
// A refresh of the schedule in use as the app does it, while a talk runs: the real
// programme controller on the real home state (null platform services, the Qt
// scheduler) asks a loopback HTTP server (on a thread of its own, as a real server is a
// process of its own) again for a frab JSON schedule of 1000 talks in 20 rooms. Two
// kinds of refresh, several times each: unchanged (one "304 Not Modified") and changed
// (a new version: fetched, parsed, compared, applied). For each: the time from the ask
// to the programme in use, the heap at its highest during it over the heap before, and
// the longest the window's thread was held up while it ran, which is the most a
// 1-second tick can be delayed by it (target under 10 ms). The ticks of the running
// talk are measured against a monotonic clock too.
#include <malloc.h>
#include <time.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "controllers/programme_controller.h"
#include "generated_schedule.h"
#include "null_services.h"
#include "platform/qt/qt_scheduler.h"
#include "timer/tockwell_home_state.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using namespace tockwell::bench;

constexpr int kRooms = kGeneratedRooms;
constexpr int kTalks = kGeneratedTalks;
constexpr int kDays = kGeneratedDays;
constexpr int kRepeats = 7;

// Version `version` of the schedule: from the second on, every tenth talk starts ten
// minutes later, every 25th is gone, every seventh has a new title (its text names the
// version, so each version differs from the one before).
std::string generatedSchedule(int version) {
    std::vector<std::vector<GeneratedTalk>> days(kDays);
    int serial = 0;
    for (int day = 0; day < kDays; ++day) {
        for (int room = 0; room < kRooms; ++room) {
            for (int talk = 0; talk < kGeneratedTalksPerRoomAndDay; ++talk, ++serial) {
                const bool changed = version > 1 && talk > 0;
                if (changed && serial % 25 == version % 25) continue;
                GeneratedTalk event = plainTalk(serial, room, talk);
                if (changed && serial % 10 == version % 10) event.minutes += 10;
                event.length = 20;
                if (changed && serial % 7 == version % 7) {
                    event.title = "A talk about the number " + std::to_string(serial) +
                                  " (version " + std::to_string(version) + ")";
                } else {
                    event.title = "A talk about the number " + std::to_string(serial);
                }
                event.speakers = {"Speaker " + std::to_string(serial)};
                event.abstract = "Lorem ipsum dolor sit amet.";
                days[day].push_back(std::move(event));
            }
        }
    }
    return frabScheduleJson(std::to_string(version), days);
}

// Serves one schedule with its ETag, and a 304 to an ask that names the tag.
class Server : public QObject {
public:
    void serve(std::string body, std::string etag) {
        const std::lock_guard lock(mutex_);
        body_ = QByteArray::fromStdString(body);
        etag_ = QByteArray::fromStdString(etag);
    }
    void start() {
        server_ = new QTcpServer(this);
        server_->listen(QHostAddress::LocalHost);
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    buffers_[socket] += socket->readAll();
                    if (!buffers_[socket].contains("\r\n\r\n")) return;
                    answer(socket, buffers_[socket]);
                    buffers_.erase(socket);
                });
            }
        });
        port = server_->serverPort();
    }
    std::atomic<int> port{0};
    std::atomic<int> notModified{0};

private:
    void answer(QTcpSocket* socket, const QByteArray& request) {
        const std::lock_guard lock(mutex_);
        if (request.contains("If-None-Match: " + etag_)) {
            ++notModified;
            socket->write("HTTP/1.1 304 Not Modified\r\nETag: " + etag_ + "\r\n\r\n");
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nETag: " + etag_ + "\r\nContent-Type: application/json" +
                      "\r\nContent-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n" +
                      body_);
    }
    QTcpServer* server_ = nullptr;
    std::map<QTcpSocket*, QByteArray> buffers_;
    std::mutex mutex_;
    QByteArray body_;
    QByteArray etag_;
};

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(120s);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return done();
}

struct Figures {
    std::vector<double> milliseconds;
    std::vector<double> peakMebibytes;
    double longestStall = 0;
    double longestWork = 0;
};

// The CPU time of the calling thread, in milliseconds.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;

    QThread serverThread;
    Server server;
    server.moveToThread(&serverThread);
    serverThread.start();
    QMetaObject::invokeMethod(
        &server, [&] { server.start(); }, Qt::BlockingQueuedConnection);
    int version = 1;
    server.serve(generatedSchedule(version), "\"1\"");

    tockwell::QtScheduler scheduler;
    tockwell::bench::MemoryStoreProvider preferences(scheduler);
    tockwell::bench::NullAudioService audio;
    tockwell::bench::NullWakeLock wakeLock;
    tockwell::bench::NullPipService pip;
    tockwell::bench::NullSystemChrome chrome;
    tockwell::bench::NullErrorLog errors;
    tockwell::TockwellHomeState home({scheduler, preferences, audio, wakeLock, pip, chrome, errors,
                                      tockwell::OperatingSystem::Linux});
    // The ticks of the running talk against a monotonic clock.
    Clock::time_point runStart;
    long long ticks = -1;
    double worstTick = 0;
    home.setBuildListener([&] {
        if (home.state().mode == tockwell::ModeRegister::IDLE) return;
        if (++ticks == 0) return;
        const double late =
            std::chrono::duration<double, std::milli>(Clock::now() - runStart).count() -
            double(ticks) * 1000.0;
        worstTick = std::max(worstTick, late);
    });
    home.initState();
    if (!waitFor([&] { return home.ready(); })) {
        std::fprintf(stderr, "schedule_follow: settings never applied\n");
        return 1;
    }

    tockwell::ProgrammeController programme(home, {.dataFolder = folder.path(),
                                                   .room = QStringLiteral("Room 7"),
                                                   .day = QStringLiteral("2026-12-15"),
                                                   .clock = nullptr,
                                                   .scheduleRefresh = 0ms});
    const QString url = QStringLiteral("http://127.0.0.1:%1/schedule.json").arg(server.port.load());
    programme.open(url);
    if (!waitFor([&] { return !programme.busy() && programme.loaded(); })) {
        std::fprintf(stderr, "schedule_follow: %s\n", qPrintable(programme.status()));
        return 1;
    }
    home.onPlayButtonPressed();
    runStart = Clock::now();

    // The window's thread is probed every millisecond while a refresh runs: the longest
    // gap between two probes is the longest it was held up; the heap is sampled too.
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    Clock::time_point lastProbe;
    double lastWork = 0;
    double stall = 0;
    // The same in the thread's own CPU time: the longest piece of work the thread did
    // without coming back to its event loop, whatever else the machine runs.
    double work = 0;
    std::size_t peakHeap = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        stall = std::max(stall, std::chrono::duration<double, std::milli>(now - lastProbe).count());
        lastProbe = now;
        const double cpu = threadMilliseconds();
        work = std::max(work, cpu - lastWork);
        lastWork = cpu;
        peakHeap = std::max(peakHeap, heapInUse());
    });
    auto refresh = [&](Figures& figures) {
        const std::size_t before = heapInUse();
        peakHeap = before;
        stall = 0;
        work = 0;
        lastProbe = Clock::now();
        lastWork = threadMilliseconds();
        probe.start();
        const auto start = Clock::now();
        programme.reload();
        if (!waitFor([&] { return !programme.busy(); })) {
            std::fprintf(stderr, "schedule_follow: no answer\n");
            std::exit(1);
        }
        const auto end = Clock::now();
        probe.stop();
        figures.milliseconds.push_back(
            std::chrono::duration<double, std::milli>(end - start).count());
        figures.peakMebibytes.push_back(double(peakHeap - before) / (1024.0 * 1024.0));
        figures.longestStall = std::max(figures.longestStall, stall);
        figures.longestWork = std::max(figures.longestWork, work);
        // A pause between refreshes, so that ticks fall between them too.
        waitFor([start = Clock::now()] { return Clock::now() - start > 300ms; });
    };

    Figures unchanged;
    Figures changed;
    std::size_t changes = 0;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const int before = server.notModified.load();
        refresh(unchanged);
        if (server.notModified.load() != before + 1) {
            std::fprintf(stderr, "schedule_follow: the unchanged schedule was sent again\n");
            return 1;
        }
        ++version;
        server.serve(generatedSchedule(version), "\"" + std::to_string(version) + "\"");
        const std::size_t applied = programme.appliedChanges().size();
        refresh(changed);
        changes = programme.appliedChanges().size() - applied;
        if (programme.failed()) {
            std::fprintf(stderr, "schedule_follow: %s\n", qPrintable(programme.status()));
            return 1;
        }
    }
    serverThread.quit();
    serverThread.wait();

    std::printf(
        "schedule_follow: %d talks in %d rooms, %.1f KiB of JSON; a changed version "
        "changes %zu talks of the room\n",
        kTalks, kRooms, generatedSchedule(2).size() / 1024.0, changes);
    for (const auto& [name, figures] :
         {std::pair<const char*, const Figures&>{"unchanged (304)", unchanged},
          std::pair<const char*, const Figures&>{"changed (fetch, parse, compare, apply)",
                                                 changed}}) {
        std::printf(
            "schedule_follow: %s: median %.1f ms, heap at most +%.2f MiB; the window's "
            "thread busy at most %.1f ms at a stretch (CPU time; target < 10 ms), "
            "held up at most %.1f ms by the clock on the wall (with the machine's "
            "load)\n",
            name, median(figures.milliseconds),
            *std::max_element(figures.peakMebibytes.begin(), figures.peakMebibytes.end()),
            figures.longestWork, figures.longestStall);
    }
    std::printf(
        "schedule_follow: %lld ticks of the running talk, the latest %.1f ms after "
        "its time (target < 10 ms)\n",
        ticks, worstTick);
    return 0;
}
