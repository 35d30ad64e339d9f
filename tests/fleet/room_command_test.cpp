// SPDX-License-Identifier: MIT
#include "fleet/room_command.h"

#include <gtest/gtest.h>

namespace tockwell::fleet {
namespace {

using commands::Command;

// Builds the command that parsing should return: fields left at their defaults here must compare
// equal after the trip through JSON. The minutes come before the text, so a card passes 0 for
// them.
RoomCommand command(Command which, std::string id = {}, std::int64_t minutes = 0,
                    std::string text = {}) {
    commands::CommandRequest request;
    request.command = which;
    request.minutes = minutes;
    request.text = std::move(text);
    return RoomCommand{request, std::move(id)};
}

TEST(RoomCommand, ReadsBackWhatItWrites) {
    // A command without an id must come back with an empty one, and minutes keep their sign: -10
    // takes time away.
    const struct {
        const char* name;
        RoomCommand command;
    } cases[] = {
        {"a card", command(Command::ShowCard, "b-1", 0, "Lunch in 10 min")},
        {"a card in another script", command(Command::ShowCard, "", 0, "\u4f11\u61a9 10 \u5206")},
        {"clearing the card", command(Command::ClearCard)},
        {"start", command(Command::Start, "x")},
        {"stop", command(Command::Stop)},
        {"minutes added", command(Command::AddMinutes, "", 5)},
        {"minutes taken", command(Command::AddMinutes, "", -10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = roomCommandJson(c.command);
        const RoomCommandParse parsed = parseRoomCommand(json);
        // Ends the test on a refusal, because the next line reads the optional.
        ASSERT_TRUE(parsed.command) << parsed.error << "\n" << json;
        EXPECT_EQ(*parsed.command, c.command) << json;
    }
}

TEST(RoomCommand, ACardComesOutAsTheBannerShowsIt) {
    // Blanks around the text are trimmed while parsing, so whoever takes the request gets "Wrap
    // up" and need not trim it.
    const RoomCommandParse parsed = parseRoomCommand(R"({"v":1,"cmd":"card","text":"  Wrap up "})");
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->request.text, "Wrap up");
}

TEST(RoomCommand, RefusesWhatABoardCannotSend) {
    // reason is a part of the error text and shows which rule refused the row. The card of 2000
    // letters is also too long as a text, yet must fail as too large, so the size counts first.
    // Missing, zero and 11 minutes share one message; minutes of the wrong type get another. The
    // row with a line break is valid JSON: in a raw string \n stays a backslash and an n, which
    // JSON reads as the break.
    const struct {
        const char* name;
        std::string json;
        const char* reason;
    } cases[] = {
        {"too large", R"({"v":1,"cmd":"card","text":")" + std::string(2000, 'a') + "\"}",
         "too large"},
        {"not JSON", "card Lunch", "not JSON"},
        {"a newer schema", R"({"v":3,"cmd":"stop"})", "newer schema"},
        {"no command", R"({"v":1})", "no command"},
        {"command as a number", R"({"v":1,"cmd":7})", "cmd is not text"},
        {"an unknown command", R"({"v":1,"cmd":"explode"})", "not a command a board sends"},
        // Commands of the app that only its own screen or a remote link may send.
        {"quit", R"({"v":1,"cmd":"quit"})", "not a command a board sends"},
        {"the card's acknowledgement", R"({"v":1,"cmd":"card/seen"})",
         "not a command a board sends"},
        {"a preset", R"({"v":1,"cmd":"preset"})", "not a command a board sends"},
        {"the bell", R"({"v":1,"cmd":"bell"})", "not a command a board sends"},
        {"a card without text", R"({"v":1,"cmd":"card"})", "card text"},
        {"a card of blanks", R"({"v":1,"cmd":"card","text":"   "})", "card text"},
        {"a card with markup", R"({"v":1,"cmd":"card","text":"<b>Now</b>"})", "card text"},
        {"a card too long", R"({"v":1,"cmd":"card","text":")" + std::string(61, 'a') + "\"}",
         "card text"},
        {"a card with a line break", R"({"v":1,"cmd":"card","text":"a\nb"})", "card text"},
        {"card text as a number", R"({"v":1,"cmd":"card","text":5})", "text is not text"},
        {"no minutes", R"({"v":1,"cmd":"add"})", "min is a whole number"},
        {"zero minutes", R"({"v":1,"cmd":"add","min":0})", "min is a whole number"},
        {"too many minutes", R"({"v":1,"cmd":"add","min":11})", "min is a whole number"},
        {"minutes as text", R"({"v":1,"cmd":"add","min":"5"})", "min is not a whole number"},
        {"a long id", R"({"v":1,"cmd":"stop","id":")" + std::string(65, 'i') + "\"}",
         "id is longer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomCommandParse parsed = parseRoomCommand(c.json);
        EXPECT_FALSE(parsed.command);
        // A refusal for some other reason fails here, so a row cannot pass by tripping over the
        // wrong rule.
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}

TEST(RoomCommandAck, ReadsBackWhatItWritesAndRefusesWrongTypes) {
    // One acceptance and one refusal with its reason, so both values of ok make the trip.
    for (const RoomCommandAck& ack :
         {RoomCommandAck{"b-1", true, ""}, RoomCommandAck{"", false, "not allowed from here"}}) {
        SCOPED_TRACE(ack.reason);
        const RoomCommandAckParse parsed = parseRoomCommandAck(roomCommandAckJson(ack));
        ASSERT_TRUE(parsed.ack) << parsed.error;
        EXPECT_EQ(*parsed.ack, ack);
    }
    // ok must be a JSON boolean: the text "yes" is not taken as true. The next line has a valid ok
    // and is refused for its schema version, 2.
    EXPECT_FALSE(parseRoomCommandAck(R"({"v":1,"ok":"yes"})").ack);
    EXPECT_FALSE(parseRoomCommandAck(R"({"v":2,"ok":true})").ack);
}

}  // namespace
}  // namespace tockwell::fleet
