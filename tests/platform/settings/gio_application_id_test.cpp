// SPDX-License-Identifier: MIT
// In a test program of its own: whether GIO is loaded is a property of the process.
#include "platform/linux/gio_application_id.h"

#include <dlfcn.h>

#include <cstring>

#include <gtest/gtest.h>

namespace tockwell {
namespace {

bool gioIsLoaded() {
    void* gio = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (gio != nullptr) ::dlclose(gio);
    return gio != nullptr;
}

template <typename Function>
Function lookUp(void* library, const char* name) {
    void* symbol = ::dlsym(library, name);
    Function function = nullptr;
    std::memcpy(&function, &symbol, sizeof(function));
    return function;
}

TEST(GioApplicationIdTest, ComesFromTheDefaultApplicationOnlyWhenGioIsLoaded) {
    ASSERT_FALSE(gioIsLoaded()) << "this test program must not link GIO";
    EXPECT_EQ(defaultGioApplicationId(), std::nullopt);
    EXPECT_FALSE(gioIsLoaded()) << "the lookup must not load GIO";

    // What a GIO-based host does: register an application and make it the default.
    void* gio = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (gio == nullptr) GTEST_SKIP() << "GIO is not installed: " << ::dlerror();
    const auto newApplication = lookUp<void* (*)(const char*, int)>(gio, "g_application_new");
    const auto setDefault = lookUp<void (*)(void*)>(gio, "g_application_set_default");
    const auto unref = lookUp<void (*)(void*)>(gio, "g_object_unref");
    ASSERT_TRUE(newApplication && setDefault && unref);

    EXPECT_EQ(defaultGioApplicationId(), std::nullopt);  // loaded, but no default yet
    void* application = newApplication("org.example.Tockwell", 0);
    ASSERT_NE(application, nullptr);
    setDefault(application);
    EXPECT_EQ(defaultGioApplicationId(), "org.example.Tockwell");

    setDefault(nullptr);
    unref(application);
    EXPECT_EQ(defaultGioApplicationId(), std::nullopt);
}

}  // namespace
}  // namespace tockwell
