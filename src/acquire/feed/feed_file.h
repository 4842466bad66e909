#pragma once
// The files of a feed: their names and their content.
//
// A feed file is named like the component's files: four letters or digits, an eight-digit data
// date (or a year and "9999"), a fourteen-digit timestamp and ".jvd", for example
// "RAVM2024011320240115093000.jvd". It holds whole Shift-JIS records, each ended by CR LF,
// each starting with a record id the system knows.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hoofline {

bool isFeedFileName(std::string_view name);

// Characters 13-26 of the name (the file's timestamp); empty when the name is shorter.
std::string feedFileTimestamp(std::string_view name);

// True for the two-letter ids of the records the system files or reads.
bool isKnownRecordId(std::string_view id);

// Splits a downloaded file into its records (each with its CR LF). Returns 0, or -402 when
// the bytes are not whole CR LF records (a cut-off file, a bare CR or LF, no record at all),
// or -403 when a record does not start with a known record id.
int splitFeedRecords(std::string_view bytes, std::vector<std::string_view>& records);

// A feed file's records read in pieces of a few megabytes, so that a file of tens of
// megabytes (the first file of a master spec holds every horse of the past seasons) is not
// held whole. The file is checked as splitFeedRecords checks it before its first record is
// served.
class FeedRecordStream {
public:
    static constexpr std::size_t kPieceBytes = std::size_t{4} << 20;

    FeedRecordStream() = default;
    ~FeedRecordStream();
    FeedRecordStream(const FeedRecordStream&) = delete;
    FeedRecordStream& operator=(const FeedRecordStream&) = delete;
    FeedRecordStream(FeedRecordStream&& other) noexcept { *this = std::move(other); }
    FeedRecordStream& operator=(FeedRecordStream&& other) noexcept;

    // Opens and checks a regular file: 0, or the errno value of the failure. damage() then
    // says what splitFeedRecords would return for its bytes: 0, -402 or -403.
    int open(const char* path);
    int damage() const { return damage_; }
    // The next record with its CR LF, valid until the next call; false when none is left.
    bool next(std::string_view& record);
    // No record left.
    bool atEnd();
    void close();

private:
    // Keeps the bytes not served yet and reads more; false at the end of the file.
    bool fill();
    std::string_view view() const { return std::string_view(buffer_.data(), end_); }

    int fd_ = -1;
    std::string buffer_;    // only grows (past its first size only for a record longer than it)
    std::size_t begin_ = 0; // the first byte not served
    std::size_t end_ = 0;   // the end of the bytes read
    std::size_t size_ = 0;  // the file's size when opened
    std::size_t read_ = 0;
    bool eof_ = true;
    int damage_ = 0;
};

} // namespace hoofline
