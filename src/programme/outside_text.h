// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tockwell::programme {

// Text from outside (a schedule's titles, speakers, rooms and days; anything from the
// network) set beside the app's own words. A right-to-left override or embedding left
// open in a title would otherwise reorder the words that follow it ("starts in 49:55"
// read as "55:94 ni strats"), so such text is always put in a Unicode isolate.

// The text with its directional formatting characters balanced: an embedding or
// override (U+202A..U+202E) or an isolate (U+2066..U+2069) without its closing or
// opening partner is dropped; paired ones, which keep their effect inside, stay.
// Anything else, invalid UTF-8 included, is kept byte for byte.
std::string balancedBidi(std::string_view text);

// The text, balanced as above, between U+2068 FIRST STRONG ISOLATE and U+2069 POP
// DIRECTIONAL ISOLATE: it takes its direction from its own first strong letter and
// cannot change the order of anything around it. Empty text stays empty.
std::string isolated(std::string_view text);

}  // namespace tockwell::programme
