// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace tockwell {

enum class OperatingSystem { Linux, Windows, MacOS, Android, IOS, Other };

// The system this build runs on.
constexpr OperatingSystem currentOperatingSystem() {
#if defined(__ANDROID__)
    return OperatingSystem::Android;
#elif defined(_WIN32)
    return OperatingSystem::Windows;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return OperatingSystem::IOS;
#else
    return OperatingSystem::MacOS;
#endif
#elif defined(__linux__)
    return OperatingSystem::Linux;
#else
    return OperatingSystem::Other;
#endif
}

constexpr bool isDesktop(OperatingSystem os) {
    return os == OperatingSystem::Linux || os == OperatingSystem::Windows ||
           os == OperatingSystem::MacOS;
}

// System bars of phones; only Android's navigation bar colour is used.
class SystemChrome {
public:
    virtual ~SystemChrome() = default;
    virtual void setNavigationBarColor(std::uint32_t argb) = 0;
};

}  // namespace tockwell
