#pragma once
// The key of a race-day record, common to the race-detail (RA), per-horse (SE) and payout (HR)
// records: id, data kind, creation date and the race's date, course, meeting and number sit
// at the same bytes in all three. The readers of those records build on this class.
#include <string>
#include <string_view>

namespace hoofline {

class MemoryFiles;

// A field of a record layout: 1-based byte position, byte length, and how it is read: as
// stored, trimmed of half-width blanks, or through a code table (which gets the stored code).
using CodeDecoding = std::string (*)(std::string_view code);
enum class FieldRead { Raw, Trimmed };
struct FieldLayout {
    int pos;
    int len;
    FieldRead read = FieldRead::Raw;
    CodeDecoding decode = nullptr;
};
constexpr FieldLayout codedField(int pos, int len, CodeDecoding decode) { return {pos, len, FieldRead::Raw, decode}; }
constexpr FieldLayout trimmedField(int pos, int len) { return {pos, len, FieldRead::Trimmed, nullptr}; }

// The text of a field of a record: decoded through its code table, trimmed, or as stored.
std::string fieldValue(std::string_view record, const FieldLayout& field);

// A field repeated `count` times: occurrence i (1-based) starts at first + step * (i - 1).
// An occurrence outside 1 ... count is a field of no bytes (it reads as absent).
struct RepeatedField {
    int first;
    int step;
    int len;
    int count;
    constexpr FieldLayout at(int i) const
    {
        if (i < 1 || i > count)
            return {0, 0};
        return {first + step * (i - 1), len};
    }
};

class RaceDayRecord {
public:
    // True when an open member loaded a record (see each reader's open rules).
    bool File() const { return file_; }

    std::string id() const;
    std::string DataKubun() const;
    std::string MakeDate() const; // yyyy/mm/dd of the creation date
    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string BabaNo() const;
    std::string Baba() const; // course name of BabaNo
    std::string Kaiji() const;
    std::string Nichi() const;
    std::string Race() const;
    std::string xDate() const;        // yyyymmdd
    std::string JvDate() const;       // yyyy/mm/dd
    std::string DateBabaRace() const; // yyyymmdd + course + race: the race key

    // The bytes of the record currently loaded (Shift-JIS, possibly shorter than a record).
    std::string_view recordBytes() const { return record_; }
    // The open members read their files from memory (nullptr: from the disk, as made).
    void readFrom(const MemoryFiles* memory) { memory_ = memory; }

protected:
    std::string get(const FieldLayout& field) const;
    // The field's bytes as stored (ASCII codes and digits compare on these directly).
    std::string_view bytes(const FieldLayout& field) const;
    // The first step of the open members that leave an earlier record in place when the file
    // is missing: false, with File false, when it is missing; true when it exists.
    bool openFound(const std::string& path);
    // Replaces the record by the last `length`-byte record of a stored file (by nothing when
    // the file is missing or holds no record); File tells whether one was loaded. Returns the
    // file's record count.
    long keepLastRecord(const std::string& path, int length);

    std::string record_;
    bool file_ = false;
    const MemoryFiles* memory_ = nullptr;
};

// The characters of `text` put into a pattern: each '#' takes the next character, every
// other character of the pattern is copied ("1345", "#:##.#" -> "1:34.5"). Characters the
// text lacks are left out.
std::string digitPattern(std::string_view text, std::string_view pattern);

// A number written in hexadecimal with upper-case digits and no leading zeros, from the
// leading decimal number of a text ("11" -> "B", "06" -> "6", "" -> "0").
std::string hexOfNumberText(std::string_view text);

} // namespace hoofline
