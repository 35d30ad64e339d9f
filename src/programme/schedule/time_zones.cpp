// SPDX-License-Identifier: MIT
// Named zones through Qt Core's zone database (the system's tzdata), which this library
// already uses for reading XML; the header stays free of Qt.
#include "programme/schedule/time_zones.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace tockwell::programme {
namespace {

class QtZone final : public ZoneRules {
public:
    explicit QtZone(QTimeZone zone) : zone_(std::move(zone)) {}
    Seconds offsetAt(Instant instant) const override {
        const auto seconds = instant.time_since_epoch().count();
        return Seconds(zone_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)));
    }
    std::string name() const override { return zone_.id().toStdString(); }

private:
    QTimeZone zone_;
};

class FixedZone final : public ZoneRules {
public:
    explicit FixedZone(Seconds offset) : offset_(offset) {}
    Seconds offsetAt(Instant) const override { return offset_; }
    std::string name() const override { return {}; }

private:
    Seconds offset_;
};

}  // namespace

std::shared_ptr<const ZoneRules> namedZone(std::string_view name) {
    if (name.empty()) return nullptr;
    const QByteArray id(name.data(), static_cast<qsizetype>(name.size()));
    if (!QTimeZone::isTimeZoneIdAvailable(id)) return nullptr;
    QTimeZone zone(id);
    if (!zone.isValid()) return nullptr;
    return std::make_shared<QtZone>(std::move(zone));
}

std::shared_ptr<const ZoneRules> fixedOffsetZone(Seconds offset) {
    return std::make_shared<FixedZone>(offset);
}

LocalPlacement placeLocalTime(const ZoneRules& zone, Instant localAsUtc) {
    // Zones change their offset at most once within a day around any time, so the
    // offsets a day before and a day after are the only candidates.
    const Seconds before = zone.offsetAt(localAsUtc - std::chrono::days(1));
    const Seconds after = zone.offsetAt(localAsUtc + std::chrono::days(1));
    const Instant withBefore = localAsUtc - before;
    const Instant withAfter = localAsUtc - after;
    const bool beforeFits = zone.offsetAt(withBefore) == before;
    const bool afterFits = zone.offsetAt(withAfter) == after;
    if (beforeFits && afterFits) {
        const Instant first = std::min(withBefore, withAfter);
        return {first, zone.offsetAt(first), false};
    }
    if (beforeFits) return {withBefore, before, false};
    if (afterFits) return {withAfter, after, false};
    // In the gap: read with the offset in force before the change, which lands after it.
    return {withBefore, zone.offsetAt(withBefore), true};
}

}  // namespace tockwell::programme
