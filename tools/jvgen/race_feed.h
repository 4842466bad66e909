#pragma once
// Writes the race side of a season into a feed:
//   accumulated "RACE" (TK, RA, SE, HR, O1-O6, H1, H6 of the races before this week, plus
//   re-sent corrections and a withdrawn race) and "YSCH" (YS);
//   this week's "RACE" (cards of data kind 1 and 2, then quick results, payouts, odds and votes
//   of the races run up to today) and "TOKU" (TK);
//   real-time folders of every real-time data spec for this week's dates and races.
#include <functional>
#include <string>

#include "jvgen/feed_writer.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

using ProgressFn = std::function<void(const std::string&)>;

void writeRaceRecords(const SeasonModel& model, FeedWriter& writer, const ProgressFn& progress = {});

// The creation date of a race's final records: the Monday after a weekend race (the day after
// a race on any other day).
std::string finalDateOf(const Race& race);

// The race key of the real-time folders: yyyymmdd + course + race number.
std::string raceKeyOf(const Race& race);

} // namespace hoofline::jvgen
