// SPDX-License-Identifier: MIT
#include "main/command_line.h"
#include "identity/tockwell_identity.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tockwell {
namespace {

CommandLineResult parse(const QStringList& arguments) {
    return parseCommandLine(arguments);
}

TEST(CommandLineTest, OptionsThatOpenTheWindow) {
    const auto none = std::get<CommandLineOptions>(parse({}));
    EXPECT_EQ(none.windowMode, WindowMode::Normal);
    EXPECT_FALSE(none.screen);
    EXPECT_FALSE(none.preset);
    EXPECT_FALSE(none.start);
    EXPECT_FALSE(none.flash);

    const auto all = std::get<CommandLineOptions>(parse(
        {"--full-screen", "--screen", "HDMI-1", "--preset", "20+5 (5)", "--start", "--flash"}));
    EXPECT_EQ(all.windowMode, WindowMode::FullScreen);
    EXPECT_EQ(all.screen, QStringLiteral("HDMI-1"));
    EXPECT_EQ(all.preset, QStringLiteral("20+5 (5)"));
    EXPECT_TRUE(all.start);
    EXPECT_TRUE(all.flash);

    const auto compact = std::get<CommandLineOptions>(parse({"--compact", "--screen=1"}));
    EXPECT_EQ(compact.windowMode, WindowMode::Compact);
    EXPECT_EQ(compact.screen, QStringLiteral("1"));
}

TEST(CommandLineTest, TheScheduleWithItsRoomAndDay) {
    const auto none = std::get<CommandLineOptions>(parse({}));
    EXPECT_FALSE(none.schedule);
    EXPECT_FALSE(none.room);
    EXPECT_FALSE(none.day);

    const auto all =
        std::get<CommandLineOptions>(parse({"--schedule", "https://example.org/schedule.json",
                                            "--room", "Saal 1", "--day=2026-02-28"}));
    EXPECT_EQ(all.schedule, QStringLiteral("https://example.org/schedule.json"));
    EXPECT_EQ(all.room, QStringLiteral("Saal 1"));
    EXPECT_EQ(all.day, QStringLiteral("2026-02-28"));
}

TEST(CommandLineTest, TheBoardOfAConferenceFleet) {
    EXPECT_FALSE(std::get<CommandLineOptions>(parse({})).board);
    // The credentials: two lines, readable by their owner only.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tockwell-board-line-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto privateFile = folder / "board.credentials";
    const auto sharedFile = folder / "shared.credentials";
    for (const auto& file : {privateFile, sharedFile}) std::ofstream(file) << "board\nsecret\n";
    std::filesystem::permissions(privateFile, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write);
    std::filesystem::permissions(sharedFile, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::others_read);
    const QString privatePath = QString::fromStdString(privateFile.string());
    const QString sharedPath = QString::fromStdString(sharedFile.string());

    const auto board = std::get<CommandLineOptions>(
        parse({"--board", "mqtts://broker.example.org:8884/devconf", "--fleet-ca", "/etc/ca.pem",
               "--fleet-credentials", privatePath}));
    ASSERT_TRUE(board.board);
    EXPECT_TRUE(board.board->tls);
    EXPECT_EQ(board.board->host, "broker.example.org");
    EXPECT_EQ(board.board->port, 8884);
    EXPECT_EQ(board.board->conference, "devconf");
    EXPECT_EQ(board.fleetCa, QStringLiteral("/etc/ca.pem"));
    ASSERT_TRUE(board.fleetCredentials);
    EXPECT_EQ(board.fleetCredentials->user, "board");
    EXPECT_EQ(board.fleetCredentials->password, "secret");

    const struct {
        QStringList arguments;
        const char* message;
    } refused[] = {
        {{"--board", "http://broker/devconf"}, "--board: "},
        {{"--board", "mqtt://broker/"}, "--board: "},
        {{"--board", "mqtt://broker/a+b"}, "--board: "},
        {{"--board", "mqtt://a/x", "--board", "mqtt://b/x"}, "--board is given more than once"},
        {{"--board", "mqtt://a/x", "--fleet-credentials", sharedPath}, "--fleet-credentials: "},
        {{"--board", "mqtt://a/x", "--fleet-credentials", privatePath + "-none"},
         "--fleet-credentials: "},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result));
        const auto& exit = std::get<CommandLineExit>(result);
        EXPECT_EQ(exit.exitCode, 2);
        EXPECT_TRUE(exit.error.startsWith(QStringLiteral("tockwell: ") + c.message))
            << exit.error.toStdString();
        // The password is never said back.
        EXPECT_FALSE(exit.error.contains(QStringLiteral("secret")));
    }
    std::filesystem::remove_all(folder);
}

