/*
 * Builds the race newspaper grid for one race. RACE_VIEW reads the race entries, gatherRunners
 * loads each read runner's past races and statistics and ranks the prize indexes, and writeRow
 * fills one row per runner. Row 0 is the header and runner j sits in row j, so the grid has
 * runnerCount + 1 rows. A successful view replaces entries_ and pictures_, while pastRaceFiles_
 * keeps growing across views. buildNewspaper uses one JvNews per request and derives the folder
 * from the key.
 */
#include "views/race/jv_news.h"

#include <filesystem>

#include "base/text_ops.h"
#include "views/race/bracket_separators.h"
#include "views/race/lucky_mark.h"
#include "views/race/news_colours.h"
#include "views/race/news_texts.h"
#include "views/race/newspaper_headers.h"
#include "views/race/number_formats.h"
#include "views/race/past_races.h"
#include "views/race/race_grids.h"
#include "views/race/race_store_paths.h"
#include "views/race/race_title.h"
#include "views/race/runner_cells.h"
#include "views/race/runner_statistics.h"

namespace hoofline {

namespace {

// Height of every runner row; the header row keeps the height the template gave it.
constexpr int kNewsRowTwips = 1330;
constexpr double kIntervalPoints = 9;
// Entry i of these two tables serves past race i, so the latest race (index 0) uses columns 8 and
// 9 and the third uses 12 and 13.
constexpr int kIntervalColumns[] = {8, 10, 12};
constexpr int kPastRaceColumns[] = {9, 11, 13};
constexpr Alignment kTopRight{HAlign::Right, VAlign::Top};
constexpr Alignment kCentred{HAlign::Centre, VAlign::Centre};
constexpr Alignment kRightCentre{HAlign::Right, VAlign::Centre};

// The interval text is stacked for a narrow column at a fixed 9 points; `latest` goes to
// intervalLook, which picks the colour and weight.
void writeInterval(GridCell& cell, const PastRace& p, bool latest)
{
    cell.text = stackedForNarrowColumn(intervalDisplayText(p.interval));
    cell.fontPointSize = kIntervalPoints;
    const TextLook look = intervalLook(p.interval, latest);
    cell.foreColour = look.fore;
    cell.bold = look.bold;
}

void writePastRace(GridCell& cell, const PastRace& p)
{
    cell.text = pastRaceText(p);
    const long long finish = integerValue(p.finish);
    // A finish from 1 to kPositionPictures gets a position picture at the top right. Any other
    // finish appends its raw text after a space, except 0, which appends a full-width blank.
    if (finish >= 1 && finish <= kPositionPictures) {
        cell.pictureId = positionPicture(static_cast<int>(finish));
        cell.pictureAlignment = kTopRight;
    } else {
        cell.text += " " + (finish == 0 ? std::string("　") : p.finish);
    }
}

// Makes one line per past race from the third on, numbered from 3 (index 2 gives 3), joined by
// newlines; two or fewer races give an empty string.
std::string compactSummary(const std::vector<PastRace>& races)
{
    std::string out;
    for (size_t i = 2; i < races.size(); ++i)
        out += (out.empty() ? "" : "\n") + compactLine(static_cast<int>(i) + 1, races[i]);
    return out;
}

} // namespace

JvNews::JvNews(StoreRoots roots, bool silks) : roots_(std::move(roots)), silks_(silks) {}

// Runners are numbered from 1. Only runners with `read` set load past races and statistics, but
// every runner adds its prizeIndex, so ranks[j - 1] belongs to runner j.
void JvNews::gatherRunners()
{
    std::vector<double> indexes;
    for (int j = 1; j <= entries_.runnerCount; ++j) {
        NewsRunner& r = entries_.runner(j);
        if (r.read) {
            for (auto& path : gatherPastRaces(roots_, entries_.race, r))
                pastRaceFiles_.push_back(std::move(path));
            readRunnerStatistics(roots_, entries_.race, r);
        }
        indexes.push_back(r.prizeIndex);
    }
    // prizeRanks gets the indexes in runner order, and the ranks are written back in that same
    // order.
    const std::vector<int> ranks = prizeRanks(indexes);
    for (int j = 1; j <= entries_.runnerCount; ++j)
        entries_.runner(j).prizeRank = ranks[static_cast<size_t>(j - 1)];
}

void JvNews::writeRow(GridModel& grid, int j, bool compact)
{
    const NewsRunner& r = entries_.runner(j);
    const JvDen& race = entries_.race;
    // Bracket and number are written even for an unread runner, whose other cells stay as the
    // template left them.
    writeBracketAndNumber(grid, j, r, race.JokenKigo());
    if (!r.read)
        return;

    GridCell& horse = grid.cell(j, 2);
    horse.text = horseBlock(r);
    // An index of 0 means no sex picture, so the cell keeps its text alone.
    if (const int sex = sexPictureIndex(r.sex)) {
        horse.pictureId = sexPicture(sex);
        horse.pictureAlignment = kRightCentre;
    }

    // An empty master root is passed when silks are off; pictures_ goes along to gather the silks
    // bitmaps the grid names.
    writeBreederAndSilks(grid.cell(j, 3), j, r, silks_ ? roots_.master() : std::string(), pictures_);

    // Both prize texts are blank unless prizeKnown is set; the rank mark and the index text appear
    // only for a positive prizeIndex.
    const std::string earned = r.prizeKnown ? thousandsText(r.prize.earnedPrize) : std::string();
    const std::string main = r.prizeKnown ? thousandsText(r.prize.mainPrize) : std::string();
    GridCell& weight = grid.cell(j, 4);
    weight.text = weightBlock(r, jockeyNote(r), earned, r.prizeIndex > 0 ? rankMark(r.prizeRank) : std::string());
    weight.backColour = handicapColour(race.Juryo(), r.weightKg);

    GridCell& connections = grid.cell(j, 5);
    connections.text = connectionsBlock(r, LuckyMark(r.luckyNumber, race.LuckeyNumber()), main,
                                        r.prizeIndex > 0 ? plainDecimalText(r.prizeIndex) : std::string());
    connections.backColour = affiliationColour(r.eastWest, race.BabaNo());

    GridCell& course = grid.cell(j, 6);
    course.text = r.courseBlock;
    const std::string surface = race.TrackRyaku();
    // The course picture is drawn only for the three listed surface abbreviations; on any other
    // surface the cell shows only its text.
    if (surface == "芝" || surface == "ダ" || surface == "障") {
        course.pictureId = coursePicture(r.coursePicture);
        course.pictureAlignment = kCentred;
    }
    GridCell& statistics = grid.cell(j, 7);
    statistics.text = r.statisticsBlock + "\n" + r.goingBlock;
    // The statistics cell takes course picture 11, centred, whatever the surface.
    statistics.pictureId = coursePicture(11);
    statistics.pictureAlignment = kCentred;

    const auto& past = r.pastRaces;
    // Up to three intervals are written in both forms, and only the first is flagged as latest.
    for (int i = 0; i < 3 && i < static_cast<int>(past.size()); ++i)
        writeInterval(grid.cell(j, kIntervalColumns[i]), past[static_cast<size_t>(i)], i == 0);
    // The compact form writes two full races and puts the summary of races three onward into
    // column 13, where the third race would otherwise go.
    const int fullRaces = compact ? 2 : 3;
    for (int i = 0; i < fullRaces && i < static_cast<int>(past.size()); ++i)
        writePastRace(grid.cell(j, kPastRaceColumns[i]), past[static_cast<size_t>(i)]);
    if (compact)
        grid.cell(j, 13).text = compactSummary(past);
    // With no past races, columns 11 and 13 take the pedigree lines instead. This runs after the
    // compact summary, so it replaces that empty text.
    if (past.empty()) {
        grid.cell(j, 11).text = pedigreePersonalLines(r);
        grid.cell(j, 13).text = pedigreeAncestorLines(r);
    }
    fitSixLineCells(grid, j);
}

bool JvNews::RACE_VIEW(const std::string& folder, const std::string& key, bool compact, GridModel& grid)
{
    RaceEntries entries;
    // The entries are read into a local, so a failure leaves entries_, pictures_ and the caller's
    // grid as they were.
    if (!isRaceFolder(folder) || !isRaceKey(key) || !readRaceEntries(roots_, folder, key, entries))
        return false;
    entries_ = std::move(entries);
    // pictures_ is cleared before any row is written, so it names only this view's silks.
    pictures_.clear();
    gatherRunners();

    GridModel g = newspaperGrid();
    // One header row plus one row per runner; the column count comes from the template.
    g.resize(entries_.runnerCount + 1, g.columnCount());
    writeNewspaperHeaders(g, entries_.race, compact);
    for (int j = 1; j <= entries_.runnerCount; ++j) {
        g.setRowHeight(j, kNewsRowTwips);
        writeRow(g, j, compact);
    }
    insertBracketSeparators(g);
    // The title doubles as the print heading, and the race newspaper carries no notes.
    g.texts.title = raceTitle(entries_.race, entries_.odds, entries_.oddsRead);
    g.texts.heading = g.texts.title;
    g.texts.notes.clear();
    g.texts.notesOffsetTwips = kNewsNotesOffsetTwips;
    // The finished grid replaces the caller's only on success.
    grid = std::move(g);
    return true;
}

RaceView buildNewspaper(const NewsRequest& request)
{
    RaceView view;
    JvNews news(request.roots, request.silks);
    // An invalid key returns the default view without reading anything.
    if (!isRaceKey(request.key))
        return view;
    view.built = news.RACE_VIEW(raceFolderOfKey(request.key), request.key, request.compact, view.grid);
    view.pictures = news.pictures();
    return view;
}

} // namespace hoofline
