/*
 * Builds the master store's file paths from record keys. Each function first checks its key with
 * the store_keys predicates and returns "" on any failure; otherwise it appends fixed folder and
 * file-name parts to masterRoot as it stands. The horse files go through horseFolderPath, so they
 * share both its folder and its key check.
 */
#include "records/master_paths.h"

#include "records/store_keys.h"

namespace hoofline {

namespace {
std::string horseFile(const std::string& masterRoot, std::string_view kettoNo, const char* id)
{
    const std::string folder = horseFolderPath(masterRoot, kettoNo);
    // For a key such as 2019104567 and id HS, this gives root +
    // "UM/2019/2019104567/HS2019104567.txt".
    return folder.empty() ? std::string() : folder + id + std::string(kettoNo) + ".txt";
}
} // namespace

std::string horseFolderPath(const std::string& masterRoot, std::string_view kettoNo)
{
    if (!isKettoNoKey(kettoNo))
        return {};
    return masterRoot + "UM/" + std::string(kettoNo.substr(0, 4)) + "/" + std::string(kettoNo) + "/";
}

std::string horseMasterPath(const std::string& masterRoot, std::string_view kettoNo)
{
    return horseFile(masterRoot, kettoNo, "UM");
}

std::string marketSalePath(const std::string& masterRoot, std::string_view kettoNo)
{
    return horseFile(masterRoot, kettoNo, "HS");
}

std::string nameOriginPath(const std::string& masterRoot, std::string_view kettoNo)
{
    return horseFile(masterRoot, kettoNo, "HY");
}

std::string raceDayStatsPath(const std::string& masterRoot, std::string_view kettoNo, std::string_view xDate,
                             std::string_view course, std::string_view race)
{
    const std::string folder = horseFolderPath(masterRoot, kettoNo);
    // Every key must pass its check; one bad date, course or race number gives "" even with a
    // sound pedigree number.
    if (folder.empty() || !isDigitsKey(xDate, {8}) || !isCourseCodeKey(course) || !isDigitsKey(race, {2}))
        return {};
    return folder + "CK" + std::string(kettoNo) + std::string(xDate) + std::string(course) + std::string(race) + ".txt";
}

std::string breedingHorsePath(const std::string& masterRoot, std::string_view hansyokuNo)
{
    if (!isHansyokuNoKey(hansyokuNo))
        return {};
    // The first four digits name the subfolder, for either width of number.
    return masterRoot + "HN/" + std::string(hansyokuNo.substr(0, 4)) + "/HN" + std::string(hansyokuNo) + ".txt";
}

std::string breederPath(const std::string& masterRoot, std::string_view breederCode)
{
    if (!isBreederCodeKey(breederCode))
        return {};
    return masterRoot + "BR/BR" + std::string(breederCode) + ".txt";
}

std::string silksBitmapPath(const std::string& masterRoot, std::string_view ownerCode)
{
    if (!isOwnerCodeKey(ownerCode))
        return {};
    return masterRoot + "BN/BN" + std::string(ownerCode) + ".bmp";
}

} // namespace hoofline
