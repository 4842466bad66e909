#pragma once
// File operations of the record store. The store holds millions of small files, so each
// operation does the fewest system calls it can: a file is created or opened in its folder
// as if the folder existed, and only when that fails for a missing folder is the folder made
// (nothing is kept per folder, so a run holds as little for a store of millions of files as
// for a small one), files
// are opened relative to a descriptor of their root or of a folder in steady use (a short path
// to look up), a stored file is read with one read into a buffer kept from call to call, and
// where the records come again (this week's and real-time data) a file is looked for before
// it is created, since creating one that exists costs a failed call.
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
#include <utility>
#include <vector>

#include "acquire/store_io.h"
#include "base/store_error.h"

namespace hoofline {

// The bytes of a file in two pieces (a record and its line end), written with one call.
struct FileBytes {
    FileBytes(std::string_view whole) : first(whole) {} // NOLINT: a whole file is one piece
    FileBytes(std::string_view a, std::string_view b) : first(a), second(b) {}
    std::string_view first;
    std::string_view second;
};

class StoreFiles {
public:
    // `io`: the system calls (tests hand in failing ones); the real ones when null.
    explicit StoreFiles(std::unique_ptr<StoreIo> io = nullptr);
    ~StoreFiles();
    StoreFiles(const StoreFiles&) = delete;
    StoreFiles& operator=(const StoreFiles&) = delete;

    // The store roots this object writes below (each ending with "/"). Roots that exist are
    // swept of what an interrupted run left (when no other run is writing there); a root is
    // marked as being written when the first file below it is written.
    void useRoots(const std::vector<std::string>& roots);
    // Whether useRoots swept what a killed run left below this root.
    bool interruptedRunSwept(const std::string& root) const;
    // The folders useRoots could not look through while it swept (one per root at most), each
    // with its error; the markers of their roots stay for a later run.
    const std::vector<std::pair<std::string, StoreError>>& sweepFailures() const { return sweepFailures_; }

    // Paths are given as a folder (ending with "/") and a file name.

    // Reads a whole file; `exists` is false (and no error) when it is missing. The bytes stay
    // valid until the next read.
    StoreError read(const std::string& folder, std::string_view name, bool& exists, std::string_view& bytes);
    // Creates a file that does not exist yet (and its folder when missing); a failed write
    // removes it again. When a file of that name exists it is left alone, `existed` is set
    // (no error) and `stored` holds its bytes, as read gives them. Only a process killed
    // while writing can leave a file incomplete: the record store recognises it by its
    // missing line end.
    StoreError createOrRead(const std::string& folder, std::string_view name, FileBytes bytes, bool& existed,
                            std::string_view& stored);
    // Writes a whole file, creating its folder when missing; the previous content stays until
    // the new one is complete.
    StoreError write(const std::string& folder, std::string_view name, FileBytes bytes);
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
    // already keeps an interrupted write from touching the old content, and a flush per record
    // costs some milliseconds on a disk, which a full download of millions of records cannot
    // afford. Renaming over a file keeps the old or the new content through a power cut only
    // on file systems that write a file's data before the rename that publishes it (ext4 with
    // its journal in data=ordered mode, which also flushes a renamed-over file's data first);
    // on others (ext4 without a journal or with data=writeback, XFS, btrfs in some versions)
    // a replaced record can come back empty after a power cut, unless this is on.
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
        std::string path; // empty until the first write below the root
        int fd = -1;
        int dirFd = -1; // the root folder, opened on first use (-1: not open)
    };
    // A folder written to lately. Its own descriptor is opened once it is used a few times,
    // so that a race day's many files are opened by their names alone.
    struct RecentFolder {
        std::string folder;
        int marker = -1; // index of its root's marker, -1 when below no root
        int dirFd = -1;
        unsigned uses = 0;
        unsigned long lastUse = 0;
    };
    // Where a call finds its file: a folder descriptor and the path relative to it (held in
    // relative_ or tempRelative_), or the current folder and the whole path.
    struct Place {
        int dir = AT_FDCWD;
        int marker = -1;
        int recent = -1; // index in recent_ when dir is that folder's descriptor
    };

    const std::string& join(const std::string& folder, std::string_view name);
    Place place(const std::string& folder, std::string_view name, std::string& relative);
    // Opens a file of a folder. A missing folder is made again when `creating` (it was removed
    // behind our back); a descriptor whose folder was removed is dropped and opened afresh
    // (checkMissing: a missing file is checked for that, too).
    int openIn(const std::string& folder, std::string_view name, int flags, bool creating, Place& where,
               bool checkMissing = true);
    // After ENOENT through a cached descriptor: true (and the descriptors dropped) when its
    // folder no longer exists, so that the call is worth another try.
    bool dropIfGone(const Place& where);
    void forgetDescriptors(const std::string& folder, int marker);
    int rootDescriptor(int marker);
    StoreError readOpen(int fd, std::string_view& bytes);
    StoreError writeTemp(const std::string& folder, std::string_view name, FileBytes bytes, Place& where);
    // 0 when the folder exists (made now or known), else the errno of the failed mkdir.
    int makeFolder(const std::string& folder);
    int ensureFolderError(const std::string& folder);
    // Marks the root of a folder about to be written, once per root.
    void markRootOf(const std::string& folder);
    void releaseMarkers();
    void closeDescriptors();

    std::unique_ptr<StoreIo> io_;
    std::string lastKnownFolder_; // the folder ensureFolder made or found last
    std::vector<Marker> markers_;
    std::vector<std::string> sweptRoots_; // roots where useRoots swept a killed run's leftovers
    std::vector<std::pair<std::string, StoreError>> sweepFailures_;
    std::size_t unmarked_ = 0; // roots without a marker yet
    std::vector<RecentFolder> recent_;
    unsigned long useClock_ = 0;
    bool expectStored_ = false; // the last file looked for existed: read before creating
    std::string path_;
    std::string relative_;
    std::string tempRelative_;
    std::string tempSuffix_;
    std::string readBuffer_; // only grows: no zero-filling for every file read
};

// What a run killed while writing below `root` can have left there, swept when no run holds a
// marker of the root and at least one marker is left by a run that ended without removing it:
// in every folder changed since the oldest such marker was made, hidden ".tmp" files of
// replacements are removed, and a record file (.txt, .odz, .jra) written since then that does
// not end with CR LF is cut back to its last complete line (removed when none is left, which
// includes an empty file). Then the markers are removed. The result counts the files removed
// or cut back; nothing is done when the root does not exist. When a folder (the root
// included) cannot be looked through, the error says which and the markers stay, so that a
// later run sweeps again.
struct SweepResult {
    long swept = 0;           // files removed or cut back
    bool deadRun = false;     // a run that ended without removing its marker was found and swept
    std::string unreadFolder; // the folder that could not be looked through, and why
    StoreError error;
};
SweepResult sweepInterruptedRuns(const std::string& root, StoreIo& io);

// The hidden marker files of runs below a root: ".filing-" + a unique part.
inline constexpr std::string_view kRunMarkerPrefix = ".filing-";
// A marker in the making: created and locked under this name, then linked to its marker name,
// so that no sweep ever finds a marker its run has not locked yet.
inline constexpr std::string_view kRunMarkerDraftPrefix = ".filing+";

} // namespace hoofline
