// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tockwell::programme {

// Says when a schedule in use may have a new version: a schedule from an address every
// period (with a random spread, so that the rooms of a conference that all started
// together do not all ask the server in the same second), a schedule file when it
// changes on disk. It only says so (`due`); the owner fetches and reads, on its
// background worker, so the window never waits for this.
class ScheduleFollower : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Between two asks of an address; zero or less: nothing is followed, neither an
        // address nor a file.
        std::chrono::milliseconds period{std::chrono::minutes(5)};
        // Each wait is the period times a factor drawn evenly from [1 - spread, 1 + spread].
        double spread = 0.1;
        // A file written in several steps (or replaced by an editor: removed, then
        // written again) settles this long before it is read.
        std::chrono::milliseconds settle{std::chrono::milliseconds(500)};
        // Draws a number in [0, 1); the system's generator when none is given.
        std::function<double()> random;
    };

    explicit ScheduleFollower(Options options, QObject* parent = nullptr);
    explicit ScheduleFollower(QObject* parent = nullptr) : ScheduleFollower(Options{}, parent) {}

    // Follows `source`: an http(s) address is asked again each period, a local file (a
    // path or a file: URL) is watched. Anything else, or an empty text, is not followed.
    void follow(const QString& source);
    void stop();

    // What is followed now: an address, a watched file, or nothing.
    enum class Kind { None, Address, File };
    Kind kind() const { return kind_; }
    // The wait before the next ask of an address (for a test; inactive: zero).
    std::chrono::milliseconds nextWait() const;

signals:
    // Time to read the schedule again: the period has passed, or the file changed.
    void due();

private:
    void startWait();
    void watchFile();
    std::chrono::milliseconds spreadPeriod();

    Options options_;
    Kind kind_ = Kind::None;
    QString path_;
    QTimer timer_;
    QTimer settle_;
    QFileSystemWatcher* watcher_ = nullptr;  // a child, made for a file
};

}  // namespace tockwell::programme
