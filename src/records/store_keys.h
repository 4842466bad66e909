#pragma once
// The keys store files are named by, shared by the naming table that files records and by
// every reader that looks a record up from its key, so that what is filed is found again.
// A key field holds digits (dates, numbers) or a code: digits, ASCII letters of either case and
// blanks (an owner or breeder code may hold blanks, a course abroad letters). Neither kind can
// spell a separator or "..", so no key leads a path out of its store root.
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace hoofline {

constexpr bool isKeyDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isKeyCodeChar(char c)
{
    return isKeyDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
}

// A field of one of the widths made only of digits, or only of code characters.
bool isDigitsKey(std::string_view text, std::initializer_list<std::size_t> widths);
bool isCodeKey(std::string_view text, std::initializer_list<std::size_t> widths);

// The keys the readers are asked for, each in the form the store files it.
inline bool isKettoNoKey(std::string_view k) { return isDigitsKey(k, {10}); }       // a horse
inline bool isHansyokuNoKey(std::string_view k) { return isDigitsKey(k, {8, 10}); } // a breeding horse
inline bool isBreederCodeKey(std::string_view k) { return isCodeKey(k, {6, 8}); }
inline bool isOwnerCodeKey(std::string_view k) { return isCodeKey(k, {6}); }
inline bool isCourseCodeKey(std::string_view k) { return isCodeKey(k, {2}); }
// yyyymmdd + course code + race number: the part of a race-day file's name after its id.
bool isRaceDayKey(std::string_view k);

} // namespace hoofline
