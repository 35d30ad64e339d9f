// SPDX-License-Identifier: MIT
// The schedule XML that frab and pretalx publish:
// schedule/day[@date]/room[@name]/event[@guid] with date, start, duration, title and
// persons/person. Qt's stream reader expands no external entities and caps entity
// expansion, so the file cannot reach outside itself or blow up in memory.
#include <QByteArray>
#include <QXmlStreamReader>

#include "programme/schedule/schedule.h"
#include "programme/schedule/schedule_building.h"
#include "programme/time_parsing.h"

namespace tockwell::programme {
namespace {

struct XmlEvent {
    Talk talk;
    std::string date;      // ISO 8601 with offset, in newer schedules
    std::string start;     // HH:MM local time
    std::string duration;  // H:MM
};

struct XmlDay {
    std::string date;                   // YYYY-MM-DD
    std::optional<Seconds> startOfDay;  // the local time of day the day begins
};

std::string text(QStringView view) {
    return view.toString().toStdString();
}

// Where the event's start comes from: its `date` when that carries an offset, else the
// day's date and its `start` in the conference's zone (a start before the day's own
// start belongs to the night after it; without a known zone, UTC).
bool placeEventStart(Schedule& schedule, XmlEvent& event, const XmlDay& day,
                     const ZoneRules& zone) {
    if (const auto date = parseIsoDateTime(event.date); date && date->hasOffset) {
        event.talk.start = date->instant;
        event.talk.utcOffset = date->utcOffset;
        return true;
    }
    const auto dayDate = parseIsoDate(day.date);
    const auto time = parseTimeOfDay(event.start);
    if (!dayDate || !time) return false;
    Instant local = Instant(*dayDate) + *time;
    if (day.startOfDay && *time < *day.startOfDay) local += std::chrono::days(1);
    placeStart(schedule, event.talk, zone, local);
    return true;
}

}  // namespace

ScheduleResult parseXmlSchedule(std::string_view bytes) {
    QXmlStreamReader reader(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Schedule schedule;
    schedule.format = "frab XML";
    bool sawSchedule = false;
    XmlDay day;
    std::string room;
    std::optional<XmlEvent> event;
    bool inPersons = false;
    // The conference's zone, looked up once.
    std::shared_ptr<const ZoneRules> zone;
    std::string zoneName;
    // Events are completed when their element closes, after the whole day is known;
    // the conference's zone comes before the days in the published files.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (!sawSchedule) {
                if (name != u"schedule") break;
                sawSchedule = true;
            } else if (name == u"version" && !event && day.date.empty() &&
                       schedule.version.empty()) {
                // The schedule's own version, before its conference and days.
                schedule.version = reader.readElementText().trimmed().toStdString();
            } else if (name == u"time_zone_name" && !event) {
                schedule.timeZone = reader.readElementText().toStdString();
            } else if (name == u"day") {
                day = XmlDay{text(reader.attributes().value("date")), std::nullopt};
                if (const auto start = parseIsoDateTime(text(reader.attributes().value("start")))) {
                    day.startOfDay = (start->instant + start->utcOffset).time_since_epoch() %
                                     std::chrono::days(1);
                }
            } else if (name == u"room" && !event) {
                room = text(reader.attributes().value("name"));
            } else if (name == u"event") {
                event.emplace();
                event->talk.guid = text(reader.attributes().value("guid"));
                event->talk.room = room;
                event->talk.day = day.date;
                event->talk.timeZone = schedule.timeZone;
            } else if (event && name == u"persons") {
                inPersons = true;
            } else if (event && inPersons && name == u"person") {
                const std::string person = reader.readElementText().trimmed().toStdString();
                if (!person.empty()) event->talk.speakers.push_back(person);
            } else if (event && name == u"title") {
                event->talk.title = reader.readElementText().toStdString();
            } else if (event && name == u"date") {
                event->date = reader.readElementText().toStdString();
            } else if (event && name == u"start") {
                event->start = reader.readElementText().toStdString();
            } else if (event && name == u"duration") {
                event->duration = reader.readElementText().toStdString();
            } else if (event && name == u"room") {
                const std::string eventRoom = reader.readElementText().toStdString();
                if (event->talk.room.empty()) event->talk.room = eventRoom;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = reader.name();
            if (name == u"persons") {
                inPersons = false;
            } else if (name == u"event" && event) {
                if (!zone || zoneName != schedule.timeZone) {
                    zoneName = schedule.timeZone;
                    zone = namedZone(zoneName);
                    if (!zone) zone = fixedOffsetZone(Seconds(0));
                }
                const bool hasStart = placeEventStart(schedule, *event, day, *zone);
                addTalk(schedule, std::move(event->talk), parseClockDuration(event->duration),
                        hasStart);
                event.reset();
            } else if (name == u"room") {
                room.clear();
            }
        }
    }
    if (!sawSchedule) return failure("not a schedule: the XML has no <schedule> element");
    if (reader.hasError()) {
        return failure("the XML schedule is damaged at line " +
                       std::to_string(reader.lineNumber()) + ": " +
                       reader.errorString().toStdString());
    }
    return finish(std::move(schedule));
}

}  // namespace tockwell::programme
