// SPDX-License-Identifier: MIT
#include "programme/qt/schedule_loader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/settings/atomic_file.h"

namespace tockwell::programme {
namespace {

// Fetches one schedule at a time over HTTP and falls back on a copy kept on disk. load() ends the
// fetch under way and sends the request; finish() sorts the answer into an abort, a 304, an error
// or a new body. A new body goes through check() to keep(), which stores it and emits it, while
// problems go to fail(), which offers the stored copy if that passes check() too. url_, body_ and
// abortReason_ belong to the current load, and generation_ ties a late check to the load that
// began it.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Three significant digits: 16777216 bytes read "16 MiB" and 1572864 read "1.5 MiB".
QString mebibytes(qint64 bytes) {
    //: A size in mebibytes, e.g. "8 MiB"
    return ScheduleLoader::tr("%1 MiB").arg(QString::number(bytes / (1024.0 * 1024.0), 'g', 3));
}

}  // namespace

ScheduleLoader::ScheduleLoader(QString cacheDirectory, ScheduleLoaderLimits limits, QObject* parent)
    : QObject(parent),
      cacheDirectory_(std::move(cacheDirectory)),
      limits_(limits),
      network_(new QNetworkAccessManager(this)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // The reason is set before abort(), because the abort makes the reply finish and finish()
        // reads abortReason_ to tell this end from a network error.
        abortReason_ = tr("no complete answer within %1 s")
                           .arg(std::chrono::duration<double>(limits_.timeout).count());
        if (reply_) reply_->abort();
    });
}

ScheduleLoader::~ScheduleLoader() {
    cancel();
}

// The same address gives the same name on each run, so a copy stored by keep() is found again
// after a restart. The suffix tells the body (.data) from its validators (.json).
QString ScheduleLoader::cachePath(const QUrl& url, const char* suffix) const {
    // The address is outside input: its hash, not its text, names the files.
    const QByteArray hash =
        QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(cacheDirectory_).filePath(QString::fromLatin1(hash) + QLatin1String(suffix));
}

void ScheduleLoader::cancel() {
    // A check still running on the worker cannot be stopped here; the raised number makes check()
    // drop its answer. With generation 3 at its start and 4 now, the two no longer match.
    ++generation_;
    checking_ = false;
    deadline_.stop();
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        // Disconnecting comes before abort(), which would otherwise run finish() and report a
        // failure for a load that was ended on purpose.
        reply->disconnect(this);
        reply->abort();
        // Deletion waits for the event loop, since this may run inside a slot called by the reply
        // itself.
        reply->deleteLater();
    }
}

void ScheduleLoader::load(const QUrl& url) {
    cancel();
    url_ = url;
    body_.clear();
    // A reason left from the load before would make finish() reject the new answer.
    abortReason_.clear();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "https" && scheme != "http")) {
        // This failure is emitted before load() returns and does not go through fail(), so no
        // cached copy is offered for such an address.
        emit failed(tr("cannot load %1: only http and https addresses can be loaded")
                        .arg(url.toDisplayString()));
        return;
    }
    QNetworkRequest request(url);
    // Redirects are followed, but never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    // Validators are sent only when the body is there as well: a 304 brings no body, so without
    // the stored one there would be nothing to hand on.
    if (const auto meta = readFile(cachePath(url, ".json"));
        meta && readFile(cachePath(url, ".data"))) {
        const QJsonObject validators = QJsonDocument::fromJson(*meta).object();
        const QString etag = validators.value("etag").toString();
        const QString modified = validators.value("last_modified").toString();
        // keep() stores a header the server did not send as an empty string; such a validator is
        // left out of the request.
        if (!etag.isEmpty()) request.setRawHeader("If-None-Match", etag.toUtf8());
        if (!modified.isEmpty()) request.setRawHeader("If-Modified-Since", modified.toUtf8());
    }
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    deadline_.start(limits_.timeout);
    // A declared length over the limit ends the fetch before the body is received. The header may
    // be absent, or count compressed bytes, so readyRead counts what really arrives as well.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits_.maxBytes) {
            abortReason_ = tr("the schedule is larger than %1").arg(mebibytes(limits_.maxBytes));
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        body_ += reply->readAll();
        // Exactly maxBytes is still accepted; the first byte beyond it ends the fetch.
        if (body_.size() > limits_.maxBytes) {
            abortReason_ = tr("the schedule is larger than %1").arg(mebibytes(limits_.maxBytes));
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &ScheduleLoader::progress);
    connect(reply, &QNetworkReply::finished, this, &ScheduleLoader::finish);
}

