// SPDX-License-Identifier: MIT
#include "platform/qt/qsettings_store.h"

#include <utility>

#include <QStringList>

namespace tockwell {
namespace {

// Serves typed preferences from values_, a map that the constructor fills once. Each getter goes
// through find() and then judges the stored variant by its type; a type it does not accept gives
// nullopt, so the caller sees the same as for a missing key. The setters turn their values into Qt
// types and meet in write(), which changes the map and QSettings together.
QString prefixed(std::string_view key) {
    return QString::fromUtf8(kStoredKeyPrefix.data(), qsizetype(kStoredKeyPrefix.size())) +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

std::string toStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

}  // namespace

QSettingsStore::QSettingsStore(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {
    const QString prefix = prefixed("");
    for (const QString& key : settings_->allKeys()) {
        // The map keeps the full stored keys, so lookups and writes must both go through
        // prefixed().
        if (key.startsWith(prefix)) values_.insert(key, settings_->value(key));
    }
}

// The pointer leads into values_ and may not be kept across a write; null means that the key is
// not stored.
const QVariant* QSettingsStore::find(std::string_view key) const {
    const auto found = values_.constFind(prefixed(key));
    return found != values_.constEnd() ? &found.value() : nullptr;
}

std::optional<bool> QSettingsStore::getBool(std::string_view key) const {
    const QVariant* value = find(key);
    if (value == nullptr) return std::nullopt;
    if (value->typeId() == QMetaType::Bool) return value->toBool();
    if (isText(*value)) {
        // A bool as a format without types gives it back.
        if (value->toString() == QLatin1String("true")) return true;
        if (value->toString() == QLatin1String("false")) return false;
    }
    // The text comparison is exact, so "True" or "1" ends here as well.
    return std::nullopt;
}

std::optional<std::string> QSettingsStore::getString(std::string_view key) const {
    const QVariant* value = find(key);
    if (value == nullptr || !isText(*value)) return std::nullopt;
    return toStdString(value->toString());
}

std::optional<std::vector<std::string>> QSettingsStore::getStringList(std::string_view key) const {
    const QVariant* value = find(key);
    if (value == nullptr) return std::nullopt;
    std::vector<std::string> list;
    switch (value->typeId()) {
        case QMetaType::QStringList:
            for (const QString& text : value->toStringList()) list.push_back(toStdString(text));
            return list;
        case QMetaType::QVariantList:
            // The user defaults give an array back as a list of variants.
            for (const QVariant& member : value->toList()) {
                // One member that is not text discards the texts gathered so far: "a" followed by
                // a number reads as absent, not as a list of "a".
                if (!isText(member)) return std::nullopt;
                list.push_back(toStdString(member.toString()));
            }
            return list;
        case QMetaType::QString:
            // A list of one text, from a format that keeps only text.
            list.push_back(toStdString(value->toString()));
            return list;
        // The key exists here but holds an invalid variant; a missing key has already left as
        // nullopt above.
        case QMetaType::UnknownType:
            // An empty list, from a format that keeps only text.
            return list;
        default:
            return std::nullopt;
    }
}

void QSettingsStore::write(std::string_view key, QVariant value) {
    const QString storedKey = prefixed(key);
    // The getters do not go back to QSettings, so without this line a read after a write would
    // return the old value.
    values_.insert(storedKey, value);
    // QSettings writes to the system from the event loop (or when it is destroyed).
    settings_->setValue(storedKey, value);
}

void QSettingsStore::setBool(std::string_view key, bool value) {
    write(key, QVariant(value));
}

void QSettingsStore::setString(std::string_view key, std::string_view value) {
    // The size is passed along because a string_view need not end in a zero byte.
    write(key, QVariant(QString::fromUtf8(value.data(), qsizetype(value.size()))));
}

void QSettingsStore::setStringList(std::string_view key, const std::vector<std::string>& value) {
    QStringList list;
    list.reserve(qsizetype(value.size()));
    for (const std::string& text : value) list.append(QString::fromStdString(text));
    write(key, QVariant(list));
}

}  // namespace tockwell
