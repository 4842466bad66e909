#pragma once
// An output run of the PAT dialog without the dialog: the old files cleared, the output
// folder made sure of, then for every row of the race list the meeting file of its course
// group and, for each checked race, its race, odds, weight and results files.
#include <chrono>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/pat/pat_layout.h"
#include "views/pat/pat_race_list.h"

namespace hoofline {

class UiHost;

// The moment of the timed outputs: a set time of the race day, a number of minutes before
// each race's post, or the latest odds.
enum class PatMomentMode { SetTime, BeforePost, Latest };
struct PatMoment {
    PatMomentMode mode = PatMomentMode::Latest;
    int hour = 0; // set time
    int minute = 0;
    int minutesBefore = 0; // before post: 0 ... 90
};

// yyyymmddhhmm for the race of `date` (yyyymmdd) with post time `post` (hh:mm), or "" for the
// latest odds. Before post: the post time less the minutes (the day before when that passes
// midnight); a post time that is no time gives "" (the latest odds).
std::string patMomentOf(const PatMoment& moment, const std::string& date, const std::string& post);

// Items of the dialog's time lists: "00" ... "23", "00" ... "59", "00 分前" ... "90 分前".
std::vector<std::string> patHourItems();
std::vector<std::string> patMinuteItems();
std::vector<std::string> patBeforeItems();

struct PatRunOptions {
    PatType type = PatType::PAT95;
    bool meetingFiles = false; // "開催要項"
    bool deleteOld = false;    // "旧ファイル削除"
    PatMoment moment;
    std::string folder; // output folder, ending with "/"
};

struct PatRunResult {
    bool ran = false;                 // false: no output folder, nothing written
    std::vector<std::string> written; // names of the files written, in order
    std::string error;                // the file that could not be written; the run stopped there
};

// Deletes earlier output from the folder (names matched without regard to case): the meeting
// files "UY-*.jra" when the first of them (by name) was last written before today's local
// midnight, then every "DE-", "ZO-", "UO-", "SO-", "YO-", "QO-" and "KS-" file ending ".jra".
// The weight files stay.
void deleteOldPatFiles(const std::string& folder, std::chrono::system_clock::time_point now);

// Runs the output over the rows in list order and unchecks each race written. Panel 1 of the
// host shows the race at work. A missing folder is offered for creation (Yes/No); without it
// "PATフォルダが見つかりません" is shown and nothing runs. A file that cannot be written is
// shown as an error and ends the run.
PatRunResult runPatOutput(std::vector<PatRaceRow>& rows, const PatRunOptions& options, const StoreRoots& roots,
                          UiHost& host, std::chrono::system_clock::time_point now);

} // namespace hoofline
