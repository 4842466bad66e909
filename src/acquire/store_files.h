#pragma once
// File operations of the record store. The store holds millions of small files, so each
// operation does the fewest system calls it can: folders known to exist are remembered, the
// replacement test reads the one file it needs, and nothing is stat-ed twice.
//
// A stored file is never rewritten in place: the new bytes go to a hidden file beside it, which
// is then renamed over it, so an interrupted replacement leaves either the old or the new
// content. A new file is created exclusively under its own name (the cheapest way to make one
// of millions of small files); when writing it fails, it is removed again.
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
    // Creates a file that does not exist yet (and its folder when missing); a failed write
    // removes it again. When a file of that name exists it is left alone and `existed` is set
    // (no error). Only a process killed while writing can leave a file incomplete: the
    // record store recognises it by its missing line end.
    StoreError create(const std::string& folder, std::string_view name, std::string_view bytes, bool& existed);
    // Writes a whole file, creating its folder when missing; the previous content stays until
    // the new one is complete.
    StoreError write(const std::string& folder, std::string_view name, std::string_view bytes);
    // Appends to a file, creating it (and its folder) when missing.
    StoreError append(const std::string& folder, std::string_view name, std::string_view bytes);
    // Deletes a file; a missing file is no error.
    StoreError remove(const std::string& folder, std::string_view name);
    bool exists(const std::string& folder, std::string_view name);

    // Creates a folder and its missing parents unless it is known to exist. Failures are
    // silent: the write that follows reports them.
    void ensureFolder(const std::string& folder);

    // Flush new content to the disk before it replaces a file. Off by default: the rename
    // already keeps an interrupted write from touching the old content, ext4 writes a
    // renamed-over file's data before the rename itself, and a flush per record costs some
    // milliseconds on a disk, which a full download of millions of records cannot afford.
    bool durableReplace = false;

    // Test hook: runs when the new content is complete (beside the target, or in a new file)
    // and before the write counts as done; a non-zero errno value it returns makes the write
    // fail there.
    std::function<int(const std::string& target)> beforePublish;

private:
    const std::string& join(const std::string& folder, std::string_view name);
    int openBeside(const std::string& folder, int flags, const std::string& path);
    StoreError writeTemp(const std::string& folder, std::string_view name, std::string_view bytes);
    bool makeFolder(const std::string& folder);

    std::unordered_set<std::string> knownFolders_;
    std::string path_;
    std::string tempPath_;
    std::string tempSuffix_;
};

} // namespace hoofline
