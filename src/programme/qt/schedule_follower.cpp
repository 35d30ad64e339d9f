// SPDX-License-Identifier: MIT
#include "programme/qt/schedule_follower.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace tockwell::programme {

ScheduleFollower::ScheduleFollower(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    if (!options_.random) {
        options_.random = [] { return QRandomGenerator::global()->generateDouble(); };
    }
    options_.spread = std::clamp(options_.spread, 0.0, 1.0);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The next wait starts now: an answer that takes long does not move the rhythm.
        startWait();
        emit due();
    });
    settle_.setSingleShot(true);
    settle_.setInterval(options_.settle);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // Only a file that is there again is worth reading; a removed one stays watched
        // through its folder until it comes back.
        watchFile();
        if (QFileInfo(path_).isFile()) emit due();
    });
}

void ScheduleFollower::stop() {
    kind_ = Kind::None;
    path_.clear();
    timer_.stop();
    settle_.stop();
    delete watcher_;
    watcher_ = nullptr;
}

void ScheduleFollower::follow(const QString& source) {
    stop();
    const QString text = source.trimmed();
    // A period of zero follows nothing: the schedule changes only when it is reloaded.
    if (text.isEmpty() || options_.period <= std::chrono::milliseconds::zero()) return;
    const QUrl url = QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        kind_ = Kind::Address;
        startWait();
        return;
    }
    if (!url.isLocalFile()) return;
    kind_ = Kind::File;
    path_ = QFileInfo(url.toLocalFile()).absoluteFilePath();
    watcher_ = new QFileSystemWatcher(this);
    // An editor saves by writing a new file and renaming it over the old one: the watch
    // on the file ends with the old one, so its folder is watched too, and the file's
    // watch is set again whenever it is there.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!watcher_->files().contains(path_) && QFileInfo(path_).isFile()) settle_.start();
    });
    watcher_->addPath(QFileInfo(path_).absolutePath());
    watchFile();
}

void ScheduleFollower::watchFile() {
    if (kind_ != Kind::File || !watcher_) return;
    if (!watcher_->files().contains(path_) && QFileInfo(path_).isFile()) {
        watcher_->addPath(path_);
    }
}

std::chrono::milliseconds ScheduleFollower::spreadPeriod() {
    const double factor = 1.0 + options_.spread * (2.0 * options_.random() - 1.0);
    const double wait = std::max(1.0, std::round(double(options_.period.count()) * factor));
    return std::chrono::milliseconds(qint64(wait));
}

void ScheduleFollower::startWait() {
    if (kind_ != Kind::Address) return;
    timer_.start(spreadPeriod());
}

std::chrono::milliseconds ScheduleFollower::nextWait() const {
    return timer_.isActive() ? std::chrono::milliseconds(timer_.interval())
                             : std::chrono::milliseconds::zero();
}

}  // namespace tockwell::programme
