#pragma once
// The meeting days of a year as the payout window lists them, the course choice, and the
// payout files a simulation takes from the checked days.
#include <array>
#include <string>
#include <vector>

namespace hoofline {

struct MeetingDay {
    std::string number; // row number, zero-padded to the digits of the count of date folders
    std::string date;   // yyyymmdd
    std::string folder; // race store root + year + "/" + date + "/"
};

// The date folders of race store root + year + "/" (eight-character names beginning with the
// year), in path order, that hold at least one payout file of their date.
std::vector<MeetingDay> meetingDays(const std::string& raceRoot, const std::string& year);
// Status text of a day list: a space, the count and " 日".
std::string dayCountText(std::size_t days);

// The course list: entry 0 "全場" (every course), entries 1-10 the courses of code 01-10.
inline constexpr int kCourseEntries = 11;
extern const std::array<const char*, kCourseEntries> kCourseNames;
using CourseChecks = std::array<bool, kCourseEntries>;
// After entry `index` was checked: "全場" clears the single courses, a single course clears
// "全場". Unchecking changes nothing else.
void applyCourseCheck(CourseChecks& checks, int index);
bool anyCourse(const CourseChecks& checks);

// The payout files ("HR" + date + four characters + ".txt") of the given days' folders whose
// course is chosen (every one under "全場"), as full paths sorted ascending.
std::vector<std::string> chosenRaces(const std::vector<MeetingDay>& days, const CourseChecks& courses);
// Status text of a race count: a full-width space, the count and " レース".
std::string raceCountText(std::size_t races);

// True for a file name "HR" + date + four characters + ".txt".
bool isPayoutFileOf(const std::string& name, const std::string& date);

} // namespace hoofline
