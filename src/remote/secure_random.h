// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>

namespace tockwell::remote {

// Fills `out` with bytes from the operating system's cryptographically secure
// generator (getrandom or /dev/urandom on Linux and macOS, BCryptGenRandom on
// Windows). Returns false when the system gave none; `out` is then unusable.
bool fillSecureRandom(std::span<std::byte> out);

}  // namespace tockwell::remote
