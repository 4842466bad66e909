#pragma once
// File operations of the record store. The store holds millions of small files, so each
// operation does the fewest system calls it can: folders known to exist are remembered, the
// replacement test reads the one file it needs, and nothing is stat-ed twice.
//
// A file is never rewritten in place: the new bytes go to a hidden file beside it, which is
// then renamed over it, so an interrupted write leaves either the old or the new content,
// never a truncated file.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "acquire/store_error.h"

namespace hoofline {

class StoreFiles {
public:
    StoreFiles();

    // Paths are given as a folder (ending with "/") and a file name.

    // Reads a whole file into `bytes`; `exists` is false (and no error) when it is missing.
    StoreError read(const std::string& folder, std::string_view name, bool& exists, std::string& bytes);
    // Writes a whole file, creating its folder when missing; the previous content stays until
    // the new one is complete. `replacing` tells that a file is known to exist: its new
    // content is flushed to the disk before the rename (see durableReplace).
    StoreError write(const std::string& folder, std::string_view name, std::string_view bytes, bool replacing);
    // Appends to a file, creating it (and its folder) when missing.
    StoreError append(const std::string& folder, std::string_view name, std::string_view bytes);
    // Deletes a file; a missing file is no error.
    StoreError remove(const std::string& folder, std::string_view name);
    bool exists(const std::string& folder, std::string_view name);

    // Creates a folder and its missing parents unless it is known to exist. Failures are
    // silent: the write that follows reports them.
    void ensureFolder(const std::string& folder);

    // Flush replaced files to the disk before renaming (on by default; a power cut then
    // cannot leave an empty file where a record was).
    bool durableReplace = true;

    // Test hook: runs after the new content is complete beside the target and before it is
    // renamed over it; a non-zero errno value it returns makes the write fail there.
    std::function<int(const std::string& target)> beforeRename;

private:
    const std::string& join(const std::string& folder, std::string_view name);
    StoreError writeBeside(const std::string& folder, std::string_view name, std::string_view bytes, bool sync);
    bool makeFolder(const std::string& folder);

    std::unordered_set<std::string> knownFolders_;
    std::string path_;
    std::string tempPath_;
    std::string tempSuffix_;
};

} // namespace hoofline
