#pragma once
// The race store's names the race views are asked for: a race key ("yyyymmdd" + course code +
// race number, the name of the race's RA file without "RA" and ".txt"), its date folder, and
// an owner's silks bitmap in the master store. Keys that are not what the store names allow
// give "" (or false), so no key can lead a path out of a store root.
#include <string>
#include <string_view>

namespace hoofline {

// Eight digits of a real date, a course code of two digits or capital letters, two digits.
bool isRaceKey(std::string_view key);
// Ten digits.
bool isKettoNo(std::string_view kettoNo);
// "yyyy/yyyymmdd/" (a year and a date of it), the form of a race's folder.
bool isRaceFolder(std::string_view folder);
// "yyyy/yyyymmdd/" of a race key, relative to a store root; "" for a malformed key.
std::string raceFolderOfKey(std::string_view key);
// master root + "BN/BN" + owner code + ".bmp"; "" for a code that is not six letters or digits.
std::string silksBitmapPath(const std::string& masterRoot, std::string_view ownerCode);

} // namespace hoofline
