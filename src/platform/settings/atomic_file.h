// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell {

// Replaces the file at `path` with `bytes` so that a reader, or a crash at any moment,
// finds either the old content or the new one, never a mix: the bytes go to a new
// temporary file in the same directory ("<name>.tmp-<process id>-<n>"), are flushed to
// the disk, and the temporary file is renamed over `path`. Returns nothing on success,
// else the error. No temporary file is left behind, whatever fails (a crash aside: see
// removeTemporaryFilesOfEndedWriters). `path` must not be a symbolic link: the rename
// would replace the link. On POSIX systems the new file keeps the permission bits of
// the one it replaces; a new file gets 0666 less the umask.
std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes);

}  // namespace tockwell
