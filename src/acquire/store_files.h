#pragma once
// File operations of the record store. The store holds millions of small files, so each
// operation does the fewest system calls it can: folders known to exist are remembered, the
// replacement test reads the one file it needs, and nothing is stat-ed twice.
//
// A stored file is never rewritten in place: the new bytes go to a hidden file beside it, which
// is then renamed over it, so an interrupted replacement leaves either the old or the new
// content. A new file is created exclusively under its own name (the cheapest way to make one
// of millions of small files); when writing it fails, it is removed again. An append that
// fails cuts the file back to its old length.
//
// A process killed while it writes can still leave a new file empty or cut short, the hidden
// file of a replacement, or a group file's last line cut short. So every run marks the roots it
// writes to with a hidden file that it holds locked (".filing-" + a unique part) and removes at
// its end; the next run that finds a marker nobody holds sweeps what the dead run can have left
// in the folders it changed (see sweepInterruptedRuns), before it writes anything.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "acquire/store_error.h"
#include "acquire/store_io.h"

namespace hoofline {

class StoreFiles {
public:
    StoreFiles();
    ~StoreFiles();
    StoreFiles(const StoreFiles&) = delete;
    StoreFiles& operator=(const StoreFiles&) = delete;

    // The store roots this object writes below (each ending with "/"). Roots that exist are
    // swept of what an interrupted run left (when no other run is writing there); a root is
    // marked as being written when the first file below it is written.
    void useRoots(const std::vector<std::string>& roots);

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
    // Appends lines to a file, creating it (and its folder) when missing. A file whose last
    // line has no line end (a write cut short) is first cut back to its last complete line; a
    // failed append cuts it back to that length, so the file holds whole lines only.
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

    // The system calls (tests put failing ones in place).
    void setIo(std::unique_ptr<StoreIo> io) { io_ = std::move(io); }
    StoreIo& io() { return *io_; }

    // Test hook: runs when the new content is complete (beside the target, or in a new file)
    // and before the write counts as done; a non-zero errno value it returns makes the write
    // fail there.
    std::function<int(const std::string& target)> beforePublish;

private:
    struct Marker {
        std::string root;
        std::string path;  // empty until the first write below the root
        int fd = -1;
    };

    const std::string& join(const std::string& folder, std::string_view name);
    int openBeside(const std::string& folder, int flags, const std::string& path);
    StoreError writeTemp(const std::string& folder, std::string_view name, std::string_view bytes);
    // 0 when the folder exists (made now or known), else the errno of the failed mkdir.
    int makeFolder(const std::string& folder);
    int ensureFolderError(const std::string& folder);
    // Marks the root of a folder about to be written, once per root.
    void markRootOf(const std::string& folder);
    void releaseMarkers();

    std::unique_ptr<StoreIo> io_;
    std::unordered_set<std::string> knownFolders_;
    std::vector<Marker> markers_;
    std::size_t unmarked_ = 0;  // roots without a marker yet
    std::string path_;
    std::string tempPath_;
    std::string tempSuffix_;
};

// What a run killed while writing below `root` can have left there, swept when no run holds a
// marker of the root and at least one marker is left by a run that ended without removing it:
// in every folder changed since the oldest such marker was made, hidden ".tmp" files of
// replacements are removed, and a record file (.txt, .odz, .jra) written since then that does
// not end with CR LF is cut back to its last complete line (removed when none is left, which
// includes an empty file). Then the markers are removed. Returns the number of files removed
// or cut back; nothing is done when the root does not exist.
long sweepInterruptedRuns(const std::string& root, StoreIo& io);

// The hidden marker files of runs below a root: ".filing-" + a unique part.
inline constexpr std::string_view kRunMarkerPrefix = ".filing-";

} // namespace hoofline
