#pragma once
// What the notices window lists: the meeting dates of a year (from the race store) and, for
// one date, the five tabs of stored change notices (from the flash store), each sorted by its
// "KEY" column.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace hoofline {

struct NoticeColumn {
    const char* caption;
    int widthTwips;
    bool centred; // otherwise left-aligned
};

struct NoticeTab {
    const char* caption;  // the tab's caption
    const char* listName; // object name of its list
    std::vector<NoticeColumn> columns;
};

inline constexpr int kNoticeTabCount = 5;
// Weather and going, scratches and exclusions, jockey changes, post-time changes, course changes.
const std::array<NoticeTab, kNoticeTabCount>& noticeTabs();

using NoticeRow = std::vector<std::string>;
using NoticeTabRows = std::array<std::vector<NoticeRow>, kNoticeTabCount>;

// The rows of the notices stored for `date` (yyyymmdd) under <flashRoot>yyyy/yyyymmdd/:
// every record of each weather file, the last record of each other notice file; names
// holding "00.txt" are left out. Each tab is sorted by its last column ("KEY"), ascending.
NoticeTabRows listNotices(const std::string& flashRoot, const std::string& date);

// The weather columns: the value before, "→" and the value after; empty when nothing was
// announced after (the part did not change).
std::string changedPart(const std::string& before, const std::string& after);

// The meeting dates of a year, newest first: the date folders of <raceRoot><year>/ that hold
// a race file "RA" + folder + "*.txt". onFolder sees each folder name as it is looked at.
// Nothing for a year before 1985.
std::vector<std::string> meetingDates(const std::string& raceRoot, int year,
                                      const std::function<void(const std::string&)>& onFolder = {});

// The year the year box's arrows step from: its number (full-width digits read as
// half-width), or `fallback` when it holds none.
int yearInBox(const std::string& text, int fallback);

} // namespace hoofline
