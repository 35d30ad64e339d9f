// SPDX-License-Identifier: MIT
#include "main/command_line.h"
#include "identity/tockwell_identity.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tockwell {
namespace {

// Checks what parseCommandLine makes of an argument list: either the CommandLineOptions to run
// with, or a CommandLineExit holding an exit code and the text to print. Tests that expect one
// outcome take it with std::get, which throws and so fails the test when the other alternative
// comes back; the table tests assert the alternative first. The lists hold the arguments alone,
// without the program's name in front. The fleet and board tests also write a real credentials
// file into the temporary folder, because the parser reads it while parsing. The last test skips
// parsing and hands options straight to screenIndex and checkScreen.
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

    // Values follow their option as separate list entries. The preset key contains a blank and
    // still arrives whole, since a list entry is not split again.
    const auto all = std::get<CommandLineOptions>(parse(
        {"--full-screen", "--screen", "HDMI-1", "--preset", "20+5 (5)", "--start", "--flash"}));
    EXPECT_EQ(all.windowMode, WindowMode::FullScreen);
    EXPECT_EQ(all.screen, QStringLiteral("HDMI-1"));
    EXPECT_EQ(all.preset, QStringLiteral("20+5 (5)"));
    EXPECT_TRUE(all.start);
    EXPECT_TRUE(all.flash);

    // The joined form `--screen=1` gives the same field as the separate form. The number stays
    // text here; screenIndex turns it into a position later, when the screens are known.
    const auto compact = std::get<CommandLineOptions>(parse({"--compact", "--screen=1"}));
    EXPECT_EQ(compact.windowMode, WindowMode::Compact);
    EXPECT_EQ(compact.screen, QStringLiteral("1"));
    EXPECT_FALSE(compact.sign);

