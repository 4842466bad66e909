#pragma once
// The year box and the month selector above the race information window's tabs: what they
// hold, what an arrow click makes of the year, and which year and month a change loads.
#include <optional>
#include <string>
#include <vector>

namespace hoofline {

// The month selector's entries: "全月" (every month), then "01月分" ... "12月分".
std::vector<std::string> monthItems();
// The month of a selector index as the loaders take it: "00" for every month, "01" ... "12".
std::string monthCode(int index);

// The year box's number: its digits (half- or full-width, blanks around ignored); nullopt when
// it holds anything else or nothing.
std::optional<int> yearInBox(const std::string& text);
// An arrow click: the year one less (up, step -1) or one more (down, step +1); a box that
// holds no number gets the current year instead.
std::string yearAfterArrow(const std::string& text, int step, int currentYear);

// The first year whose meetings are looked for; the date folders are named by four-digit years.
inline constexpr int kFirstMeetingYear = 1985;
inline constexpr int kLastMeetingYear = 9999;
// Whether a year box text names a year whose date folders are listed.
bool meetingYear(const std::string& text);

} // namespace hoofline
