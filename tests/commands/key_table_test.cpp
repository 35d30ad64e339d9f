// SPDX-License-Identifier: MIT
// The key table against its readers: every key in it reaches its command through the
// key map, and the README's table "At the lectern" lists exactly its rows.
#include "commands/key_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/key_map.h"

namespace tockwell {
namespace {

TEST(KeyTableTest, EveryKeyReachesItsCommandThroughTheKeyMap) {
    // The context in which every row acts: idle, in full screen (for Escape).
    const KeyContext context{.idle = true, .keysShown = false, .specialWindowMode = true};
    for (const KeyBinding& binding : kKeyBindings) {
        for (const int key : binding.keys) {
            if (key == 0) continue;
            const unsigned modifiers = binding.ctrl ? Qt::ControlModifier : Qt::NoModifier;
            const auto request = requestForKey(key, modifiers, context);
            ASSERT_TRUE(request.has_value()) << binding.keysText << ": key " << key;
            EXPECT_EQ(request->command, binding.command) << binding.keysText << ": key " << key;
            EXPECT_EQ(request->minutes, binding.minutes) << binding.keysText << ": key " << key;
        }
    }
}

// The rows of the first table after the heading "## At the lectern": the text of its
// two cells, without the header row and the rule under it.
std::vector<std::pair<std::string, std::string>> readmeKeyRows() {
    std::ifstream readme(TOCKWELL_README);
    std::vector<std::pair<std::string, std::string>> rows;
    std::string line;
    bool inSection = false;
    bool inTable = false;
    while (std::getline(readme, line)) {
        if (line.starts_with("## ")) inSection = line == "## At the lectern";
        if (!inSection) continue;
        if (!line.starts_with("|")) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (line.starts_with("|---") || line.starts_with("| key")) continue;
        const auto middle = line.find(" | ");
        if (middle == std::string::npos) continue;
        rows.emplace_back(line.substr(2, middle - 2),
                          line.substr(middle + 3, line.size() - middle - 3 - 2));
    }
    return rows;
}

TEST(KeyTableTest, TheReadmeListsTheTableRows) {
    const auto rows = readmeKeyRows();
    ASSERT_EQ(rows.size(), kKeyBindings.size()) << "rows in README.md's key table";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, kKeyBindings[i].keysText) << "row " << i + 1;
        EXPECT_EQ(rows[i].second, kKeyBindings[i].label) << "row " << i + 1;
    }
}

}  // namespace
}  // namespace tockwell
