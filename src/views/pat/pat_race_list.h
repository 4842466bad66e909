#pragma once
// The PAT dialog's lists without the dialog: the meeting days of a year in the race store and
// the races of a day, one row per race with the columns the output run reads.
#include <string>
#include <vector>

namespace hoofline {

class UiHost;
class vDen;

// One race of the day list ("馬場" ... "PAT INFO").
struct PatRaceRow {
    std::string baba;    // "馬場": course name
    std::string race;    // "Ｒ": race number as stored
    std::string cls;     // "条件": class text
    std::string special; // "特別": short race name
    std::string tosu;    // "頭数"
    std::string start;   // "発走": hh:mm
    std::string sara;    // "サラ系": race kind
    std::string date;    // "開催日": yyyymmdd
    std::string key;     // "コード": yyyymmdd + course + race
    std::string folder;  // "フォルダ": race store root + year + "/" + date + "/"
    std::string patInfo; // "PAT INFO": course, year, kai, nichi, weekday number
    bool checked = true;
};

// The row of the race loaded in the reader; `raceRoot` ends with "/".
PatRaceRow patRaceRowOf(const vDen& race, const std::string& raceRoot);

// Meeting days (yyyymmdd) of a year, newest first: the date folders below raceRoot + year
// holding a race file of a central course (01-10). Each file looked at is shown in panel 1
// of the host (when given), which is cleared at the end. A year that is not four digits
// has no days.
std::vector<std::string> patMeetingDays(const std::string& raceRoot, const std::string& year, UiHost* host = nullptr);

// The races of a day (yyyymmdd) at the central courses, checked, sorted by key. A race file
// whose record gives no twelve-digit key is left out (its key names the files to read).
std::vector<PatRaceRow> patRaceRows(const std::string& raceRoot, const std::string& date);

} // namespace hoofline
