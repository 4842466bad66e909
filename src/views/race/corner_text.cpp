/*
 * Formats a past race's four corner passing orders for the newspaper. The first corner with a
 * non-zero value decides where the circled numbers start and how wide a gap separates them from
 * the running style.
 */
#include "views/race/corner_text.h"

#include "base/text_ops.h"

namespace hoofline {

namespace {

constexpr const char* kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                    "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

std::string joined(const std::array<std::string, 4>& corners, int first)
{
    std::string out;
    for (int i = first; i < 4; ++i) {
        if (i > first)
            out += "-";
        // Corners after the first one joined are included whatever they hold; a value of 0 becomes
        // the full-width blank.
        out += circledNumber(static_cast<int>(integerValue(corners[i])));
    }
    return out;
}

bool passed(const std::string& corner) { return integerValue(corner) != 0; }

} // namespace

std::string circledNumber(int n)
{
    if (n >= 1 && n <= 20)
        return kCircled[n - 1];
    if (n >= 21 && n <= 36)
        return std::to_string(n);
    return "　";
}

std::string cornerText(const std::array<std::string, 4>& corners, std::string_view runningStyle)
{
    bool any = false;
    for (const auto& c : corners)
        any = any || !trimBlanks(c).empty();
    if (!any)
        return std::string(11, ' ');
    if (passed(corners[0]))
        return joined(corners, 0);
    if (passed(corners[1]))
        return std::string(runningStyle) + " " + joined(corners, 1);
    // Example: corners {"0", "0", "5", "3"} are not all blank, but neither of the first two is
    // passed, giving the style, four blanks and "⑤-③".
    return std::string(runningStyle) + "    " + joined(corners, 2);
}

} // namespace hoofline
