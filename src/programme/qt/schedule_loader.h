// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>

#include "programme/qt/background_work.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace tockwell::programme {

// The bounds of one fetch. The defaults are the app's; tests shorten the time-out.
struct ScheduleLoaderLimits {
    int maxRedirects = 5;
    // From the request to the last byte, not just between bytes: a server that
    // trickles forever still ends.
    std::chrono::milliseconds timeout{30000};
    qint64 maxBytes = 16 * 1024 * 1024;
};

// Where the bytes of a load came from.
struct ScheduleSource {
    enum class Kind { Network, NotModified, Cache };
    Kind kind = Kind::Network;
    // When the copy was fetched from the network (for a cached copy: how old it is).
    QDateTime fetchedAt;
    // For Kind::Cache: why the network gave nothing.
    QString problem;
};

// Fetches a schedule over HTTP(S) with Qt Network and keeps the last good copy in
// `cacheDirectory` (one body and one small JSON of validators per address, written
// atomically). A reload asks with If-None-Match / If-Modified-Since; a "304 Not
// Modified" hands back the cached copy. When the network fails and a cached copy
// exists, that copy is handed back with the failure and its age, so a venue without
// network still opens its programme.
class ScheduleLoader : public QObject {
    Q_OBJECT
public:
    explicit ScheduleLoader(QString cacheDirectory, ScheduleLoaderLimits limits = {},
                            QObject* parent = nullptr);
    ~ScheduleLoader() override;

    // Decides whether fetched bytes are a schedule: an empty answer means yes. Only
    // such bytes replace the cached copy. Without a validator all bytes are taken. It
    // runs on a thread of its own (a schedule of megabytes takes a while to read), so
    // it must use only what it holds.
    void setValidator(std::function<QString(const QByteArray&)> validator) {
        validator_ = std::move(validator);
    }

    // Starts a fetch of `url` (http or https), ending the one under way.
    void load(const QUrl& url);
    void cancel();
    // Fetching, or checking what was fetched.
    bool busy() const { return !reply_.isNull() || checking_; }

signals:
    void progress(qint64 received, qint64 total);
    void loaded(const QByteArray& bytes, const tockwell::programme::ScheduleSource& source);
    void failed(const QString& message);

private:
    void finish();
    // Runs the validator on `bytes` off this thread, then `then` with its answer here,
    // unless a newer load or a cancel came first.
    void check(const QByteArray& bytes, std::function<void(const QString&)> then);
    void keep(const QByteArray& etag, const QByteArray& lastModified);
    void fail(const QString& problem);
    QString cachePath(const QUrl& url, const char* suffix) const;

    QString cacheDirectory_;
    ScheduleLoaderLimits limits_;
    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    QUrl url_;
    QByteArray body_;
    QString abortReason_;
    std::function<QString(const QByteArray&)> validator_;
    // Counts loads and cancels: a check's answer for an older one is dropped.
    quint64 generation_ = 0;
    bool checking_ = false;
    BackgroundWork work_{this};
};

// "fetched 5 min ago", "fetched 3 h ago", "fetched 2 days ago": a cached copy's age.
QString cachedCopyAgeText(std::chrono::seconds age);

}  // namespace tockwell::programme
