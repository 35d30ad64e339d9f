// SPDX-License-Identifier: MIT
#include "remote/secure_random.h"

#if defined(_WIN32)
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>
#else
#include <cerrno>
#include <cstdio>
#if defined(__linux__)
#include <sys/random.h>
#endif
#endif

namespace tockwell::remote {

#if defined(_WIN32)

// Fills the caller's span from the system generator, chosen at compile time: a single
// BCryptGenRandom call on Windows, a getrandom loop on Linux that turns to /dev/urandom on an
// error other than EINTR, and that device alone elsewhere.
bool fillSecureRandom(std::span<std::byte> out) {
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(out.data()),
                                          static_cast<ULONG>(out.size()),
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

#else

namespace {

bool fillFromUrandom(std::span<std::byte> out) {
    std::FILE* file = std::fopen("/dev/urandom", "rb");
    if (file == nullptr) return false;
    const std::size_t read = std::fread(out.data(), 1, out.size(), file);
    std::fclose(file);
    // A short read counts as failure, so a partly filled span is not reported as random.
    return read == out.size();
}

}  // namespace

bool fillSecureRandom(std::span<std::byte> out) {
#if defined(__linux__)
    std::size_t done = 0;
    while (done < out.size()) {
        // One call may return fewer bytes than asked: with 300 wanted and 256 returned, the next
        // call asks for the last 44 at offset 256.
        const ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            // A kernel without getrandom (ENOSYS) still has the device.
            return fillFromUrandom(out);
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
#else
    return fillFromUrandom(out);
#endif
}

#endif

}  // namespace tockwell::remote