void ScheduleLoader::finish() {
    // The deadline covers the transfer alone; the validator's time afterwards does not count
    // against it.
    deadline_.stop();
    QNetworkReply* reply = reply_;
    // Cleared before anything is emitted, so a slot that calls load() from here does not have its
    // new reply mixed up with this one.
    reply_ = nullptr;
    if (!reply) return;
    reply->deleteLater();
    if (abortReason_.isEmpty()) body_ += reply->readAll();
    // Without an HTTP answer, as when the connection fails, the attribute is missing and the
    // status is 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // Tested first: an aborted reply also carries an error of its own, whose text would hide the
    // time-out or the size limit.
    if (!abortReason_.isEmpty()) return fail(abortReason_);
    if (reply->error() == QNetworkReply::TooManyRedirectsError) {
        return fail(tr("the address redirects more than %1 times").arg(limits_.maxRedirects));
    }
    if (status == 304) {
        const auto cached = readFile(cachePath(url_, ".data"));
        const QJsonObject meta =
            QJsonDocument::fromJson(readFile(cachePath(url_, ".json")).value_or(QByteArray()))
                .object();
        if (!cached)
            return fail(tr("the server says nothing changed, but the cached copy is gone"));
        // The stored body passed the check, if one was set, before keep() wrote it, so it is not
        // checked again. Its time stays that of the original fetch; a 304 does not renew it.
        emit loaded(*cached,
                    {ScheduleSource::Kind::NotModified,
                     QDateTime::fromSecsSinceEpoch(meta.value("fetched_at").toInteger(), Qt::UTC),
                     {}});
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // A status of 400 or more is the server's own refusal and is told by number and phrase;
        // below that, Qt's error text says what went wrong.
        if (status >= 400) {
            return fail(
                tr("the server answered %1 %2")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        }
        // Qt's decompression error ends at its colon: the answer's encoding is the reason.
        return fail(reply->errorString().trimmed().endsWith(u':')
                        //: Follows Qt's own error, which ends at its colon; %1 is e.g. "gzip"
                        ? tr("%1 the %2-compressed answer is damaged")
                              .arg(reply->errorString().trimmed(),
                                   QString::fromLatin1(reply->rawHeader("Content-Encoding")))
                        : reply->errorString());
    }
    // Other successes, such as 204 or 206, do not carry a whole schedule and must not replace the
    // cached copy.
    if (status != 200) return fail(tr("the server answered %1").arg(status));
    // The two headers are copied into the callback because the reply may be deleted before the
    // worker answers.
    check(body_, [this, etag = reply->rawHeader("ETag"),
                  modified = reply->rawHeader("Last-Modified")](const QString& problem) {
        if (!problem.isEmpty()) return fail(problem);
        keep(etag, modified);
    });
}

void ScheduleLoader::check(const QByteArray& bytes, std::function<void(const QString&)> then) {
    // Without a validator `then` runs at once, inside this call; with one it runs later from the
    // event loop. Callers must be ready for both, so they do nothing after check().
    if (!validator_) return then({});
    checking_ = true;
    // The worker gets its own copies of the validator and the bytes, so a later setValidator() or
    // load() does not touch what it reads.
    work_.run<QString>([validator = validator_, bytes] { return validator(bytes); },
                       [this, generation = generation_, then = std::move(then)](QString problem) {
                           // checking_ is left alone here, as by now it may belong to a newer
                           // check.
                           if (generation != generation_) return;
                           // Cleared before `then`, which may start another check, as fail() does,
                           // or emit to a slot that calls load(); clearing it afterwards would
                           // wipe their flag.
                           checking_ = false;
                           then(problem);
                       });
}

// The body is a schedule: it becomes the cached copy and is handed on.
void ScheduleLoader::keep(const QByteArray& etag, const QByteArray& lastModified) {
    // The last good copy: the body first, its validators after, so validators never
    // describe a body that is not there.
    // Whole seconds, as the cache keeps it.
    const QDateTime now =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    QDir().mkpath(cacheDirectory_);
    // load() sends etag and last_modified back to the server; finish() and fail() read fetched_at
    // to date the copy.
    QJsonObject meta{{"url", url_.toString()},
                     {"fetched_at", now.toSecsSinceEpoch()},
                     {"etag", QString::fromUtf8(etag)},
                     {"last_modified", QString::fromUtf8(lastModified)}};
    const auto write = [](const QString& path, const QByteArray& bytes) {
        return replaceFileAtomically(path.toStdString(),
                                     std::string_view(bytes.constData(), bytes.size()));
    };
    // A cache that cannot be written costs only the offline start.
    if (!write(cachePath(url_, ".data"), body_)) {
        write(cachePath(url_, ".json"), QJsonDocument(meta).toJson(QJsonDocument::Compact));
    }
    emit loaded(body_, {ScheduleSource::Kind::Network, now, {}});
}

void ScheduleLoader::fail(const QString& problem) {
    const QString what = tr("cannot load %1: %2").arg(url_.toDisplayString(), problem);
    // Both files are needed, since the age shown with the copy comes from the JSON.
    const auto cached = readFile(cachePath(url_, ".data"));
    const auto metaBytes = readFile(cachePath(url_, ".json"));
    if (!cached || !metaBytes) return emit failed(what);
    const QJsonObject meta = QJsonDocument::fromJson(*metaBytes).object();
    const QDateTime fetchedAt =
        QDateTime::fromSecsSinceEpoch(meta.value("fetched_at").toInteger(), Qt::UTC);
    // The stored copy is checked again, because the file may have been damaged on disk since it
    // was written. The callback holds its own bytes, as `cached` is gone once this method returns.
    check(*cached, [this, what, bytes = *cached, fetchedAt](const QString& damage) {
        if (!damage.isEmpty()) {
            return emit failed(tr("%1; the cached copy is damaged: %2").arg(what, damage));
        }
        emit loaded(bytes, {ScheduleSource::Kind::Cache, fetchedAt, what});
    });
}

QString cachedCopyAgeText(std::chrono::seconds age) {
    // A clock set back since the fetch would give a negative age; it counts as 0 min.
    const long long seconds = std::max<long long>(age.count(), 0);
    if (seconds < 3600) return ScheduleLoader::tr("fetched %n min ago", "", int(seconds / 60));
    // Hours run up to two days, so 172799 s reads 47 h and 172800 s reads 2 days; a single day is
    // not shown as such.
    if (seconds < 2 * 86400) return ScheduleLoader::tr("fetched %n h ago", "", int(seconds / 3600));
    return ScheduleLoader::tr("fetched %n days ago", "", int(seconds / 86400));
}

}  // namespace tockwell::programme
