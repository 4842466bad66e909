/*
 * Routes each record to a file named from its parts, inside its target's folder, and writes it at
 * once through a cache of at most kMaxOpen handles. add() checks the name parts and builds the
 * path. handle() then supplies the FILE*: it reuses an open handle, or else evicts the least
 * recently used one and opens the file. A file is truncated on its first open in this run and
 * appended to once started_ holds it. Counters track bytes, records and created files, and flush()
 * closes every handle and reports the first one that failed.
 */
#include "jvgen/feed_writer.h"

#include <filesystem>
#include <stdexcept>

namespace hoofline::jvgen {

namespace fs = std::filesystem;

FeedWriter::FeedWriter(std::string feedFolder) : feed_(std::move(feedFolder)) {}

FeedWriter::~FeedWriter()
{
    // After flush() open_ is empty, so this only closes handles opened by add() since the last
    // flush.
    for (auto& [path, open] : open_)
        std::fclose(open.file); // a destructor cannot report; callers that care call flush()
}

std::string FeedWriter::fileName(std::string_view fileId, std::string_view dataDate, std::string_view timestamp)
{
    std::string name;
    name.reserve(30);
    // Parts "RAVM", "20240113" and "20240115093000" give RAVM2024011320240115093000.jvd; the part
    // lengths are checked only in add().
    name.append(fileId).append(dataDate).append(timestamp).append(".jvd");
    return name;
}

std::string FeedWriter::folderOf(const FeedTarget& target) const
{
    switch (target.kind) {
    case FeedTarget::Kind::Accumulated: return feed_ + "/" + target.spec;
    case FeedTarget::Kind::Week: return feed_ + "/week/" + target.spec;
    case FeedTarget::Kind::RealTime: return feed_ + "/rt/" + target.spec + "/" + target.key;
    }
    // Reached only by a Kind value outside the three enumerators.
    return feed_;
}

void FeedWriter::close(const std::string& path, Open& open)
{
    int result = std::fclose(open.file);
    // The handle is gone even when fclose fails, so nothing tries to close it again.
    open.file = nullptr;
    if (result != 0)
        throw std::runtime_error("cannot write " + path);
}

std::FILE* FeedWriter::handle(const std::string& path)
{
    auto it = open_.find(path);
    if (it != open_.end()) {
        it->second.lastUse = ++tick_;
        return it->second.file;
    }
    // Eviction scans for the smallest lastUse; the entry is copied and erased before closing, so a
    // throwing close leaves open_ without it.
    if (open_.size() >= kMaxOpen) {
        auto oldest = open_.begin();
        for (auto o = open_.begin(); o != open_.end(); ++o)
            if (o->second.lastUse < oldest->second.lastUse)
                oldest = o;
        std::string closing = oldest->first;
        Open open = oldest->second;
        open_.erase(oldest);
        close(closing, open);
    }
    std::string folder = fs::path(path).parent_path().string();
    if (!folders_.count(folder)) {
        std::error_code ec;
        // Errors here are not checked; a folder that could not be made shows up as the fopen
        // failure below.
        fs::create_directories(folder, ec);
        folders_.insert(folder);
    }
    // A file reopened after eviction must append, or its earlier records would be lost; only the
    // first open in this run truncates, which also discards a file left by an earlier run.
    bool append = started_.count(path) > 0;
    std::FILE* f = std::fopen(path.c_str(), append ? "ab" : "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    if (!append) {
        started_.insert(path);
        ++filesWritten_;
    }
    open_[path] = Open{f, ++tick_};
    return f;
}

void FeedWriter::add(const FeedTarget& target, std::string_view fileId, std::string_view dataDate,
                     std::string_view timestamp, std::string_view record)
{
    if (fileId.size() != 4 || timestamp.size() != 14 || dataDate.size() != 8)
        throw std::invalid_argument("bad feed file name parts: " + std::string(fileId) + "/" + std::string(dataDate) +
                                    "/" + std::string(timestamp));
    std::string path = folderOf(target) + "/" + fileName(fileId, dataDate, timestamp);
    std::FILE* f = handle(path);
    if (std::fwrite(record.data(), 1, record.size(), f) != record.size())
        throw std::runtime_error("cannot write " + path);
    bytesWritten_ += record.size();
    ++recordsAdded_;
}

void FeedWriter::flush()
{
    std::map<std::string, Open> open;
    // Swapping first leaves open_ empty even if this throws, so the destructor never closes these
    // handles twice; every file is still closed after a failure.
    open.swap(open_);
    std::string failed;
    for (auto& [path, o] : open)
        if (std::fclose(o.file) != 0 && failed.empty())
            failed = path;
    if (!failed.empty())
        throw std::runtime_error("cannot write " + failed);
}

} // namespace hoofline::jvgen
