#include "acquire/feed/feed_jv_link.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "acquire/feed/feed_data_specs.h"
#include "acquire/feed/feed_file.h"
#include "acquire/feed/silks_bitmap.h"

namespace hoofline {
namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "0100";

bool allDigits(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

int number(const std::string& s, size_t pos, size_t len) { return std::stoi(s.substr(pos, len)); }

bool isValidFromTime(const std::string& t)
{
    if (t.size() != 14 || !allDigits(t))
        return false;
    int month = number(t, 4, 2), day = number(t, 6, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && number(t, 8, 2) < 24 && number(t, 10, 2) < 60 &&
           number(t, 12, 2) < 60;
}

bool isValidKey(const std::string& key) { return (key.size() == 8 || key.size() == 12) && allDigits(key); }

// The feed files of one folder; `relative` is the folder below the feed (and below the save
// folder for the copies).
void listFolder(const fs::path& feed, const fs::path& relative, std::vector<std::pair<std::string, fs::path>>& found)
{
    std::error_code ec;
    for (fs::directory_iterator it(feed / relative, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (isFeedFileName(name) && it->is_regular_file(typeEc))
            found.emplace_back(name, relative);
    }
}

bool isFolder(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// Puts a feed file into the save folder: a hard link where both lie on one file system (not a
// byte is copied, and the records are read once, from the one file), else a copy. Either is
// made under a temporary name and renamed, so that a copy cut short is never taken for a
// downloaded file. No flush to disk: a copy is only a cache of the feed, and a damaged one is
// found when it is read and fetched again after JVFileDelete.
bool fetchBeside(const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path part = target;
    part += ".part";
    // A link to the file itself, should the feed hold a symbolic link.
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, part.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        // Another file system (EXDEV), one without hard links, or a part left by a run that
        // died: the bytes are copied.
        if (!fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec) || ec) {
            fs::remove(part, ec);
            return false;
        }
    }
    fs::rename(part, target, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(part, ignore);
        return false;
    }
    return true;
}

// A copy whose size differs from the feed's file is not the same file (a feed file replaced
// under its name, or a copy cut short).
bool sameSizeFiles(const fs::path& a, const fs::path& b)
{
    std::error_code ea, eb;
    if (!fs::is_regular_file(a, ea) || ea)
        return false;
    auto sa = fs::file_size(a, ea);
    auto sb = fs::file_size(b, eb);
    return !ea && !eb && sa == sb;
}

// Files are served oldest timestamp first, whatever their names say otherwise.
void sortByTimestamp(std::vector<std::pair<std::string, fs::path>>& found)
{
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        std::string ta = feedFileTimestamp(a.first), tb = feedFileTimestamp(b.first);
        return ta != tb ? ta < tb : a < b;
    });
}

std::int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

FeedJvLink::FeedJvLink(FeedSettings settings, fs::path settingsFolder, Clock clock)
    : settings_(std::move(settings)), settingsFolder_(std::move(settingsFolder)),
      clock_(clock ? std::move(clock) : Clock(steadyMs))
{
}

int FeedJvLink::JvInit(const std::string& softwareId)
{
    initialised_ = false;
    if (softwareId.empty())
        return -101;
    if (softwareId.size() > 64)
        return -102;
    // A leading blank, half-width or full-width (given as UTF-8 or as Shift-JIS).
    if (softwareId[0] == ' ' || softwareId.rfind("\xE3\x80\x80", 0) == 0 || softwareId.rfind("\x81\x40", 0) == 0)
        return -103;
    initialised_ = true;
    return 0;
}

int FeedJvLink::JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
                       int& downloadCount, std::string& lastFileTimestamp)
{
    readCount = 0;
    downloadCount = 0;
    lastFileTimestamp.clear();
    if (!initialised_)
        return -201;
    if (open_)
        return -202;
    int specCode = checkOpenSpecs(dataSpec, option);
    if (specCode == -111)
        return specCode;
    if (!isValidFromTime(fromTime))
        return -112;
    if (specCode != 0)
        return specCode;
    if (int r = checkFolders(); r != 0)
        return r;

    std::vector<std::pair<std::string, fs::path>> found;
    for (const auto& spec : splitDataSpecs(dataSpec))
        listFolder(settings_.feedFolder, option == 2 ? fs::path("week") / spec : fs::path(spec), found);
    // This week's folder is served whole: it holds only the current week, whatever the clock says.
    // Otherwise files from the from-time on: the file whose timestamp equals it is the one the
    // download log names, which an interrupted download must read again.
    if (option != 2)
        std::erase_if(found, [&](const auto& f) { return feedFileTimestamp(f.first) < fromTime; });
    int r = openFiles(std::move(found));
    if (r == 0) {
        readCount = static_cast<int>(files_.size());
        downloadCount = downloadCount_;
        lastFileTimestamp = feedFileTimestamp(files_.back().name);
    }
    return r;
}

