// SPDX-License-Identifier: MIT
#include "platform/qt/qt_audio.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include "base/listener_list.h"
#include "platform/qt/qt_audio_worker.h"

namespace tockwell {
namespace {

// How long a sound may take to start playing (connecting to the sound server, file
// loading, opening the output) before the request counts as failed.
constexpr std::chrono::seconds kStartTimeout{5};
// How long the service's destruction waits for the worker to finish, in milliseconds.
// A worker that takes longer is stuck in a call to the sound server.
constexpr unsigned long kWorkerStopWaitMs = 1000;

class QtAudioPlayer;

// The worker thread's side: loads the audio module and makes the worker on the first
// request, on the worker thread, so that loading Qt Multimedia and the sound server's
// libraries (and connecting to the server) never holds up the UI thread or the start.
class AudioWorkerHost : public QObject {
public:
    AudioWorkerHost(QString modulePath, AudioWorker::Events events)
        : modulePath_(std::move(modulePath)), events_(std::move(events)) {}

    // The worker, made on the first call; null (with the reason in `error`) when the
    // module cannot be loaded.
    AudioWorker* worker(std::string& error) {
        if (!worker_ && !loadError_) load();
        if (loadError_) error = *loadError_;
        return worker_.get();
    }
    // The worker if it has been made.
    AudioWorker* madeWorker() { return worker_.get(); }
    const AudioWorker::Events& events() const { return events_; }

private:
    void load() {
        // Not unloaded: the module's code may still run in Qt Multimedia's callbacks
        // until the process ends.
        QLibrary library(modulePath_);
        if (!library.load()) {
            loadError_ =
                "the audio module cannot be loaded: " + library.errorString().toStdString();
            return;
        }
        const auto create =
            reinterpret_cast<TockwellAudioCreateWorker>(library.resolve(TOCKWELL_AUDIO_ENTRY));
        if (create == nullptr) {
            loadError_ = "the audio module " + modulePath_.toStdString() + " has no entry";
            return;
        }
        worker_.reset(create(events_));
    }

    QString modulePath_;
    AudioWorker::Events events_;
    std::unique_ptr<AudioWorker> worker_;
    std::optional<std::string> loadError_;
};

}  // namespace

class QtAudioService::Backend : public std::enable_shared_from_this<Backend> {
public:
    explicit Backend(QString modulePath)
        : modulePath_(std::move(modulePath)),
          replies_(std::make_shared<AudioReplyChannel>(&context_)) {}
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    int addPlayer(QtAudioPlayer* player) {
        players_.emplace(nextPlayer_, player);
        return nextPlayer_++;
    }
    void removePlayer(int player);

    // Hands a play request to the worker and returns its number; nothing when the
    // worker is still inside an earlier call (the request is then dropped).
    std::optional<std::uint64_t> play(int player, const QString& path);

    using ListenerId = base::ListenerList<const std::string&>::Id;
    ListenerId addListener(std::function<void(const std::string&)> listener) {
        return listeners_.add(std::move(listener));
    }
    void removeListener(ListenerId id) { listeners_.remove(id); }

private:
    void startWorker();
    void takeAnswer(std::uint64_t request);
    void onStarted(int player, std::uint64_t request, const std::optional<std::string>& error);
    void onCompleted(int player);

    QString modulePath_;
    QObject context_;  // receives the worker's answers on this thread
    std::shared_ptr<AudioReplyChannel> replies_;
    QThread* thread_ = nullptr;
    AudioWorkerHost* worker_ = nullptr;
    // The request in the worker's hands: it is inside a call for it, which has neither
    // returned nor answered.
    std::optional<std::uint64_t> busyWith_;
    std::uint64_t nextRequest_ = 1;
    std::map<int, QtAudioPlayer*> players_;
    int nextPlayer_ = 1;
    base::ListenerList<const std::string&> listeners_;
};

namespace {

class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer(std::string playerId, QString assetsFolder,
                  std::shared_ptr<QtAudioService::Backend> backend)
        : playerId_(std::move(playerId)),
          assetsFolder_(std::move(assetsFolder)),
          backend_(std::move(backend)),
          serial_(backend_->addPlayer(this)) {
        startTimeout_.setSingleShot(true);
        startTimeout_.setInterval(kStartTimeout);
        QObject::connect(&startTimeout_, &QTimer::timeout, &context_, [this] {
            answerStart(pendingRequest_, "the sound did not start within " +
                                             std::to_string(kStartTimeout.count()) + " seconds");
        });
    }

    ~QtAudioPlayer() override { dispose(); }

    const std::string& playerId() const override { return playerId_; }

    void play(std::string_view assetName, Completion started) override {
        if (released_) {
            started("the player was released");
            return;
        }
        const QString path = assetsFolder_ + QStringLiteral("/assets/") +
                             QString::fromUtf8(assetName.data(), qsizetype(assetName.size()));
        if (!QFileInfo::exists(path)) {
            answerLater(std::move(started), "no sound asset " + path.toStdString());
            return;
        }
        const auto request = backend_->play(serial_, path);
        if (!request) {
            answerLater(std::move(started),
                        "the sound output has not answered an earlier request; this sound "
                        "is dropped");
            return;
        }
        // The worker answers a request it replaces; one still waiting here is answered
        // now, so every request gets exactly one answer.
        answerStart(pendingRequest_, "replaced by a newer request");
        pendingRequest_ = *request;
        pendingStart_ = std::move(started);
        startTimeout_.start();
    }

