#include "views/race/race_store_paths.h"

#include <chrono>

#include "base/text_ops.h"

namespace hoofline {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpperCode(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z'); }
bool isCodeChar(char c) { return isUpperCode(c) || (c >= 'a' && c <= 'z'); }

bool all(std::string_view text, bool (*allowed)(char))
{
    for (char c : text)
        if (!allowed(c))
            return false;
    return !text.empty();
}

bool isDate(std::string_view d)
{
    if (d.size() != 8 || !all(d, isDigit))
        return false;
    using namespace std::chrono;
    const year_month_day ymd{year{static_cast<int>(integerValue(d.substr(0, 4)))},
                             month{static_cast<unsigned>(integerValue(d.substr(4, 2)))},
                             day{static_cast<unsigned>(integerValue(d.substr(6, 2)))}};
    return ymd.ok();
}

} // namespace

bool isRaceKey(std::string_view key)
{
    return key.size() == 12 && isDate(key.substr(0, 8)) && all(key.substr(8, 2), isUpperCode) &&
           all(key.substr(10, 2), isDigit);
}

bool isKettoNo(std::string_view kettoNo) { return kettoNo.size() == 10 && all(kettoNo, isDigit); }

bool isRaceFolder(std::string_view folder)
{
    return folder.size() == 14 && folder[4] == '/' && folder[13] == '/' && isDate(folder.substr(5, 8)) &&
           folder.substr(0, 4) == folder.substr(5, 4);
}

std::string raceFolderOfKey(std::string_view key)
{
    if (!isRaceKey(key))
        return {};
    return std::string(key.substr(0, 4)) + "/" + std::string(key.substr(0, 8)) + "/";
}

std::string silksBitmapPath(const std::string& masterRoot, std::string_view ownerCode)
{
    if (ownerCode.size() != 6 || !all(ownerCode, isCodeChar))
        return {};
    return masterRoot + "BN/BN" + std::string(ownerCode) + ".bmp";
}

} // namespace hoofline
