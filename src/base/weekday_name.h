#pragma once
// The one-kanji weekday name of a date held in record fields.
#include <string>
#include <string_view>

namespace hoofline {

// 0 = Sunday ... 6 = Saturday for a calendar date, or -1 when the numbers make no date.
int weekdayIndex(int year, unsigned month, unsigned day);
// "日" ... "土" for a weekday index; "" for -1.
std::string weekdayKanjiOf(int index);

// "日" ... "土" for the date of the digit texts year, month and day; "" when a part is not all
// digits or the parts make no calendar date (a blank or damaged record has no weekday).
std::string weekdayKanji(std::string_view year, std::string_view month, std::string_view day);
// The weekday name in brackets, "(日)" ... "(土)", after `date` (which may be empty); `date`
// alone when the parts make no calendar date.
std::string withWeekday(const std::string& date, std::string_view year, std::string_view month, std::string_view day);

} // namespace hoofline
