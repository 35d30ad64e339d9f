// SPDX-License-Identifier: MIT
#include "main/command_line.h"

#include "identity/tockwell_identity.h"
#include "platform/language_choice.h"

#include <cstdio>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QRegularExpression>

namespace tockwell {
namespace {

// Turns the arguments into either checked options or an exit with a code and text to print.
// parseCommandLine first drops the options meant for Qt, then lets QCommandLineParser split the
// rest, and then checks values and combinations, stopping at the first mistake. Nothing is printed
// or ended there: the caller passes an exit to printCommandLineExit. Screens are not known while
// parsing, so checkScreen and screenIndex take the parsed options later, together with the list of
// screen names.
const QLatin1String kProgram(identity::kProgramName.data(),
                             qsizetype(identity::kProgramName.size()));

// QGuiApplication's own options: it takes them out of its copy of the arguments, the
// app gets them unchanged and leaves them to Qt.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("geometry"),      QStringLiteral("title"),
    QStringLiteral("display"),       QStringLiteral("name"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
    QStringLiteral("session"),       QStringLiteral("fontengine"),
    QStringLiteral("dialogs"),
};
// These take no value, so just the argument itself is dropped. An option that takes one must stand
// in the list above, or its value would be left behind and refused as an unexpected argument.
const QStringList kQtFlags = {
    QStringLiteral("reverse"), QStringLiteral("nograb"),      QStringLiteral("dograb"),
    QStringLiteral("sync"),    QStringLiteral("widgetcount"),
};

// The argument without its one or two leading dashes and any "=value".
QString bareOptionName(const QString& argument) {
    // Expects an argument that starts with a dash; without one the first letter would be lost.
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Without a "=" indexOf gives -1, and left(-1) returns the whole name. So "--platform=xcb" and
    // "-platform" both give "platform".
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Keeps the order of what remains. From "-platform xcb --start" just "--start" is left: the name
// matches, and the step past its value skips "xcb". Left in, Qt's options would make the parser
// fail as unknown.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            // The "--" is kept with what follows it, so the parser still sees where options end,
            // and a word after it that looks like one of Qt's options is not dropped.
            kept += arguments.mid(i);
            break;
        }
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            const QString name = bareOptionName(argument);
            if (kQtFlags.contains(name)) continue;
            if (kQtOptionsWithValue.contains(name)) {
                if (!argument.contains(QLatin1Char('='))) ++i;  // its value follows
                continue;
            }
        }
        kept += argument;
    }
    return kept;
}

// The one form of a usage error: the program's name, the message and a hint at --help, with
// nothing for standard output. Both texts go in with a single arg call, so a "%1" typed by the
// user and quoted in the message is not filled in a second time.
CommandLineExit usageError(const QString& message) {
    return CommandLineExit{
        .exitCode = kCommandLineUsageError,
        .out = {},
        .error = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                     .arg(kProgram, message),
    };
}

// A preset key as the menu shows it: talk "+" discussion " (" reminder ")".
bool isPresetKey(const QString& text) {
    // Checks the form alone: "20+5 (5)" passes, "20+5" and "20 + 5 (5)" do not. A key of the right
    // form passes even if no preset has it.
    static const QRegularExpression key(QStringLiteral("^\\d+\\+\\d+ \\(\\d+\\)$"));
    return key.match(text).hasMatch();
}

// "2026-12-15": a real calendar date written in full.
bool isCalendarDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The form alone would let "2026-02-30" through, and QDate turns that down; the pattern in
    // turn holds the text to four, two and two digits.
    return form.match(text).hasMatch() && QDate::fromString(text, Qt::ISODate).isValid();
}

}  // namespace

