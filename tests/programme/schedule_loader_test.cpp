// SPDX-License-Identifier: MIT
// The loader against a small HTTP server on the loopback address, started by the test.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programme/qt/schedule_loader.h"

namespace tockwell::programme {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// Answers each request from a table of canned answers by path; "/slow" never answers,
// "/cut" promises more than it sends and hangs up, "/broken-gzip" says gzip and is not.
class LoopbackServer : public QObject {
public:
    // No port is given to listen(), so the system picks a free one and test runs side by side do
    // not collide; url() reads it back from the socket.
    LoopbackServer() {
        server_.listen(QHostAddress::LocalHost);
        // Server and loader share the test's thread, so a request is only read and answered while
        // that thread processes events.
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // A request may arrive in pieces, so they are gathered per socket until the
                    // blank line that ends the header.
                    buffers_[socket] += socket->readAll();
                    if (!buffers_[socket].contains("\r\n\r\n")) return;
                    answer(socket, buffers_[socket]);
                    // answer() reads the request by reference out of this map, so the entry goes
                    // only afterwards. The next request on a kept-open connection then starts from
                    // an empty buffer.
                    buffers_.erase(socket);
                });
            }
        });
    }

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    // Tests change body and etag between loads to publish a new schedule. The etag holds its own
    // quotes because it is put into the header and compared there as it stands.
    QByteArray body = "{\"schedule\": 1}";
    QByteArray etag = "\"v1\"";
    int requests = 0;
    QByteArray lastRequest;

private:
    void answer(QTcpSocket* socket, const QByteArray& request) {
        ++requests;
        lastRequest = request;
        // "GET /ok HTTP/1.1" split at spaces has "/ok" at index 1; value() gives an empty path
        // when there is no such part.
        const QByteArray path = request.split(' ').value(1);
        QByteArray response;
        if (path == "/ok") {
            // Only the current etag earns a 304. Once a test sets "v2", a request that still
            // offers "v1" gets the full body.
            if (request.contains("If-None-Match: " + etag)) {
                response = "HTTP/1.1 304 Not Modified\r\nETag: " + etag + "\r\n\r\n";
            } else {
                response = "HTTP/1.1 200 OK\r\nETag: " + etag +
                           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                           body;
            }
        } else if (path == "/missing") {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        } else if (path == "/loop") {
            // The target is the same path again, so only the loader's redirect limit ends the
            // chain.
            response = "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n";
        } else if (path == "/huge") {
            // The header announces 5000 bytes against the tests' limit of 1024, so the excess is
            // known before the body is read.
            response = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + QByteArray(5000, 'x');
        } else if (path == "/huge-unannounced") {
            // Without a Content-Length the end of the connection ends the body, so the loader can
            // notice the excess only by counting what arrives.
            response = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'x');
            socket->write(response);
            socket->disconnectFromHost();
            return;
        } else if (path == "/cut") {
            response = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'x');
            socket->write(response);
            // abort() throws away what is still waiting to be written, so the header and the 100
            // of 1000 bytes are pushed out first.
            socket->flush();
            socket->abort();
            return;
        } else if (path == "/broken-gzip") {
            // The length is that of the garbage, so the transfer itself is complete and only the
            // unpacking can fail.
            const QByteArray garbage = "this is not gzip data at all";
            response = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                       QByteArray::number(garbage.size()) + "\r\n\r\n" + garbage;
        } else if (path == "/slow") {
            return;  // never answers
        }
        socket->write(response);
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

