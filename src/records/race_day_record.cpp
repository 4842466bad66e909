/*
 * Reads the key bytes at the start of RA, SE and HR records. fieldValue turns a FieldLayout into
 * text by one of three routes (code-table decoder, trimming or raw bytes), and get applies it to
 * the loaded record_. openFound and keepLastRecord are the open steps the readers call, and each
 * updates file_ according to what was found. The date accessors compose their results from the key
 * fields. digitPattern and hexOfNumberText are text helpers the readers use, PatFile among them.
 */
#include "records/race_day_record.h"

#include <cstdio>

#include "base/text_ops.h"
#include "records/code_tables.h"
#include "records/field.h"
#include "records/record_file.h"

namespace hoofline {

namespace {
// The key bytes shared by RA, SE and HR records.
constexpr FieldLayout kId{1, 2};
// Positions: data kind at byte 3, creation date 4-11, year 12-15, month 16-17, day 18-19.
constexpr FieldLayout kDataKubun{3, 1};
constexpr FieldLayout kMakeDate{4, 8};
constexpr FieldLayout kYear{12, 4};
constexpr FieldLayout kMonth{16, 2};
constexpr FieldLayout kDay{18, 2};
constexpr FieldLayout kBabaNo{20, 2};
// Reads the same two bytes as kBabaNo, but passes them to courseName.
constexpr FieldLayout kBaba = codedField(20, 2, courseName);
constexpr FieldLayout kKaiji{22, 2};
constexpr FieldLayout kNichi{24, 2};
constexpr FieldLayout kRace{26, 2};
} // namespace

std::string_view RaceDayRecord::bytes(const FieldLayout& field) const
{
    return fieldBytes(record_, field.pos, field.len);
}

std::string fieldValue(std::string_view record, const FieldLayout& field)
{
    // A decoder takes precedence over the read mode and receives the untrimmed stored bytes.
    if (field.decode)
        return field.decode(fieldBytes(record, field.pos, field.len));
    if (field.read == FieldRead::Trimmed)
        return fieldTrimmed(record, field.pos, field.len);
    return fieldRaw(record, field.pos, field.len);
}

std::string RaceDayRecord::get(const FieldLayout& field) const { return fieldValue(record_, field); }

// In neither case does this touch record_, so an earlier record stays in place.
bool RaceDayRecord::openFound(const std::string& path)
{
    if (recordFileExists(path, memory_))
        return true;
    file_ = false;
    return false;
}

long RaceDayRecord::keepLastRecord(const std::string& path, int length)
{
    // Takes the file's last record. record_ is replaced even when nothing was loaded.
    LoadedRecord loaded = loadRecord(path, length, WhichRecord::Last, memory_);
    record_ = std::move(loaded.bytes);
    file_ = !record_.empty();
    return loaded.count;
}

std::string RaceDayRecord::id() const { return get(kId); }
std::string RaceDayRecord::DataKubun() const { return get(kDataKubun); }
std::string RaceDayRecord::Year() const { return get(kYear); }
std::string RaceDayRecord::Month() const { return get(kMonth); }
std::string RaceDayRecord::Day() const { return get(kDay); }
std::string RaceDayRecord::BabaNo() const { return get(kBabaNo); }
std::string RaceDayRecord::Baba() const { return get(kBaba); }
std::string RaceDayRecord::Kaiji() const { return get(kKaiji); }
std::string RaceDayRecord::Nichi() const { return get(kNichi); }
std::string RaceDayRecord::Race() const { return get(kRace); }

// A shorter stored text fills fewer '#' positions. For example, six characters give "dddd/dd/",
// because the literal '/' characters are still copied.
std::string RaceDayRecord::MakeDate() const { return digitPattern(get(kMakeDate), "####/##/##"); }

// The three fields are joined with no separators.
std::string RaceDayRecord::xDate() const { return Year() + Month() + Day(); }
std::string RaceDayRecord::JvDate() const { return Year() + "/" + Month() + "/" + Day(); }
std::string RaceDayRecord::DateBabaRace() const { return xDate() + BabaNo() + Race(); }

std::string digitPattern(std::string_view text, std::string_view pattern)
{
    // Fields are ASCII digits; a stray multi-byte character is copied whole, never split.
    std::string out;
    // `next` is the byte offset of the next unconsumed character of text.
    size_t next = 0;
    for (char p : pattern) {
        if (p != '#') {
            out += p;
            continue;
        }
        // Once the text runs out, the remaining '#' positions are skipped, but literal pattern
        // characters are still copied.
        if (next >= text.size())
            continue;
        size_t end = next + 1;
        // UTF-8 continuation bytes have the form 10xxxxxx (masked with 0xC0 they give 0x80). They
        // join the current character, so it is copied whole.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        out.append(text.substr(next, end - next));
        next = end;
    }
    return out;
}

std::string hexOfNumberText(std::string_view text)
{
    const long long value = integerValue(text);
    char buffer[32];
    if (value < 0)
        std::snprintf(buffer, sizeof buffer, "-%llX", 0ULL - static_cast<unsigned long long>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    // 32 bytes hold the longest output: a sign, 16 hex digits and the terminator.
    return buffer;
}

} // namespace hoofline
