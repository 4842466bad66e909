#include "views/viewer/home_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "base/atomic_file.h"

namespace hoofline {
namespace fs = std::filesystem;

namespace {

// The folder and those above it that are missing, each made private to the user.
std::string makeFolders(const fs::path& folder)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return {};
    if (folder.has_parent_path() && folder.parent_path() != folder)
        if (std::string error = makeFolders(folder.parent_path()); !error.empty())
            return error;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return folder.string() + ": " + std::strerror(errno);
    if (!fs::is_directory(folder, ec))
        return folder.string() + ": " + std::strerror(ENOTDIR);
    return {};
}

// The path as the trash info's Path key wants it: bytes outside the unreserved set and "/"
// written as %XX.
std::string escapedPath(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string infoText(const fs::path& original)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + escapedPath(original.string()) + "\nDeletionDate=" + date + "\n";
}

// The n-th name tried for a file: its own, then "name.2", "name.3" ...
std::string candidateName(const std::string& name, int n) { return n == 1 ? name : name + "." + std::to_string(n); }

// A copy for a file on another file system; false (nothing left) when it cannot be made.
bool copyInto(const fs::path& from, const fs::path& to)
{
    std::string bytes;
    if (readWholeFile(from, bytes))
        return false;
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok) {
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

} // namespace

fs::path homeTrashFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && xdgDataHome[0] == '/')
        return fs::path(xdgDataHome) / "Trash";
    if (home && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "Trash";
    return {};
}

std::string moveToTrashFolder(const fs::path& file, const fs::path& trash)
{
    if (trash.empty())
        return "no home folder for the trash";
    std::error_code ec;
    const fs::path original = fs::absolute(file, ec);
    if (ec)
        return file.string() + ": " + ec.message();
    const fs::path files = trash / "files", info = trash / "info";
    for (const fs::path& folder : {files, info})
        if (std::string error = makeFolders(folder); !error.empty())
            return error;

    const std::string name = original.filename().string();
    constexpr int kNamesTried = 1000;
    for (int n = 1; n <= kNamesTried; ++n) {
        const std::string entry = candidateName(name, n);
        const fs::path infoFile = info / (entry + ".trashinfo");
        // The info file is made first and exclusively: it claims the name.
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return infoFile.string() + ": " + std::strerror(errno);
        }
        const std::string text = infoText(original);
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            ::unlink(infoFile.c_str());
            return infoFile.string() + ": " + std::strerror(written ? errno : writeError);
        }
        const fs::path target = files / entry;
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0) { // a file without its info: leave it be
            ::unlink(infoFile.c_str());
            continue;
        }
        if (::rename(original.c_str(), target.c_str()) == 0)
            return {};
        int err = errno;
        // Another file system: the trash gets a copy, then the file goes.
        if (err == EXDEV && fs::is_regular_file(original, ec) && copyInto(original, target)) {
            if (::unlink(original.c_str()) == 0)
                return {};
            err = errno;
            ::unlink(target.c_str());
        }
        ::unlink(infoFile.c_str());
        return original.string() + ": " + std::strerror(err);
    }
    return info.string() + ": no free name for " + name;
}

} // namespace hoofline
