#pragma once
// One program at a time writes into a program folder: the desktop application holds this lock
// for its whole run, and the command line's writing commands hold it while they run.
//
// The lock is a file created exclusively (O_CREAT | O_EXCL) that holds the owner's pid, its
// program name and the host name, one per line, and stays flock()ed by the owner; the same
// protocol and file format as QLockFile, so either side can be a QLockFile. A lock whose owner
// is gone (no such pid, or the pid now runs another program) is stale and is taken over.
#include <filesystem>
#include <string>

namespace hoofline {

// The lock of a program folder, in the user's runtime folder ($XDG_RUNTIME_DIR, else
// /run/user/<uid>, else /tmp) so that the check touches nothing in the program folder:
// "Hoofline-" + 16 hexadecimal digits of the folder's absolute path + ".lock".
std::filesystem::path singleCopyLockPath(const std::filesystem::path& programFolder);

// Who holds a lock, as its file says.
struct LockOwner {
    long long pid = 0;
    std::string program; // the file name of the owner's executable ("hoofline", "hoofline-cli")
    std::string host;
};

class SingleCopyLock {
public:
    enum class Result { Locked, HeldByOther, Error };

    explicit SingleCopyLock(std::filesystem::path file);
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Takes the lock unless a live owner holds it. After HeldByOther, owner() tells who;
    // after Error, error() tells why the lock file could not be made.
    Result tryLock();
    void unlock();
    bool locked() const { return fd_ >= 0; }

    const LockOwner& owner() const { return owner_; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& file() const { return file_; }

private:
    bool stale(const LockOwner& owner, bool readable) const;
    bool removeStale();

    std::filesystem::path file_;
    int fd_ = -1;
    LockOwner owner_;
    std::string error_;
};

// The file name of this process's executable, as the lock records it.
std::string thisProgramName();

} // namespace hoofline
