#include "jvgen/feed_writer.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace hoofline::jvgen {

namespace fs = std::filesystem;

FeedWriter::FeedWriter(std::string feedFolder) : feed_(std::move(feedFolder)) {}

FeedWriter::~FeedWriter()
{
    try {
        flush();
    } catch (...) {
        // A destructor cannot report; callers that care call flush() themselves.
    }
}

std::string FeedWriter::fileName(std::string_view fileId, std::string_view dataDate, std::string_view timestamp)
{
    std::string name;
    name.reserve(30);
    name.append(fileId).append(dataDate).append(timestamp).append(".jvd");
    return name;
}

std::string FeedWriter::folderOf(const FeedTarget& target) const
{
    switch (target.kind) {
    case FeedTarget::Kind::Accumulated:
        return feed_ + "/" + target.spec;
    case FeedTarget::Kind::Week:
        return feed_ + "/week/" + target.spec;
    case FeedTarget::Kind::RealTime:
        return feed_ + "/rt/" + target.spec + "/" + target.key;
    }
    return feed_;
}

void FeedWriter::add(const FeedTarget& target, std::string_view fileId, std::string_view dataDate,
                     std::string_view timestamp, std::string_view record)
{
    if (fileId.size() != 4 || timestamp.size() != 14 || dataDate.size() != 8)
        throw std::invalid_argument("bad feed file name parts: " + std::string(fileId) + "/" +
                                    std::string(dataDate) + "/" + std::string(timestamp));
    std::string path = folderOf(target) + "/" + fileName(fileId, dataDate, timestamp);
    pending_[path].append(record);
    pendingBytes_ += record.size();
    ++recordsAdded_;
    if (pendingBytes_ >= threshold_)
        flush();
}

void FeedWriter::flush()
{
    for (auto& [path, contents] : pending_) {
        fs::path p(path);
        std::error_code ec;
        fs::create_directories(p.parent_path(), ec);
        bool append = started_.count(path) > 0;
        std::FILE* f = std::fopen(path.c_str(), append ? "ab" : "wb");
        if (!f)
            throw std::runtime_error("cannot write " + path);
        size_t n = std::fwrite(contents.data(), 1, contents.size(), f);
        bool ok = n == contents.size();
        ok = (std::fclose(f) == 0) && ok;
        if (!ok)
            throw std::runtime_error("cannot write " + path);
        if (!append) {
            started_[path] = true;
            ++filesWritten_;
        }
        bytesWritten_ += contents.size();
    }
    pending_.clear();
    pendingBytes_ = 0;
}

} // namespace hoofline::jvgen
