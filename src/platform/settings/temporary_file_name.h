// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tockwell {

// The temporary files that replace a file atomically sit beside it and carry the id of
// the process that writes them: "<name>.tmp-<process id>-<number>". The id tells a
// crashed writer's leftover from the file of a writer that is still at work.

// The temporary file number `number` of process `processId` for replacing `file`.
std::filesystem::path temporaryFilePath(const std::filesystem::path& file, std::uint64_t processId,
                                        std::uint64_t number);

// The writer's process id when `candidate` is a temporary file for `file` (same folder
// and exactly the form above); nothing for any other name.
std::optional<std::uint64_t> temporaryFileWriter(const std::filesystem::path& candidate,
                                                 const std::filesystem::path& file);

// Removes the temporary files for `file` whose writer process has ended, and gives how
// many it removed (those it could not remove are left). A file of a running process is
// never touched; callers also hold the settings lock, so that a writer whose id has
// another meaning here (another PID namespace) is not at work either.
int removeTemporaryFilesOfEndedWriters(const std::filesystem::path& file);

// Whether a process with this id runs on this machine. Ids that no process can have
// (0, or beyond the system's range) are not running.
bool processIsRunning(std::uint64_t processId);

// The id of this process.
std::uint64_t currentProcessId();

}  // namespace tockwell
