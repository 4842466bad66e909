#pragma once
// The master store's files of one horse, breeding horse, breeder or owner, named from their
// keys as the store files them: a horse's master, market-sale, name-origin and race-day
// statistics records share the folder "UM/" + first four digits + "/" + number + "/". Every
// result is the master root followed by the relative path, or "" when a key is not what the
// store's names allow (store_keys.h: a pedigree number of ten digits, a breeding number of
// eight or ten, a date of eight, a race of two, a course, breeder or owner code of letters,
// digits and blanks), so no key can lead a path out of the root.
#include <string>
#include <string_view>

namespace hoofline {

// "UM/" + first four digits + "/" + number + "/": the folder itself.
std::string horseFolderPath(const std::string& masterRoot, std::string_view kettoNo);
std::string horseMasterPath(const std::string& masterRoot, std::string_view kettoNo); // UM<no>.txt
std::string marketSalePath(const std::string& masterRoot, std::string_view kettoNo);  // HS<no>.txt
std::string nameOriginPath(const std::string& masterRoot, std::string_view kettoNo);  // HY<no>.txt
// CK + number + yyyymmdd + course code + race number + ".txt".
std::string raceDayStatsPath(const std::string& masterRoot, std::string_view kettoNo, std::string_view xDate,
                             std::string_view course, std::string_view race);
// "HN/" + first four digits + "/HN" + number + ".txt".
std::string breedingHorsePath(const std::string& masterRoot, std::string_view hansyokuNo);
// "BR/BR" + code + ".txt".
std::string breederPath(const std::string& masterRoot, std::string_view breederCode);
// "BN/BN" + owner code + ".bmp": the owner's silks bitmap.
std::string silksBitmapPath(const std::string& masterRoot, std::string_view ownerCode);

} // namespace hoofline
