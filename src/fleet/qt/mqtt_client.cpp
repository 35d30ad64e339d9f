// SPDX-License-Identifier: MIT
#include "fleet/qt/mqtt_client.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <QMetaObject>

#include <mosquitto.h>

namespace tockwell::fleet {

namespace {

// libmosquitto's own thread (mosquitto_loop_start) ends for good on a TLS or name lookup
// error, where a room must keep trying; so the network thread here is ours, and drives
// the library's socket with poll(). The library is touched only on that thread: the
// owner's thread hands work over through a queue and a wake-up pipe.

struct Work {
    // For Subscribe, `topic` holds the filter, and `payload` and `retain` are not used.
    enum class Kind { Publish, Subscribe } kind;
    std::string topic;
    std::string payload;
    bool retain = false;
};

// The library must be initialised before its other functions are used, and that call is not
// thread-safe; call_once covers several clients in one process.
void initLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// "OpenSSL Error[0]: error:0A000086:SSL routines::certificate verify failed" ->
// "certificate verify failed".
std::string tlsReason(const std::string& logLine) {
    // Text without a colon is taken whole. If nothing but blanks is left, find_first_not_of gives
    // npos, erase empties the string and the general wording is used.
    const std::size_t colon = logLine.rfind(':');
    std::string reason = colon == std::string::npos ? logLine : logLine.substr(colon + 1);
    reason.erase(0, reason.find_first_not_of(' '));
    return reason.empty() ? std::string("the handshake failed") : reason;
}

}  // namespace

QString connackProblem(int code, bool hadCredentials) {
    switch (code) {
        case 1: return QStringLiteral("fleet: the broker does not speak MQTT 3.1.1");
        case 2: return QStringLiteral("fleet: the broker refused the client id");
        case 3: return QStringLiteral("fleet: the broker is not available");
        // In MQTT 3.1.1, 4 is a bad user name or password and 5 is not authorised. Brokers differ
        // in which they send, so the advice depends on whether credentials were given.
        case 4:
        case 5:
            return hadCredentials
                       ? QStringLiteral("fleet: wrong user name or password")
                       : QStringLiteral("fleet: the broker wants a user name and password "
                                        "(--fleet-credentials FILE)");
    }
    return QStringLiteral("fleet: the broker refused the connection (code %1)").arg(code);
}

// Shared by the client and its thread through a shared_ptr, so it stays alive for a thread that is
// still stuck in a connect after the client is gone.
struct MqttClient::Network {
    Options options;

    std::mutex mutex;             // guards owner, work, subscriptions, goodbye
    MqttClient* owner = nullptr;  // nullptr once the owner is gone
    std::deque<Work> work;
    std::vector<std::string> subscriptions;
    std::string goodbyeTopic, goodbyePayload;
    std::atomic<bool> stop{false};
    int wake[2] = {-1, -1};  // a byte in wake[1] wakes the network thread

    // Network thread only.
    mosquitto* mosq = nullptr;
    bool connected = false;
    std::string lastTlsError;
    int retrySeconds = 1;

    // Runs when the last holder lets go, so no thread is using the handle or the pipe any more.
    ~Network() {
        if (mosq) mosquitto_destroy(mosq);
        for (const int fd : wake) {
            if (fd >= 0) ::close(fd);
        }
    }

    void wakeUp() {
        const char byte = 1;
        // The result can be ignored: the pipe does not block, and if it is full, enough bytes are
        // waiting to wake the thread already.
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }

    // Runs `call(owner)` on the owner's thread, if the owner is still there then (a
    // queued call dies with its object).
    template <typename Call>
    void post(Call call) {
        // The lock is held across both the check and the posting. The client's destructor clears
        // `owner` under the same mutex, so the object cannot go away between the two.
        std::lock_guard lock(mutex);
        if (!owner) return;
        MqttClient* const target = owner;
        QMetaObject::invokeMethod(
            owner, [target, call = std::move(call)] { call(target); }, Qt::QueuedConnection);
    }

    void problem(const std::string& text, bool refused) {
        post([words = QString::fromStdString(text), refused](MqttClient* client) {
            client->onProblem(words, refused);
        });
    }

    std::string where() const {
        return options.address.host + ":" + std::to_string(options.address.port);
    }

    std::string describe(int rc) const {
        switch (rc) {
            case MOSQ_ERR_ERRNO:
                return "fleet: cannot reach the broker at " + where() + " (" +
                       std::strerror(errno) + "); trying again";
            case MOSQ_ERR_EAI:
                return "fleet: cannot find the broker " + options.address.host + "; trying again";
            case MOSQ_ERR_TLS:
                return "fleet: TLS failed: " + tlsReason(lastTlsError);
            case MOSQ_ERR_CONN_LOST:
                return "fleet: lost the connection to " + where() + "; trying again";
        }
        return "fleet: " + std::string(mosquitto_strerror(rc)) + " (" + where() + ")";
    }

