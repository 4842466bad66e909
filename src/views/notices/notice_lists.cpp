/*
 * Reads the notices window's lists from folders on disk. Meeting dates come from the year folders
 * of the race store, one date per folder that holds a race file. Notice rows come from one date
 * folder of the flash store, one reader per file, each type turned into a row whose first five
 * columns are shared and whose last is KEY. The tab table fixes captions, widths and alignment,
 * and each row builder yields exactly as many values as its tab has columns.
 */
#include "views/notices/notice_lists.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/text_ops.h"
#include "records/notice_readers.h"
#include "records/sort.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;

// The names of a folder's files "<prefix>*.txt", in name order; none when it is missing.
std::vector<std::string> filesLike(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable folder sets ec and ends the loop, giving an empty list instead of
    // throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".txt"))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The notice files of a type: names holding "00.txt" are no notice of a race.
std::vector<std::string> noticeFiles(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> names = filesLike(folder, prefix);
    // Example: a name ending in 00.txt is dropped, one ending in 01.txt is kept.
    std::erase_if(names, [](const std::string& name) { return name.find("00.txt") != std::string::npos; });
    return names;
}

// Example: race "11" gives "11R".
std::string raceOf(const NoticeRecord& r) { return r.Race() + "R"; }

// The columns every tab begins with.
NoticeRow head(const NoticeRecord& r) { return {r.JvDate(), r.HappyoTime(), r.Baba(), r.Kaiji(), r.Nichi()}; }

NoticeRow weatherRow(const vTenko& r)
{
    NoticeRow row = head(r);
    row.insert(row.end(), {r.Henko(), changedPart(r.TenkoBefore(), r.Tenko()), changedPart(r.SibaBefore(), r.Siba()),
                           changedPart(r.DirtBefore(), r.Dirt()), r.KEY()});
    return row;
}

NoticeRow scratchRow(const vIjo& r)
{
    NoticeRow row = head(r);
    row.insert(row.end(), {raceOf(r), r.Bamei(), r.Ijyo(), r.KEY()});
    return row;
}

NoticeRow jockeyRow(const vJokey& r)
{
    NoticeRow row = head(r);
    // Weight, jockey and apprentice mark are joined into one text, after the change and then
    // before it.
    row.insert(row.end(), {raceOf(r), r.Bamei(), r.Futan() + r.Kisi() + r.Minarai(),
                           r.FutanBefore() + r.KisiBefore() + r.MinaraiBefore(), r.KEY()});
    return row;
}

NoticeRow postTimeRow(const vHasso& r)
{
    NoticeRow row = head(r);
    row.insert(row.end(), {raceOf(r), r.HassoTime(), r.HassoTimeBefore(), r.KEY()});
    return row;
}

NoticeRow courseRow(const vTrack& r)
{
    NoticeRow row = head(r);
    row.insert(row.end(),
               {raceOf(r), r.TrackRyaku() + r.Kyori(), r.TrackRyakuBefore() + r.KyoriBefore(), r.Jiyu(), r.KEY()});
    return row;
}

// One row per file of a single-notice type: its last record.
template <class Reader, class MakeRow>
void addSingleNotices(const fs::path& folder, const std::string& prefix, MakeRow makeRow, std::vector<NoticeRow>& rows)
{
    for (const std::string& name : noticeFiles(folder, prefix)) {
        Reader reader;
        // A fresh reader per file, so nothing from one file carries into the next row.
        reader.Jv_Open_Loop((folder / name).string());
        // A row is added only when File() reports true; otherwise the file is skipped.
        if (reader.File())
            rows.push_back(makeRow(reader));
    }
}

} // namespace

