#include "acquire/store_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace hoofline {
namespace {

// Closes a descriptor on every path out of a function.
class Fd {
public:
    Fd(StoreIo& io, int fd) : io_(io), fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            io_.close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (a delayed write error shows here).
    int close()
    {
        const int rc = io_.close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    StoreIo& io_;
    int fd_;
};

// Both pieces with one call (a short write goes on with what is left).
int writeAll(StoreIo& io, int fd, FileBytes bytes)
{
    std::string_view first = bytes.first, second = bytes.second;
    while (!first.empty() || !second.empty()) {
        struct iovec parts[2] = {{const_cast<char*>(first.data()), first.size()},
                                 {const_cast<char*>(second.data()), second.size()}};
        const int count = first.empty() ? 1 : 2;
        const ssize_t n = io.writev(fd, first.empty() ? parts + 1 : parts, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        auto done = static_cast<std::size_t>(n);
        const std::size_t fromFirst = std::min(done, first.size());
        first.remove_prefix(fromFirst);
        second.remove_prefix(std::min(done - fromFirst, second.size()));
    }
    return 0;
}

int pwriteAll(StoreIo& io, int fd, std::string_view bytes, off_t at)
{
    while (!bytes.empty()) {
        const ssize_t n = io.pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return 0;
}

// The length of a file's whole lines: its size when it is empty or ends with CR LF, else the
// offset just after its last CR LF (0 when it has none). -1 with errno set on a read error.
off_t wholeLinesLength(StoreIo& io, int fd, off_t size)
{
    char tail[2];
    if (size == 0)
        return 0;
    if (size >= 2 && io.pread(fd, tail, 2, size - 2) == 2 && tail[0] == '\r' && tail[1] == '\n')
        return size;
    // Back through the file in chunks until a CR LF turns up (records are at most some 100 kB).
    constexpr off_t kChunk = 65536;
    std::string chunk;
    off_t end = size;
    while (end > 0) {
        const off_t begin = std::max<off_t>(0, end - kChunk);
        chunk.resize(static_cast<std::size_t>(end - begin + 1)); // one byte of overlap for a CR LF across chunks
        const off_t readEnd = std::min<off_t>(size, end + 1);
        const ssize_t n = io.pread(fd, chunk.data(), static_cast<std::size_t>(readEnd - begin), begin);
        if (n < 0)
            return -1;
        const std::string_view view(chunk.data(), static_cast<std::size_t>(n));
        const std::size_t at = view.rfind("\r\n");
        if (at != std::string_view::npos)
            return begin + static_cast<off_t>(at) + 2;
        end = begin;
    }
    return 0;
}

bool isMissing(int err) { return err == ENOENT || err == ENOTDIR; }

bool hasRecordExtension(std::string_view name)
{
    return name.ends_with(".txt") || name.ends_with(".odz") || name.ends_with(".jra");
}

bool isHiddenTemp(std::string_view name) { return name.starts_with('.') && name.ends_with(".tmp"); }

struct SweepWalk {
    StoreIo& io;
    struct timespec cutoff;
    long swept = 0;
    std::string unreadFolder; // the first folder that could not be looked through
    StoreError error;         // and why

    bool since(const struct timespec& t) const
    {
        return t.tv_sec > cutoff.tv_sec || (t.tv_sec == cutoff.tv_sec && t.tv_nsec >= cutoff.tv_nsec);
    }

    void recordFile(const std::string& path)
    {
        struct stat st {};
        if (io.stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !since(st.st_mtim))
            return;
        const int fd = io.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
        if (fd < 0)
            return;
        const off_t keep = wholeLinesLength(io, fd, st.st_size);
        io.close(fd);
        if (keep < 0 || (keep == st.st_size && keep > 0))
            return;
        if (keep == 0 ? io.unlink(path.c_str()) == 0 : io.truncate(path.c_str(), keep) == 0)
            ++swept;
    }

    void folder(const std::string& path)
    {
        DIR* dir = io.opendir(path.c_str());
        if (!dir) {
            // A folder removed meanwhile holds nothing to sweep; one that cannot be read may.
            if (!isMissing(errno) && !error) {
                unreadFolder = path;
                error = StoreError::fromErrno(errno, "cannot look through " + path);
            }
            return;
        }
        struct stat st {};
        const bool changed = io.fstat(::dirfd(dir), &st) == 0 && since(st.st_mtim);
        std::vector<std::string> folders, files;
        while (const dirent* e = io.readdir(dir)) {
            const std::string_view name = e->d_name;
            if (name == "." || name == "..")
                continue;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN) {
                struct stat entry {};
                if (io.lstat((path + std::string(name)).c_str(), &entry) == 0)
                    type = S_ISDIR(entry.st_mode) ? DT_DIR : S_ISREG(entry.st_mode) ? DT_REG : DT_LNK;
            }
            if (type == DT_DIR)
                folders.emplace_back(name);
            else if (type == DT_REG && changed)
                files.emplace_back(name);
        }
        io.closedir(dir);
        for (const std::string& name : files) {
            const std::string file = path + name;
            if (isHiddenTemp(name)) {
                if (io.unlink(file.c_str()) == 0)
                    ++swept;
            } else if (!name.starts_with('.') && hasRecordExtension(name)) {
                recordFile(file);
            }
        }
        for (const std::string& name : folders)
            folder(path + name + "/");
    }
};

// A folder is put behind a descriptor of its own from its third use among the recent ones.
constexpr unsigned kUsesForDescriptor = 3;
constexpr std::size_t kRecentFolders = 4;
constexpr std::size_t kFirstReadSize = 128 * 1024; // larger than any record

// The run's marker below `root`, held locked by `fd`. It is created close-on-exec (a program
// the application starts must not inherit the lock) and locked under a draft name before it
// takes its marker name, so that another run's sweep never finds it unlocked. False when no
// locked marker could be made.
bool createRunMarker(StoreIo& io, const std::string& root, std::string& path, int& fd)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string draft = root + std::string(kRunMarkerDraftPrefix) + "XXXXXX";
        const int made = io.mkostemp(draft.data(), O_CLOEXEC);
        if (made < 0)
            return false;
        if (io.flock(made, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            io.close(made);
            if (err == EWOULDBLOCK)
                continue; // a sweep holds the draft and removes it
            io.unlink(draft.c_str());
            return false; // no locks on this file system: a marker would mean nothing
        }
        // Renamed without replacing another run's marker of the same name; where the file
        // system cannot rename so, a second link and the draft's removal do the same.
        std::string marker = root + std::string(kRunMarkerPrefix) + draft.substr(draft.size() - 6);
        int err = io.renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, marker.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
        if (err == EINVAL || err == ENOSYS) {
            err = io.link(draft.c_str(), marker.c_str()) == 0 ? 0 : errno;
            io.unlink(draft.c_str());
        }
        if (err == 0) {
            path = std::move(marker);
            fd = made;
            return true;
        }
        io.close(made);
        if (err != EEXIST && err != ENOENT) // ENOENT: a sweep removed the draft first
            return false;
    }
    return false;
}

// A draft marker nobody holds was left by a run that died while making it; one still held
// is becoming another run's marker.
void removeUnheldDraft(StoreIo& io, const std::string& path)
{
    const int fd = io.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (io.flock(fd, LOCK_EX | LOCK_NB) == 0)
        io.unlink(path.c_str());
    io.close(fd);
}

} // namespace

StoreFiles::StoreFiles(std::unique_ptr<StoreIo> io)
    : io_(io ? std::move(io) : std::make_unique<StoreIo>()), tempSuffix_("." + std::to_string(::getpid()) + ".tmp")
{
}

StoreFiles::~StoreFiles()
{
    releaseMarkers();
    closeDescriptors();
}

void StoreFiles::closeDescriptors()
{
    for (RecentFolder& r : recent_)
        if (r.dirFd >= 0)
            io_->close(r.dirFd);
    recent_.clear();
    for (Marker& m : markers_) {
        if (m.dirFd >= 0)
            io_->close(m.dirFd);
        m.dirFd = -1;
    }
}

void StoreFiles::useRoots(const std::vector<std::string>& roots)
{
    releaseMarkers();
    closeDescriptors();
    markers_.clear();
    sweptRoots_.clear();
    sweepFailures_.clear();
    for (const std::string& root : roots) {
        SweepResult sweep = sweepInterruptedRuns(root, *io_);
        if (sweep.deadRun)
            sweptRoots_.push_back(root);
        if (sweep.error)
            sweepFailures_.emplace_back(std::move(sweep.unreadFolder), std::move(sweep.error));
        markers_.push_back({root, {}, -1, -1});
    }
    unmarked_ = markers_.size();
}

bool StoreFiles::interruptedRunSwept(const std::string& root) const
{
    return std::find(sweptRoots_.begin(), sweptRoots_.end(), root) != sweptRoots_.end();
}

void StoreFiles::markRootOf(const std::string& folder)
{
    for (Marker& m : markers_) {
        if (!m.path.empty() || folder.compare(0, m.root.size(), m.root) != 0)
            continue;
        --unmarked_;
        ensureFolder(m.root);
        if (!createRunMarker(*io_, m.root, m.path, m.fd))
            m.path = "-"; // no marker (the write that follows reports a root it cannot write to)
        return;
    }
}

void StoreFiles::releaseMarkers()
{
    for (Marker& m : markers_) {
        if (m.fd >= 0) {
            io_->unlink(m.path.c_str());
            io_->close(m.fd);
        }
        m.fd = -1;
        m.path.clear();
    }
    unmarked_ = markers_.size();
}

const std::string& StoreFiles::join(const std::string& folder, std::string_view name)
{
    path_.assign(folder);
    path_.append(name);
    return path_;
}

int StoreFiles::rootDescriptor(int marker)
{
    Marker& m = markers_[static_cast<std::size_t>(marker)];
    if (m.dirFd < 0)
        m.dirFd = io_->open(m.root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    return m.dirFd;
}

StoreFiles::Place StoreFiles::place(const std::string& folder, std::string_view name, std::string& relative)
{
    Place where;
    ++useClock_;
    // The folder among the recent ones, or the least recently used one makes room for it.
    std::size_t slot = recent_.size();
    for (std::size_t i = 0; i < recent_.size(); ++i)
        if (recent_[i].folder == folder) {
            slot = i;
            break;
        }
    if (slot == recent_.size()) {
        if (recent_.size() < kRecentFolders) {
            recent_.emplace_back();
        } else {
            slot = 0;
            for (std::size_t i = 1; i < recent_.size(); ++i)
                if (recent_[i].lastUse < recent_[slot].lastUse)
                    slot = i;
            if (recent_[slot].dirFd >= 0)
                io_->close(recent_[slot].dirFd);
        }
        RecentFolder& r = recent_[slot];
        r.folder = folder;
        r.dirFd = -1;
        r.uses = 0;
        r.marker = -1;
        for (std::size_t i = 0; i < markers_.size(); ++i)
            if (folder.compare(0, markers_[i].root.size(), markers_[i].root) == 0) {
                r.marker = static_cast<int>(i);
                break;
            }
    }
    RecentFolder& r = recent_[slot];
    r.lastUse = useClock_;
    ++r.uses;
    where.marker = r.marker;
    const int rootFd = r.marker >= 0 ? rootDescriptor(r.marker) : -1;
    if (r.dirFd < 0 && r.uses >= kUsesForDescriptor && rootFd >= 0) {
        const std::string below = folder.substr(markers_[static_cast<std::size_t>(r.marker)].root.size());
        r.dirFd = io_->openat(rootFd, below.empty() ? "." : below.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    }
    if (r.dirFd >= 0) {
        where.dir = r.dirFd;
        where.recent = static_cast<int>(slot);
        relative.assign(name);
    } else if (rootFd >= 0) {
        where.dir = rootFd;
        relative.assign(folder, markers_[static_cast<std::size_t>(r.marker)].root.size()).append(name);
    } else {
        relative.assign(folder).append(name);
    }
    return where;
}

void StoreFiles::forgetDescriptors(const std::string& folder, int marker)
{
    for (RecentFolder& r : recent_)
        if (r.dirFd >= 0 && (r.folder == folder || r.marker == marker)) {
            io_->close(r.dirFd);
            r.dirFd = -1;
            r.uses = 0;
        }
    if (marker >= 0) {
        Marker& m = markers_[static_cast<std::size_t>(marker)];
        if (m.dirFd >= 0)
            io_->close(m.dirFd);
        m.dirFd = -1;
    }
}

bool StoreFiles::dropIfGone(const Place& where)
{
    if (where.dir == AT_FDCWD)
        return false;
    struct stat st {};
    if (io_->fstat(where.dir, &st) == 0 && st.st_nlink > 0)
        return false;
    // The folder (or its root) was removed behind our back: names are looked up afresh.
    forgetDescriptors(where.recent >= 0 ? recent_[static_cast<std::size_t>(where.recent)].folder : std::string(),
                      where.marker);
    return true;
}

int StoreFiles::openIn(const std::string& folder, std::string_view name, int flags, bool creating, Place& where,
                       bool checkMissing)
{
    if (creating && unmarked_ > 0)
        markRootOf(folder);
    where = place(folder, name, relative_);
    int fd = io_->openat(where.dir, relative_.c_str(), flags, 0644);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    if (!creating) {
        if (!checkMissing || !dropIfGone(where)) {
            errno = ENOENT;
            return -1;
        }
    } else {
        // The folder was removed behind our back (e.g. by the data viewer), or could not be
        // made: make it again, and when that fails say why (a root without write permission
        // is no missing file).
        forgetDescriptors(folder, where.marker);
        lastKnownFolder_.clear();
        if (const int err = ensureFolderError(folder)) {
            errno = err;
            return -1;
        }
    }
    where = place(folder, name, relative_);
    return io_->openat(where.dir, relative_.c_str(), flags, 0644);
}

StoreError StoreFiles::readOpen(int fdValue, std::string_view& bytes)
{
    Fd fd(*io_, fdValue);
    if (readBuffer_.size() < kFirstReadSize)
        readBuffer_.resize(kFirstReadSize);
    std::size_t used = 0;
    for (;;) {
        const ssize_t n = io_->read(fd.get(), readBuffer_.data() + used, readBuffer_.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return StoreError::fromErrno(errno); // a folder in the file's place reads as EISDIR
        }
        used += static_cast<std::size_t>(n);
        // A read of a regular file comes back short only at its end.
        if (n == 0 || used < readBuffer_.size())
            break;
        readBuffer_.resize(readBuffer_.size() * 2);
    }
    bytes = std::string_view(readBuffer_.data(), used);
    return {};
}

StoreError StoreFiles::read(const std::string& folder, std::string_view name, bool& exists, std::string_view& bytes)
{
    bytes = {};
    Place where;
    const int fd = openIn(folder, name, O_RDONLY | O_CLOEXEC, false, where);
    exists = fd >= 0;
    if (fd < 0)
        return isMissing(errno) ? StoreError{} : StoreError::fromErrno(errno);
    return readOpen(fd, bytes);
}

StoreError StoreFiles::writeTemp(const std::string& folder, std::string_view name, FileBytes bytes, Place& where)
{
    const int fdValue = openIn(folder, std::string(".").append(name).append(tempSuffix_),
                               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, true, where);
    if (fdValue < 0)
        return StoreError::fromErrno(errno);
    tempRelative_ = relative_;
    Fd fd(*io_, fdValue);
    int err = writeAll(*io_, fd.get(), bytes);
    if (!err && durableReplace && io_->fdatasync(fd.get()) != 0)
        err = errno;
    if (const int closeErr = fd.close(); !err)
        err = closeErr;
    if (err) {
        io_->unlinkat(where.dir, tempRelative_.c_str(), 0);
        return StoreError::fromErrno(err);
    }
    return {};
}

StoreError StoreFiles::write(const std::string& folder, std::string_view name, FileBytes bytes)
{
    Place where;
    if (StoreError error = writeTemp(folder, name, bytes, where))
        return error;
    // The target's name beside the temporary one, relative to the same folder descriptor.
    relative_.assign(tempRelative_, 0, tempRelative_.size() - (name.size() + 1 + tempSuffix_.size())).append(name);
    int err = beforePublish ? beforePublish(join(folder, name)) : 0;
    // Renamed over the old file: a reader sees the old record or the new one, never a part.
    if (!err && io_->renameat(where.dir, tempRelative_.c_str(), where.dir, relative_.c_str()) != 0)
        err = errno;
    if (err) {
        io_->unlinkat(where.dir, tempRelative_.c_str(), 0);
        return StoreError::fromErrno(err);
    }
    return {};
}

StoreError StoreFiles::createOrRead(const std::string& folder, std::string_view name, FileBytes bytes, bool& existed,
                                    std::string_view& stored)
{
    existed = false;
    stored = {};
    Place where;
    // Where records come again, most files exist: opening one to read costs less than failing
    // to create it first.
    if (expectStored_) {
        // A miss needs no second look: the creation that follows finds a removed folder.
        const int fd = openIn(folder, name, O_RDONLY | O_CLOEXEC, false, where, false);
        if (fd >= 0) {
            existed = true;
            return readOpen(fd, stored);
        }
        if (!isMissing(errno))
            return StoreError::fromErrno(errno);
        expectStored_ = false;
    }
    const int fdValue = openIn(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, true, where);
    if (fdValue < 0) {
        if (errno != EEXIST)
            return StoreError::fromErrno(errno);
        expectStored_ = true;
        existed = true;
        const int fd = openIn(folder, name, O_RDONLY | O_CLOEXEC, false, where);
        if (fd < 0)
            return StoreError::fromErrno(errno);
        return readOpen(fd, stored);
    }
    Fd fd(*io_, fdValue);
    int err = writeAll(*io_, fd.get(), bytes);
    if (!err && beforePublish)
        err = beforePublish(join(folder, name));
    if (const int closeErr = fd.close(); !err)
        err = closeErr;
    if (err) {
        // The file is this call's own: no half record stays.
        io_->unlinkat(where.dir, relative_.c_str(), 0);
        return StoreError::fromErrno(err);
    }
    return {};
}

StoreError StoreFiles::append(const std::string& folder, std::string_view name, std::string_view bytes)
{
    Place where;
    Fd fd(*io_, openIn(folder, name, O_RDWR | O_CREAT | O_CLOEXEC, true, where));
    if (fd.get() < 0)
        return StoreError::fromErrno(errno);
    struct stat st {};
    if (io_->fstat(fd.get(), &st) != 0)
        return StoreError::fromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return StoreError::fromErrno(EISDIR);
    // A last line cut short by an earlier failure or a killed process goes first.
    const off_t keep = wholeLinesLength(*io_, fd.get(), st.st_size);
    if (keep < 0)
        return StoreError::fromErrno(errno);
    if (keep != st.st_size && io_->ftruncate(fd.get(), keep) != 0)
        return StoreError::fromErrno(errno);
    int err = pwriteAll(*io_, fd.get(), bytes, keep);
    if (err) {
        io_->ftruncate(fd.get(), keep); // whatever part of the line reached the file goes again
        return StoreError::fromErrno(err);
    }
    if (const int closeErr = fd.close()) {
        io_->truncate(join(folder, name).c_str(), keep);
        return StoreError::fromErrno(closeErr);
    }
    return {};
}

StoreError StoreFiles::remove(const std::string& folder, std::string_view name)
{
    if (unmarked_ > 0)
        markRootOf(folder);
    Place where = place(folder, name, relative_);
    int rc = io_->unlinkat(where.dir, relative_.c_str(), 0);
    if (rc != 0 && errno == ENOENT && dropIfGone(where)) {
        where = place(folder, name, relative_);
        rc = io_->unlinkat(where.dir, relative_.c_str(), 0);
    }
    if (rc != 0 && !isMissing(errno))
        return StoreError::fromErrno(errno);
    return {};
}

bool StoreFiles::exists(const std::string& folder, std::string_view name)
{
    return io_->access(join(folder, name).c_str(), F_OK) == 0;
}

void StoreFiles::ensureFolder(const std::string& folder) { ensureFolderError(folder); }

int StoreFiles::ensureFolderError(const std::string& folder)
{
    // Records come in runs of one folder: the last one made is not made again.
    if (folder == lastKnownFolder_)
        return 0;
    const int err = makeFolder(folder);
    if (err == 0)
        lastKnownFolder_ = folder;
    return err;
}

int StoreFiles::makeFolder(const std::string& folder)
{
    // Trailing "/" is fine for mkdir. Parents are made only when the folder itself cannot be.
    if (io_->mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    std::size_t end = folder.size();
    while (end > 0 && folder[end - 1] == '/')
        --end;
    if (end == 0)
        return ENOENT;
    const std::size_t slash = folder.rfind('/', end - 1);
    if (slash == std::string::npos || slash == 0)
        return ENOENT;
    if (const int err = makeFolder(folder.substr(0, slash + 1)))
        return err;
    return io_->mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST ? 0 : errno;
}

SweepResult sweepInterruptedRuns(const std::string& root, StoreIo& io)
{
    SweepResult result;
    DIR* dir = io.opendir(root.c_str());
    if (!dir) {
        if (!isMissing(errno)) {
            result.unreadFolder = root;
            result.error = StoreError::fromErrno(errno, "cannot look through " + root);
        }
        return result;
    }
    struct Dead {
        std::string path;
        int fd;
    };
    std::vector<Dead> dead;
    bool otherRunWriting = false;
    struct timespec oldest {};
    while (const dirent* e = io.readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name.starts_with(kRunMarkerDraftPrefix)) {
            removeUnheldDraft(io, root + std::string(name));
            continue;
        }
        if (!name.starts_with(kRunMarkerPrefix))
            continue;
        const std::string path = root + std::string(name);
        const int fd = io.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
        if (fd < 0)
            continue;
        // A marker whose lock can be taken belongs to a run that is gone; holding the lock
        // also keeps another run from sweeping at the same time.
        struct stat st {};
        if (io.flock(fd, LOCK_EX | LOCK_NB) != 0 || io.fstat(fd, &st) != 0) {
            otherRunWriting = true;
            io.close(fd);
            continue;
        }
        if (dead.empty() || st.st_mtim.tv_sec < oldest.tv_sec ||
            (st.st_mtim.tv_sec == oldest.tv_sec && st.st_mtim.tv_nsec < oldest.tv_nsec))
            oldest = st.st_mtim;
        dead.push_back({path, fd});
    }
    io.closedir(dir);
    // While another run writes below the root, its files in the making look like leftovers:
    // the markers stay for a later run.
    if (!dead.empty() && !otherRunWriting) {
        // A second of slack for file systems whose clocks round.
        SweepWalk walk{io, {oldest.tv_sec - 1, oldest.tv_nsec}, 0, {}, {}};
        walk.folder(root);
        result.swept = walk.swept;
        result.deadRun = true;
        // A folder the walk could not look through can still hold what the dead run left:
        // its markers stay, so that a later run sweeps again.
        result.unreadFolder = std::move(walk.unreadFolder);
        result.error = std::move(walk.error);
        if (!result.error)
            for (const Dead& d : dead)
                io.unlink(d.path.c_str());
    }
    for (const Dead& d : dead)
        io.close(d.fd);
    return result;
}

} // namespace hoofline
