/*
 * Builds the pedigree newspaper grid for one race. RACE_VIEW reads the race entries. readRunner
 * opens each read runner's horse master record and fills the shared NewsRunner fields plus an
 * Extra holding the texts only this view shows. writeRow lays out one row per runner. The extras
 * are indexed by runner number, with slot 0 unused, to match rows 1 to runnerCount.
 * buildPedigreeNewspaper derives the folder from the key and returns the grid along with the
 * gathered silks.
 */
#include "views/race/jv_ped2.h"

#include <vector>

#include "base/text_ops.h"
#include "records/breeding_reader.h"
#include "records/horse_reader.h"
#include "records/master_paths.h"
#include "views/race/bracket_separators.h"
#include "views/race/lucky_mark.h"
#include "views/race/news_texts.h"
#include "views/race/number_formats.h"
#include "views/race/pedigree_news_texts.h"
#include "views/race/race_distance.h"
#include "views/race/race_grids.h"
#include "views/race/race_store_paths.h"
#include "views/race/race_title.h"
#include "views/race/runner_cells.h"

namespace hoofline {

namespace {

constexpr int kPedigreeNewsRowTwips = 1300;

// Adds thousands separators and appends the 万 suffix; the value is not scaled.
std::string tenThousandYen(long long value) { return thousandsText(value) + "万"; }

} // namespace

// What only this newspaper shows of a runner.
struct JvPED2::Extra {
    std::string statistics;
    std::string mainPrize;
    std::string earnedPrize;
    std::string prizePerStart;
};

JvPED2::JvPED2(StoreRoots roots, bool silks) : roots_(std::move(roots)), silks_(silks) {}

void JvPED2::readRunner(NewsRunner& r, Extra& extra) const
{
    const std::string path = horseMasterPath(roots_.master(), r.kettoNo);
    // An empty path, a file that fails to open or a record with another number leaves the runner
    // and its Extra untouched, with masterRead not set.
    if (path.empty())
        return;
    JvUma uma;
    uma.Jv_Open(path);
    if (!uma.File() || uma.KettoNo() != r.kettoNo)
        return;
    const JvDen& race = entries_.race;
    const std::string surface = race.TrackRyaku();
    const std::string direction = race.TrackRL();
    const std::string distance = distanceClass(integerValue(race.Kyori()));

    r.masterRead = true;
    r.birthDate = uma.BirthDay();
    r.birthYear = uma.BirthDateYear();
    r.luckyNumber = uma.LuckeyNumber();
    r.breeder = uma.Breeder();
    r.origin = uma.Sanchi();
    // An empty distance class leaves its line blank in the statistics block.
    extra.statistics =
        joinLines({"全 " + uma.Sei_Total(), surface + " " + uma.Sei_Baba(surface),
                   distance.empty() ? std::string() : distance + " " + uma.Sei_Kyori(distance),
                   direction + " " + uma.Sei_Chok_Right_Left(direction), "重 " + uma.Sei_Baba_OmoFuryo(surface)});

    // Jump races take the jump prize and start totals, and all other races take the flat ones.
    const bool jump = entries_.jumpRace();
    const long long main = integerValue(jump ? uma.RuikeiHonsyoSyogai() : uma.RuikeiHonsyoHeiti());
    const long long earned = integerValue(jump ? uma.RuikeiSyutokuSyogai() : uma.RuikeiSyutokuHeichi());
    const long long starts = integerValue(jump ? uma.Total_Jump() : uma.Total_Heichi());
    extra.mainPrize = tenThousandYen(main);
    extra.earnedPrize = tenThousandYen(earned);
    // Requires both values to be positive, so there is never a division by zero. A main prize of
    // 3000 over 12 starts gives 250.0.
    if (main > 0 && starts > 0)
        extra.prizePerStart = thousandsOneDecimalText(static_cast<double>(main) / static_cast<double>(starts)) + "万";

    // Four running-style counts, each fitted to two places and joined by "-".
    for (int i = 1; i <= 4; ++i)
        r.runningStyleCounts += (i > 1 ? "-" : "") + FitNumber(uma.Kyakusitu(i), 2);
    r.runningStyleText = uma.KyakusituText();

    // An ancestor's birth year is set only when its breeding path is non-empty and the file opens.
    for (int k = 1; k <= kBlockAncestors; ++k) {
        r.ancestorNames[k] = uma.KettoBamei(k);
        r.ancestorBreedingNos[k] = std::string(trimBlanks(uma.KettoHansyokuNo(k)));
        const std::string hn = breedingHorsePath(roots_.master(), r.ancestorBreedingNos[k]);
        if (hn.empty())
            continue;
        JvHan han;
        han.Jv_Open(hn);
        if (han.File())
            r.ancestorYears[k] = han.BirthYear();
    }
}

void JvPED2::writeRow(GridModel& grid, int j, const Extra& extra)
{
    const NewsRunner& r = entries_.runner(j);
    writeBracketAndNumber(grid, j, r, std::string(), false);
    if (!r.read)
        return;
    const JvDen& race = entries_.race;
    grid.cell(j, 2).text = pedigreeNewsHorseBlock(r);

    GridCell& odds = grid.cell(j, 3);
    odds.text = joinLines({std::string(trimBlanks(popularityText(r))), r.runningStyleCounts, extra.prizePerStart});
    odds.fontPointSize = kNarrowColumnPoints;
    placeSilks(odds, j, r, silks_ ? roots_.master() : std::string(), pictures_);

    grid.cell(j, 4).text = weightBlock(r, jockeyNote(r), extra.earnedPrize, std::string());
    grid.cell(j, 5).text =
        connectionsBlock(r, LuckyMark(r.luckyNumber, race.LuckeyNumber()), extra.mainPrize, std::string());
    grid.cell(j, 6).text = extra.statistics;
    // Focus 0, 1 and 2 go to columns 7, 8 and 9.
    for (int focus = 0; focus < 3; ++focus)
        grid.cell(j, 7 + focus).text = pedigreeBlock(r, focus);
    fitSixLineCells(grid, j);
}

bool JvPED2::RACE_VIEW(const std::string& folder, const std::string& key, GridModel& grid)
{
    RaceEntries entries;
    if (!isRaceFolder(folder) || !isRaceKey(key) || !readRaceEntries(roots_, folder, key, entries))
        return false;
    entries_ = std::move(entries);
    pictures_.clear();

    // Unread runners keep an empty Extra; slot 0 is never used.
    std::vector<Extra> extras(static_cast<size_t>(entries_.runnerCount) + 1);
    for (int j = 1; j <= entries_.runnerCount; ++j)
        if (entries_.runner(j).read)
            readRunner(entries_.runner(j), extras[static_cast<size_t>(j)]);

    GridModel g = pedigreeNewsGrid();
    g.resize(entries_.runnerCount + 1, g.columnCount());
    for (int j = 1; j <= entries_.runnerCount; ++j) {
        g.setRowHeight(j, kPedigreeNewsRowTwips);
        writeRow(g, j, extras[static_cast<size_t>(j)]);
    }
    insertBracketSeparators(g);
    g.texts.title = raceTitle(entries_.race, entries_.odds, entries_.oddsRead);
    g.texts.heading = g.texts.title;
    g.texts.notes.clear();
    g.texts.notesOffsetTwips = kNewsNotesOffsetTwips;
    // As in the race newspaper, the grid is built in a local and given to the caller only on
    // success.
    grid = std::move(g);
    return true;
}

RaceView buildPedigreeNewspaper(const NewsRequest& request)
{
    RaceView view;
    // The key is checked before any store is touched.
    if (!isRaceKey(request.key))
        return view;
    JvPED2 news(request.roots, request.silks);
    view.built = news.RACE_VIEW(raceFolderOfKey(request.key), request.key, view.grid);
    view.pictures = news.pictures();
    return view;
}

} // namespace hoofline
