#pragma once
// Where a record lives in the store: the folder (relative to one of the three roots) and the
// file name are made of fixed byte fields of the record. The naming tables are data in
// store_naming.cpp; one routine reads them for every kind of store file.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/store_roots.h" // StoreRoot: the three roots the settings complete

namespace hoofline {

// Who files a record; each profile files its own set of ids (see file_record.h).
enum class FilingProfile : std::uint8_t { Accumulated, RealTimeRace, Flash, Owner };

enum class StoreFileKind : std::uint8_t {
    Single,       // the one file of a record's key
    HorseCopy,    // an SE record again, in its horse's master folder
    DatedCopy,    // a UM or RC record under a name that carries its creation date
    SilksBitmap,  // BN owner's racing colours
    WeatherGroup, // every WE announcement of one course and day
    OddsSeries,   // .odz: odds snapshots of one race
    TimeSeries,   // .jra: odds time series of one race
};

struct StorePath {
    StoreRoot root = StoreRoot::Race;
    std::string folder; // relative to the root, "/"-separated, ends with "/"
    std::string name;
};

enum class NamingStatus : std::uint8_t {
    Ok,
    NotListed, // the profile does not file this id as this kind of file
    TooShort,  // a key field lies (partly) beyond the end of the record
    BadKey,    // a key field holds bytes its layout does not allow
};

struct NamingResult {
    NamingStatus status = NamingStatus::Ok;
    int pos = 0; // the field at fault (1-based byte position and length)
    int len = 0;
};

// Names the store file of the given kind for a record (its bytes without CR LF; the id is
// bytes 1-2). Key fields hold only ASCII digits (dates, numbers) or digits, letters and
// blanks (codes), so a name built here never leaves its root. HN and BR records of the current (longer) edition are
// named from their wider key fields.
NamingResult nameStoreFile(StoreFileKind kind, std::string_view record, FilingProfile profile, StorePath& out);

// Whether the profile files this id as this kind of file (no record needed).
bool isFiledBy(StoreFileKind kind, std::string_view id, FilingProfile profile);

} // namespace hoofline
