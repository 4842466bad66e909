/*
 * Builds the month selector's entries and reads the year box. The box's text is narrowed, trimmed
 * and accepted only as plain digits, then stepped by the arrows or checked against the
 * meeting-year range.
 */
#include "views/race/date_selection.h"

#include <cstdio>

#include "base/text_ops.h"

namespace hoofline {

std::vector<std::string> monthItems()
{
    std::vector<std::string> items{"全月"};
    for (int m = 1; m <= 12; ++m)
        items.push_back(monthCode(m) + "月分");
    return items;
}

std::string monthCode(int index)
{
    char text[8];
    // An index outside 0 ... 12 falls back to "00", the every-month code.
    std::snprintf(text, sizeof text, "%02d", index < 0 || index > 12 ? 0 : index);
    return text;
}

std::optional<int> yearInBox(const std::string& text)
{
    const std::string narrow(trimBlanks(ToNarrow(text)));
    // At most nine digits keeps the value below 1,000,000,000, so stoi cannot overflow an int.
    if (narrow.empty() || narrow.size() > 9)
        return std::nullopt;
    for (char c : narrow)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoi(narrow);
}

std::string yearAfterArrow(const std::string& text, int step, int currentYear)
{
    const std::optional<int> year = yearInBox(text);
    // Example: "2020" with step -1 gives "2019".
    return std::to_string(year ? *year + step : currentYear);
}

bool meetingYear(const std::string& text)
{
    const std::optional<int> year = yearInBox(text);
    return year && *year >= kFirstMeetingYear && *year <= kLastMeetingYear;
}

} // namespace hoofline