    void dispose() override {
        if (released_) return;
        released_ = true;
        startTimeout_.stop();
        backend_->removePlayer(serial_);
        answerStart(pendingRequest_, "the player was released");
    }

    // The worker's answer to request `request`; an answer to a request that was
    // already answered (timed out, replaced) is dropped.
    void answerStart(std::uint64_t request, const std::optional<std::string>& error) {
        if (request != pendingRequest_ || !pendingStart_) return;
        startTimeout_.stop();
        std::exchange(pendingStart_, {})(error);
    }

private:
    // Answers on the next turn of the event loop, as the interface promises, unless
    // the player is destroyed first.
    void answerLater(Completion started, std::string error) {
        QMetaObject::invokeMethod(
            &context_, [started = std::move(started), error = std::move(error)] { started(error); },
            Qt::QueuedConnection);
    }

    std::string playerId_;
    QString assetsFolder_;
    std::shared_ptr<QtAudioService::Backend> backend_;
    int serial_;
    QObject context_;
    QTimer startTimeout_;
    std::uint64_t pendingRequest_ = 0;
    Completion pendingStart_;
    bool released_ = false;
};

}  // namespace

QtAudioService::Backend::~Backend() {
    replies_->close();
    if (thread_ == nullptr) return;
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_] {
            if (AudioWorker* made = worker->madeWorker()) made->releaseAll();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(kWorkerStopWaitMs)) {
        delete worker_;
        delete thread_;
        return;
    }
    // Stuck in a call to the sound server, which may not return for a long time; the
    // thread and its effects are left to end with the process. The shutdown request
    // above is queued, so it stops once the call returns.
    std::fputs("audio: the sound output does not answer; not waiting for it\n", stderr);
}

void QtAudioService::Backend::startWorker() {
    std::weak_ptr<Backend> weak = weak_from_this();
    AudioWorker::Events events{
        [replies = replies_, weak](int player, std::uint64_t request,
                                   std::optional<std::string> error) {
            replies->post([weak, player, request, error = std::move(error)] {
                if (auto backend = weak.lock()) backend->onStarted(player, request, error);
            });
        },
        [replies = replies_, weak](int player) {
            replies->post([weak, player] {
                if (auto backend = weak.lock()) backend->onCompleted(player);
            });
        },
    };
    thread_ = new QThread();
    thread_->setObjectName(QStringLiteral("tockwell-audio"));
    worker_ = new AudioWorkerHost(modulePath_, std::move(events));
    worker_->moveToThread(thread_);
    thread_->start();
}

std::optional<std::uint64_t> QtAudioService::Backend::play(int player, const QString& path) {
    if (busyWith_) return std::nullopt;
    if (thread_ == nullptr) startWorker();
    const std::uint64_t request = nextRequest_++;
    const QDeadlineTimer deadline(kStartTimeout);
    busyWith_ = request;
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, replies = replies_, weak = weak_from_this(), player, request, path,
         deadline] {
            std::string error;
            if (AudioWorker* made = worker->worker(error)) {
                made->play(player, request, path, deadline);
            } else {
                worker->events().started(player, request, error);
            }
            // Out of the call: the worker takes requests again.
            replies->post([weak, request] {
                if (auto backend = weak.lock()) backend->takeAnswer(request);
            });
        },
        Qt::QueuedConnection);
    return request;
}

void QtAudioService::Backend::removePlayer(int player) {
    players_.erase(player);
    if (worker_ == nullptr) return;
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, player] {
            if (AudioWorker* made = worker->madeWorker()) made->release(player);
        },
        Qt::QueuedConnection);
}

void QtAudioService::Backend::takeAnswer(std::uint64_t request) {
    if (busyWith_ == request) busyWith_.reset();
}

void QtAudioService::Backend::onStarted(int player, std::uint64_t request,
                                        const std::optional<std::string>& error) {
    // An answer means the worker is past the call's blocking part.
    takeAnswer(request);
    const auto found = players_.find(player);
    if (found != players_.end()) found->second->answerStart(request, error);
}

void QtAudioService::Backend::onCompleted(int player) {
    const auto found = players_.find(player);
    if (found == players_.end()) return;
    const std::string playerId = found->second->playerId();
    listeners_.notify(playerId);
}

QtAudioService::QtAudioService(QString assetsFolder, QString audioModule)
    : assetsFolder_(std::move(assetsFolder)),
      backend_(std::make_shared<Backend>(std::move(audioModule))) {}

QtAudioService::~QtAudioService() = default;

std::unique_ptr<AudioPlayer> QtAudioService::createPlayer(std::string playerId) {
    return std::make_unique<QtAudioPlayer>(std::move(playerId), assetsFolder_, backend_);
}

Subscription QtAudioService::onPlayerCompleted(
    std::function<void(const std::string& playerId)> listener) {
    const Backend::ListenerId id = backend_->addListener(std::move(listener));
    return Subscription([weak = std::weak_ptr<Backend>(backend_), id] {
        if (auto backend = weak.lock()) backend->removeListener(id);
    });
}

}  // namespace tockwell