class ScheduleLoaderTest : public ::testing::Test {
protected:
    // Qt's sockets and event processing need an application object, and a process may have only
    // one. It keeps references to argc and argv, hence the statics, and it is left alive until the
    // process ends.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "schedule_loader_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // Each call replaces the loader, and with it any validator, but keeps the cache folder. The
    // limits are redirects, time for a complete answer and size in bytes. A test must call this
    // before load().
    ScheduleLoader& loader(ScheduleLoaderLimits limits = {2, 5000ms, 1024}) {
        loader_ = std::make_unique<ScheduleLoader>(cache.path(), limits);
        QObject::connect(loader_.get(), &ScheduleLoader::loaded,
                         [this](const QByteArray& bytes, const ScheduleSource& source) {
                             result = Result{bytes, source, {}};
                         });
        QObject::connect(loader_.get(), &ScheduleLoader::failed, [this](const QString& message) {
            // A failure leaves the bytes empty and a success leaves the error empty, so tests can
            // tell the two apart by either field.
            result = Result{{}, {}, message};
        });
        QObject::connect(loader_.get(), &ScheduleLoader::progress,
                         [this](qint64 received, qint64) { lastProgress = received; });
        return *loader_;
    }

    void load(const QString& path) { loadUrl(server->url(path)); }

    // Runs the event loop until the load ends; the deadline is far beyond any answer.
    void loadUrl(const QUrl& url) {
        // Cleared first, or the outcome of the previous load would end the loop at once.
        result.reset();
        loader_->load(url);
        const QDeadlineTimer deadline(60s);
        while (!result && !deadline.hasExpired()) {
            // Short turns bring control back to the loop's condition, so a load that never ends
            // still meets the deadline.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        ASSERT_TRUE(result) << "no answer for " << url.toString().toStdString();
    }

    struct Result {
        QByteArray bytes;
        ScheduleSource source;
        QString error;
    };
    QTemporaryDir cache;
    // Held by pointer so that a test can take the server away while the loader lives on.
    std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>();
    std::unique_ptr<ScheduleLoader> loader_;
    std::optional<Result> result;
    qint64 lastProgress = -1;
};

TEST_F(ScheduleLoaderTest, FetchesThenRevalidatesWithTheCachedValidators) {
    loader();
    load("/ok");
    EXPECT_EQ(result->bytes, server->body);
    EXPECT_EQ(result->source.kind, ScheduleSource::Kind::Network);
    EXPECT_EQ(lastProgress, server->body.size());

    load("/ok");
    EXPECT_THAT(server->lastRequest.toStdString(), HasSubstr("If-None-Match: \"v1\""));
    // A 304 carries no body, so the bytes checked next can only come from the cached copy.
    EXPECT_EQ(result->source.kind, ScheduleSource::Kind::NotModified);
    EXPECT_EQ(result->bytes, server->body);

    // A changed schedule replaces the cached copy.
    server->etag = "\"v2\"";
    server->body = "{\"schedule\": 2}";
    load("/ok");
    EXPECT_EQ(result->source.kind, ScheduleSource::Kind::Network);
    EXPECT_EQ(result->bytes, "{\"schedule\": 2}");
}

// The cache folder is new for each test and none of these paths ever succeeds, so there is no copy
// to fall back on. The size in the messages is the limit: 1024 / 1048576 = 0.000977 MiB.
TEST_F(ScheduleLoaderTest, FailuresWithoutACachedCopy) {
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"/missing", "the server answered 404 Not Found"},
        {"/slow", "no complete answer within 0.3 s"},
        {"/loop", "redirects more than 2 times"},
        {"/huge", "larger than 0.000977 MiB"},
        {"/huge-unannounced", "larger than 0.000977 MiB"},
        {"/cut", "cannot load http://127.0.0.1"},
        {"/broken-gzip", "Decompression failed: the gzip-compressed answer is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The shorter limit of 300 ms keeps the "/slow" case quick and gives the "0.3 s" in its
        // message.
        loader({2, 300ms, 1024});
        load(c.path);
        EXPECT_TRUE(result->bytes.isEmpty());
        EXPECT_THAT(result->error.toStdString(), HasSubstr(c.error));
    }
    loader();
    // Called without processing events, so the refusal has to come within load() itself. The
    // result still holds the last case's failure until then, so it is the message that proves the
    // refusal.
    loader_->load(QUrl("file:///etc/passwd"));
    ASSERT_TRUE(result);
    EXPECT_THAT(result->error.toStdString(), HasSubstr("only http and https"));
}

