#include "acquire/feed/feed_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "base/whole_file.h"

namespace hoofline {
namespace {

bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Every record id of the store's filing tables, in both editions of the data.
constexpr std::array<std::string_view, 34> kRecordIds{
    "RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "TK", "WF", "WH", "WE", "AV", "JC",
    "TC", "CC", "DM", "TM", "UM", "HS", "HY", "HC", "CK", "KS", "CH", "BR", "BN", "HN", "SK", "RC", "YS",
};

} // namespace

bool isFeedFileName(std::string_view name)
{
    if (name.size() != 30)
        return false;
    std::string_view prefix = name.substr(0, 4);
    bool prefixOk = std::all_of(prefix.begin(), prefix.end(),
                                [](unsigned char c) { return std::isupper(c) != 0 || std::isdigit(c) != 0; });
    std::string ext(name.substr(26));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return prefixOk && allDigits(name.substr(4, 22)) && ext == ".jvd";
}

std::string feedFileTimestamp(std::string_view name)
{
    return name.size() < 26 ? std::string() : std::string(name.substr(12, 14));
}

bool isKnownRecordId(std::string_view id)
{
    return std::find(kRecordIds.begin(), kRecordIds.end(), id) != kRecordIds.end();
}

namespace {

// One record of a file's bytes from `start`: 1 (the record with its CR LF; start moves past
// it), 0 (the bytes end inside a record and more will come: `whole` is false), or -402 (not
// a whole CR LF record). The first CR or LF ends a record, and it must be CR LF; records run
// to 80 KB, so the line end is found with memchr: the first CR, and no LF before it.
int takeFeedRecord(std::string_view bytes, std::size_t& start, std::string_view& record, bool whole)
{
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    const auto* cr = static_cast<const char*>(std::memchr(data + start, '\r', size - start));
    const std::size_t end = cr ? static_cast<std::size_t>(cr - data) : size;
    if (std::memchr(data + start, '\n', end - start))
        return -402;
    if (end + 1 >= size)
        return whole ? -402 : 0;
    if (data[end + 1] != '\n')
        return -402;
    record = bytes.substr(start, end + 2 - start);
    start = end + 2;
    return 1;
}

bool hasKnownId(std::string_view record) { return record.size() >= 4 && isKnownRecordId(record.substr(0, 2)); }

} // namespace

int splitFeedRecords(std::string_view bytes, std::vector<std::string_view>& records)
{
    records.clear();
    bool badId = false;
    for (std::size_t start = 0; start < bytes.size();) {
        std::string_view record;
        if (takeFeedRecord(bytes, start, record, true) < 0)
            return -402;
        badId = badId || !hasKnownId(record);
        records.push_back(record);
    }
    if (records.empty())
        return -402;
    return badId ? -403 : 0;
}

FeedRecordStream::~FeedRecordStream() { close(); }

FeedRecordStream& FeedRecordStream::operator=(FeedRecordStream&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        begin_ = other.begin_;
        end_ = other.end_;
        size_ = other.size_;
        read_ = other.read_;
        eof_ = other.eof_;
        damage_ = other.damage_;
        other.close();
    }
    return *this;
}

void FeedRecordStream::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    begin_ = end_ = 0;
    eof_ = true;
}

int FeedRecordStream::open(const char* path)
{
    close();
    std::size_t size = 0;
    fd_ = openRegularFile(path, &size);
    if (fd_ < 0)
        return errno;
    size_ = size;
    read_ = 0;
    eof_ = false;
    if (buffer_.size() < kPieceBytes)
        buffer_.resize(kPieceBytes);
    fill();
    // A file that fits the buffer is checked where it lies; a larger one is read once to be
    // checked and again to be served.
    const bool whole = eof_;
    const std::size_t first = begin_;
    bool badId = false;
    int records = 0;
    damage_ = 0;
    for (;;) {
        std::string_view record;
        const int r = begin_ == end_ && eof_ ? -1 : takeFeedRecord(view(), begin_, record, eof_);
        if (r == -1)
            break;
        if (r < 0) {
            damage_ = -402;
            break;
        }
        if (r == 0) {
            fill();
            continue;
        }
        ++records;
        badId = badId || !hasKnownId(record);
    }
    if (damage_ == 0)
        damage_ = records == 0 ? -402 : badId ? -403 : 0;
    if (whole) {
        begin_ = first;
    } else if (::lseek(fd_, 0, SEEK_SET) == 0) {
        begin_ = end_ = 0;
        read_ = 0;
        eof_ = false;
        fill();
    } else {
        const int err = errno;
        close();
        return err;
    }
    return 0;
}

bool FeedRecordStream::fill()
{
    if (eof_ || fd_ < 0)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2); // a record longer than the buffer
    ssize_t n;
    do
        n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        eof_ = true;
        return false;
    }
    end_ += static_cast<std::size_t>(n);
    read_ += static_cast<std::size_t>(n);
    if (read_ >= size_)
        eof_ = true;
    return true;
}

bool FeedRecordStream::next(std::string_view& record)
{
    for (;;) {
        const int r = takeFeedRecord(view(), begin_, record, eof_);
        if (r == 1)
            return true;
        if (r < 0 || !fill())
            return false;
    }
}

bool FeedRecordStream::atEnd()
{
    while (begin_ == end_)
        if (!fill())
            return true;
    return false;
}

} // namespace hoofline
