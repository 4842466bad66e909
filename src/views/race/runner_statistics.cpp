/*
 * Fills a NewsRunner's statistics from two master-store records: the horse master (JvUma) and the
 * race-day statistics (JvSYU), each used only when it reads and its pedigree number matches the
 * runner's. The master supplies birth, breeder, origin, ancestors and the statistics block; the
 * race-day record supplies running style, prize, course block and course picture. The master fills
 * running style, prize and course block only when no race-day record read at all, and the race-day
 * record fills the statistics block only when the master is not the runner's.
 */
#include "views/race/runner_statistics.h"

#include "base/text_ops.h"
#include "records/breeding_reader.h"
#include "records/horse_reader.h"
#include "records/master_paths.h"
#include "records/race_day_stats_reader.h"
#include "records/race_reader.h"
#include "views/race/news_runner.h"
#include "views/race/race_distance.h"

namespace hoofline {

namespace {

// The race's surface, direction and distance, which every block is about.
struct RaceGround {
    std::string surface;   // "芝", "ダ", "障"
    std::string direction; // "直", "右", "左"
    std::string course;    // course code
    std::string distance;  // metres as stored
    std::string distanceClass;
    bool jump = false;
};

RaceGround groundOf(const JvDen& race)
{
    RaceGround g;
    g.surface = race.TrackRyaku();
    g.direction = race.TrackRL();
    g.course = race.BabaNo();
    g.distance = race.Kyori();
    g.distanceClass = distanceClass(integerValue(g.distance));
    // Jumps are told by the surface "障", which changes the prize figures taken.
    g.jump = g.surface == "障";
    return g;
}

template <class Stats>
std::string goingBlock(const Stats& s, const std::string& surface)
{
    // Three lines, one per going, each the record's figures for that going on this surface.
    return "稍 " + s.Sei_Baba_Yaya_OmoFuryo(surface, "稍") + "\n重 " + s.Sei_Baba_Yaya_OmoFuryo(surface, "重") +
           "\n不 " + s.Sei_Baba_Yaya_OmoFuryo(surface, "不");
}

template <class Stats>
std::string runningStyleCounts(const Stats& s)
{
    std::string out;
    for (int i = 1; i <= 4; ++i)
        out += (i > 1 ? "-" : "") + FitNumber(s.Kyakusitu(i), 2);
    return out;
}

std::string statisticsBlock(const CareerStats& s, const RaceGround& g, const std::string& distanceRecord)
{
    // With no distance class, 14 blanks keep the block at three lines.
    const std::string distanceLine =
        g.distanceClass.empty() ? std::string(14, ' ') : g.distanceClass + " " + distanceRecord;
    return "全 " + s.Sei_Total() + "\n" + g.surface + " " + s.Sei_Baba(g.surface) + "\n" + distanceLine;
}

template <class Stats>
void takeRunningStyleAndMoney(const Stats& s, const RaceGround& g, NewsRunner& r)
{
    r.goingBlock = goingBlock(s, g.surface);
    r.runningStyleCounts = runningStyleCounts(s);
    r.runningStyleText = s.KyakusituText();
    r.prize = prizeFigures(s, g.jump);
    r.prizeKnown = true;
}

void readAncestors(const StoreRoots& roots, const JvUma& uma, NewsRunner& r)
{
    for (int k = 1; k <= kNewsAncestors; ++k) {
        r.ancestorNames[k] = uma.KettoBamei(k);
        r.ancestorBreedingNos[k] = std::string(trimBlanks(uma.KettoHansyokuNo(k)));
    }
    // Names and breeding numbers of every ancestor are always copied; birth years are looked up
    // only when pastFilesListed is 2 or less.
    if (r.pastFilesListed > 2)
        return;
    // Only the first six ancestors get a birth year, and only those whose breeding record names a
    // path and reads.
    for (int k = 1; k <= 6; ++k) {
        const std::string path = breedingHorsePath(roots.master(), r.ancestorBreedingNos[k]);
        if (path.empty())
            continue;
        JvHan han;
        han.Jv_Open(path);
        if (han.File())
            r.ancestorYears[k] = han.BirthYear();
    }
}

} // namespace

std::string gridLines(std::string text)
{
    std::string out;
    out.reserve(text.size());
    // Turns CR and CRLF into LF: "a\r\nb\rc" becomes "a\nb\nc"; lone LFs pass through unchanged.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void readRunnerStatistics(const StoreRoots& roots, const JvDen& race, NewsRunner& r)
{
    const std::string umPath = horseMasterPath(roots.master(), r.kettoNo);
    // A number with no master path, or the all-zero number, leaves the runner as it was.
    if (umPath.empty() || r.kettoNo == "0000000000")
        return;
    const RaceGround g = groundOf(race);

    JvSYU syu;
    const std::string ckPath = raceDayStatsPath(roots.master(), r.kettoNo, race.xDate(), race.BabaNo(), race.Race());
    // With no path the statistics record is not opened.
    if (!ckPath.empty())
        syu.Jv_Open(ckPath);
    const bool statsRead = syu.File();
    // A record read for another horse counts as read but not own, so neither source then fills
    // running style, prize or course block.
    const bool statsOwn = statsRead && syu.KettoNo() == r.kettoNo;

    JvUma uma;
    uma.Jv_Open(umPath);
    const bool masterOwn = uma.File() && uma.KettoNo() == r.kettoNo;

    if (masterOwn) {
        r.masterRead = true;
        r.birthDate = uma.BirthDay();
        r.birthYear = uma.BirthDateYear();
        r.luckyNumber = uma.LuckeyNumber();
        r.breeder = uma.Breeder();
        r.origin = uma.Sanchi();
        r.statisticsBlock = statisticsBlock(uma, g, uma.Sei_Kyori(g.distanceClass));
        if (!statsRead) {
            takeRunningStyleAndMoney(uma, g, r);
            r.courseBlock = gridLines(uma.Seiseki_Chaku(g.surface, g.direction, g.distanceClass));
        }
        readAncestors(roots, uma, r);
    }
    if (statsOwn) {
        // The master's statistics block, keyed by distance class, wins over this one keyed by
        // distance.
        if (!masterOwn)
            r.statisticsBlock = statisticsBlock(syu, g, syu.Sei_Kyori(g.distance));
        const long long aptitude = integerValue(syu.Seiseki_Chaku_Track(g.surface, g.course, g.distance));
        // Aptitude 1 to 9 picks that course picture; any other value gives picture 10.
        r.coursePicture = aptitude >= 1 && aptitude <= 9 ? static_cast<int>(aptitude) : 10;
        takeRunningStyleAndMoney(syu, g, r);
        r.courseBlock = gridLines(syu.Seiseki_Chaku(g.surface, g.course, g.direction, g.distance));
    }
    // The index is computed only when a source set the prize figures, using the runner's age as a
    // number.
    if (r.prizeKnown)
        r.prizeIndex = prizeIndex(r.prize, static_cast<int>(integerValue(r.age)));
}

} // namespace hoofline
