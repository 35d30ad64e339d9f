// SPDX-License-Identifier: MIT
#include "project_paths.h"

#include <gtest/gtest.h>

namespace lumaret {
namespace {

// Checks how project paths are made absolute: relative ones are joined to the base folder,
// absolute ones ignore it, and both are cleaned of ".", "..", doubled and trailing slashes. For
// example, "../data/app.so" from /opt/tockwell/bin becomes /opt/tockwell/data/app.so.
TEST(ProjectPathsTest, ResolvesAgainstTheExecutablesFolder) {
    const struct {
        const char* base;
        const char* path;
        const char* expected;
    } cases[] = {
        {"/opt/tockwell", "data/app.so", "/opt/tockwell/data/app.so"},
        {"/opt/tockwell", "./data//lumaret_assets/", "/opt/tockwell/data/lumaret_assets"},
        {"/opt/tockwell/bin", "../data/app.so", "/opt/tockwell/data/app.so"},
        {"/opt/tockwell", "/usr/lib/tockwell/data/app.so", "/usr/lib/tockwell/data/app.so"},
        {"/opt/tockwell", "/usr/lib/../lib/app.so", "/usr/lib/app.so"},
        // A missing path is not the folder itself.
        {"/opt/tockwell", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(resolveProjectPath(c.base, c.path).toStdString(), c.expected);
    }
}

TEST(ProjectPathsTest, ResolvesTheThreeFilesOfAProject) {
    LumaretEngineProperties properties{};
    properties.struct_size = sizeof(properties);
    properties.assets_path = "data/lumaret_assets";
    // A null path must come out as an empty string, just as "" does in the table above, and must
    // not keep the other two from being resolved.
    properties.icu_data_path = nullptr;
    properties.aot_library_path = "data/app.so";
    const ProjectPaths paths = resolveProjectPaths(properties, "/opt/tockwell");
    EXPECT_EQ(paths.assets, "/opt/tockwell/data/lumaret_assets");
    EXPECT_EQ(paths.icuData, "");
    EXPECT_EQ(paths.appLibrary, "/opt/tockwell/data/app.so");
}

}  // namespace
}  // namespace lumaret
