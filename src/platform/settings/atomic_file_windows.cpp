// SPDX-License-Identifier: MIT
#include "platform/settings/atomic_file.h"

#include "platform/settings/settings_diagnostics.h"
#include "platform/settings/temporary_file_name.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace tockwell {
namespace {

// Replaces a file on Windows by writing the bytes to a temporary file, flushing it and moving it
// over the target, and tells whether a process id belongs to a running process. Once the temporary
// file exists, the steps share one error value: the first failure skips the later steps but still
// reaches the closing and deletion of that file. Error texts join the failed action, the Windows
// error number and the system's message if there is one.
std::string describeLastError(const std::string& what) {
    const DWORD error = GetLastError();
    char* message = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&message), 0, nullptr);
    std::string text = what + ": Windows error " + std::to_string(error);
    if (length > 0 && message != nullptr) {
        std::string detail(message, length);
        while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) {
            detail.pop_back();
        }
        text += " (" + detail + ")";
    }
    if (message != nullptr) LocalFree(message);
    return text;
}

// Numbers the temporary files of this process, so that two writes never share one.
std::atomic<unsigned long> temporaryFileCounter{0};

}  // namespace

bool processIsRunning(std::uint64_t processId) {
    // The cast to DWORD below would cut an id wider than 32 bits: 0x100000004 would ask about
    // process 4.
    if (processId == 0 || processId > 0xFFFFFFFFu) return false;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    // Refused access means that the process exists, under another user.
    if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    // A process handle is signalled once its process ends, so a wait of zero milliseconds that
    // times out means it still runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

std::uint64_t currentProcessId() {
    return GetCurrentProcessId();
}

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes) {
    constexpr int kNameAttempts = 100;
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring temporaryPath;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporaryPath =
            temporaryFilePath(path, currentProcessId(), temporaryFileCounter++).wstring();
        // CREATE_NEW fails when the name is taken; only that error leads to another try, with the
        // next number.
        file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            return describeLastError("cannot create a temporary file beside " + displayPath(path));
        }
    }
    if (file == INVALID_HANDLE_VALUE)
        return "cannot create a temporary file beside " + displayPath(path);

    std::optional<std::string> error;
    while (!bytes.empty() && !error) {
        // WriteFile takes a 32-bit count, so one call gets at most 1 GiB: 2.5 GiB needs at least
        // three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            error =
                describeLastError("cannot write the temporary file beside " + displayPath(path));
        }
        bytes.remove_prefix(written);
    }
    if (!error && !FlushFileBuffers(file)) {
        error = describeLastError("cannot flush the temporary file beside " + displayPath(path));
    }
    // The file was opened with share mode 0, so it must be closed before it can be moved or
    // deleted.
    CloseHandle(file);
    if (!error && !MoveFileExW(temporaryPath.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = describeLastError("cannot replace " + displayPath(path));
    }
    if (error) DeleteFileW(temporaryPath.c_str());
    return error;
}

}  // namespace tockwell
