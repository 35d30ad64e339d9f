// SPDX-License-Identifier: MIT
// Outside text beside the app's own words: directional controls left open in a title
// must not reorder what follows it.
#include <gtest/gtest.h>

#include <string>

#include "programme/outside_text.h"

namespace tockwell::programme {
namespace {

// Readable names for the directional formatting characters in the cases below.
const std::string LRE = "\u202A", RLE = "\u202B", PDF = "\u202C", LRO = "\u202D", RLO = "\u202E",
                  LRI = "\u2066", RLI = "\u2067", FSI = "\u2068", PDI = "\u2069";

// A control is kept only with its partner, and an isolate is a wall for the embeddings around it.
// In `LRE a FSI b PDF PDI c PDF` the first `PDF` finds nothing to close inside the isolate and is
// dropped, the last one closes the `LRE`. A `PDI` also ends what was opened inside its isolate, so
// an override there stays without a `PDF` of its own.
TEST(OutsideText, UnpairedDirectionalControlsAreDropped) {
    const struct {
        const char* what;
        // Plain bytes, which may be broken UTF-8. A lone `\xE2\x80` at the end looks like the
        // start of a control and must be kept, without a read past the end.
        std::string text;
        std::string balanced;
    } cases[] = {
        {"plain", "Keeping time", "Keeping time"},
        {"right to left letters", "\u05E9\u05DC\u05D5\u05DD", "\u05E9\u05DC\u05D5\u05DD"},
        {"an override left open", "Title " + RLO + "evil", "Title evil"},
        {"an embedding left open", RLE + "Title", "Title"},
        {"a paired override", "a " + RLO + "b" + PDF + " c", "a " + RLO + "b" + PDF + " c"},
        {"a pop without an opener", "Title" + PDF + PDI, "Title"},
        {"a paired isolate", RLI + "x" + PDI + " y", RLI + "x" + PDI + " y"},
        {"an isolate left open", "x " + LRI + "y", "x y"},
        {"an isolate closing embeddings inside it", FSI + LRO + "x" + PDI, FSI + LRO + "x" + PDI},
        {"a PDF cannot close an embedding outside its isolate",
         LRE + "a" + FSI + "b" + PDF + PDI + "c" + PDF, LRE + "a" + FSI + "b" + PDI + "c" + PDF},
        {"a PDI closing an isolate above an open override", RLI + RLO + "x" + PDI + PDI,
         RLI + RLO + "x" + PDI},
        {"nested, the outer left open", RLO + LRE + "x" + PDF, LRE + "x" + PDF},
        {"invalid UTF-8 kept", "a\xE2\x80" + RLO + "\xFF", "a\xE2\x80\xFF"},
        {"a truncated control at the end", "a\xE2\x80", "a\xE2\x80"},
        {"left-to-right marks kept", "a\u200Eb\u200Fc", "a\u200Eb\u200Fc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(balancedBidi(c.text), c.balanced);
        // Balancing has to come before wrapping: a stray `PDI` in the text would otherwise close
        // the outer `FSI` too early.
        EXPECT_EQ(isolated(c.text), FSI + c.balanced + PDI);
    }
}

TEST(OutsideText, NothingIsolatesToNothing) {
    // Wrapping nothing would give two invisible characters, and the result would no longer count
    // as empty.
    EXPECT_EQ(isolated(""), "");
}

}  // namespace
}  // namespace tockwell::programme
