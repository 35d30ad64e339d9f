// SPDX-License-Identifier: MIT
#include "platform/qt/qt_audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>

#include "event_loop.h"

namespace tockwell {
namespace {

using ::testing::HasSubstr;
using testing::runEventsUntil;

// An assets folder laid out as the app's: the bell under "assets/".
class QtAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(assets.isValid());
        // QFile::copy() does not create folders, so the target folder has to come first. A failed
        // ASSERT in SetUp() makes GoogleTest skip the test body.
        ASSERT_TRUE(QDir(assets.path()).mkpath("assets"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOCKWELL_SOURCE_DIR "/assets/sounds/ding.wav"),
                                assets.filePath("assets/ding.wav")));
    }

    // Plays `asset` and runs the event loop until the start is answered.
    std::optional<std::string> playAndWait(AudioPlayer& player, std::string_view asset) {
        // The callback writes to these locals by reference, so the event loop has to run here
        // until it has fired. An empty result means the sound started; a timeout is reported by
        // the EXPECT below.
        bool answered = false;
        std::optional<std::string> error;
        player.play(asset, [&](const std::optional<std::string>& e) {
            EXPECT_FALSE(answered) << "one answer per request";
            answered = true;
            error = e;
        });
        EXPECT_FALSE(answered) << "no answer inside play";
        EXPECT_TRUE(runEventsUntil([&] { return answered; }));
        return error;
    }

    // Splits the tests by machine: the one for a missing output and the one for a played bell skip
    // on opposite results, so one run covers just one of them.
    static bool hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

    QTemporaryDir assets;
};

TEST_F(QtAudioTest, AMissingAssetIsAnErrorNamingIt) {
    QtAudioService service(assets.path(), QStringLiteral(TOCKWELL_AUDIO_MODULE));
    auto player = service.createPlayer("player-1");
    auto error = playAndWait(*player, "chime.wav");
    ASSERT_TRUE(error.has_value());
    // The test passes the bare name, so the "assets/" in the message shows that the service looks
    // in that subfolder.
    EXPECT_THAT(*error, HasSubstr("assets/chime.wav"));
}

TEST_F(QtAudioTest, WithoutAnAudioOutputTheBellFailsToStartInsteadOfHanging) {
    if (hasAudioOutput()) GTEST_SKIP() << "this machine has an audio output";
    QtAudioService service(assets.path(), QStringLiteral(TOCKWELL_AUDIO_MODULE));
    auto player = service.createPlayer("player-1");
    auto error = playAndWait(*player, "ding.wav");
    ASSERT_TRUE(error.has_value());
    EXPECT_THAT(*error, HasSubstr("no audio output"));
    // The next bell gets its own answer: nothing is stuck.
    EXPECT_TRUE(playAndWait(*player, "ding.wav").has_value());
}

TEST_F(QtAudioTest, APlayedBellEndsWithACompletionEventForItsPlayer) {
    if (!hasAudioOutput()) GTEST_SKIP() << "no audio output on this machine";
    QtAudioService service(assets.path(), QStringLiteral(TOCKWELL_AUDIO_MODULE));
    // Declared before the subscription, whose callback refers to it, so it is destroyed later.
    std::vector<std::string> completed;
    auto subscription =
        service.onPlayerCompleted([&](const std::string& id) { completed.push_back(id); });
    auto player = service.createPlayer("player-1");
    // Never plays. The exact comparison at the end would fail if a completion were also reported
    // for player-2.
    auto other = service.createPlayer("player-2");
    auto error = playAndWait(*player, "ding.wav");
    // A listed device can still refuse to start, which says nothing about completion events, so
    // the test skips instead of failing.
    if (error) GTEST_SKIP() << "the audio output refused to play: " << *error;
    ASSERT_TRUE(runEventsUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(completed, std::vector<std::string>{"player-1"});
}

// Qt Multimedia is loaded with the audio module on the first sound; without the module
// every bell is answered with the reason, and none waits for the start timeout.
TEST_F(QtAudioTest, WithoutTheAudioModuleEachBellFailsWithTheReason) {
    QtAudioService service(assets.path(), assets.filePath("no-such-audio.so"));
    auto player = service.createPlayer("player-1");
    // The second round shows that a failed load is answered again with its reason, not just the
    // first time.
    for (int bell = 0; bell < 2; ++bell) {
        auto error = playAndWait(*player, "ding.wav");
        ASSERT_TRUE(error.has_value());
        EXPECT_THAT(*error, HasSubstr("audio module"));
    }
}

TEST_F(QtAudioTest, AReleasedPlayerRefusesToPlay) {
    QtAudioService service(assets.path(), QStringLiteral(TOCKWELL_AUDIO_MODULE));
    auto player = service.createPlayer("player-1");
    player->dispose();
    std::optional<std::string> error;
    // Calls play() directly because the refusal must come inside the call: no events run before
    // the check, and playAndWait() would report such an early answer as a failure.
    player->play("ding.wav", [&](const std::optional<std::string>& e) { error = e; });
    ASSERT_TRUE(error.has_value());
    EXPECT_THAT(*error, HasSubstr("released"));
}

}  // namespace
}  // namespace tockwell
