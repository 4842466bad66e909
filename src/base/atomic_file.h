#pragma once
// Whole-file replacement that never leaves a truncated file: the bytes go to a temporary file
// in the same folder, which is renamed over the target.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/store_error.h"

namespace hoofline {

// How far a replacement reaches before the call returns.
enum class WriteDurability {
    // The new bytes and the rename are flushed to the disk: the file survives a power cut.
    Flushed,
    // Renamed only. A killed process leaves the old or the new file; after a power cut the
    // file can come back older (or, on file systems that do not write a renamed file's data
    // first, empty). For files rewritten often whose older content is still correct.
    Renamed,
};

// Replaces the file with the bytes. On a failure the previous file (if any) is unchanged, no
// temporary file is left behind, and the error holds the system's error of the step that
// failed, taken where it failed, and that step ("cannot write /x/.y.AbCd12").
StoreError writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               WriteDurability durability = WriteDurability::Flushed);

// Removes what a write of `path` that was killed before its rename left beside it (the
// temporary files ".<name>.XXXXXX"). Only while no other process writes that file: the
// program folder's files are swept by the holder of its lock.
void removeLeftoverTemporaries(const std::filesystem::path& path);

// Writes every byte to an open descriptor, going on after interrupted and short writes;
// false on the first error (errno tells which).
bool writeAll(int fd, std::string_view bytes);

// Reads a whole regular file into `bytes` (left alone on a failure). The error of a missing
// file is ENOENT's, of a folder EISDIR's, of a device or a pipe EINVAL's.
StoreError readWholeFile(const std::filesystem::path& path, std::string& bytes);

} // namespace hoofline
