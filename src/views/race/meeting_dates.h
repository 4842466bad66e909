#pragma once
// The meeting dates of a year and month: the date folders of the race store that hold special
// registrations (TK files) and those that hold races (RA files).
#include <optional>
#include <string>
#include <vector>

#include "views/race/load_progress.h"

namespace hoofline {

struct MeetingDates {
    std::vector<std::string> registrationDates; // yyyymmdd, latest first
    std::vector<std::string> raceDates;         // yyyymmdd, latest first
};

// month 0: every date folder of the year; 1 ... 12: the folders yyyymm?? of that month. Each
// folder's name is shown in status panel 1 as it is found, and the status is cleared at the
// end. A date counts when its folder holds a file "TK" (or "RA") + folder name + ... + ".txt"
// of 18 characters; the date is the file name's characters 3 to 10.
// nullopt for a year outside 1985 ... 9999 (the window leaves its lists as they are).
std::optional<MeetingDates> LoadMeetingDates(const std::string& raceRoot, int year, int month, LoadProgress progress);

} // namespace hoofline
