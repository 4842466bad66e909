#include "records/master_paths.h"

#include <initializer_list>

namespace hoofline {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCodeChar(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A key of one of the widths made only of characters the predicate allows.
bool keyOf(std::string_view text, std::initializer_list<size_t> widths, bool (*allowed)(char))
{
    bool widthOk = false;
    for (size_t w : widths)
        widthOk = widthOk || text.size() == w;
    if (!widthOk)
        return false;
    for (char c : text)
        if (!allowed(c))
            return false;
    return true;
}
bool digitsOf(std::string_view text, std::initializer_list<size_t> widths) { return keyOf(text, widths, isDigit); }
bool codeOf(std::string_view text, std::initializer_list<size_t> widths) { return keyOf(text, widths, isCodeChar); }

std::string horseFile(const std::string& masterRoot, std::string_view kettoNo, const char* id)
{
    const std::string folder = horseFolderPath(masterRoot, kettoNo);
    return folder.empty() ? std::string() : folder + id + std::string(kettoNo) + ".txt";
}
} // namespace

std::string horseFolderPath(const std::string& masterRoot, std::string_view kettoNo)
{
    if (!digitsOf(kettoNo, {10}))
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
    if (folder.empty() || !digitsOf(xDate, {8}) || !codeOf(course, {2}) || !digitsOf(race, {2}))
        return {};
    return folder + "CK" + std::string(kettoNo) + std::string(xDate) + std::string(course) + std::string(race) + ".txt";
}

std::string breedingHorsePath(const std::string& masterRoot, std::string_view hansyokuNo)
{
    if (!digitsOf(hansyokuNo, {8, 10}))
        return {};
    return masterRoot + "HN/" + std::string(hansyokuNo.substr(0, 4)) + "/HN" + std::string(hansyokuNo) + ".txt";
}

std::string breederPath(const std::string& masterRoot, std::string_view breederCode)
{
    if (!codeOf(breederCode, {6, 8}))
        return {};
    return masterRoot + "BR/BR" + std::string(breederCode) + ".txt";
}

} // namespace hoofline
