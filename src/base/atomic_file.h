#pragma once
// Whole-file replacement that never leaves a truncated file: the bytes go to a temporary file
// in the same folder, are flushed to disk, and the temporary file is renamed over the target.
#include <filesystem>
#include <string>
#include <string_view>

namespace hoofline {

// Returns false on any failure; the previous file (if any) is then unchanged and no
// temporary file is left behind. `error` (optional) receives a short description.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Removes what a write of `path` that was killed before its rename left beside it (the
// temporary files ".<name>.XXXXXX"). Only while no other process writes that file: the
// program folder's files are swept by the holder of its lock.
void removeLeftoverTemporaries(const std::filesystem::path& path);

// Reads a whole regular file; false when it is missing, not a regular file or unreadable.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

} // namespace hoofline
