/*
 * Checks that a text is fit to be a store key before it names a file: its length must be one of
 * the allowed widths and every character must pass a test. Digit keys accept 0 to 9. Code keys
 * also accept letters and blanks.
 */
#include "records/store_keys.h"

namespace hoofline {
namespace {

// The width is checked first, so a text of the wrong length fails without its characters being
// scanned.
bool keyOf(std::string_view text, std::initializer_list<std::size_t> widths, bool (*allowed)(char))
{
    bool widthOk = false;
    for (std::size_t w : widths)
        widthOk = widthOk || text.size() == w;
    if (!widthOk)
        return false;
    for (char c : text)
        if (!allowed(c))
            return false;
    return true;
}

} // namespace

bool isDigitsKey(std::string_view text, std::initializer_list<std::size_t> widths)
{
    return keyOf(text, widths, isKeyDigit);
}

bool isCodeKey(std::string_view text, std::initializer_list<std::size_t> widths)
{
    return keyOf(text, widths, isKeyCodeChar);
}

bool isRaceDayKey(std::string_view k)
{
    // The size check comes first so that each substr below gets all the characters it slices: 8
    // date digits, a 2-character course code, then 2 race-number digits.
    return k.size() == 12 && isDigitsKey(k.substr(0, 8), {8}) && isCourseCodeKey(k.substr(8, 2)) &&
           isDigitsKey(k.substr(10, 2), {2});
}

} // namespace hoofline
