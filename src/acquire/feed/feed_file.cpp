#include "acquire/feed/feed_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace hoofline {
namespace {

bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Every record id of the store's filing tables, in both editions of the data.
constexpr std::array<std::string_view, 34> kRecordIds{
    "RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "TK",
    "WF", "WH", "WE", "AV", "JC", "TC", "CC", "DM", "TM", "UM", "HS", "HY",
    "HC", "CK", "KS", "CH", "BR", "BN", "HN", "SK", "RC", "YS",
};

} // namespace

bool isFeedFileName(std::string_view name)
{
    if (name.size() != 30)
        return false;
    std::string_view prefix = name.substr(0, 4);
    bool prefixOk = std::all_of(prefix.begin(), prefix.end(), [](unsigned char c) {
        return std::isupper(c) != 0 || std::isdigit(c) != 0;
    });
    std::string ext(name.substr(26));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return prefixOk && allDigits(name.substr(4, 22)) && ext == ".jvd";
}

std::string feedFileTimestamp(std::string_view name)
{
    return name.size() < 26 ? std::string() : std::string(name.substr(12, 14));
}

bool isKnownRecordId(std::string_view id)
{
    return std::find(kRecordIds.begin(), kRecordIds.end(), id) != kRecordIds.end();
}

int splitFeedRecords(std::string_view bytes, std::vector<std::string_view>& records)
{
    records.clear();
    bool badId = false;
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t start = 0;
    while (start < size) {
        // The first CR or LF ends the record, and it must be CR LF. Records run to 80 KB, so
        // the line end is found with memchr: the first CR, and no LF before it.
        const auto* cr = static_cast<const char*>(std::memchr(data + start, '\r', size - start));
        const std::size_t end = cr ? static_cast<std::size_t>(cr - data) : size;
        if (end + 1 >= size || data[end + 1] != '\n' || std::memchr(data + start, '\n', end - start))
            return -402;
        std::string_view record = bytes.substr(start, end + 2 - start);
        if (record.size() < 4 || !isKnownRecordId(record.substr(0, 2)))
            badId = true;
        records.push_back(record);
        start = end + 2;
    }
    if (records.empty())
        return -402;
    return badId ? -403 : 0;
}

} // namespace hoofline
