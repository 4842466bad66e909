/*
 * Reads the race store through std::filesystem: meetingDays lists a year's date folders that hold
 * a payout file, and chosenRaces gathers from those days the payout files of the checked courses.
 * Directory errors end a scan quietly instead of throwing, so an unreadable folder adds nothing.
 * applyCourseCheck keeps the checks consistent before chosenRaces reads them.
 */
#include "views/payout/meeting_days.h"

#include <algorithm>
#include <filesystem>

namespace hoofline {
namespace fs = std::filesystem;

const std::array<const char*, kCourseEntries> kCourseNames{"全場", "札幌", "函館", "福島", "新潟", "東京",
                                                           "中山", "中京", "京都", "阪神", "小倉"};

namespace {

// The names of the regular files in a folder (none when it cannot be read).
std::vector<std::string> fileNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads do not throw; a failed open or step sets ec and ends the loop with
    // the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            names.push_back(it->path().filename().string());
    }
    return names;
}

std::string zeroPadded(std::size_t value, std::size_t digits)
{
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

} // namespace

bool isPayoutFileOf(const std::string& name, const std::string& date)
{
    // The length test comes first, so the compares stay in range: a date of eight characters needs
    // a name of exactly 18.
    return name.size() == 2 + date.size() + 4 + 4 && name.compare(0, 2, "HR") == 0 &&
           name.compare(2, date.size(), date) == 0 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

std::vector<MeetingDay> meetingDays(const std::string& raceRoot, const std::string& year)
{
    const std::string yearFolder = raceRoot + year + "/";
    std::vector<std::pair<std::string, std::string>> folders; // (folder path, date)
    std::error_code ec;
    for (fs::directory_iterator it(yearFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (it->is_directory(typeError) && name.size() == 8 && name.compare(0, year.size(), year) == 0)
            folders.emplace_back(yearFolder + name + "/", name);
    }
    // Sorting the (path, date) pairs puts the days in path order.
    std::sort(folders.begin(), folders.end());

    // Padding follows the count of folders, not of kept days: 120 folders give "001" even if fewer
    // of them hold payouts.
    const std::size_t digits = std::to_string(folders.size()).size();
    std::vector<MeetingDay> days;
    for (const auto& [folder, date] : folders) {
        const auto names = fileNames(folder);
        if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return isPayoutFileOf(n, date); }))
            days.push_back({zeroPadded(days.size() + 1, digits), date, folder});
    }
    return days;
}

std::string dayCountText(std::size_t days) { return " " + std::to_string(days) + " 日"; }

std::string raceCountText(std::size_t races) { return "　" + std::to_string(races) + " レース"; }

void applyCourseCheck(CourseChecks& checks, int index)
{
    if (index < 0 || index >= kCourseEntries || !checks[static_cast<size_t>(index)])
        return;
    if (index == 0)
        std::fill(checks.begin() + 1, checks.end(), false);
    else
        checks[0] = false;
}

bool anyCourse(const CourseChecks& checks) { return std::find(checks.begin(), checks.end(), true) != checks.end(); }

std::vector<std::string> chosenRaces(const std::vector<MeetingDay>& days, const CourseChecks& courses)
{
    std::vector<std::string> races;
    for (const MeetingDay& day : days) {
        for (const std::string& name : fileNames(day.folder)) {
            if (!isPayoutFileOf(name, day.date))
                continue;
            // The two characters after "HR" and the date are the course code, matched against the
            // entry number as two digits, e.g. entry 5 against "05".
            const std::string course = name.substr(2 + day.date.size(), 2);
            // With "全場" checked every payout file is chosen and the loop below does not run.
            bool chosen = courses[0];
            for (int c = 1; c < kCourseEntries && !chosen; ++c)
                chosen = courses[static_cast<size_t>(c)] && course == zeroPadded(static_cast<std::size_t>(c), 2);
            if (chosen)
                races.push_back(day.folder + name);
        }
    }
    // Listings come in directory order; the final sort gives full-path order over all days.
    std::sort(races.begin(), races.end());
    return races;
}

} // namespace hoofline