int FeedJvLink::JVRTOpen(const std::string& dataSpec, const std::string& key)
{
    if (!initialised_)
        return -201;
    if (open_)
        return -202;
    std::vector<std::string> specs = splitDataSpecs(dataSpec);
    if (specs.size() != 1 || dataSpec.size() != 4 || !isDataSpecOf(SpecKind::RealTime, specs[0]))
        return -111;
    if (!isValidKey(key))
        return -114;
    if (int r = checkFolders(); r != 0)
        return r;

    fs::path relative = fs::path("rt") / specs[0] / key;
    std::vector<std::pair<std::string, fs::path>> found;
    listFolder(settings_.feedFolder, relative, found);
    return openFiles(std::move(found));
}

fs::path FeedJvLink::sourceOf(const ServedFile& file) const
{
    return fs::path(settings_.feedFolder) / file.folder / file.name;
}

fs::path FeedJvLink::copyOf(const ServedFile& file) const
{
    return fs::path(settings_.savePath) / file.folder / file.name;
}

int FeedJvLink::checkFolders() const
{
    if (settings_.savePath.empty())
        return -211; // no save folder set: copies would land in the working folder
    return isFolder(settings_.feedFolder) ? 0 : -503;
}

int FeedJvLink::openFiles(std::vector<std::pair<std::string, fs::path>> found)
{
    if (found.empty())
        return -1;
    sortByTimestamp(found);
    files_.clear();
    toDownload_.clear();
    for (const auto& [name, relative] : found) {
        ServedFile& f = files_.emplace_back();
        f.name = name;
        f.folder = relative.string();
        const fs::path source = sourceOf(f);
        const fs::path copy = copyOf(f);
        std::error_code ec;
        f.sharedWithFeed = fs::equivalent(source, copy, ec);
        bool haveCopy = f.sharedWithFeed || sameSizeFiles(copy, source);
        // Files that are not kept are read where they lie in the feed.
        f.inPlace = !haveCopy && settings_.saveFlag == 0;
        f.arrived = haveCopy;
        f.needsDownload = !haveCopy;
        if (f.needsDownload)
            toDownload_.push_back(files_.size() - 1);
    }
    downloadCount_ = static_cast<int>(toDownload_.size());
    downloadFailed_ = false;
    open_ = true;
    openedAtMs_ = clock_();
    downloaded_ = 0;
    current_ = 0;
    loaded_ = false;
    records_.close();
    damage_ = 0;
    switchPending_ = false;
    recordDelivered_ = false;
    currentName_.clear();
    advanceDownload();
    return 0;
}

void FeedJvLink::advanceDownload()
{
    if (!open_ || downloadFailed_ || downloaded_ >= downloadCount_)
        return;
    std::int64_t due = downloadCount_;
    if (settings_.paceMs > 0)
        due = std::min<std::int64_t>(downloadCount_, (clock_() - openedAtMs_) / settings_.paceMs);
    while (downloaded_ < due) {
        ServedFile& f = files_[toDownload_[static_cast<size_t>(downloaded_)]];
        if (!f.inPlace && !fetchBeside(sourceOf(f), copyOf(f))) {
            f.copyFailed = true;
            downloadFailed_ = true;
            return;
        }
        f.arrived = true;
        ++downloaded_;
    }
}