    bool setUp(std::string& error) {
        // A null id makes the library generate one, which it allows just with a clean session, the
        // `true` here. A clean session also means the broker forgets the subscriptions, which
        // onConnect sends again. `this` comes back as `self` in the callbacks.
        mosq = mosquitto_new(options.clientId.empty() ? nullptr : options.clientId.c_str(),
                             true, this);
        if (!mosq) {
            error = "fleet: cannot make an MQTT client";
            return false;
        }
        mosquitto_connect_callback_set(mosq, [](mosquitto*, void* self, int rc) {
            static_cast<Network*>(self)->onConnect(rc);
        });
        mosquitto_disconnect_callback_set(mosq, [](mosquitto*, void* self, int) {
            static_cast<Network*>(self)->onDisconnect();
        });
        mosquitto_message_callback_set(
            mosq, [](mosquitto*, void* self, const mosquitto_message* message) {
                static_cast<Network*>(self)->onMessage(message);
            });
        mosquitto_log_callback_set(mosq, [](mosquitto*, void* self, int level, const char* line) {
            // The return code for TLS says no more than that it failed, so the log line with the
            // cause is kept for describe.
            if ((level & MOSQ_LOG_ERR) && std::strstr(line, "OpenSSL") != nullptr) {
                static_cast<Network*>(self)->lastTlsError = line;
            }
        });
        if (options.credentials) {
            mosquitto_username_pw_set(mosq, options.credentials->user.c_str(),
                                      options.credentials->password.c_str());
        }
        // The will has to be set before connecting, as it travels in the CONNECT packet. It goes
        // out with QoS 1 and retained, so boards that come later see it too.
        if (!options.willTopic.empty()) {
            mosquitto_will_set(mosq, options.willTopic.c_str(),
                               static_cast<int>(options.willPayload.size()),
                               options.willPayload.data(), 1, true);
        }
        if (options.address.tls) {
            const int rc =
                options.caFile.empty()
                    ? mosquitto_int_option(mosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                    : mosquitto_tls_set(mosq, options.caFile.c_str(), nullptr, nullptr, nullptr,
                                        nullptr);
            if (rc != MOSQ_ERR_SUCCESS) {
                error = "fleet: TLS failed: cannot use the CA file " + options.caFile;
                return false;
            }
        }
        return true;
    }

    // Called from within mosquitto_loop_read when the broker's answer arrives, so on the network
    // thread. After a refusal `connected` stays false and run keeps trying with growing pauses.
    void onConnect(int rc) {
        if (rc != 0) {
            problem(connackProblem(rc, options.credentials.has_value()).toStdString(), true);
            return;
        }
        connected = true;
        retrySeconds = options.retryFirstSeconds;
        std::vector<std::string> filters;
        {
            // Clearing the queue loses no subscription: subscribe adds a filter to both lists
            // under one lock, so a queued one is already in the copy. The lock ends before the
            // library is called.
            std::lock_guard lock(mutex);
            filters = subscriptions;
            // What was handed over while not connected is stale: the owner publishes
            // afresh on `connected`.
            work.clear();
        }
        for (const std::string& filter : filters) {
            mosquitto_subscribe(mosq, nullptr, filter.c_str(), 1);
        }
        post([](MqttClient* client) { client->onConnected(); });
    }

    void onDisconnect() {
        // Reached from the library's callback and again from run. The flag lets the first call
        // through, so the owner hears of each lost connection once.
        if (!connected) return;
        connected = false;
        post([](MqttClient* client) { client->onDisconnected(); });
    }

    void onMessage(const mosquitto_message* message) {
        // The library frees the message when the callback returns, so topic and payload are copied
        // before they go to the other thread.
        const QString topic = QString::fromUtf8(message->topic);
        const QByteArray payload(static_cast<const char*>(message->payload), message->payloadlen);
        const bool retained = message->retain;
        post([topic, payload, retained](MqttClient* client) {
            emit client->messageReceived(topic, payload, retained);
        });
    }

    void drainWake() {
        char bytes[64];
        // Reads until the non-blocking pipe is empty, so several wake-ups count as one. A byte
        // left over would make the next poll return at once.
        while (::read(wake[0], bytes, sizeof bytes) > 0) {
        }
    }

    // Waits `seconds`, or less when stopped.
    void pause(int seconds) {
        // A fixed end time keeps wake-ups from stretching the pause: new work ends the poll early,
        // and the loop then waits for what is left.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!stop) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return;
            pollfd fd{wake[0], POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()));
            drainWake();
            // Work handed over while not connected is dropped (see onConnect).
            std::lock_guard lock(mutex);
            work.clear();
        }
    }

