/*
 * Checks race keys, pedigree numbers and race folders before they become parts of a store path,
 * and builds a race's folder from its key.
 */
#include "views/race/race_store_paths.h"

#include <chrono>

#include "base/text_ops.h"
#include "records/store_keys.h"

namespace hoofline {

namespace {

bool isDate(std::string_view d)
{
    // Eight digits first, then year_month_day rejects impossible days, so month 13 or a thirtieth
    // of February fails and a leap day passes only in a leap year.
    if (!isDigitsKey(d, {8}))
        return false;
    using namespace std::chrono;
    const year_month_day ymd{year{static_cast<int>(integerValue(d.substr(0, 4)))},
                             month{static_cast<unsigned>(integerValue(d.substr(4, 2)))},
                             day{static_cast<unsigned>(integerValue(d.substr(6, 2)))}};
    return ymd.ok();
}

} // namespace

bool isRaceKey(std::string_view key) { return isRaceDayKey(key) && isDate(key.substr(0, 8)); }

bool isKettoNo(std::string_view kettoNo) { return isKettoNoKey(kettoNo); }

bool isRaceFolder(std::string_view folder)
{
    // Fourteen characters, slashes at 4 and 13, a real date, and a year folder equal to the date's
    // year.
    return folder.size() == 14 && folder[4] == '/' && folder[13] == '/' && isDate(folder.substr(5, 8)) &&
           folder.substr(0, 4) == folder.substr(5, 4);
}

std::string raceFolderOfKey(std::string_view key)
{
    if (!isRaceKey(key))
        return {};
    // The key's first four characters, then its first eight.
    return std::string(key.substr(0, 4)) + "/" + std::string(key.substr(0, 8)) + "/";
}

} // namespace hoofline