    // The door's sign opens full screen, with or without saying so.
    for (const QStringList& arguments :
         {QStringList{"--sign", "--schedule", "talks.csv"},
          QStringList{"--sign", "--full-screen", "--schedule", "talks.csv", "--room", "Hall 1"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto sign = std::get<CommandLineOptions>(parse(arguments));
        EXPECT_TRUE(sign.sign);
        EXPECT_EQ(sign.windowMode, WindowMode::FullScreen);
        EXPECT_EQ(sign.schedule, QStringLiteral("talks.csv"));
    }
}

TEST(CommandLineTest, TheScheduleWithItsRoomAndDay) {
    const auto none = std::get<CommandLineOptions>(parse({}));
    // An option that was not given leaves its optional empty, so callers can tell "not given" from
    // a value.
    EXPECT_FALSE(none.schedule);
    EXPECT_FALSE(none.room);
    EXPECT_FALSE(none.day);

    // The address, the room and the day are kept as the text that was typed; the day is checked
    // for its form but not converted.
    const auto all =
        std::get<CommandLineOptions>(parse({"--schedule", "https://example.org/schedule.json",
                                            "--room", "Saal 1", "--day=2026-02-28"}));
    EXPECT_EQ(all.schedule, QStringLiteral("https://example.org/schedule.json"));
    EXPECT_EQ(all.room, QStringLiteral("Saal 1"));
    EXPECT_EQ(all.day, QStringLiteral("2026-02-28"));
}

TEST(CommandLineTest, ScheduleRefreshMinutes) {
    // Without the option the refresh is 5 minutes. 0 and 1440 are the two ends of the accepted
    // range, whose refused neighbours -1 and 1441 stand in the table of bad command lines. Blanks
    // around the number are dropped, so " 30 " gives 30.
    const struct {
        QStringList arguments;
        int minutes;
    } cases[] = {
        {{}, 5},
        {{"--schedule-refresh", "0"}, 0},
        {{"--schedule-refresh=1"}, 1},
        {{"--schedule-refresh", " 30 "}, 30},
        {{"--schedule-refresh", "1440"}, 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = parse(c.arguments);
        // Stops the test with a plain failure; without it the std::get below would throw when the
        // arguments are refused.
        ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(result));
        EXPECT_EQ(std::get<CommandLineOptions>(result).scheduleRefreshMinutes, c.minutes);
    }
}

TEST(CommandLineTest, TheConferenceFleet) {
    const auto none = std::get<CommandLineOptions>(parse({}));
    EXPECT_FALSE(none.fleet.address);

    // The process id keeps the file names of test processes running side by side apart.
    // applicationPid is static and needs no application object.
    const QString credentials = QDir::temp().filePath(
        QStringLiteral("tockwell-fleet-credentials-%1").arg(QCoreApplication::applicationPid()));
    {
        // The file lives in its own block so that its destructor closes it, and with that writes
        // out the buffered text, before the parser opens it by name.
        QFile file(credentials);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The user name is on the first line and the password on the second. The line ends belong
        // to neither, as the exact comparisons below show.
        file.write("hall-a\ns3cret\n");
        // Only the owner may read the file. The default permissions often let others read it too,
        // and the parser would then refuse it.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // The credentials file also serves as the CA file: at this stage it only has to be readable,
    // and its content is not checked to be a certificate.
    const auto all = std::get<CommandLineOptions>(
        parse({"--fleet", "mqtts://broker.lan/fosdem", "--fleet-ca", credentials,
               "--fleet-credentials", credentials, "--fleet-room", "Hall A",
               "--fleet-allow-control"}));
    ASSERT_TRUE(all.fleet.address);
    EXPECT_EQ(*all.fleet.address, (fleet::FleetAddress{true, "broker.lan", 8883, "fosdem"}));
    EXPECT_EQ(all.fleet.caFile, credentials);
    ASSERT_TRUE(all.fleet.credentials);
    EXPECT_EQ(all.fleet.credentials->user, "hall-a");
    EXPECT_EQ(all.fleet.credentials->password, "s3cret");
    EXPECT_EQ(all.fleet.room, QStringLiteral("Hall A"));
    EXPECT_TRUE(all.fleet.allowControl);

    // A credentials file others may read is refused, and the password is not shown.
    QFile(credentials).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const auto result =
        parse({"--fleet", "mqtt://b/c", "--fleet-credentials", credentials});
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // leave the file behind.
    QFile::remove(credentials);
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result));
    const QString error = std::get<CommandLineExit>(result).error;
    EXPECT_TRUE(error.contains(QStringLiteral("may be read by others"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("s3cret")));
}

TEST(CommandLineTest, TheOrganisersBoard) {
    EXPECT_FALSE(std::get<CommandLineOptions>(parse({})).fleet.board);
    const QString credentials = QDir::temp().filePath(
        QStringLiteral("tockwell-board-credentials-%1").arg(QCoreApplication::applicationPid()));
    {
        QFile file(credentials);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("board\ns3cret\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // Here the address carries its own port, so 8884 must win over the default 8883 seen with the
    // room's fleet.
    const auto board = std::get<CommandLineOptions>(
        parse({"--board", "mqtts://broker.lan:8884/fosdem", "--fleet-ca", credentials,
               "--fleet-credentials", credentials}));
    QFile::remove(credentials);
    // --board and --fleet fill the same address, CA file and credentials fields; this flag is what
    // tells the board from a room.
    EXPECT_TRUE(board.fleet.board);
    ASSERT_TRUE(board.fleet.address);
    EXPECT_EQ(*board.fleet.address, (fleet::FleetAddress{true, "broker.lan", 8884, "fosdem"}));
    EXPECT_EQ(board.fleet.caFile, credentials);
    ASSERT_TRUE(board.fleet.credentials);
    EXPECT_EQ(board.fleet.credentials->user, "board");
    // The board with the remote view: its page for phones, where the options say.
    const auto withRemote =
        std::get<CommandLineOptions>(parse({"--board", "mqtt://b/c", "--remote", "--remote-port",
                                            "9001", "--remote-bind", "127.0.0.1"}));
    EXPECT_TRUE(withRemote.fleet.board);
    // The remote view can be combined with the board, while --sign refuses it. The port arrives as
    // a number and the bind address as text.
    EXPECT_TRUE(withRemote.remote.switchOn);
    EXPECT_EQ(withRemote.remote.server.port, 9001);
    EXPECT_EQ(withRemote.remote.server.bindAddress, QStringLiteral("127.0.0.1"));
    // A room's fleet is no board.
    EXPECT_FALSE(std::get<CommandLineOptions>(parse({"--fleet", "mqtt://b/c"})).fleet.board);
}

TEST(CommandLineTest, QtsOwnOptionsAreLeftToQt) {
    // Covers a Qt option whose value is a separate argument, one with a joined value and one
    // without a value. "offscreen" has to be skipped together with "-platform"; taken alone it
    // would be refused as an unexpected argument, as "talk.txt" is.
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

    // --help ends the program even when another valid option stands before it.
    const auto help = std::get<CommandLineExit>(parse({"--full-screen", "--help"}));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tockwell [options]")));
    // These strings must appear in the help letter for letter, placeholders included, so rewording
    // an option's help line there means changing it here.
    for (const char* option :
         {"--full-screen", "--compact", "--sign", "--screen <NAME|NUMBER>", "--preset <KEY>", "--start",
          "--flash", "--schedule <FILE|URL>", "--room <NAME>", "--day <YYYY-MM-DD>",
          "--schedule-refresh <MINUTES>", "--version", "--help"}) {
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
        // QCoreApplication takes a writable char** that ends with a null pointer, hence the
        // const_cast. It also keeps a reference to argc, so both locals are declared before the
        // application object and outlive it.
        char* argv[] = {const_cast<char*>(c.argv0), nullptr};
        int argc = 1;
        // Only one application object may exist at a time; this one is destroyed at the end of
        // each pass, before the next is made.
        QCoreApplication application(argc, argv);
        const auto help = std::get<CommandLineExit>(parse({"--help"}));
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tockwell [options]\n")))
            << help.out.left(80).toStdString();
    }
}

TEST(CommandLineTest, BadCommandLinesEndWithTwoAndOneLineAndTheHint) {
    // Each message is the beginning of the expected first line after "tockwell: ", so it may stop
    // early: "'a' is not a preset key" also matches a line that goes on with the hint about a
    // key's form. The --sign rows about exclusions supply a schedule, so that the complaint about
    // a missing schedule cannot be the one reported.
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
        {{"--sign", "--compact", "--schedule", "a.csv"}, "--sign and --compact exclude each other"},
        {{"--sign", "--start", "--schedule", "a.csv"}, "--sign and --start exclude each other"},
        {{"--sign", "--remote", "--schedule", "a.csv"}, "--sign and --remote exclude each other"},
        {{"--sign", "--fleet", "mqtt://b/c", "--schedule", "a.csv"},
         "--sign and --fleet exclude each other"},
        {{"--sign"}, "--sign needs a schedule: --schedule FILE|URL"},
        {{"--screen", "0", "--screen", "1"}, "--screen is given more than once"},
        {{"talk.txt"}, "unexpected argument 'talk.txt'"},
        {{"--schedule", " "}, "--schedule needs a file or an address"},
        {{"--schedule", "a.csv", "--schedule", "b.csv"}, "--schedule is given more than once"},
        {{"--room", ""}, "--room needs a room's name"},
        {{"--day", "15.12.2026"}, "'15.12.2026' is not a day; a day looks like 2026-12-15"},
        {{"--day", "2026-02-30"}, "'2026-02-30' is not a day"},
        {{"--day", "2026-2-3"}, "'2026-2-3' is not a day"},
        {{"--schedule-refresh", "-1"}, "'-1' is not a number of minutes for --schedule-refresh"},
        {{"--schedule-refresh", "2.5"}, "'2.5' is not a number of minutes"},
        {{"--schedule-refresh", "five"}, "'five' is not a number of minutes"},
        {{"--schedule-refresh", ""}, "'' is not a number of minutes"},
        {{"--schedule-refresh", "1441"},
         "'1441' is not a number of minutes for --schedule-refresh; give 0 (never) to 1440"},
        {{"--schedule-refresh", "99999999999"}, "'99999999999' is not a number of minutes"},
        {{"--schedule-refresh", "5", "--schedule-refresh", "6"},
         "--schedule-refresh is given more than once"},
        {{"--fleet", "http://broker/conf"}, "--fleet: the fleet address starts with mqtt://"},
        {{"--fleet", "mqtt://broker"}, "--fleet: the fleet address ends with /CONFERENCE"},
        {{"--fleet", "mqtt://broker/a b"}, "--fleet: the conference name may hold only"},
        {{"--fleet", "mqtt://user:pw@broker/c"}, "--fleet: the fleet address takes no user name"},
        {{"--fleet", "mqtt://broker:99999/c"}, "--fleet: the fleet address's port is not"},
        {{"--fleet", "mqtt://a/c", "--fleet", "mqtt://b/c"}, "--fleet is given more than once"},
        {{"--fleet-room", "Hall A"}, "--fleet-room needs --fleet"},
        {{"--fleet-allow-control"}, "--fleet-allow-control needs --fleet"},
        {{"--fleet-credentials", "/nowhere"}, "--fleet-credentials needs --fleet"},
        {{"--fleet", "mqtt://b/c", "--fleet-ca", "/etc/hostname"},
         "--fleet-ca needs an mqtts:// address"},
        {{"--fleet", "mqtts://b/c", "--fleet-ca", "/nowhere/ca.crt"},
         "--fleet-ca: cannot read /nowhere/ca.crt"},
        {{"--fleet", "mqtt://b/c", "--fleet-credentials", "/nowhere/credentials"},
         "--fleet-credentials: cannot open the credentials file /nowhere/credentials"},
        {{"--fleet", "mqtt://b/c", "--fleet-room", " "}, "--fleet-room: the room's name is empty"},
        {{"--board", "http://broker/conf"}, "--board: the fleet address starts with mqtt://"},
        {{"--board", "mqtt://a/c", "--board", "mqtt://b/c"}, "--board is given more than once"},
        {{"--board", "mqtt://a/c", "--fleet", "mqtt://a/c"},
         "--board and --fleet exclude each other"},
        {{"--board", "mqtt://a/c", "--fleet-room", "Hall A"},
         "--fleet-room is a room's option, not the board's"},
        {{"--board", "mqtt://a/c", "--fleet-allow-control"},
         "--fleet-allow-control is a room's option, not the board's"},
        {{"--board", "mqtt://b/c", "--fleet-ca", "/etc/hostname"},
         "--fleet-ca needs an mqtts:// address"},
        {{"--board", "mqtt://b/c", "--remote", "--remote-port", "0"},
         "--remote-port: \"0\" is not a port number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto result = parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result));
        const auto& exit = std::get<CommandLineExit>(result);
        EXPECT_EQ(exit.exitCode, 2);
        EXPECT_TRUE(exit.out.isEmpty());
        // The text ends with a line break, which would give an empty third piece; skipping empty
        // parts leaves the message and the hint.
        const QStringList lines = exit.error.split('\n', Qt::SkipEmptyParts);
        // Has to stop the test on a wrong count, because both lines are indexed below.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("tockwell: ") + c.message))
            << lines[0].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("Try 'tockwell --help' for more information."));
    }
}

TEST(CommandLineTest, ScreensByNameAndNumber) {
    const QStringList screens{"eDP-1", "HDMI-1"};
    // Sets the screen directly, so that the test depends on the lookup alone and not on the
    // parser.
    auto with = [](const char* screen) {
        CommandLineOptions options;
        options.screen = QString::fromLatin1(screen);
        return options;
    };
    // With two screens the valid numbers are 0 and 1: "HDMI-1" is found by name at 1, "0" is read
    // as a position, and "2" and "-1" lie outside the list and give nothing.
    EXPECT_EQ(screenIndex(with("HDMI-1"), screens), 1);
    EXPECT_EQ(screenIndex(with("0"), screens), 0);
    EXPECT_EQ(screenIndex(with("2"), screens), std::nullopt);
    EXPECT_EQ(screenIndex(with("-1"), screens), std::nullopt);
    EXPECT_EQ(screenIndex(CommandLineOptions{}, screens), std::nullopt);
    // screenIndex returns nothing both for no choice and for an unknown screen. checkScreen
    // separates the two: no choice is no error, an unknown screen gives an exit.
    EXPECT_FALSE(checkScreen(CommandLineOptions{}, screens));
    EXPECT_FALSE(checkScreen(with("eDP-1"), screens));
    // The error lists each screen with its number and name, so either can be copied into --screen.
    const auto missing = checkScreen(with("DP-3"), screens);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->exitCode, 2);
    EXPECT_TRUE(missing->error.startsWith(
        QStringLiteral("tockwell: no screen 'DP-3'; the screens are: 0 eDP-1, 1 HDMI-1\n")));
}

}  // namespace
}  // namespace tockwell