    void doWork() {
        std::deque<Work> batch;
        {
            std::lock_guard lock(mutex);
            // Swapping empties the queue under a short lock. The library is called without it,
            // because its callbacks can reach post, which takes the same mutex, and a std::mutex
            // cannot be locked twice by one thread.
            batch.swap(work);
        }
        for (const Work& item : batch) {
            if (item.kind == Work::Kind::Publish) {
                mosquitto_publish(mosq, nullptr, item.topic.c_str(),
                                  static_cast<int>(item.payload.size()), item.payload.data(), 1,
                                  item.retain);
            } else {
                mosquitto_subscribe(mosq, nullptr, item.topic.c_str(), 1);
            }
        }
    }

    // Drives one connection until it ends: the library's error code.
    int runConnection() {
        for (;;) {
            const int socket = mosquitto_socket(mosq);
            // The library has closed its socket; run then reports it and connects again.
            if (socket < 0) return MOSQ_ERR_NO_CONN;
            pollfd fds[2] = {
                {socket, static_cast<short>(POLLIN | (mosquitto_want_write(mosq) ? POLLOUT : 0)),
                 0},
                {wake[0], POLLIN, 0},
            };
            // The keep-alive is driven by loop_misc: four wake-ups per keep-alive period
            // send the ping in time (the broker waits one and a half periods), and a
            // room's messages and the broker's answers wake the thread anyway.
            ::poll(fds, 2, std::max(1, options.keepAliveSeconds) * 1000 / 4);
            if (stop) return MOSQ_ERR_SUCCESS;
            if (fds[1].revents) {
                drainWake();
                // Before the broker has accepted the connection, work stays queued until onConnect
                // drops it.
                if (connected) doWork();
            }
            int rc = MOSQ_ERR_SUCCESS;
            // A hang-up or socket error also goes to the read, where the library finds it and
            // returns the code that ends this loop.
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) rc = mosquitto_loop_read(mosq, 1);
            // Asked afresh and not taken from the poll result, since doWork or the read may just
            // have queued output.
            if (rc == MOSQ_ERR_SUCCESS && mosquitto_want_write(mosq)) {
                rc = mosquitto_loop_write(mosq, 1);
            }
            if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_loop_misc(mosq);
            if (rc != MOSQ_ERR_SUCCESS) return rc;
        }
    }

    // A proper disconnect makes the broker discard the will, so the goodbye message has to be sent
    // before it to leave the retained topic in its last state.
    void sayGoodbye() {
        std::string topic, payload;
        {
            std::lock_guard lock(mutex);
            topic = goodbyeTopic;
            payload = goodbyePayload;
        }
        if (!topic.empty()) {
            mosquitto_publish(mosq, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                              payload.data(), 1, true);
        }
        mosquitto_disconnect(mosq);
        // A moment to write both out; the process may be ending.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        // Ends when all is written, on an error, or after about half a second, which is within the
        // one second the client's destructor waits.
        while (mosquitto_want_write(mosq) && std::chrono::steady_clock::now() < until) {
            pollfd fd{mosquitto_socket(mosq), POLLOUT, 0};
            if (fd.fd < 0 || ::poll(&fd, 1, 100) < 0) break;
            if (mosquitto_loop_write(mosq, 1) != MOSQ_ERR_SUCCESS) break;
        }
    }

    void run() {
        std::string error;
        // A failed set-up ends the thread for good, as trying again with the same options would
        // not help.
        if (!setUp(error)) {
            problem(error, true);
            return;
        }
        retrySeconds = options.retryFirstSeconds;
        while (!stop) {
            // Otherwise the reason of an earlier attempt could be shown for a later TLS failure.
            lastTlsError.clear();
            int rc = mosquitto_connect(mosq, options.address.host.c_str(), options.address.port,
                                       options.keepAliveSeconds);
            if (rc == MOSQ_ERR_SUCCESS) rc = runConnection();
            if (stop) break;
            const std::string words = describe(rc);  // before errno changes
            // Posted before the problem below, so that a refused status is not overwritten by
            // "connecting". It also covers endings for which the library made no callback.
            onDisconnect();
            // A refusal was said by onConnect; a closed connection after it adds nothing.
            if (rc != MOSQ_ERR_CONN_REFUSED) problem(words, rc == MOSQ_ERR_TLS);
            pause(retrySeconds);
            // Doubles up to the cap: from 1 with a cap of 60 the pauses are 1, 2, 4, 8, 16, 32,
            // 60. onConnect sets it back to the first value.
            retrySeconds = std::min(retrySeconds * 2, options.retryMostSeconds);
        }
        // Leaving through the break above skips onDisconnect, so the flag still tells whether
        // there is a broker to say goodbye to.
        if (connected) sayGoodbye();
    }
};

