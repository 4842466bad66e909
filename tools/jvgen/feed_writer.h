#pragma once
// Writes generated records into a feed folder, grouped into files the way the data service
// names them:
//   <feed>/<SPEC>/<file>.jvd              accumulated data
//   <feed>/week/<SPEC>/<file>.jvd         this week's data (option 2)
//   <feed>/rt/<SPEC>/<key>/<file>.jvd     real-time data for JVRTOpen(spec, key)
// A file name is four letters (record id + a two-letter kind), an eight-digit data date (or
// year + "9999" for records filed by year), a fourteen-digit timestamp and ".jvd", for
// example RAVM2024011320240115093000.jvd. Records of one (place, spec, file name) go to one
// file in the order they are added; a file is created by the first record added to it in a
// run and appended to afterwards. Writing goes straight to the files through a small set of
// open handles, so a year never sits in memory; flush() (or destruction) closes them.
//
// Which spec carries what: the race side writes "RACE" (RA, SE, HR, H1, H6, O1-O6, WF), "YSCH"
// (YS), the week folders "RACE" and "TOKU" (TK) and every real-time folder; the master side
// (master_records.h: writeMasterRecords(model, options, writer)) writes "DIFN" (UM, KS, CH, BR,
// BN, RC), "BLDN" (HN, SK), "SLOP" (HC), "HOSN" (HS), "HOYU" (HY), "SNPN" (CK) and the week's
// supplements "TCVN" (UM, KS, CH, BR, BN of the horses in this week's special registrations)
// and "RCVN" (UM, CK, KS, CH of this week's runners).
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hoofline::jvgen {

// Where a record goes.
struct FeedTarget {
    enum class Kind { Accumulated, Week, RealTime };
    Kind kind = Kind::Accumulated;
    std::string spec; // data spec: "RACE", "DIFN", "0B12", ...
    std::string key;  // real-time key (yyyymmdd or yyyymmdd + course + race), else empty

    static FeedTarget accumulated(std::string spec) { return {Kind::Accumulated, std::move(spec), {}}; }
    static FeedTarget week(std::string spec) { return {Kind::Week, std::move(spec), {}}; }
    static FeedTarget realTime(std::string spec, std::string key)
    {
        return {Kind::RealTime, std::move(spec), std::move(key)};
    }
};

class FeedWriter {
public:
    explicit FeedWriter(std::string feedFolder);
    ~FeedWriter();
    FeedWriter(const FeedWriter&) = delete;
    FeedWriter& operator=(const FeedWriter&) = delete;

    // Adds one whole record (its bytes end with CR LF) to the file
    //   recordId + kindLetters + dataDate + timestamp + ".jvd"
    // of the target. kindLetters are two upper-case letters telling the data kind of the file
    // (for example "VM" for results, "SN" for this week's cards); dataDate is yyyymmdd or
    // yyyy + "9999"; timestamp is yyyymmddhhmmss, the time the file was made.
    void add(const FeedTarget& target, std::string_view fileId, std::string_view dataDate, std::string_view timestamp,
             std::string_view record);

    // The file name that add() uses for these parts (without folder).
    static std::string fileName(std::string_view fileId, std::string_view dataDate, std::string_view timestamp);
    // The folder of a target below the feed folder.
    std::string folderOf(const FeedTarget& target) const;

    // Closes every open file. Throws std::runtime_error when a file cannot be completed;
    // add() throws the same when a file cannot be created or written.
    void flush();

    std::uint64_t bytesWritten() const { return bytesWritten_; }
    std::uint64_t filesWritten() const { return filesWritten_; }
    std::uint64_t recordsAdded() const { return recordsAdded_; }
    const std::string& feedFolder() const { return feed_; }

private:
    struct Open {
        std::FILE* file = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::FILE* handle(const std::string& path);
    void close(const std::string& path, Open& open);

    std::string feed_;
    std::map<std::string, Open> open_; // files open for writing, at most kMaxOpen
    std::set<std::string> started_;    // files created in this run (later parts append)
    std::set<std::string> folders_;    // folders known to exist
    std::uint64_t tick_ = 0;
    std::uint64_t bytesWritten_ = 0;
    std::uint64_t filesWritten_ = 0;
    std::uint64_t recordsAdded_ = 0;
    static constexpr std::size_t kMaxOpen = 48;
};

} // namespace hoofline::jvgen
