#pragma once
// The part every odds reader (vWak, vUma, vWide, vTan, vFuk, vTan3) shares: finding and
// loading one record of a stored odds file, the common header (race key, announcement time,
// runner counts, data kind) and the rule that turns an odds field into text.
//
// A file holds one or more whole records of one type, oldest first: fixed-length records
// (length incl. CR LF) or, for trifecta odds, text lines. What a file yields:
// - missing (or a folder): nothing loaded, File false, the record of an earlier open stays;
// - empty, shorter than half a record, or (text lines) without a non-empty line: File false
//   and every field blank;
// - a partial last record: the bytes that are there; the fields beyond them read blank;
// - invalid Shift-JIS: the bytes decode to U+FFFD, field by field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/store_roots.h"

namespace hoofline {

class MemoryFiles;

// How one odds field of w digits (the odds times ten) is shown: normally FitNumber of the
// first w - 1 digits in w - 1 bytes, ".", the last digit. The special fields have their own
// texts per getter; a null text means "by the normal rule".
struct OddsTextRule {
    int width;
    const char* blank;     // a field of blanks
    const char* zeros;     // a field of zeros
    const char* cancelled; // a field of only "-" or only "*" ("ﾄﾘｹｼ", cancelled)
    // The blank and cancelled tests look at the field with its blanks trimmed.
    bool trimmedTests = false;
};
std::string oddsText(std::string_view field, const OddsTextRule& rule);

// An odds text's value in the rankings, or `zeroValue` where it reads as 0 (zeros, blanks,
// "ﾄﾘｹｼ"), so that a combination without odds ranks behind every priced one.
double rankingValue(std::string_view oddsText, double zeroValue);

// The announcement moment of an odds record as GetOddsDate gives it (yyyymmddhhmm: the meeting
// year, the announcement's month, day, hour and minute), read from its bytes.
std::string announcedMoment(std::string_view record);

// One entry's odds and popularity as numbers, for callers that read many snapshots: the odds
// (12.3; 0 where the field is blank or zero), whether the field reads as cancelled (only "-"
// or only "*"), the popularity (0 where blank).
struct OddsQuote {
    double odds = 0;
    bool cancelled = false;
    int popularity = 0;
};
OddsQuote oddsQuote(std::string_view oddsField, std::string_view popularityField);

// Sale flag text: "0" "発売なし", "1" "発売前取消", "3" "発売後取消", "7" "発売あり"; else "".
std::string saleFlagText(std::string_view flag);

// What sets one odds record type apart when its files are found and read.
enum class OddsFileForm { FixedRecords, TextLines };
struct OddsFamily {
    int recordLength; // incl. CR LF
    OddsFileForm form;
    bool timeSeriesFile;   // Jv_Open_Time looks at the ".jra" file first
    const char* patPrefix; // PatFile prefix
};

// The records of a race's series files: views into the files' bytes, which it holds.
struct OddsSeriesBytes {
    std::vector<std::string_view> records;
    std::vector<std::unique_ptr<char[]>> files;
};

class OddsRecord {
public:
    OddsRecord(const OddsRecord& other);
    OddsRecord& operator=(const OddsRecord& other);
    OddsRecord(OddsRecord&& other) noexcept;
    OddsRecord& operator=(OddsRecord&& other) noexcept;
    ~OddsRecord() = default;

    // --- opening -------------------------------------------------------------------------
    // The race and flash roots the opens below look in (a reader made without roots has none).
    void setRoots(const StoreRoots& roots) { roots_ = roots; }
    // The opens read their files from memory (nullptr: from the disk, as made).
    void readFrom(const MemoryFiles* memory) { memory_ = memory; }
    // The latest record of race root + stem + ".txt", or else flash root + stem + ".odz".
    void Jv_Open(const std::string& stem);
    // The record in force at `moment` (yyyymmddhhmm): records are scanned from the first;
    // the first one announced later than the moment stops the scan and the one before it is
    // loaded (the first record when even that one is later).
    void Jv_Open_Time(const std::string& stem, const std::string& moment);
    // Every record of the files Jv_Open_Time looks in for the stem (the ".jra" time series
    // where the type has one, the ".odz" series, the race store's file), file by file in that
    // order, each file's records in file order; a series file's cut last record is left out
    // as the opens leave it out. Each file is read whole in one go. Nothing is loaded.
    OddsSeriesBytes seriesRecords(const std::string& stem) const;
    // Loads a record, as an open loads it: a copy, or (loadRecordView) the bytes themselves,
    // which the caller keeps until the next load (a series of thousands of snapshots is then
    // read without copying any of them).
    void loadRecord(std::string record);
    void loadRecordView(std::string_view record);

    // --- common header -------------------------------------------------------------------
    bool File() const { return file_; }
    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string BabaNo() const;
    std::string Baba() const;
    std::string Kaiji() const;
    std::string Nichi() const;
    std::string Race() const;
    std::string Tosu() const;
    std::string SyussoTosu() const;
    std::string xDate() const;       // yyyymmdd
    std::string JvDate() const;      // yyyy/mm/dd
    std::string Week() const;        // yyyy/mm/dd(日)
    std::string MakeDate() const;    // yyyy/mm/dd
    std::string OddsDATE() const;    // mm/dd
    std::string OddsTime() const;    // hh:mm
    std::string GetOdds() const;     // hhmm
    std::string GetOddsDate() const; // yyyymmddhhmm
    std::string Kakutei() const;
    bool OddsLast() const;
    std::string PatFile() const;

    // The loaded record's bytes (Shift-JIS; possibly shorter than a whole record).
    std::string_view recordBytes() const { return view_; }

protected:
    // Roots looked in: none until setRoots(), or the ones given.
    explicit OddsRecord(const OddsFamily& family);
    OddsRecord(const OddsFamily& family, const StoreRoots& roots);

    // The field's bytes, blank-filled where the record ends early (Shift-JIS, undecoded).
    std::string bytes(int pos, int len) const;
    // The field decoded, nothing removed.
    std::string raw(int pos, int len) const;
    // Registered runners as read at open (0 before any record is loaded).
    int runners() const { return runners_; }

private:
    const StoreRoots& roots() const { return roots_; }
    bool loadFile(const std::string& path, const std::string* moment);
    // How much of a file readRecords hands on: its last record, or records from the first
    // until `take` says stop.
    enum class ReadMode { Last, Scan };
    bool readRecords(const std::string& path, ReadMode mode, const std::function<bool(std::string&)>& take) const;
    // Reads a series file whole into `out` (false when there is no such file).
    bool readSeriesFile(const std::string& path, OddsSeriesBytes& out) const;
    void setRecord(std::string record);

    const OddsFamily* family_;
    StoreRoots roots_;
    const MemoryFiles* memory_ = nullptr;
    std::string record_;    // the loaded record when the reader holds its own copy
    std::string_view view_; // the loaded record: record_, or bytes the caller keeps
    bool file_ = false;
    int runners_ = 0;
};

} // namespace hoofline
