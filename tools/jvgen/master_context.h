#pragma once
// What every master-record writer needs from the season: the edition's layouts, each horse's
// runs in race order, and the breeding horses whose own record the data service never sent.
#include <string>
#include <string_view>
#include <vector>

#include "jvgen/master_layouts.h"
#include "jvgen/master_tally.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct RunRef {
    int race = -1;
    int runner = -1;
};

struct MasterContext {
    const SeasonModel& model;
    const EditionLayout& layout;
    int edition = 1;
    std::vector<std::vector<RunRef>> starts; // per horse: runs that count (started, with a result)
    std::vector<bool> withheldBreeding;      // per breeding horse: no breeding record is sent
    std::string lastResultDate;              // creation date of the latest result in the season
    std::string statisticsFrom;              // first race day of the statistics window
};

MasterContext makeMasterContext(const SeasonModel& model, int edition);

// A runner counts as a start when it ran to a result: it has a confirmed placing, or it was
// stopped or disqualified (then it counts as unplaced). Scratched and excluded runners and the
// runners of races not yet run or abandoned do not count.
bool countsAsStart(const Runner& runner);
// The master records count the races of the accumulated data (before this week); the model
// simulates this week's races too.
bool inAccumulatedData(const SeasonModel& model, const Race& race);
RunFact runFact(const SeasonModel& model, RunRef ref);

// A horse's figures from its starts in races before `date` (yyyymmdd); empty date: all starts.
CareerTally tallyBefore(const MasterContext& ctx, int horse, std::string_view date = {});

// The creation date of a race's final records.
std::string resultDateOf(const Race& race);

// Breeding horses whose breeding record the data service does not send, as happens with some
// old ancestors: their numbers appear in the records of their offspring only. They are chosen
// among the fifth generation of the racing horses, so five-generation pedigrees meet them.
std::vector<bool> withheldBreedingHorses(const SeasonModel& model);

} // namespace hoofline::jvgen