int FeedJvLink::JVStatus()
{
    if (!open_)
        return -203;
    advanceDownload();
    return downloadFailed_ ? -502 : downloaded_;
}

int FeedJvLink::JvRead(std::string& record, int& size, std::string& fileName)
{
    return nextRecord(record, size, fileName);
}

int FeedJvLink::readBytes(std::string& record, int& size, std::string& fileName)
{
    // Records are kept as their Shift-JIS bytes, so both reads hand over the same thing.
    return nextRecord(record, size, fileName);
}

int FeedJvLink::nextRecord(std::string& record, int& size, std::string& fileName)
{
    recordDelivered_ = false;
    if (!open_)
        return -203;
    if (switchPending_) {
        switchPending_ = false;
        currentName_ = files_[current_].name;
        fileName = currentName_;
        return -1;
    }
    if (current_ >= files_.size()) {
        fileName = currentName_;
        return 0;
    }
    ServedFile& f = files_[current_];
    currentName_ = f.name;
    fileName = f.name;
    advanceDownload();
    if (f.copyFailed)
        return -502;
    if (!f.arrived)
        return -3;
    if (!loaded_) {
        if (records_.open((f.inPlace ? sourceOf(f) : copyOf(f)).c_str()) != 0)
            return -503;
        damage_ = records_.damage();
        loaded_ = true;
    }
    if (damage_ != 0)
        return damage_;
    std::string_view next;
    if (!records_.next(next))
        return -402; // the file changed since it was checked
    record.assign(next);
    size = static_cast<int>(record.size());
    recordDelivered_ = true;
    if (records_.atEnd())
        finishFile(/*announceNext*/ true);
    return size;
}

void FeedJvLink::finishFile(bool announceNext)
{
    loaded_ = false;
    records_.close();
    damage_ = 0;
    ++current_;
    switchPending_ = announceNext && current_ < files_.size();
}

int FeedJvLink::skipFile()
{
    if (!open_)
        return -203;
    // Only a file that has begun (a record delivered, or found damaged) can be left; a skip
    // right after -1 or -3 leaves the coming file alone. The next read starts the next file
    // with its first record: the skip itself was the change of file, so no -1 comes first.
    if (loaded_ && (recordDelivered_ || damage_ != 0))
        finishFile(/*announceNext*/ false);
    recordDelivered_ = false;
    return 0;
}

std::string FeedJvLink::currentFileTimestamp() const { return feedFileTimestamp(currentName_); }

int FeedJvLink::JVFileDelete(const std::string& fileName)
{
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos)
        return -118;
    auto it = std::find_if(files_.begin(), files_.end(), [&](const ServedFile& f) { return f.name == fileName; });
    if (it == files_.end())
        return -118;
    removeCopy(*it);
    return 0;
}

void FeedJvLink::removeCopy(const ServedFile& file) const
{
    if (file.sharedWithFeed)
        return; // never remove the feed's own file
    std::error_code ec;
    fs::remove(copyOf(file), ec);
}

int FeedJvLink::JVClose()
{
    if (open_ && settings_.saveFlag == 0)
        for (const auto& f : files_)
            removeCopy(f);
    open_ = false;
    loaded_ = false;
    records_.close();
    switchPending_ = false;
    recordDelivered_ = false;
    return 0;
}

int FeedJvLink::settingsDialog()
{
    if (!settingsDialog_)
        return -401;
    FeedSettings edited = settings_;
    if (!settingsDialog_(edited))
        return 1;
    settings_ = edited;
    if (!settingsFolder_.empty() && !saveFeedSettings(settingsFolder_, settings_))
        return -100;
    return 0;
}

std::string FeedJvLink::savePath() const { return settings_.savePath; }

int FeedJvLink::saveFlag() const { return settings_.saveFlag; }

std::string FeedJvLink::version() const { return kVersion; }

int FeedJvLink::silksBitmap(const std::string& description, const std::string& bitmapPath)
{
    return writeSilksBitmap(description, bitmapPath);
}

} // namespace hoofline
