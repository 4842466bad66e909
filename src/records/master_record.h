#pragma once
// Common ground of the master-data readers (horse master, race-day statistics, breeding horse,
// market sale, breeder, name origin): the loaded record, `File`, field reads by layout, and the
// two ways a stored master file is read back.
//
// What a file loads: a missing file loads nothing (the record of an earlier open stays, `File`
// false). An existing file replaces the record with its last record; an empty file (for the
// fixed-length readers also one of less than half a record, for the line reader one of empty
// lines only) leaves no record and `File` false; a partial record loads the bytes that are
// there, and the fields it lacks read as absent (empty). Invalid Shift-JIS bytes decode to
// U+FFFD. Nothing of the file's content can make a reader fail.
#include <string>
#include <string_view>

#include "records/race_day_record.h"

namespace hoofline {

// The record lengths (including CR LF) of a record type's two editions; the same length twice
// for a type with one edition.
struct EditionLengths {
    int first;
    int current;
};

// The last record of a stored file of fixed-length records whose edition is told by its
// length: the first line's length (up to and including its CR LF) picks the edition when it is
// one of the two lengths; a file without such a line is read as the first edition. The last
// record then follows the fixed-length rule of record_file.h. `edition` is 1 or 2.
struct EditionRecord {
    bool found = false;
    int edition = 1;
    std::string bytes;
};
EditionRecord loadLastRecord(const std::string& path, EditionLengths lengths, const MemoryFiles* memory = nullptr);

// The last record of a stored file read as lines: the last line that holds anything, with its
// CR LF when it has one. A record type whose length varies between editions is found this way.
// Only the file's last 64 KiB are read, so a line longer than that loads its end part.
struct LineRecord {
    bool found = false;
    std::string bytes;
};
LineRecord loadLastLine(const std::string& path, const MemoryFiles* memory = nullptr);

// True for a registration number that stands for no horse: all zeros, of either edition's
// width (eight or ten digits).
bool isEmptyBreedingNo(std::string_view number);

// The head every master record starts with: record id, data kind and the creation date.
namespace master_head {
inline constexpr FieldLayout kId{1, 2};
inline constexpr FieldLayout kDataKubun{3, 1};
inline constexpr FieldLayout kYear{4, 4};
inline constexpr FieldLayout kMonth{8, 2};
inline constexpr FieldLayout kDay{10, 2};
} // namespace master_head

// The two result periods of the breeder and owner records, 60 bytes each from byte `first`:
// year (4), prize money (10), added money (10) and six placing counts of six digits. Money is
// read as its first eight digits (ten-thousands of yen). A period other than 1 or 2 and a
// place other than 1 ... 6 are fields of no bytes (they read as absent).
struct ResultPeriods {
    int first;

    static constexpr int kPeriodBytes = 60;
    static constexpr int kMoneyDigitsRead = 8;
    static constexpr int kCountBytes = 6;

    constexpr FieldLayout field(int period, int offset, int len) const
    {
        if (period < 1 || period > 2)
            return {0, 0};
        return {first + kPeriodBytes * (period - 1) + offset, len};
    }
    constexpr FieldLayout year(int period) const { return field(period, 0, 4); }
    constexpr FieldLayout prize(int period) const { return field(period, 4, kMoneyDigitsRead); }
    constexpr FieldLayout added(int period) const { return field(period, 14, kMoneyDigitsRead); }
    constexpr FieldLayout count(int period, int place) const
    {
        if (place < 1 || place > 6)
            return {0, 0};
        return field(period, 24 + kCountBytes * (place - 1), kCountBytes);
    }
};

class MasterRecord {
public:
    // True when an open member loaded a record.
    bool File() const { return file_; }
    // The bytes of the record currently loaded (Shift-JIS, possibly shorter than a record).
    std::string_view recordBytes() const { return record_; }
    // 1 or 2: the edition of the record loaded (1 before any record is loaded).
    int edition() const { return edition_; }
    // The open members read their files from memory (nullptr: from the disk, as made).
    void readFrom(const MemoryFiles* memory) { memory_ = memory; }

protected:
    std::string get(const FieldLayout& field) const;
    std::string_view bytes(const FieldLayout& field) const;
    // Keeps a loaded record: an existing file replaces the record (even by nothing).
    void keep(bool found, std::string bytes);
    // Loads the last record of a file of fixed-length records of either edition; false when
    // the file is missing (record and edition stay as they were).
    bool openLastRecord(const std::string& path, EditionLengths lengths);

    std::string record_;
    bool file_ = false;
    int edition_ = 1;
    const MemoryFiles* memory_ = nullptr;
};

// A master reader whose head members are named head and Make...: the record id and the
// creation date (the breeder and owner readers name the same bytes id, Year, Month, Day).
template <class Base>
class MasterHead : public Base {
public:
    using Base::Base;

    std::string head() const { return this->get(master_head::kId); }
    std::string MakeYear() const { return this->get(master_head::kYear); }
    std::string MakeMonth() const { return this->get(master_head::kMonth); }
    std::string MakeDay() const { return this->get(master_head::kDay); }
};

} // namespace hoofline
