// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What the test app library's entries were called with. The engine loads the
// library by path; the test links the same library, so both see one record.
struct EngineTestAppRecord {
    int calls = 0;
    std::string entry;  // which entry ran: "default" or "second"
    size_t structSize = 0;
    void* viewWindow = nullptr;
    bool windowVisible = false;
    std::string assetsPath;
    std::vector<std::string> args;
    void* engine = nullptr;
};

extern "C" __attribute__((visibility("default"))) EngineTestAppRecord* engine_test_app_record();