const std::array<NoticeTab, kNoticeTabCount>& noticeTabs()
{
    // Built on first call; this order is the order of NoticeTabRows and of the window's tabs.
    static const std::array<NoticeTab, kNoticeTabCount> tabs{{
        {"天候馬場状態",
         "ListView2",
         {{"開催日", 1200, false},
          {"発表", 800, true},
          {"馬場", 600, true},
          {"回", 400, true},
          {"日", 400, true},
          {"変更識別", 1400, false},
          {"天候", 1400, false},
          {"芝", 1400, false},
          {"ダ", 1400, false},
          {"KEY", 1000, false}}},
        {"出走取消・競走除外",
         "ListView3",
         {{"開催日", 1200, false},
          {"発表", 1400, true},
          {"馬場", 600, true},
          {"回", 400, true},
          {"日", 400, true},
          {"発走", 600, true},
          {"馬名", 2000, false},
          {"事由", 2000, false},
          {"KEY", 1000, false}}},
        {"騎手変更",
         "ListView4",
         {{"開催日", 1200, false},
          {"発表", 1400, true},
          {"馬場", 600, true},
          {"回", 400, true},
          {"日", 400, true},
          {"発走", 600, true},
          {"馬名", 2000, false},
          {"騎手", 2000, false},
          {"変更前", 2000, false},
          {"KEY", 1000, false}}},
        {"発走時刻変更",
         "ListView5",
         {{"開催日", 1200, false},
          {"発表", 1400, true},
          {"馬場", 600, true},
          {"回", 400, true},
          {"日", 400, true},
          {"発走", 600, true},
          {"時間", 1000, true},
          {"変更前", 1000, true},
          {"KEY", 2000, false}}},
        {"コース変更",
         "ListView6",
         {{"開催日", 1200, false},
          {"発表", 1400, true},
          {"馬場", 600, true},
          {"回", 400, true},
          {"日", 400, true},
          {"発走", 600, true},
          {"距離", 1000, false},
          {"変更前", 1000, false},
          {"事由", 2000, false},
          {"KEY", 1000, false}}},
    }};
    return tabs;
}

std::string changedPart(const std::string& before, const std::string& after)
{
    // Example: before "A", after "B" gives "A→B"; an empty after gives an empty column whatever
    // came before.
    return after.empty() ? std::string() : before + "→" + after;
}

NoticeTabRows listNotices(const std::string& flashRoot, const std::string& date)
{
    NoticeTabRows tabs;
    // A date not eight characters long yields empty tabs before any folder is built.
    if (date.size() != 8)
        return tabs;
    // Example: date yyyymmdd reads <flashRoot>/yyyy/yyyymmdd/, with weather files named
    // WEyyyymmdd*.txt.
    const fs::path folder = fs::path(flashRoot) / date.substr(0, 4) / date;

    // Weather: every announcement of each course's file.
    for (const std::string& name : noticeFiles(folder, "WE" + date)) {
        vTenko reader;
        reader.Jv_Open_Loop((folder / name).string());
        // Records are numbered from 1; each one read becomes its own row.
        for (int i = 1; i <= reader.Count(); ++i) {
            reader.Jv_Read(i);
            tabs[0].push_back(weatherRow(reader));
        }
        reader.Jv_Close();
    }
    addSingleNotices<vIjo>(folder, "AV" + date, scratchRow, tabs[1]);
    addSingleNotices<vJokey>(folder, "JC" + date, jockeyRow, tabs[2]);
    addSingleNotices<vHasso>(folder, "TC" + date, postTimeRow, tabs[3]);
    addSingleNotices<vTrack>(folder, "CC" + date, courseRow, tabs[4]);

    // Stable, so rows with equal KEY keep file order and, for weather, record order.
    for (auto& rows : tabs)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const NoticeRow& a, const NoticeRow& b) { return a.back() < b.back(); });
    return tabs;
}

std::vector<std::string> meetingDates(const std::string& raceRoot, int year,
                                      const std::function<void(const std::string&)>& onFolder)
{
    std::vector<std::string> dates;
    if (year < 1985)
        return dates;
    const fs::path yearFolder = fs::path(raceRoot) / std::to_string(year);
    std::vector<std::string> folders;
    std::error_code ec;
    // is_directory with ec skips entries that cannot be checked instead of throwing; plain files
    // are ignored.
    for (fs::directory_iterator it(yearFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            folders.push_back(it->path().filename().string());
    // This sort sets the order of the folders and therefore of the returned dates.
    Sort().Sort_Max_Text(folders, static_cast<std::int32_t>(folders.size()));
    for (const std::string& folder : folders) {
        if (onFolder)
            onFolder(folder);
        // Only the first race file with a long enough name counts, so each folder yields at most
        // one date.
        for (const std::string& name : filesLike(yearFolder / folder, "RA" + folder)) {
            if (name.size() > 12) {
                // The eight characters after "RA".
                dates.push_back(name.substr(2, 8));
                break;
            }
        }
    }
    return dates;
}

int yearInBox(const std::string& text, int fallback)
{
    // Full-width digits and surrounding blanks are normalised before the check; "", "  " or "19a5"
    // gives fallback.
    const std::string narrow(trimBlanks(ToNarrow(text)));
    if (narrow.empty() || narrow.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    return std::atoi(narrow.c_str());
}

} // namespace hoofline
