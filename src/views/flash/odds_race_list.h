#pragma once
// The flash window's race list without the window: rows from this week's race list
// (Jvinfo.txt) or from the race store, their tick rules, the check-off, and the texts of the
// window's time lists. Times are local civil times (the window's clock is local).
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hoofline {

class vDen;

using LocalTime = std::chrono::local_seconds;

// One row of the race list: the row text and its six columns.
struct RaceRow {
    std::string label;   // course name + race number + "R"
    std::string date;    // "開催日": yyyy/mm/dd
    std::string post;    // "発走": hh:mm
    std::string cls;     // "条件"
    std::string tosu;    // "頭数"
    std::string special; // "特別"
    std::string key;     // "指定キー": yyyymmdd + course code + race number
    bool ticked = false;

    // yyyymmdd of the race date (the first 8 characters of the key).
    std::string day() const { return key.substr(0, 8); }
};

// The row of the race record loaded in the reader.
RaceRow raceRowOf(const vDen& race);

// Whether a listed race is ticked when the list is read from Jvinfo.txt: races of today
// always; races of a later day, before 25 March, when their grade code is "A" or "F"; from
// 25 March on, when they are sold in advance (GradeMaeuri).
bool tickedFromWeekList(const std::string& raceDay, const std::string& gradeCode, bool gradeMaeuri,
                        const std::string& today);

// Rows of the races of Jvinfo.txt whose race card is published, with the tick rule above,
// one row per race (its latest record), sorted by key. Nothing (and false) when the file does not exist.
bool readWeekRaceList(const std::filesystem::path& jvinfo, const std::string& today, std::vector<RaceRow>& rows);

// The date folders of the race store between two dates (yyyymmdd numbers), inclusive: year
// folders between the two years, then date folders between the two dates; in name order.
std::vector<std::filesystem::path> storeDateFolders(const std::string& raceRoot, long long start, long long end);

// The ticked rows of every race file "RA" + date + course + race + ".txt" of the date
// folder whose course code is 01 to 10.
std::vector<RaceRow> storeRaceRows(const std::filesystem::path& dateFolder, std::string* firstFile = nullptr);

// Sorts once by key (ascending, stable).
void sortRowsByKey(std::vector<RaceRow>& rows);

// "hh:mm" of minutes (0..119 as 00:mm and 01:mm, 120 as 02:00); the check-off offset is the
// check-off index x 5, the interval the interval index x 5.
std::string minutesText(int minutes);

// The computer's local time now.
LocalTime localNow();
// yyyy/mm/dd + hh:mm as a local time; nullopt when either text is not a time.
std::optional<LocalTime> momentOf(const std::string& date, const std::string& post);
// yyyymmdd, yyyy/mm/dd and hh:mm of a local time.
std::string dayText(LocalTime t);
std::string slashDateText(LocalTime t);
std::string clockText(LocalTime t);
// Today at hour:minute.
LocalTime atClock(LocalTime now, int hour, int minute);

// Whether the row's post time plus the check-off minutes lies before now.
bool pastCheckOff(const RaceRow& row, int checkOffMinutes, LocalTime now);
// Unticks every ticked row past its check-off; returns how many.
int applyCheckOff(std::vector<RaceRow>& rows, int checkOffMinutes, LocalTime now);
// "開催オン": ticks every row of today or later; rows of past days end unticked.
void tickFromToday(std::vector<RaceRow>& rows, LocalTime now);

// Items of the time lists: numbers right-aligned in three positions.
std::vector<std::string> intervalItems(); // "  0 分間隔" .. " 90 分間隔" (19)
std::vector<std::string> leadItems();     // "  0 分前" .. " 30 分前" (31)
std::vector<std::string> checkOffItems(); // "  0 分後" .. " 45 分後" (10)

} // namespace hoofline
