// SPDX-License-Identifier: MIT
#include "controllers/door_sign_controller.h"

#include "controllers/local_formats.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QTime>
#include <QVariantMap>
#include <vector>

#include "base/translatable.h"
#include "state/minutes.h"
#include "state/phase_colors.h"

namespace tockwell {

namespace {

// Keeps one finished sign, sign_, and serves it to the screens as texts and colours. A signal from
// the programme or the home controller, a new changes source or the second timer leads to
// update(), which builds a fresh sign through makeSign() and emits changed() when the sign or a
// watched colour differs. The text getters read the stored sign, so they are as old as the last
// update(), while the colour getters read the home state at the moment of the call. Fixed words
// are stored untranslated and translated when read.
QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A text of the sign as the screen shows it: the sign's fixed words and headings are
// marked in door_sign.cpp (context "DoorSign") and translated here; other texts (titles,
// rooms, a problem already translated) pass unchanged, having no translation there.
QString shown(const std::string& value) {
    return QCoreApplication::translate("DoorSign", value.c_str());
}

}  // namespace

// None leaves the switch for the empty result at the end. Without a default label, a compiler that
// checks enum switches can point out a mark added later.
QString signMarkName(programme::SignMark mark) {
    switch (mark) {
        case programme::SignMark::Moved:
            return QStringLiteral("moved");
        case programme::SignMark::Cancelled:
            return QStringLiteral("cancelled");
        case programme::SignMark::None:
            break;
    }
    return {};
}

// These are fixed keys, kept out of translation so that they read the same in every language.
QString signStatusName(programme::SignStatus::Kind kind) {
    switch (kind) {
        case programme::SignStatus::Kind::Left:
            return QStringLiteral("left");
        case programme::SignStatus::Kind::Ending:
            return QStringLiteral("ending");
        case programme::SignStatus::Kind::Starting:
            return QStringLiteral("starting");
        case programme::SignStatus::Kind::Starts:
            return QStringLiteral("starts");
        case programme::SignStatus::Kind::None:
            break;
    }
    return {};
}

programme::SignRun signRunOf(const ApplicationState& state) {
    using programme::Seconds;
    using programme::SignPhase;
    // The slot ends after the discussion, so its full length is added to the talk's rest: 300
    // seconds left and a 5 minute discussion give 300 + 300 = 600.
    if (state.mode == ModeRegister::TALK) {
        return {SignPhase::Talk,
                Seconds(state.seconds + minutesToSeconds(state.profile.discussion))};
    }
    // Here the state's seconds already run to the end of the slot, so nothing is added.
    if (state.mode == ModeRegister::DISCUSSION)
        return {SignPhase::Discussion, Seconds(state.seconds)};
    // Nothing is left of the slot, so the rest is zero whatever the state's seconds hold.
    if (state.mode == ModeRegister::OVERTIME) return {SignPhase::Overtime, Seconds(0)};
    return {};
}

DoorSignController::DoorSignController(ProgrammeController& programme, HomeController& home,
                                       bool byTheClock, QObject* parent)
    : QObject(parent), programme_(programme), home_(home), byTheClock_(byTheClock) {
    connect(&programme_, &ProgrammeController::changed, this, &DoorSignController::update);
    connect(&programme_, &ProgrammeController::statusChanged, this, &DoorSignController::update);
    connect(&home_, &HomeController::changed, this, &DoorSignController::update);
    secondTimer_.setInterval(1000);
    connect(&secondTimer_, &QTimer::timeout, this, &DoorSignController::update);
    // The interval and connection are set up either way, but without byTheClock the timer stays
    // stopped and only the signals and direct calls of update() renew the sign.
    if (byTheClock_) secondTimer_.start();
    // Fills sign_ before a getter can be called. No changes source is set yet, so makeSign() works
    // with an empty list.
    update();
}

// The source is kept and called again for each sign made from a programme, so whatever it captures
// must live as long as it is set here. It has no signal of its own: when its list changes,
// something must still lead to update().
void DoorSignController::setChangesSource(ChangesSource source) {
    changes_ = std::move(source);
    update();
}

programme::DoorSign DoorSignController::makeSign() const {
    const programme::Programme* programme = programme_.programmeInUse();
    if (programme == nullptr) {
        // No talks, so no conference time either: the machine's own.
        programme::DoorSign sign;
        const QDateTime now = QDateTime::currentDateTime();
        sign.localTime = now.toString(QStringLiteral("HH:mm")).toStdString();
        // Whole-number division drops the seconds: 125 / 60 * 60 is 120. With them left in, the
        // sign would hold a new value at every tick of the second timer.
        sign.localMinute = programme::Instant(programme::Seconds(now.toSecsSinceEpoch() / 60 * 60));
        // The offset in force at this moment, in seconds, travels with the instant so that
        // localTime() can form the time of day from the two.
        sign.localUtcOffset = programme::Seconds(now.offsetFromUtc());
        // A schedule that did not open says why: the kiosk has no other place to say it.
        const QString problem = programme_.problem();
        // Loading comes first, so a problem text is not shown while the programme is busy. The two
        // fixed texts are only marked here, and notice() translates them.
        sign.notice = programme_.busy()
                          ? TOCKWELL_TRANSLATE_NOOP("DoorSign", "Loading the programme")
                      : problem.isEmpty() ? TOCKWELL_TRANSLATE_NOOP("DoorSign", "No programme")
                                          : problem.toStdString();
        return sign;
    }
    // signRunOf() knows only the home state, so the flag for a clock-driven sign is added
    // afterwards.
    programme::SignRun run = signRunOf(home_.homeState().state());
    run.byTheClock = byTheClock_;
    const std::vector<programme::TalkChange> changes =
        changes_ ? changes_() : std::vector<programme::TalkChange>();
    // The time comes from the programme here, not from the machine's clock as in the branch above.
    return programme::makeDoorSign(programme_.room().toStdString(), *programme, run, changes,
                                   programme_.now());
}

void DoorSignController::update() {
    programme::DoorSign sign = makeSign();
    // The colours follow the run's phase and the colour-blind safe switch.
    const QRgb colours[] = {statusColor().rgba(), movedColor().rgba()};
    // The colours are compared as well because a new phase or palette can leave every text as it
    // was, and the screens would then keep the old colour.
    if (sign == sign_ && colours[0] == shownColours_[0] && colours[1] == shownColours_[1]) return;
    // Stored before the signal, since slots of changed() read the getters at once.
    sign_ = std::move(sign);
    shownColours_[0] = colours[0];
    shownColours_[1] = colours[1];
    emit changed();
}

QString DoorSignController::room() const {
    return text(sign_.room);
}

QString DoorSignController::nowTitle() const {
    // The talk is optional, and without one the text is empty, as for a talk with an empty title;
    // hasTalkNow() tells the two apart.
    return sign_.now ? text(sign_.now->title) : QString();
}

QString DoorSignController::nowSpeakers() const {
    return sign_.now ? text(sign_.now->speakers) : QString();
}

QString DoorSignController::nowStatus() const {
    return sign_.now ? LocalFormats::signStatus(*sign_.now) : QString();
}

QString DoorSignController::nowMark() const {
    return sign_.now ? signMarkName(sign_.now->mark) : QString();
}

QString DoorSignController::nowMarkText() const {
    return sign_.now ? shown(sign_.now->markText) : QString();
}

QVariantList DoorSignController::next() const {
    QVariantList list;
    for (const programme::DoorSignTalk& talk : sign_.next) {
        // The keys are the names the screens read. Titles and speakers skip translation, "mark" is
        // a fixed key to test, and "markText" is its wording for display.
        list.append(QVariantMap{
            {QStringLiteral("time"), LocalFormats::signTime(talk)},
            {QStringLiteral("title"), text(talk.title)},
            {QStringLiteral("speakers"), text(talk.speakers)},
            {QStringLiteral("mark"), signMarkName(talk.mark)},
            {QStringLiteral("markText"), shown(talk.markText)},
        });
    }
    return list;
}

QString DoorSignController::localTime() const {
    // Formats the stored instant and offset, not the ready-made text in sign_.localTime.
    return LocalFormats::timeOfDay(sign_.localMinute, sign_.localUtcOffset);
}

QString DoorSignController::nowHeading() const {
    return shown(sign_.nowHeading);
}

QString DoorSignController::nextHeading() const {
    return shown(sign_.nextHeading);
}

QString DoorSignController::notice() const {
    return shown(sign_.notice);
}

QColor DoorSignController::statusColor() const {
    const ApplicationState& state = home_.homeState().state();
    // By the clock the run is not the room's: the talk's colour throughout.
    const Mode mode = byTheClock_ ? ModeRegister::TALK : state.mode;
    return QColor::fromRgba(phaseColor(mode, state.colorBlindSafe));
}

QColor DoorSignController::movedColor() const {
    return QColor::fromRgba(
        phaseColor(ModeRegister::DISCUSSION, home_.homeState().state().colorBlindSafe));
}

QColor DoorSignController::cancelledColor() const {
    return QColor::fromRgba(
        phaseColor(ModeRegister::OVERTIME, home_.homeState().state().colorBlindSafe));
}

}  // namespace tockwell