TEST(CommandLineTest, QtsOwnOptionsAreLeftToQt) {
    const auto options = std::get<CommandLineOptions>(
        parse({"-platform", "offscreen", "--start", "-style=Fusion", "-reverse"}));
    EXPECT_TRUE(options.start);
}

TEST(CommandLineTest, HelpAndVersionEndWithZero) {
    const auto version = std::get<CommandLineExit>(parse({"--version"}));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("%1 %2\n").arg(QString::fromUtf8(identity::kAppName),
                                                         QString::fromUtf8(identity::kVersion)));
    EXPECT_TRUE(version.error.isEmpty());

    const auto help = std::get<CommandLineExit>(parse({"--full-screen", "--help"}));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tockwell [options]")));
    for (const char* option :
         {"--full-screen", "--compact", "--screen <NAME|NUMBER>", "--preset <KEY>", "--start", "--flash",
          "--schedule <FILE|URL>", "--room <NAME>", "--day <YYYY-MM-DD>", "--version", "--help"}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(help.out.contains(QLatin1String(option)));
    }
}

TEST(CommandLineTest, HelpNamesTheCommandWhateverTheApplicationObjectIsCalled) {
    // Where the app checks its arguments once the engine has made the application object
    // (after the toolkit started), that object's first argument is whatever the engine
    // passed: its own name, or the program's full path.
    const struct {
        const char* what;
        const char* argv0;
    } cases[] = {
        {"the engine's name", "lumaret"},
        {"a full path", "/usr/lib/tockwell/tockwell"},
        {"a Windows path with a blank", "C:\\Program Files\\Tockwell\\tockwell.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char* argv[] = {const_cast<char*>(c.argv0), nullptr};
        int argc = 1;
        QCoreApplication application(argc, argv);
        const auto help = std::get<CommandLineExit>(parse({"--help"}));
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tockwell [options]\n")))
            << help.out.left(80).toStdString();
    }
}

TEST(CommandLineTest, BadCommandLinesEndWithTwoAndOneLineAndTheHint) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--fullscreen"}, "Unknown option 'fullscreen'."},
        {{"--screen"}, "Missing value after '--screen'."},
        {{"--screen", " "}, "--screen needs a name or a number"},
        {{"--preset", "20+5"}, "'20+5' is not a preset key; a key looks like \"20+5 (5)\""},
        {{"--preset", "a"}, "'a' is not a preset key"},
        {{"--full-screen", "--compact"}, "--full-screen and --compact exclude each other"},
        {{"--screen", "0", "--screen", "1"}, "--screen is given more than once"},
        {{"talk.txt"}, "unexpected argument 'talk.txt'"},
        {{"--schedule", " "}, "--schedule needs a file or an address"},
        {{"--schedule", "a.csv", "--schedule", "b.csv"}, "--schedule is given more than once"},
        {{"--room", ""}, "--room needs a room's name"},
        {{"--day", "15.12.2026"}, "'15.12.2026' is not a day; a day looks like 2026-12-15"},
        {{"--day", "2026-02-30"}, "'2026-02-30' is not a day"},
        {{"--day", "2026-2-3"}, "'2026-2-3' is not a day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result));
        const auto& exit = std::get<CommandLineExit>(result);
        EXPECT_EQ(exit.exitCode, 2);
        EXPECT_TRUE(exit.out.isEmpty());
        const QStringList lines = exit.error.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("tockwell: ") + c.message))
            << lines[0].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("Try 'tockwell --help' for more information."));
    }
}

TEST(CommandLineTest, ScreensByNameAndNumber) {
    const QStringList screens{"eDP-1", "HDMI-1"};
    auto with = [](const char* screen) {
        CommandLineOptions options;
        options.screen = QString::fromLatin1(screen);
        return options;
    };
    EXPECT_EQ(screenIndex(with("HDMI-1"), screens), 1);
    EXPECT_EQ(screenIndex(with("0"), screens), 0);
    EXPECT_EQ(screenIndex(with("2"), screens), std::nullopt);
    EXPECT_EQ(screenIndex(with("-1"), screens), std::nullopt);
    EXPECT_EQ(screenIndex(CommandLineOptions{}, screens), std::nullopt);
    EXPECT_FALSE(checkScreen(CommandLineOptions{}, screens));
    EXPECT_FALSE(checkScreen(with("eDP-1"), screens));
    const auto missing = checkScreen(with("DP-3"), screens);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->exitCode, 2);
    EXPECT_TRUE(missing->error.startsWith(
        QStringLiteral("tockwell: no screen 'DP-3'; the screens are: 0 eDP-1, 1 HDMI-1\n")));
}

}  // namespace
}  // namespace tockwell
