/*
 * Works out where a record is filed in the store from the record's own bytes. A fixed table of
 * rules ties a file kind, a set of two-letter record ids and a mask of filing profiles to a store
 * root, a folder pattern and a file-name pattern. nameStoreFile takes the first rule that matches,
 * decides from the record's length whether the wider edition applies, then builds the folder and
 * after it the name by copying fixed-position key fields out of the record once their characters
 * pass the key checks. isFiledBy runs the same lookup without building a path.
 */
#include "acquire/store_naming.h"

#include <array>

#include "acquire/record_id.h"
#include "records/store_keys.h"

namespace hoofline {
namespace {

// One piece of a folder or file name.
struct Piece {
    // Patterns are arrays of eight pieces, so pieces left unset default to End and close the
    // pattern early.
    enum Kind : std::uint8_t { End, Text, Field, Id, SingleId } kind = End;
    std::string_view text{};
    // pos is 1-based: appendPattern reads from pos - 1.
    std::uint16_t pos = 0;
    std::uint16_t len = 0;
    // wideLen replaces len only when the rule's wider edition applies and wideLen is non-zero.
    std::uint16_t wideLen = 0; // length in the wider edition; 0 = the same
    bool digitsOnly = false;   // else ASCII letters, digits and blanks
};

constexpr Piece text(std::string_view s) { return {Piece::Text, s}; }
constexpr Piece digits(int pos, int len, int wideLen = 0)
{
    return {Piece::Field, {}, std::uint16_t(pos), std::uint16_t(len), std::uint16_t(wideLen), true};
}
constexpr Piece code(int pos, int len, int wideLen = 0)
{
    return {Piece::Field, {}, std::uint16_t(pos), std::uint16_t(len), std::uint16_t(wideLen), false};
}
constexpr Piece id() { return {Piece::Id}; }             // NormalizeRecordId
constexpr Piece singleId() { return {Piece::SingleId}; } // and H1 -> HY, H6 -> HQ

using Pattern = std::array<Piece, 8>;

// One bit per profile, so a rule's profiles field is a mask tested with bit(profile).
constexpr unsigned bit(FilingProfile p) { return 1u << unsigned(p); }
constexpr unsigned kAcc = bit(FilingProfile::Accumulated);
constexpr unsigned kRt = bit(FilingProfile::RealTimeRace);
constexpr unsigned kFlash = bit(FilingProfile::Flash);
constexpr unsigned kOwner = bit(FilingProfile::Owner);
constexpr unsigned kAll = kAcc | kRt | kFlash | kOwner;

struct NamingRule {
    StoreFileKind kind;
    std::string_view ids; // blank-separated
    unsigned profiles;
    StoreRoot root;
    std::size_t wideFrom; // record length (without CR LF) from which the wider edition applies; 0 = one edition
    Pattern folder;
    Pattern name;
};

// Key fields shared by the race-day records.
constexpr Piece kYear = digits(12, 4);
// kYear and kDate both start at byte 12, so a day's folder is the date's first four digits, then
// the whole eight: "20240105" gives "2024/20240105/".
constexpr Piece kDate = digits(12, 8);
constexpr Piece kCourse = code(20, 2);
constexpr Piece kRace = digits(26, 2);
constexpr Pattern kDayFolder{kYear, text("/"), kDate, text("/")};

// The ten-digit field at pos also gives the four-digit folder above it: digits "1234567890" give
// "UM/1234/1234567890/".
constexpr Pattern horseFolder(int pos) { return {text("UM/"), digits(pos, 4), text("/"), digits(pos, 10), text("/")}; }

// Ids are two characters with exactly one blank between them, since listsId steps through the list
// three characters at a time.
constexpr std::string_view kRaceIds = "RA TK HR H1 H6 O1 O2 O3 O4 O5 O6";
constexpr std::string_view kOddsIds = "O1 O2 O3 O4 O5 O6";

using K = StoreFileKind;
using R = StoreRoot;

// findRule returns the first rule whose kind, profile and id all match, so where two rules could
// match, the earlier one decides.
constexpr NamingRule kRules[] = {
    // Race-day records in the race store.
    {K::Single, kRaceIds, kAcc | kRt, R::Race, 0, kDayFolder, {singleId(), kDate, kCourse, kRace, text(".txt")}},
    {K::Single, "AV JC TC CC DM WE", kRt, R::Race, 0, kDayFolder, {singleId(), kDate, kCourse, kRace, text(".txt")}},
    {K::Single,
     "SE",
     kAcc | kRt,
     R::Race,
     0,
     kDayFolder,
     {text("SE"), kDate, kCourse, kRace, digits(29, 2), text(".txt")}},
    {K::Single, "WF", kAcc, R::Race, 0, kDayFolder, {text("WF"), kDate, text(".txt")}},
    // Race-day records in the flash store.
    {K::Single,
     "RA TK HR H1 H6 O1 O2 O3 O4 O5 O6 WH TC CC DM TM",
     kFlash,
     R::Flash,
     0,
     kDayFolder,
     {singleId(), kDate, kCourse, kRace, text(".txt")}},
    {K::Single,
     "SE",
     kFlash,
     R::Flash,
     0,
     kDayFolder,
     {text("SE"), kDate, kCourse, kRace, digits(29, 2), text(".txt")}},
    {K::Single,
     "AV JC",
     kFlash,
     R::Flash,
     0,
     kDayFolder,
     {singleId(), kDate, kCourse, kRace, digits(36, 2), text(".txt")}},
    {K::WeatherGroup, "WE", kFlash, R::Flash, 0, kDayFolder, {text("WE"), kDate, kCourse, text(".txt")}},
    {K::OddsSeries, kOddsIds, kFlash, R::Flash, 0, kDayFolder, {id(), kDate, kCourse, kRace, text(".odz")}},
    {K::TimeSeries, "O1 O2", kFlash, R::Flash, 0, kDayFolder, {id(), kDate, kCourse, kRace, text(".jra")}},
    // Master records.
    {K::Single, "UM", kAcc | kRt, R::Master, 0, horseFolder(12), {id(), digits(12, 10), text(".txt")}},
    {K::Single, "HS HY", kAcc, R::Master, 0, horseFolder(12), {id(), digits(12, 10), text(".txt")}},
    {K::DatedCopy, "UM", kAcc, R::Master, 0, horseFolder(12), {text("UM"), digits(12, 10), digits(4, 8), text(".txt")}},
    {K::Single, "HC", kAcc, R::Master, 0, horseFolder(25), {text("HC"), digits(25, 10), digits(13, 12), text(".txt")}},
    {K::Single,
     "CK",
     kAcc | kRt,
     R::Master,
     0,
     horseFolder(28),
     {text("CK"), digits(28, 10), kDate, kCourse, kRace, text(".txt")}},
    {K::HorseCopy,
     "SE",
     kAcc | kRt,
     R::Master,
     0,
     horseFolder(31),
     {text("SE"), digits(31, 10), kDate, kCourse, kRace, digits(29, 2), text(".txt")}},
    {K::Single, "KS CH", kAcc | kRt | kOwner, R::Master, 0, {id(), text("/")}, {id(), code(12, 5), text(".txt")}},
    {K::Single, "BR", kAcc | kRt | kOwner, R::Master, 543, {id(), text("/")}, {id(), code(12, 6, 8), text(".txt")}},
    {K::Single, "BN", kAcc | kRt | kOwner, R::Master, 0, {id(), text("/")}, {id(), code(12, 6), text(".txt")}},
    {K::SilksBitmap, "BN", kAll, R::Master, 0, {text("BN/")}, {text("BN"), code(12, 6), text(".bmp")}},
    {K::Single,
     "HN",
     kAcc,
     R::Master,
     249,
     {text("HN/"), digits(12, 4), text("/")},
     {text("HN"), digits(12, 8, 10), text(".txt")}},
    {K::Single,
     "SK",
     kAcc,
     R::Master,
     0,
     {text("SK/"), digits(12, 4), text("/")},
     {text("SK"), digits(12, 10), text(".txt")}},
    {K::Single,
     "RC",
     kAcc | kRt,
     R::Master,
     0,
     {text("RC/"), code(21, 2), text("/"), digits(96, 4), text("/")},
     {text("RC"), code(21, 2), digits(96, 4), code(100, 2), text(".txt")}},
    {K::DatedCopy,
     "RC",
     kAcc,
     R::Master,
     0,
     {text("RC/"), code(21, 2), text("/"), digits(96, 4), text("/")},
     {text("RC"), code(21, 2), digits(96, 4), code(100, 2), digits(13, 8), text(".txt")}},
    {K::Single,
     "YS",
     kAcc,
     R::Master,
     0,
     {text("YS/"), digits(12, 4), text("/")},
     {text("YS"), kDate, code(20, 6), text(".txt")}},
};

bool listsId(std::string_view ids, std::string_view id)
{
    // "O1 O2" is checked at i = 0 and i = 3, and the loop stops at i = 6 because 8 > 5; a trailing
    // entry shorter than two characters is never matched.
    for (std::size_t i = 0; i + 2 <= ids.size(); i += 3)
        if (ids.substr(i, 2) == id)
            return true;
    return false;
}

const NamingRule* findRule(StoreFileKind kind, std::string_view id, FilingProfile profile)
{
    // A record shorter than two bytes yields a shorter id, so it finds no rule and nameStoreFile
    // reports NotListed.
    if (id.size() != 2)
        return nullptr;
    for (const NamingRule& rule : kRules)
        if (rule.kind == kind && (rule.profiles & bit(profile)) && listsId(rule.ids, id))
            return &rule;
    return nullptr;
}

// Digit fields hold digits; code fields digits, letters and blanks, as the readers' keys
// (store_keys.h) do.
bool allowed(char c, bool digitsOnly) { return digitsOnly ? isKeyDigit(c) : isKeyCodeChar(c); }

// Appends the pattern's text; the first field at fault is reported instead.
NamingResult appendPattern(const Pattern& pattern, std::string_view record, bool wide, std::string& out)
{
    const std::string_view recordId = record.substr(0, 2);
    for (const Piece& piece : pattern) {
        switch (piece.kind) {
        // End stops the pattern at once; pieces after it are never read.
        case Piece::End: return {};
        case Piece::Text: out += piece.text; break;
        case Piece::Id: out += NormalizeRecordId(recordId); break;
        case Piece::SingleId: out += singleFileRecordId(recordId); break;
        case Piece::Field: {
            // The edition is chosen once per record in nameStoreFile and applies to every field of
            // both patterns.
            const std::size_t len = (wide && piece.wideLen) ? piece.wideLen : piece.len;
            const std::size_t start = piece.pos - 1u;
            // A field needs the whole of its range inside the record: digits(12, 8) needs at least
            // 19 bytes (start 11 plus 8).
            if (record.size() < start + len)
                return {NamingStatus::TooShort, piece.pos, int(len)};
            const std::string_view value = record.substr(start, len);
            for (char c : value)
                if (!allowed(c, piece.digitsOnly))
                    return {NamingStatus::BadKey, piece.pos, int(len)};
            // On an error the output string keeps the text appended before the faulty field, so
            // callers must go by the status, not by the string.
            out += value;
            break;
        }
        }
    }
    return {};
}

} // namespace

NamingResult nameStoreFile(StoreFileKind kind, std::string_view record, FilingProfile profile, StorePath& out)
{
    const NamingRule* rule = findRule(kind, record.substr(0, 2), profile);
    if (!rule)
        return {NamingStatus::NotListed};
    // With wideFrom 0 a rule has one edition; for BR, a record of 543 bytes or more takes the
    // eight-character code field instead of six.
    const bool wide = rule->wideFrom && record.size() >= rule->wideFrom;
    out.root = rule->root;
    // Both strings are cleared first because appendPattern only appends.
    out.folder.clear();
    out.name.clear();
    NamingResult result = appendPattern(rule->folder, record, wide, out.folder);
    // The name is built only when the folder was built without a fault, so the first faulty field
    // is the one reported.
    if (result.status == NamingStatus::Ok)
        result = appendPattern(rule->name, record, wide, out.name);
    return result;
}

bool isFiledBy(StoreFileKind kind, std::string_view id, FilingProfile profile)
{
    // The same first-match lookup as nameStoreFile, with no check of the record's fields, so a
    // listed id counts as filed even when its record would fail to be named.
    return findRule(kind, id, profile) != nullptr;
}

} // namespace hoofline