MqttClient::MqttClient(Options options, QObject* parent)
    : QObject(parent), network_(std::make_shared<Network>()) {
    initLibraryOnce();
    network_->options = std::move(options);
    // Set without the lock, as no other thread exists before start.
    network_->owner = this;
    // Non-blocking at both ends: drainWake relies on it to stop, and wakeUp to not hold up the
    // owner. The -1 marks a failure, which start reports.
    if (::pipe2(network_->wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        network_->wake[0] = network_->wake[1] = -1;
    }
}

MqttClient::~MqttClient() {
    {
        std::lock_guard lock(network_->mutex);
        // From here on the thread posts nothing more to this object, and calls already queued are
        // dropped by Qt with it.
        network_->owner = nullptr;
    }
    if (!started_) return;
    // Set before the wake-up; the other way round the thread could drain the byte, still see false
    // and go back to sleep.
    network_->stop = true;
    network_->wakeUp();
    // The thread says goodbye to the broker and ends; it may be stuck in a name lookup
    // or a connect to a silent host, which no one should wait for.
    if (finished_.wait_for(std::chrono::seconds(1)) == std::future_status::ready) {
        thread_.join();
    } else {
        // The thread goes on alone with its own share of the network state, sees `stop` once the
        // call returns, and frees that state as it ends.
        thread_.detach();
    }
}

void MqttClient::start() {
    if (started_) return;
    if (network_->wake[0] < 0) {
        onProblem(QStringLiteral("fleet: cannot start the network thread"), true);
        return;
    }
    started_ = true;
    std::promise<void> done;
    finished_ = done.get_future();
    // The lambda holds a copy of the shared_ptr and not `this`, since the thread may outlive the
    // client. The promise is fulfilled after run, which lets the destructor wait with a time limit
    // that join lacks.
    thread_ = std::thread([network = network_, done = std::move(done)]() mutable {
        network->run();
        done.set_value();
    });
}

// Queues the message and returns. If there is no connection it is dropped, not sent later, so the
// owner has to publish again on `connected`.
void MqttClient::publish(const std::string& topic, const std::string& payload, bool retain) {
    {
        std::lock_guard lock(network_->mutex);
        network_->work.push_back({Work::Kind::Publish, topic, payload, retain});
    }
    network_->wakeUp();
}

void MqttClient::subscribe(const std::string& filter) {
    {
        std::lock_guard lock(network_->mutex);
        // Kept here for each later connection; the queue entry serves the present one.
        network_->subscriptions.push_back(filter);
        network_->work.push_back({Work::Kind::Subscribe, filter, {}, false});
    }
    network_->wakeUp();
}

// Needs no wake-up: the texts are read when the thread says goodbye, so they must be set before
// the client is destroyed. An empty topic sends none.
void MqttClient::setGoodbye(const std::string& topic, const std::string& payload) {
    std::lock_guard lock(network_->mutex);
    network_->goodbyeTopic = topic;
    network_->goodbyePayload = payload;
}

void MqttClient::onConnected() {
    // Forgotten after a success, so that the same problem is announced again if it returns later.
    lastProblem_.clear();
    setStatus(Status::Connected, QStringLiteral("fleet: connected"));
    emit connected();
}

void MqttClient::onDisconnected() {
    setStatus(Status::Connecting, QStringLiteral("fleet: connecting"));
    emit disconnected();
}

void MqttClient::onProblem(const QString& text, bool refused) {
    if (refused) setStatus(Status::Refused, text);
    // Each failed attempt reports again, so equal words in a row are announced once. The status is
    // set before this, because "connecting" may have replaced it in between.
    if (text == lastProblem_) return;
    lastProblem_ = text;
    emit problem(text);
}

void MqttClient::setStatus(Status status, const QString& text) {
    // Both values are stored before the signal, so a slot that reads them gets the new pair; an
    // unchanged pair sends no signal.
    if (status == status_ && text == statusText_) return;
    status_ = status;
    statusText_ = text;
    emit statusChanged();
}

}  // namespace tockwell::fleet
