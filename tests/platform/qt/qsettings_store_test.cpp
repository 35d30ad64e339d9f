// SPDX-License-Identifier: MIT
// The QSettings store on the INI format (Qt's native format on Android, and the one a test
// can read back on any system), and on a typed format that keeps values as the user
// defaults of macOS and iOS do.
#include "platform/qt/qsettings_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDataStream>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include "event_loop.h"
#include "platform/qt/qsettings_store_provider.h"

namespace tockwell {
namespace {

using StringList = std::vector<std::string>;
using testing::runEventsUntil;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class QSettingsStoreIniTest : public ::testing::Test {
protected:
    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    std::unique_ptr<QSettingsStore> open() const {
        return std::make_unique<QSettingsStore>(settings());
    }
    // A store on a copy of the file, as the next run of the program reads it: QSettings
    // keeps the values of a file it wrote in memory for the rest of the process, in the
    // types written, so only a path it has not seen is read from the disk.
    std::unique_ptr<QSettingsStore> openAsNextRun() {
        const QString copy = directory.filePath(QStringLiteral("run-%1.ini").arg(++runs));
        EXPECT_TRUE(QFile::copy(path, copy));
        return std::make_unique<QSettingsStore>(
            std::make_unique<QSettings>(copy, QSettings::IniFormat));
    }

    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("tockwell.ini"));
    int runs = 0;
};

TEST_F(QSettingsStoreIniTest, FirstStartHasNoValuesAndWritesNothingUntilASettingChanges) {
    auto store = open();
    EXPECT_EQ(store->getStringList("presets"), std::nullopt);
    EXPECT_EQ(store->getString("activeDropdownValue"), std::nullopt);
    EXPECT_EQ(store->getBool("remindMe"), std::nullopt);
    testing::runEventsFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(QSettingsStoreIniTest, WritesReachTheDiskFromTheEventLoopAndANewStoreReadsThemBack) {
    auto store = open();
    store->setBool("remindMe", false);
    store->setBool("timerIsPrimary", true);
    store->setString("activeDropdownValue", "Custom");
    store->setStringList("presets", {"20-5-5", "16-4-4", "12-3-3", "8-2-2", "10-2-2"});
    store->setStringList("empty", {});
    store->setStringList("one", {"10-2-2"});
    store->setStringList("blank", {""});
    store->setString("text", "20+5 (5), \"quoted\" ünï");
    // The writer's own copy answers at once, in the types written.
    EXPECT_EQ(store->getBool("remindMe"), false);
    EXPECT_EQ(store->getStringList("one"), StringList{"10-2-2"});

    // Persisted without the store going away or anyone waiting for it.
    ASSERT_TRUE(runEventsUntil([&] { return readAll(path).contains("lumaret.remindMe=false"); }))
        << readAll(path).toStdString();
    EXPECT_TRUE(readAll(path).contains("lumaret.activeDropdownValue=Custom"));

    store.reset();
    auto reopened = openAsNextRun();
    EXPECT_EQ(reopened->getBool("remindMe"), false);
    EXPECT_EQ(reopened->getBool("timerIsPrimary"), true);
    EXPECT_EQ(reopened->getString("activeDropdownValue"), "Custom");
    EXPECT_EQ(reopened->getStringList("presets"),
              (StringList{"20-5-5", "16-4-4", "12-3-3", "8-2-2", "10-2-2"}));
    // An empty list is a stored value, not an absent one; a list of one stays a list.
    EXPECT_EQ(reopened->getStringList("empty"), StringList{});
    EXPECT_EQ(reopened->getStringList("one"), StringList{"10-2-2"});
    EXPECT_EQ(reopened->getStringList("blank"), StringList{""});
    EXPECT_EQ(reopened->getString("text"), "20+5 (5), \"quoted\" ünï");
    EXPECT_EQ(reopened->getStringList("absent"), std::nullopt);
}

TEST_F(QSettingsStoreIniTest, KeysWithoutThePrefixAreInvisibleAndKeptThroughWrites) {
    writeAll(path,
             "[General]\n"
             "remindMe=false\n"
             "lumaretremindMe=false\n"
             "lumaret.remindMe=true\n"
             "other=kept\n"
             "[org.example]\n"
             "list=1, 2\n");
    auto store = open();
    EXPECT_EQ(store->getBool("remindMe"), true);
    EXPECT_EQ(store->getBool("lumaret.remindMe"), std::nullopt);
    EXPECT_EQ(store->getBool("lumaretremindMe"), std::nullopt);
    EXPECT_EQ(store->getString("other"), std::nullopt);

    store->setBool("remindMe", false);
    store.reset();
    auto raw = settings();
    EXPECT_EQ(raw->value(QStringLiteral("lumaret.remindMe")).toString(), QStringLiteral("false"));
    EXPECT_EQ(raw->value(QStringLiteral("remindMe")).toString(), QStringLiteral("false"));
    EXPECT_EQ(raw->value(QStringLiteral("lumaretremindMe")).toString(), QStringLiteral("false"));
    EXPECT_EQ(raw->value(QStringLiteral("other")).toString(), QStringLiteral("kept"));
    EXPECT_EQ(raw->value(QStringLiteral("org.example/list")).toStringList(),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

struct TypeCase {
    const char* name;
    QVariant stored;
    std::optional<bool> asBool;
    std::optional<std::string> asString;
    std::optional<StringList> asList;
};

void expectReads(const QSettingsStore& store, const TypeCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store.getBool("value"), c.asBool);
    EXPECT_EQ(store.getString("value"), c.asString);
    EXPECT_EQ(store.getStringList("value"), c.asList);
}

TEST_F(QSettingsStoreIniTest, ValuesOfAnotherTypeReadAsAbsent) {
    // INI keeps texts and lists of texts; a bool comes back as its text, other types as
    // Qt's own encodings.
    const TypeCase cases[] = {
        {"bool", QVariant(true), true, "true", StringList{"true"}},
        {"text", QVariant(QStringLiteral("yes")), std::nullopt, "yes", StringList{"yes"}},
        {"list", QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")}), std::nullopt,
         std::nullopt, StringList{"a", "b"}},
        {"map", QVariant(QVariantMap{{QStringLiteral("20-5-5"), true}}), std::nullopt, std::nullopt,
         std::nullopt},
        {"rectangle", QVariant(QRect(1, 2, 3, 4)), std::nullopt, std::nullopt, std::nullopt},
        {"number list", QVariant(QVariantList{QVariant(1), QVariant(QRect())}), std::nullopt,
         std::nullopt, std::nullopt},
    };
    for (const TypeCase& c : cases) {
        settings()->setValue(QStringLiteral("lumaret.value"), c.stored);
        expectReads(*openAsNextRun(), c);
    }
}

// A format that keeps every value in its type, as the user defaults of macOS and iOS do.
bool readTyped(QIODevice& device, QSettings::SettingsMap& map) {
    QDataStream stream(&device);
    stream >> map;
    return stream.status() == QDataStream::Ok;
}

bool writeTyped(QIODevice& device, const QSettings::SettingsMap& map) {
    QDataStream stream(&device);
    stream << map;
    return stream.status() == QDataStream::Ok;
}

TEST(QSettingsStoreTypedTest, ValuesOfAnotherTypeReadAsAbsent) {
    static const QSettings::Format typed = QSettings::registerFormat(
        QStringLiteral("typed"), readTyped, writeTyped, Qt::CaseSensitive);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("tockwell.typed"));
    const TypeCase cases[] = {
        {"bool", QVariant(false), false, std::nullopt, std::nullopt},
        {"text", QVariant(QStringLiteral("Custom")), std::nullopt, "Custom", StringList{"Custom"}},
        // A text "true" under a bool's key counts, as formats without types give a bool back so.
        {"text true", QVariant(QStringLiteral("true")), true, "true", StringList{"true"}},
        {"number", QVariant(0), std::nullopt, std::nullopt, std::nullopt},
        {"fraction", QVariant(1.5), std::nullopt, std::nullopt, std::nullopt},
        {"map", QVariant(QVariantMap{{QStringLiteral("a"), true}}), std::nullopt, std::nullopt,
         std::nullopt},
        {"empty array", QVariant(QVariantList{}), std::nullopt, std::nullopt, StringList{}},
        {"array of texts",
         QVariant(QVariantList{QStringLiteral("20-5-5"), QStringLiteral("8-2-2")}), std::nullopt,
         std::nullopt, StringList{"20-5-5", "8-2-2"}},
        {"array with a number", QVariant(QVariantList{QStringLiteral("20-5-5"), 8}), std::nullopt,
         std::nullopt, std::nullopt},
        {"nested array", QVariant(QVariantList{QVariant(QVariantList{QStringLiteral("x")})}),
         std::nullopt, std::nullopt, std::nullopt},
        {"text list", QVariant(QStringList{QStringLiteral("x-y-z"), QString(), QString()}),
         std::nullopt, std::nullopt, StringList{"x-y-z", "", ""}},
    };
    for (const TypeCase& c : cases) {
        QSettings(path, typed).setValue(QStringLiteral("lumaret.value"), c.stored);
        expectReads(QSettingsStore(std::make_unique<QSettings>(path, typed)), c);
    }

    // What the app writes comes back in its own type.
    {
        QSettingsStore store(std::make_unique<QSettings>(path, typed));
        store.setBool("remindMe", true);
        store.setStringList("presets", {"8-2-2"});
        store.setStringList("empty", {});
    }
    QSettings raw(path, typed);
    EXPECT_EQ(raw.value(QStringLiteral("lumaret.remindMe")).typeId(), QMetaType::Bool);
    EXPECT_EQ(raw.value(QStringLiteral("lumaret.presets")).typeId(), QMetaType::QStringList);
    QSettingsStore reopened(std::make_unique<QSettings>(path, typed));
    EXPECT_EQ(reopened.getBool("remindMe"), true);
    EXPECT_EQ(reopened.getStringList("presets"), StringList{"8-2-2"});
    EXPECT_EQ(reopened.getStringList("empty"), StringList{});
}

TEST(QSettingsStoreProviderTest, AnswersLaterAndAlwaysWithTheSameStore) {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("tockwell.ini"));
    int opened = 0;
    std::vector<std::string> diagnostics;
    QSettingsStoreProvider provider(
        [&] {
            ++opened;
            return std::make_unique<QSettings>(path, QSettings::IniFormat);
        },
        postToQtEventLoop, [&](const std::string& line) { diagnostics.push_back(line); });

    std::vector<std::shared_ptr<PreferenceStore>> answers;
    const auto keep = [&](std::shared_ptr<PreferenceStore> store, const std::string& error) {
        EXPECT_EQ(error, "");
        answers.push_back(std::move(store));
    };
    provider.obtain(keep);
    provider.obtain(keep);
    EXPECT_TRUE(answers.empty()) << "never inside obtain";
    ASSERT_TRUE(runEventsUntil([&] { return answers.size() == 2; }));
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(opened, 1);

    // A value written through one handle is what every other handle reads.
    answers[0]->setBool("showSecondaryClock", true);
    provider.obtain(keep);
    ASSERT_TRUE(runEventsUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2]->getBool("showSecondaryClock"), true);
    EXPECT_TRUE(diagnostics.empty());
}

}  // namespace
}  // namespace tockwell
