// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tockwell::remote {

// The remote pages speak the browser's language where the app ships it: their own words
// (labels, buttons, headings, the fixed words of the state they show) are filled in when
// a page is served. What they show of the app (titles, the clock, the API's and the
// live messages' texts) stays as the app sends it.

// The shipped language (as platform/language_choice.h names it) that an Accept-Language
// header asks for first, by its q-values ("de-CH, de;q=0.9, en;q=0.8" -> "de"); English,
// the pages' own language, when it asks for none of them or for English first.
std::string pageLanguage(std::string_view acceptLanguage);

// The language's tag for <html lang> ("pt_BR" -> "pt-BR"), and whether it is written
// right to left.
std::string htmlLanguageTag(std::string_view language);
bool writtenRightToLeft(std::string_view language);

// The pages' own words, in English; their translations are looked up under the context
// kPageTextContext.
inline constexpr const char* kPageTextContext = "RemotePage";
std::span<const char* const> pageTexts();

// A page's words in `language`: sets <html lang="..."> (and dir="rtl") and fills the
// page's dictionary (the line "var PAGE_TEXTS = {};" of page/page_texts.js) with each
// page text that `translate` gives otherwise than in English. `translate` takes an
// English page text and gives it in `language` (or the text itself).
using PageTranslator = std::function<std::string(const char* text)>;
std::string localisedPage(std::string_view page, std::string_view language,
                          const PageTranslator& translate);

}  // namespace tockwell::remote