TEST_F(ScheduleLoaderTest, OfflineStartFromTheLastGoodCopy) {
    // An empty string from the validator accepts the bytes; any other text is the reason, which
    // turns up in the error at the end of this test.
    loader().setValidator([](const QByteArray& bytes) {
        return bytes.startsWith('{') ? QString() : QStringLiteral("not a schedule");
    });
    load("/ok");
    ASSERT_EQ(result->source.kind, ScheduleSource::Kind::Network);
    const QDateTime fetchedAt = result->source.fetchedAt;
    // Taken while the server is there, because the port can no longer be asked for afterwards.
    const QUrl url = server->url("/ok");

    // The server gone: the same address gives the cached copy, with why and how old.
    server.reset();
    loadUrl(url);
    EXPECT_EQ(result->source.kind, ScheduleSource::Kind::Cache);
    EXPECT_EQ(result->bytes, "{\"schedule\": 1}");
    // The age counts from the fetch that worked, not from the failed attempt.
    EXPECT_EQ(result->source.fetchedAt, fetchedAt);
    EXPECT_THAT(result->source.problem.toStdString(),
                HasSubstr("cannot load " + url.toString().toStdString()));

    // A cached copy that is no longer a schedule is reported, not opened.
    const QStringList files = QDir(cache.path()).entryList({"*.data"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile data(QDir(cache.path()).filePath(files.front()));
    // Truncated, so that nothing of the old schedule is left behind the new text.
    ASSERT_TRUE(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
    data.write("garbage");
    data.close();
    loadUrl(url);
    EXPECT_TRUE(result->bytes.isEmpty());
    EXPECT_THAT(result->error.toStdString(),
                HasSubstr("the cached copy is damaged: not a schedule"));
}

// The validator (a parse of up to 16 MiB) runs off the loader's thread, and the loader
// stays busy meanwhile; an answer for a load that was cancelled never arrives, even
// when it comes after the cancel.
TEST_F(ScheduleLoaderTest, TheCheckRunsOffThisThreadAndACancelDropsItsAnswer) {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> calls{0};
    std::atomic<bool> onLoaderThread{false};
    loader().setValidator([&](const QByteArray&) {
        // The application object belongs to the thread that runs the test and the loader, so
        // equality here would mean the check blocks that thread.
        onLoaderThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        // Only the first check is held back; the second load's check passes straight through.
        if (++calls == 1) {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return release; });
        }
        return QString();
    });
    server->body = "{\"first\": 1}";
    loader_->load(server->url("/ok"));
    const QDeadlineTimer deadline(60s);
    while (calls == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(onLoaderThread);
    EXPECT_TRUE(loader_->busy());
    // The first check is still waiting at this point, so cancel() must free the loader without
    // waiting for it.
    loader_->cancel();
    EXPECT_FALSE(loader_->busy());
    {
        // Set under the mutex, so the change cannot fall between the waiting thread's look at the
        // flag and its going to sleep, which would lose the wake-up.
        const std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();

    // A different body shows which load was answered. The etag is still "v1", so a cached copy of
    // the cancelled answer would earn a 304 and bring the first body back.
    server->body = "{\"second\": 2}";
    load("/ok");
    EXPECT_EQ(result->bytes, "{\"second\": 2}");
    EXPECT_EQ(calls, 2);
}

// Ages are cut down to whole units, not rounded: 90 s is 1 min, and 3 h 5 min is 3 h.
TEST(CachedCopyAge, Texts) {
    EXPECT_EQ(cachedCopyAgeText(90s), "fetched 1 min ago");
    EXPECT_EQ(cachedCopyAgeText(3h + 5min), "fetched 3 h ago");
    EXPECT_EQ(cachedCopyAgeText(72h), "fetched 3 days ago");
}

}  // namespace
}  // namespace tockwell::programme
