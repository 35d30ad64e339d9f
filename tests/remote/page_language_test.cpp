// SPDX-License-Identifier: MIT
#include "remote/page_language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tockwell::remote {
namespace {

TEST(PageLanguage, TheBrowsersFirstShippedLanguageByWeight) {
    const struct {
        const char* header;
        const char* language;
    } cases[] = {
        {"", "en"},
        {"de", "de"},
        {"de-CH, de;q=0.9, en;q=0.8", "de"},
        {"fr-CH, fr;q=0.9, en;q=0.8, de;q=0.7, *;q=0.5", "fr"},
        // The weights decide, not the order.
        {"en;q=0.5, ja", "ja"},
        {"nl;q=0.2,pl;q=0.9", "pl"},
        // Equal weights keep the browser's order.
        {"it;q=0.8, es;q=0.8", "it"},
        // English first is English, though a shipped language follows.
        {"en-US,en;q=0.9,de;q=0.8", "en"},
        // A language the app does not ship is passed over.
        {"sv-SE, sv;q=0.9, ar;q=0.5", "ar"},
        {"zh-CN, zh", "en"},
        // Any Portuguese gets Brazil's.
        {"pt-PT", "pt_BR"},
        {"pt-br", "pt_BR"},
        // "q=0" refuses; a weight that is no weight drops its entry; "*" names none.
        {"de;q=0, fr;q=0.1", "fr"},
        {"de;q=2, es", "es"},
        {"de;q=abc, es;q=0.3", "es"},
        {"*", "en"},
        {" ,, ar ;q=1.000 , ", "ar"},
        {"DE-at;Q=0.7", "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(pageLanguage(c.header), c.language);
    }
}

constexpr char kPage[] =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<body><button data-t=\"Start\">Start</button>\n"
    "<script>\n  var PAGE_TEXTS = {};\n</script></body></html>";

// A catalogue of the test's own: German for two words, one with markup in it.
std::string fakeGerman(const char* text) {
    const std::string source(text);
    if (source == "Start") return "Starten";
    if (source == "Now") return "</script><b>Jetzt</b>";
    return source;
}

TEST(PageLanguage, ThePageGetsItsLanguageDirectionAndWords) {
    const struct {
        const char* language;
        const char* html;
        bool dictionary;
    } cases[] = {
        {"en", "<html lang=\"en\">", false},
        {"de", "<html lang=\"de\">", true},
        {"pt_BR", "<html lang=\"pt-BR\">", true},
        {"ar", "<html lang=\"ar\" dir=\"rtl\">", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string page = localisedPage(kPage, c.language, fakeGerman);
        EXPECT_NE(page.find(c.html), std::string::npos) << page;
        EXPECT_EQ(page.find("<html lang=\"en\">") == std::string::npos,
                  std::string(c.language) != "en");
        const bool filled = page.find("\"Start\":\"Starten\"") != std::string::npos;
        EXPECT_EQ(filled, c.dictionary) << page;
        // Only the words the catalogue has are sent; markup in one cannot end the script.
        EXPECT_EQ(page.find("\"Stop\""), std::string::npos);
        EXPECT_EQ(page.find("</script><b>"), std::string::npos) << page;
    }
}

// Every word a page names for translation is in the list lupdate reads, so none is
// left English in every language.
TEST(PageLanguage, EveryPageWordIsListedForTheTranslators) {
    const std::set<std::string> listed(pageTexts().begin(), pageTexts().end());
    const std::regex named(
        R"re((?:data-t(?:-aria-label|-placeholder)?="([^"]+)"|\bT\("([^"]+)"\)))re");
    int found = 0;
    for (const char* name : {"remote_page", "overlay_page", "sign_page", "board_page"}) {
        std::ifstream file(std::string(TOCKWELL_REMOTE_PAGES) + "/" + name + ".html");
        ASSERT_TRUE(file) << name;
        std::stringstream text;
        text << file.rdbuf();
        const std::string page = text.str();
        EXPECT_NE(page.find("// include: page_texts.js"), std::string::npos) << name;
        for (std::sregex_iterator it(page.begin(), page.end(), named), end; it != end; ++it) {
            const std::string word = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
            EXPECT_TRUE(listed.contains(word)) << name << ": " << word;
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace tockwell::remote