// Expects the arguments without the program's name. The order of the checks decides what the user
// sees: an unknown option fails before --help is looked at, while --help and --version come before
// the checks of values and combinations, so "--sign --help" prints the help although --sign lacks
// its schedule.
CommandLineResult parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tockwell times a talk and the discussion after it."));
    // With this "-compact" means the same as "--compact"; by default Qt would read it as a row of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    const QCommandLineOption fullScreen(QStringLiteral("full-screen"),
                                        QStringLiteral("Open in full screen."));
    const QCommandLineOption compact(
        QStringLiteral("compact"), QStringLiteral("Open as the small always-on-top timer window."));
    const QCommandLineOption sign(
        QStringLiteral("sign"),
        QStringLiteral("Show the room's sign for its door: full screen, no controls, the "
                       "pointer hidden, for a kiosk beside the room. Needs --schedule."));
    const QCommandLineOption screen(
        QStringLiteral("screen"),
        QStringLiteral("Open on this screen: its name, or its number counted from 0."),
        QStringLiteral("NAME|NUMBER"));
    const QCommandLineOption preset(QStringLiteral("preset"),
                                    QStringLiteral("Select the preset with this key, for "
                                                   "example \"20+5 (5)\"."),
                                    QStringLiteral("KEY"));
    const QCommandLineOption start(QStringLiteral("start"), QStringLiteral("Start a run at once."));
    const QCommandLineOption flash(
        QStringLiteral("flash"),
        QStringLiteral("Flash the window when overtime starts, then pulse the header "
                       "(for this start; the stored switch stays as it is)."));
    const QCommandLineOption schedule(
        QStringLiteral("schedule"),
        QStringLiteral("Open the session programme of this schedule (a file or an http(s) "
                       "address): frab/pretalx JSON or XML, iCalendar, or CSV."),
        QStringLiteral("FILE|URL"));
    const QCommandLineOption room(QStringLiteral("room"),
                                  QStringLiteral("The schedule's room to open."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption day(QStringLiteral("day"),
                                 QStringLiteral("The schedule's day to open (default: today)."),
                                 QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption scheduleRefresh(
        QStringLiteral("schedule-refresh"),
        QStringLiteral("Follow the schedule's new versions: ask its address again every "
                       "MINUTES minutes, watch its file (default: 5; 0: neither)."),
        QStringLiteral("MINUTES"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Speak this language (for this start; the language chosen in the app "
                       "stays as it is): de, fr, es, it, pt_BR, nl, pl, ja, ar or en. "
                       "Default: the system's."),
        QStringLiteral("CODE"));
    parser.addOptions({help, versionOption, fullScreen, compact, sign, screen, preset, start, flash,
                       schedule, room, day, scheduleRefresh, language});
    // The remote and fleet options must be known to the parser before parse runs, or it would
    // report them as unknown. Their values are read by the matching functions at the end.
    remote::addRemoteOptions(parser);
    fleet::addFleetOptions(parser);

    // The parser skips the first entry as the program's name, so one is put in front; otherwise
    // the first real option would be lost. parse, unlike process, neither prints nor ends the
    // program on an error.
    if (!parser.parse(QStringList{kProgram} + withoutQtOptions(arguments))) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(help)) {
        // Qt names the program after the application object's first argument, or
        // "<executable_name>" without one; the engine behind the host passes its own
        // name there. The usage line names the command the user types.
        QString text = parser.helpText();
        const QLatin1String usage("Usage: ");
        const qsizetype programEnd = text.indexOf(QLatin1String(" [options]"));
        // In "Usage: runner [options]" the name runs from 7 to 13, and those six characters are
        // replaced. If the text has another form, for instance because Qt translated it, it stays
        // as it is; a missing " [options]" gives -1 and fails the test too.
        if (text.startsWith(usage) && programEnd > usage.size()) {
            text.replace(usage.size(), programEnd - usage.size(), kProgram);
        }
        return CommandLineExit{.exitCode = 0, .out = text, .error = {}};
    }
    if (parser.isSet(versionOption)) {
        return CommandLineExit{
            .exitCode = 0,
            .out = QStringLiteral("%1 %2\n").arg(QString::fromUtf8(identity::kAppName),
                                                 QString::fromUtf8(identity::kVersion)),
            .error = {}};
    }
    // There are no plain arguments, so a schedule's path given without --schedule ends here and is
    // not quietly ignored.
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    for (const QCommandLineOption* once :
         {&screen, &preset, &schedule, &room, &day, &scheduleRefresh, &language}) {
        // parser.value would take the last of several values without a word. Flags are not in the
        // list, as giving one twice means the same as once.
        if (parser.values(*once).size() > 1) {
            return usageError(
                QStringLiteral("--%1 is given more than once").arg(once->names().first()));
        }
    }

    CommandLineOptions options;
    if (parser.isSet(fullScreen) && parser.isSet(compact)) {
        return usageError(QStringLiteral("--full-screen and --compact exclude each other"));
    }
    if (parser.isSet(fullScreen)) options.windowMode = WindowMode::FullScreen;
    if (parser.isSet(compact)) options.windowMode = WindowMode::Compact;
    // --full-screen beside --sign is allowed, since the sign sets that mode itself; --compact
    // contradicts it and is refused.
    if (parser.isSet(sign)) {
        // The sign is never run: it shows the schedule, by the clock.
        for (const QCommandLineOption* other : {&compact, &start}) {
            if (parser.isSet(*other)) {
                return usageError(QStringLiteral("--sign and --%1 exclude each other")
                                      .arg(other->names().first()));
            }
        }
        // Nor is it a room: the room's own app serves the sign's page and joins the fleet.
        for (const char* roomOnly : {"remote", "fleet"}) {
            // Looked up by name, because these options are declared by the remote and fleet code
            // and there is no option object for them here.
            if (parser.isSet(QLatin1String(roomOnly))) {
                return usageError(QStringLiteral("--sign and --%1 exclude each other")
                                      .arg(QLatin1String(roomOnly)));
            }
        }
        if (!parser.isSet(schedule)) {
            return usageError(QStringLiteral("--sign needs a schedule: --schedule FILE|URL"));
        }
        options.sign = true;
        options.windowMode = WindowMode::FullScreen;
    }
    if (parser.isSet(language)) {
        const QString value = parser.value(language).trimmed();
        // The typed code is matched to a shipped language, and the match is what gets stored, not
        // the text as typed. No match is an error here, so the rest of the app is given a code
        // from shippedLanguageFor or none.
        const auto shipped = shippedLanguageFor(value.toStdString());
        if (!shipped) {
            return usageError(QStringLiteral("'%1' is not a language Tockwell speaks; use one "
                                             "of de, fr, es, it, pt_BR, nl, pl, ja, ar, en")
                                  .arg(value));
        }
        options.language = QString::fromStdString(*shipped);
    }
    if (parser.isSet(screen)) {
        const QString value = parser.value(screen);
        if (value.trimmed().isEmpty())
            return usageError(QStringLiteral("--screen needs a name or a number"));
        // Kept untrimmed, since screenIndex compares it with the screens' names exactly. Whether
        // such a screen exists is for checkScreen to say.
        options.screen = value;
    }
    if (parser.isSet(preset)) {
        const QString value = parser.value(preset);
        if (!isPresetKey(value)) {
            return usageError(QStringLiteral("'%1' is not a preset key; a key looks like "
                                             "\"20+5 (5)\"")
                                  .arg(value));
        }
        options.preset = value;
    }
    options.start = parser.isSet(start);
    options.flash = parser.isSet(flash);
    if (parser.isSet(schedule)) {
        const QString value = parser.value(schedule).trimmed();
        // An option can be given with an empty value, as in "--schedule=", so being set is not
        // enough. The check for --sign above sees just that the option is there and relies on this
        // one for its content.
        if (value.isEmpty())
            return usageError(QStringLiteral("--schedule needs a file or an address"));
        options.schedule = value;
    }
    if (parser.isSet(room)) {
        const QString value = parser.value(room).trimmed();
        if (value.isEmpty()) return usageError(QStringLiteral("--room needs a room's name"));
        options.room = value;
    }
    if (parser.isSet(day)) {
        const QString value = parser.value(day);
        if (!isCalendarDate(value)) {
            return usageError(
                QStringLiteral("'%1' is not a day; a day looks like 2026-12-15").arg(value));
        }
        options.day = value;
    }
    if (parser.isSet(scheduleRefresh)) {
        const QString value = parser.value(scheduleRefresh).trimmed();
        // Whole minutes, at most a day: a longer period is a mistake, not a wish.
        static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
        // At most four digits, so toInt cannot overflow. Text such as "-5", "+5" or "2h" fails the
        // pattern and becomes -1, which the range check below refuses with the same message as a
        // number that is too large.
        const int minutes = digits.match(value).hasMatch() ? value.toInt() : -1;
        if (minutes < 0 || minutes > kMaxScheduleRefreshMinutes) {
            return usageError(QStringLiteral("'%1' is not a number of minutes for "
                                             "--schedule-refresh; give 0 (never) to %2")
                                  .arg(parser.value(scheduleRefresh))
                                  .arg(kMaxScheduleRefreshMinutes));
        }
        options.scheduleRefreshMinutes = minutes;
    }
    QString remoteError;
    // An empty result means a usage error whose text is in remoteError; the fleet's options below
    // follow the same pattern.
    const auto remoteOptions = remote::readRemoteOptions(parser, &remoteError);
    if (!remoteOptions) return usageError(remoteError);
    options.remote = *remoteOptions;
    QString fleetError;
    const auto fleetOptions = fleet::readFleetOptions(parser, &fleetError);
    if (!fleetOptions) return usageError(fleetError);
    options.fleet = *fleetOptions;
    return options;
}

// The index of the chosen screen, or nothing both when no screen was asked for and when none
// matches. checkScreen tells the two apart, so run it first if a wrong name should be reported.
std::optional<int> screenIndex(const CommandLineOptions& options, const QStringList& screenNames) {
    if (!options.screen) return std::nullopt;
    // A name wins over a number: with screens named "1" and "HDMI-1", "--screen 1" opens the
    // first, index 0, because its name matches. Just when no name fits is the text read as an
    // index, which must lie within the list.
    const int byName = static_cast<int>(screenNames.indexOf(*options.screen));
    if (byName >= 0) return byName;
    bool isNumber = false;
    const int number = options.screen->toInt(&isNumber);
    if (isNumber && number >= 0 && number < screenNames.size()) return number;
    return std::nullopt;
}

// Nothing means that the start can go on, either because no screen was asked for or because it was
// found.
std::optional<CommandLineExit> checkScreen(const CommandLineOptions& options,
                                           const QStringList& screenNames) {
    if (!options.screen || screenIndex(options, screenNames)) return std::nullopt;
    // The message lists each screen with the number that --screen accepts, such as "0 eDP-1, 1
    // HDMI-1", or "(none)" for an empty list.
    return usageError(
        QStringLiteral("no screen '%1'; the screens are: %2")
            .arg(
                *options.screen, screenNames.isEmpty() ? QStringLiteral("(none)") : [&] {
                    QStringList listed;
                    for (int i = 0; i < screenNames.size(); ++i) {
                        listed += QStringLiteral("%1 %2").arg(i).arg(screenNames[i]);
                    }
                    return listed.join(QStringLiteral(", "));
                }()));
}

// Texts are turned into the locale's 8-bit encoding for the terminal, and each stream is flushed
// so the text is out before the caller ends the program. The exit code is left to the caller.
void printCommandLineExit(const CommandLineExit& exit) {
    if (!exit.out.isEmpty()) {
        std::fputs(exit.out.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!exit.error.isEmpty()) {
        std::fputs(exit.error.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
}

}  // namespace tockwell
