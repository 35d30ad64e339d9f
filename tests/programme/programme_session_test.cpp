// SPDX-License-Identifier: MIT
// A session driven the way the home state drives it, on a clock the test moves.
#include <unistd.h>

#include <gtest/gtest.h>

#include "programme/programme_session.h"
#include "talk_builder.h"

namespace tockwell::programme::testing {
namespace {

using namespace std::chrono_literals;

class ManualClock final : public Clock {
public:
    Instant now() const override { return now_; }
    void set(const char* time) { now_ = at(std::string("2026-12-15T") + time + "+01:00"); }

private:
    Instant now_{};
};

TEST(ProgrammeSession, ThreeShortTalksTheFirstRunningOver) {
    const auto directory = std::filesystem::temp_directory_path() /
                           ("tockwell-programme-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    ManualClock clock;
    ProgrammeSession session(
        Programme({makeTalk("one", "2026-12-15T10:00:00+01:00", 5, "One"),
                   makeTalk("two", "2026-12-15T10:05:00+01:00", 5, "Two"),
                   makeTalk("three", "2026-12-15T10:10:00+01:00", 5, "Three")}),
        SessionLog(directory, "Hall 1", "2026-12-15"), clock);

    clock.set("09:58:00");
    EXPECT_EQ(session.profileToUse(), Profile(4, 1));
    EXPECT_EQ(session.countdownLine(), "starts in 2:00");
    EXPECT_EQ(session.nextLine(), "Next: 10:05 \u2068Two\u2069");

    // "One" starts on time and runs 90 s over its 4 minutes: its discussion keeps the
    // slot's end and is cut to 30 s.
    clock.set("10:00:00");
    session.onMode(ModeRegister::TALK);
    EXPECT_EQ(session.countdownLine(), std::nullopt);
    clock.set("10:04:30");
    EXPECT_EQ(session.discussionSeconds(), 30);
    session.onMode(ModeRegister::DISCUSSION);
    clock.set("10:05:00");
    session.onMode(ModeRegister::OVERTIME);
    clock.set("10:05:20");
    EXPECT_EQ(session.standingLine(), "on time");
    EXPECT_EQ(session.onMode(ModeRegister::IDLE), std::nullopt);

    // "Two" is current and late; its profile is the slot's.
    EXPECT_EQ(session.programme().current()->guid, "two");
    EXPECT_EQ(session.countdownLine(), "starts now");
    EXPECT_EQ(session.nextLine(), "Next: 10:10 \u2068Three\u2069");
    ASSERT_EQ(session.log().rows().size(), 1u);
    const SessionLogRow& row = session.log().rows()[0];
    EXPECT_EQ(row.actualStart, at("2026-12-15T10:00:00+01:00"));
    EXPECT_EQ(row.talkEnd, at("2026-12-15T10:04:30+01:00"));
    EXPECT_EQ(row.discussionEnd, at("2026-12-15T10:05:00+01:00"));
    EXPECT_EQ(row.stop, at("2026-12-15T10:05:20+01:00"));
    EXPECT_EQ(row.overtime, 20s);
    EXPECT_TRUE(std::filesystem::exists(session.log().csvPath()));
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace tockwell::programme::testing
