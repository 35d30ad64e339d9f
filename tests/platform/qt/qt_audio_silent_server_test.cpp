// SPDX-License-Identifier: MIT
// The audio service with a sound server that accepts connections and never answers:
// Qt Multimedia's calls then block for 30 s at a time. Its own process, since the
// sound server is chosen (PULSE_SERVER) once per process, before Qt Multimedia starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "event_loop.h"
#include "platform/qt/qt_audio.h"

namespace tockwell {
namespace {

using ::testing::HasSubstr;
using testing::runEventsUntil;

// A unix socket that accepts every connection and never says a word.
class SilentServer {
public:
    explicit SilentServer(const std::string& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 16) != 0) {
            std::perror("silent server");
            std::abort();
        }
        thread_ = std::thread([this] {
            while (true) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client < 0) return;
                ++accepted_;  // and kept open, unanswered, until the process ends
            }
        });
        thread_.detach();
    }
    int accepted() const { return accepted_; }

private:
    int listener_ = -1;
    std::thread thread_;
    std::atomic<int> accepted_{0};
};

SilentServer* server = nullptr;

class QtAudioSilentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(assets.isValid());
        ASSERT_TRUE(QDir(assets.path()).mkpath("assets"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOCKWELL_SOURCE_DIR "/assets/sounds/ding.wav"),
                                assets.filePath("assets/ding.wav")));
    }
    QTemporaryDir assets;
};

// The bell's request is answered as failed within its 5 s, and the UI thread runs
// all the while: a 50 ms timer keeps firing. A second bell while the worker is still
// stuck is dropped at once; destroying the service does not wait for the server.
TEST_F(QtAudioSilentServerTest, TheBellFailsWithoutBlockingTheUiThread) {
    std::optional<QtAudioService> service(std::in_place, assets.path(),
                                          QStringLiteral(TOCKWELL_AUDIO_MODULE));
    auto player = service->createPlayer("player-1");
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);

    std::optional<std::optional<std::string>> first;
    player->play("ding.wav", [&](const std::optional<std::string>& error) { first = error; });
    EXPECT_FALSE(first.has_value()) << "no answer inside play";
    const int ticksBefore = ticks;
    ASSERT_TRUE(runEventsUntil([&] { return first.has_value(); }));
    ASSERT_TRUE(first->has_value()) << "the silent server cannot have played it";
    EXPECT_THAT(**first, HasSubstr("did not start"));
    // Without the worker this thread sat in the server's call, and no tick came.
    EXPECT_GT(ticks - ticksBefore, 20) << "the UI thread was held while the bell waited";
    ASSERT_GT(server->accepted(), 0) << "the sound server was never asked";

    std::optional<std::optional<std::string>> second;
    player->play("ding.wav", [&](const std::optional<std::string>& error) { second = error; });
    ASSERT_TRUE(runEventsUntil([&] { return second.has_value(); }));
    ASSERT_TRUE(second->has_value());
    EXPECT_THAT(**second, HasSubstr("dropped"));

    player.reset();
    service.reset();  // returns, with the worker still stuck in the server's call
}

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    QTemporaryDir socketFolder;
    const std::string socketPath = socketFolder.filePath("native").toStdString();
    tockwell::server = new tockwell::SilentServer(socketPath);
    qputenv("PULSE_SERVER", QByteArray("unix:") + socketPath.c_str());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    // The audio worker is still inside the server's call, holding a lock of Qt
    // Multimedia that its exit handlers would wait for until the call times out.
    std::fflush(nullptr);
    std::_Exit(result);
}
