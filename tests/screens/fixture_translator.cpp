// SPDX-License-Identifier: MIT
#include "fixture_translator.h"

#include <cstring>

namespace tockwell::testing {

namespace {

// Finds a text by its English source in a fixed table and returns the German or Arabic one,
// converted from UTF-8.
struct Fixture {
    const char* source;
    const char* de;
    const char* ar;
};

// The phase names, the bar's and the drawer's texts: the header and the drawer's
// narrowest places.
constexpr Fixture kFixtures[] = {
    {"Idle", "Bereit", "جاهز"},
    {"Talk", "Vortrag", "المحاضرة"},
    {"Discussion", "Diskussion", "النقاش"},
    {"Overtime", "Überziehung", "الوقت الإضافي"},
    {"Presets:", "Voreinstellungen:", "الإعدادات المسبقة:"},
    {"Custom:", "Eigene Werte:", "قيم مخصصة:"},
    {"Save as preset", "Als Voreinstellung speichern", "حفظ كإعداد مسبق"},
    {"Overtime flash", "Blinken bei Überziehung", "وميض عند تجاوز الوقت"},
    {"Colour-blind safe", "Farbenblind-sichere Farben", "ألوان آمنة لعمى الألوان"},
    {"Language", "Sprache", "اللغة"},
    {"System", "System", "النظام"},
    {"Reminder@", "Erinnerung bei", "التذكير عند"},
};

}  // namespace

QString FixtureTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    if (sourceText == nullptr) return {};
    for (const Fixture& fixture : kFixtures) {
        // The whole text has to match, so "Overtime flash" doesn't stop at "Overtime".
        if (std::strcmp(fixture.source, sourceText) != 0) continue;
        // The code is compared exactly: "de" matches, "de_DE" would not.
        if (language_ == QLatin1String("de")) return QString::fromUtf8(fixture.de);
        if (language_ == QLatin1String("ar")) return QString::fromUtf8(fixture.ar);
    }
    // A null string tells Qt there is no translation here, so it asks the next installed
    // translator and falls back to the source text.
    return {};
}

}  // namespace tockwell::testing
