#pragma once
// The race store's names the race views are asked for: a race key ("yyyymmdd" + course code +
// race number, the name of the race's RA file without "RA" and ".txt") and its date folder;
// an owner's silks bitmap in the master store is silksBitmapPath of master_paths.h. Keys that
// are not what the store names allow (store_keys.h) give "" (or false), so no key can lead a
// path out of a store root.
#include <string>
#include <string_view>

#include "records/master_paths.h"

namespace hoofline {

// Eight digits of a real date, a course code (two digits, letters or blanks), two digits.
bool isRaceKey(std::string_view key);
// Ten digits.
bool isKettoNo(std::string_view kettoNo);
// "yyyy/yyyymmdd/" (a year and a date of it), the form of a race's folder.
bool isRaceFolder(std::string_view folder);
// "yyyy/yyyymmdd/" of a race key, relative to a store root; "" for a malformed key.
std::string raceFolderOfKey(std::string_view key);

} // namespace hoofline
