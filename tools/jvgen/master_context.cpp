/*
 * Builds the context every master-record writer reads. It holds, per horse, references to the runs
 * that count as starts in the accumulated data, plus the latest result creation date, the breeding
 * horses whose records are withheld, and the first day of the statistics window. makeMasterContext
 * fills the per-horse lists by scanning races in model order. tallyBefore then walks one list
 * through runFact into a CareerTally, and its early stop expects the list in date order, which
 * holds when the model's races are. withheldBreedingHorses ranks every breeding horse by its
 * nearest generation from the racing horses and then draws a few of generation five.
 */
#include "jvgen/master_context.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>

#include "jvgen/master_rng.h"

namespace hoofline::jvgen {

bool countsAsStart(const Runner& runner)
{
    // Codes 1 to 3 never count, whatever placing the runner carries.
    if (runner.ijo == 1 || runner.ijo == 2 || runner.ijo == 3)
        return false;
    // Codes 4 and 5 count without a placing; any other runner needs a positive kakutei, so a
    // runner with kakutei 0 and code 0 (race not run) is not a start.
    return runner.kakutei > 0 || runner.ijo == 4 || runner.ijo == 5;
}

bool inAccumulatedData(const SeasonModel& model, const Race& race) { return model.isAccumulated(race); }

// A resultDate of any length other than eight falls back to the race day itself.
std::string resultDateOf(const Race& race) { return race.resultDate.size() == 8 ? race.resultDate : race.date; }

static int courseNumber(const std::string& code)
{
    // Anything but two digits gives 0: "05" gives 5, while "A5" and "5" give 0.
    if (code.size() != 2 || !std::isdigit(static_cast<unsigned char>(code[0])) ||
        !std::isdigit(static_cast<unsigned char>(code[1])))
        return 0;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

RunFact runFact(const SeasonModel& model, RunRef ref)
{
    const Race& race = model.races[static_cast<size_t>(ref.race)];
    const Runner& r = race.runners[static_cast<size_t>(ref.runner)];
    RunFact f;
    f.date = race.date;
    f.course = courseNumber(race.course);
    // atoi yields 0 for a non-numeric track text, and surfaceOf then classifies that 0.
    f.trackCode = std::atoi(race.track.c_str());
    f.distance = race.distance;
    Surface s = surfaceOf(f.trackCode);
    // Jump races are run on turf; their going is the turf going.
    f.going = s == Surface::Dirt ? race.dirtGoing : (race.turfGoing ? race.turfGoing : race.dirtGoing);
    // Codes 4 and 5 get placing 0, so the tally files them as unplaced even if kakutei is set.
    f.placing = r.ijo == 4 || r.ijo == 5 ? 0 : r.kakutei;
    f.style = r.runningStyle;
    f.prizeMain = r.prize;
    f.prizeAdded = r.addedPrize;
    return f;
}

std::vector<bool> withheldBreedingHorses(const SeasonModel& model)
{
    // Generation of each breeding horse counted from the racing horses (1 = parent).
    const auto& stock = model.breedingHorses;
    // Generation 0 means not reached yet. reach sets a horse only once, so a horse met on several
    // lines of the pedigree keeps its first (smallest) generation, and loops in the stock cannot
    // make the walk run forever.
    std::vector<int> generation(stock.size(), 0);
    std::deque<int> queue;
    auto reach = [&](int b, int g) {
        if (b >= 0 && static_cast<size_t>(b) < stock.size() && generation[static_cast<size_t>(b)] == 0) {
            generation[static_cast<size_t>(b)] = g;
            queue.push_back(b);
        }
    };
    for (const Horse& h : model.horses) {
        reach(h.sire, 1);
        reach(h.dam, 1);
    }
    while (!queue.empty()) {
        int b = queue.front();
        queue.pop_front();
        const BreedingHorse& bh = stock[static_cast<size_t>(b)];
        // Breadth-first: horses are dequeued in non-decreasing generation, so the first time a
        // parent is reached is its shortest path from a racing horse.
        reach(bh.sire, generation[static_cast<size_t>(b)] + 1);
        reach(bh.dam, generation[static_cast<size_t>(b)] + 1);
    }
    // A few ancestors first met in the fifth generation.
    MasterRng rng(model.options.seed, "withheld-breeding");
    std::vector<bool> withheld(stock.size(), false);
    for (size_t i = 0; i < stock.size(); ++i) {
        // One draw is taken for every index, not only for generation five. The choice for horse i
        // therefore depends only on the seed and i, not on how many earlier horses were in
        // generation five.
        bool draw = rng.percent(6);
        if (generation[i] == 5 && draw)
            withheld[i] = true;
    }
    return withheld;
}

MasterContext makeMasterContext(const SeasonModel& model, int edition)
{
    // Any edition other than 1 is treated as 2.
    MasterContext ctx{model, editionLayout(edition), edition == 1 ? 1 : 2, {}, {}, {}, {}};
    ctx.starts.resize(model.horses.size());
    for (size_t ri = 0; ri < model.races.size(); ++ri) {
        const Race& race = model.races[ri];
        for (size_t k = 0; k < race.runners.size(); ++k) {
            const Runner& r = race.runners[k];
            if (r.horse < 0 || static_cast<size_t>(r.horse) >= model.horses.size())
                continue;
            RunRef ref{static_cast<int>(ri), static_cast<int>(k)};
            if (inAccumulatedData(model, race) && countsAsStart(r)) {
                ctx.starts[static_cast<size_t>(r.horse)].push_back(ref);
                // yyyymmdd texts compare like dates, so std::max keeps the latest result creation
                // date among counted starts only.
                ctx.lastResultDate = std::max(ctx.lastResultDate, resultDateOf(race));
            }
        }
    }
    if (ctx.lastResultDate.empty())
        ctx.lastResultDate = model.firstDate.empty() ? model.today : model.firstDate;
    ctx.withheldBreeding = withheldBreedingHorses(model);

    // Race-day statistics and slope training cover the last sixteen race days before this
    // week: a year of them would make the feed a hundred times larger for little use.
    std::vector<std::string> days;
    // Adjacent duplicates are skipped cheaply here; sort and unique below remove the rest, since
    // races need not be grouped by day.
    for (const Race& race : model.races)
        if (!model.isWeekRace(race) && (days.empty() || days.back() != race.date))
            days.push_back(race.date);
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    // With 20 past race days this picks days[4], the sixteenth from the end. With 16 or fewer it
    // picks the first day. With none it picks the week's start.
    ctx.statisticsFrom = days.size() > 16 ? days[days.size() - 16] : (days.empty() ? model.weekStart : days.front());
    return ctx;
}

CareerTally tallyBefore(const MasterContext& ctx, int horse, std::string_view date)
{
    CareerTally t;
    for (RunRef ref : ctx.starts[static_cast<size_t>(horse)]) {
        const Race& race = ctx.model.races[static_cast<size_t>(ref.race)];
        // Stops at the first start on or after date, so a race on that very day is excluded. For
        // example, date 20240310 leaves out a start on 20240310. An empty date tallies every
        // start.
        if (!date.empty() && race.date >= date)
            break;
        t.add(runFact(ctx.model, ref));
    }
    return t;
}

} // namespace hoofline::jvgen
