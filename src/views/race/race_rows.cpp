/*
 * Reads a date's race files and each race's runner files from the race store and turns them into
 * the text rows of the race and runner lists. LoadRaces lists the date folder's RA files, opens
 * each with vDen, and for each one that reads adds a RaceRow and, when asked, the runners through
 * addRunners, which opens one SE file per horse number with vSei. Before each race file the status
 * panel is updated and the host processes events; a stop request ends the scan with the rows read
 * so far.
 */
#include "views/race/race_rows.h"

#include <algorithm>
#include <filesystem>

#include "base/text_ops.h"
#include "records/race_reader.h"
#include "records/runner_reader.h"
#include "records/store_keys.h"
#include "views/race/race_store_paths.h"
#include "views/race/special_registrations.h"
#include "views/race/store_listing.h"

namespace hoofline {
namespace {

std::string trimmed(const std::string& text) { return std::string(trimBlanks(text)); }

RaceRow raceRowOf(const vDen& den)
{
    // Cell order must match ListViewRA2's columns and the col::ra2Key and col::ra2Date indices
    // that RaceRow::key and date read.
    return {{den.Baba(), den.Race(), den.Class(), trimmed(den.Ryakusyo6()), den.Tosu(), den.TrackRyaku() + den.Kyori(),
             den.StartTime(), den.xDate(), den.DateBabaRace(), den.JvDate()},
            den.Kyori()};
}

// "○" when the owner's silks bitmap is in the master store.
std::string silksMark(const std::string& masterRoot, const std::string& ownerCode)
{
    const std::string bitmap = silksBitmapPath(masterRoot, ownerCode);
    std::error_code ec;
    // The error_code overload reports a failed check through ec instead of throwing, and that
    // counts as no bitmap.
    return !bitmap.empty() && std::filesystem::is_regular_file(bitmap, ec) ? "○" : "";
}

RunnerRow runnerRowOf(const vDen& den, const vSei& sei, const std::string& masterRoot)
{
    const std::string ketto = sei.KettoNo();
    // Looked up per runner from the pedigree number; money, market and organiser fill three of the
    // cells below.
    const SaleTexts sale = saleOf(masterRoot, ketto);
    return {{sei.Baba(),
             sei.Race(),
             den.Class(),
             trimmed(den.Ryakusyo6()),
             den.TrackRyaku() + den.Kyori(),
             sei.Wak(),
             twoDigits(sei.Uma()),
             silksMark(masterRoot, sei.BanusiCode()),
             sei.Bamei(),
             sei.Sex() + sei.Age() + sei.Keiro() + sei.UmaKigo(),
             trimmed(trimmed(sei.Kisi()) + " " + sei.Minarai()),
             sei.Futan(),
             sale.money,
             trimmed(sale.market + " " + sale.organiser),
             sei.Chok(),
             sei.Syozoku(),
             trimmed(sei.Banusi()),
             sei.Odds(),
             twoDigits(sei.Ninki()),
             sei.Batai(),
             sei.Zogen(),
             sei.Kyakusitu(),
             twoDigits(sei.ChakuKakutei()),
             twoDigits(sei.ChakuNyusen()),
             sei.Time(),
             sei.TimeDiff(),
             sei.Chakusa(),
             sei.HaronTimeL3(),
             sei.HaronTimeL4(),
             sei.Ijo(),
             trimmed(sei.ChakuWinName(1)),
             sei.DataMiningRank(),
             sei.DataMiningTime(),
             sei.DataMiningGosaP(),
             sei.DataMiningGosaM(),
             sei.Fukusyoku(),
             sei.BanusiCode(),
             ketto,
             den.JvDate(),
             sei.BabaNo() + sei.Race() + sei.UmaNo()}};
}

// The runners of the race loaded in `den`.
void addRunners(const vDen& den, const StoreRoots& roots, std::vector<RunnerRow>& out)
{
    const std::string folder = dateFolder(roots.race(), den.xDate());
    const std::string key = den.DateBabaRace();
    // A date folder that cannot be named or a malformed key adds no runners.
    if (folder.empty() || !isRaceDayKey(key))
        return;
    const std::string stem = folder + "SE" + key;
    // At most 28 runner files are tried; a count of 0 or less tries none.
    const int tosu = static_cast<int>(std::min<long long>(integerValue(den.Tosu()), 28));
    for (int j = 1; j <= tosu; ++j) {
        vSei sei;
        // Horse 7 opens the stem followed by "07.txt"; a number that does not read is skipped, not
        // ended on.
        sei.Jv_Open(stem + twoDigits(std::to_string(j)) + ".txt");
        if (sei.File())
            out.push_back(runnerRowOf(den, sei, roots.master()));
    }
}

} // namespace

std::string twoDigits(const std::string& text)
{
    const std::string_view t = trimBlanks(text);
    // Blanks are trimmed first, so " 7" gives "07" and " 12" gives "12"; empty, three-digit or
    // non-digit texts come back untrimmed as given.
    if (t.empty() || t.size() > 2 || !isDigits(t, t.size()))
        return text;
    return t.size() == 1 ? "0" + std::string(t) : std::string(t);
}

ListRow RaceRow::newsCells() const
{
    // Columns 0 to 3 of the race row, then its key and date.
    return {cells[0], cells[1], cells[2], cells[3], cells[col::ra2Key], cells[col::ra2Date]};
}

ListRow RaceRow::pedigreeNewsCells() const
{
    ListRow row = newsCells();
    row.push_back(cells[4]);
    row.push_back(cells[5]);
    return row;
}

ListRow RunnerRow::pedigreeCells() const
{
    // Picks columns by index from the forty ListViewRA3 cells, including the pedigree number and
    // column 38.
    return {cells[0], cells[1], cells[8], cells[2], cells[3], cells[5], cells[6], cells[col::ra3Ketto], cells[38]};
}

std::string raceFilePath(const std::string& raceRoot, const std::string& key)
{
    // A malformed key gives "" rather than a path.
    const std::string folder = raceFolderOfKey(key);
    return folder.empty() ? std::string() : raceRoot + folder + "RA" + key + ".txt";
}

RaceDay LoadRaces(const StoreRoots& roots, const std::string& yyyymmdd, bool withRunners, LoadProgress progress)
{
    RaceDay day;
    const std::string folder = dateFolder(roots.race(), yyyymmdd);
    if (folder.empty())
        return day;
    std::vector<std::string> files;
    // Names containing "00.txt" are left out, so n counts only the files kept.
    for (std::string& name : fileNames(folder, "RA" + yyyymmdd, ".txt"))
        if (name.find("00.txt") == std::string::npos)
            files.push_back(std::move(name));
    const int n = static_cast<int>(files.size());
    // One-based so the status reads "1 / n" for the first file.
    for (int j = 1; j <= n && !progress.stopped(); ++j) {
        progress.host.setStatus(1, "出走馬データ　" + std::to_string(j) + " / " + std::to_string(n));
        progress.host.processEvents();
        vDen den;
        den.Jv_Open(folder + files[j - 1]);
        // A file that does not read adds nothing but still counts in n.
        if (!den.File())
            continue;
        day.races.push_back(raceRowOf(den));
        if (withRunners)
            addRunners(den, roots, day.runners);
    }
    // files and the race count in summary are n even when a file did not read or a stop ended the
    // loop early.
    day.files = n;
    day.summary = "開催 " + std::to_string(n) + "レース　" + std::to_string(day.runners.size()) + " 頭";
    return day;
}

std::vector<RunnerRow> LoadRunners(const StoreRoots& roots, const std::string& raFile, LoadProgress progress)
{
    std::vector<RunnerRow> runners;
    // Events are processed once before the single race file is read.
    progress.host.processEvents();
    vDen den;
    den.Jv_Open(raFile);
    if (den.File())
        addRunners(den, roots, runners);
    return runners;
}

} // namespace hoofline
