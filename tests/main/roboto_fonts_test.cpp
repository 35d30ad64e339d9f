// SPDX-License-Identifier: MIT
// Which Roboto files the app loads: the system's complete set in the first data folder
// that has one, else the bundled copy's complete set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "main/roboto_fonts.h"

namespace tockwell {
namespace {

constexpr char kDebianFolder[] = "fonts/truetype/roboto/unhinted/RobotoTTF";
const QStringList kAll = {"Regular", "Medium", "Bold"};

struct Case {
    const char* what;
    QStringList firstSystem;   // styles in the first data folder
    QStringList secondSystem;  // styles in the second
    QStringList bundled;       // styles of the bundled copy
    const char* expected;      // "first", "second", "bundled" or "" for none
};

class RobotoFonts : public ::testing::TestWithParam<Case> {
protected:
    QString folder(const QString& name) const { return root.filePath(name); }

    // Writes Roboto-<style>.ttf for each style into `dir` and returns their paths.
    static QStringList makeFonts(const QString& dir, const QStringList& styles) {
        QDir().mkpath(dir);
        QStringList files;
        for (const QString& style : styles) {
            const QString file = dir + QStringLiteral("/Roboto-%1.ttf").arg(style);
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            files += file;
        }
        return files;
    }

    QTemporaryDir root;
};

TEST_P(RobotoFonts, PicksACompleteSet) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(root.isValid());
    const QStringList first = makeFonts(folder("first/") + kDebianFolder, c.firstSystem);
    const QStringList second = makeFonts(folder("second/") + kDebianFolder, c.secondSystem);
    const QStringList bundled = makeFonts(folder("bundled"), c.bundled);
    const QString expected = c.expected;
    const QStringList want = expected == "first"     ? first
                             : expected == "second"  ? second
                             : expected == "bundled" ? bundled
                                                     : QStringList{};

    EXPECT_EQ(robotoFontFiles(folder("bundled"), {folder("first"), folder("second")}), want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RobotoFonts,
    ::testing::Values(
        Case{"the system's over the bundled copy", kAll, {}, kAll, "first"},
        Case{"the first data folder that has all three", {"Regular", "Bold"}, kAll, kAll, "second"},
        Case{"a system set without Medium: the bundled copy",
             {"Regular", "Bold"},
             {},
             kAll,
             "bundled"},
        Case{"no system fonts: the bundled copy", {}, {}, kAll, "bundled"},
        Case{"nothing complete anywhere", {"Regular"}, {"Bold"}, {"Medium"}, ""}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace tockwell
