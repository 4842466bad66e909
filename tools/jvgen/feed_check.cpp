/*
 * Checks a folder of feed files the way a store would take them in. Every file's name is checked,
 * and every CR LF record in it is checked for its id, its length, its Shift-JIS bytes and its
 * creation date, with files taken in served order. Records under week/ go into one dataset and all
 * others except those under rt/ go into a second; each dataset keeps, per record id and key, only
 * where the latest record lies. After the scan, cross checks reload those records by file index
 * and offset to compare races with runners, odds, payouts, meetings and horse masters' placing
 * counts, and the master check is run when master records were seen. Errors are counted in full
 * but only the first 200 texts are kept, and every check that ran leaves a note.
 */
#include "jvgen/feed_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_map>

#include "jvgen/master_check.h"
#include "jvgen/served_order.h"

namespace hoofline::jvgen {

namespace fs = std::filesystem;

// Looks the id up in a fixed table and returns the first-edition length unless edition is exactly
// 2. An id not in the table gives 0, which callers treat as an unknown record id.
int expectedRecordLength(const std::string& id, int edition)
{
    // Lengths of the records the feed carries; where the editions differ, the second column.
    struct Entry {
        const char* id;
        int first, current;
    };
    static const Entry table[] = {
        {"RA", 1272, 1272}, {"SE", 555, 555},   {"HR", 719, 719},     {"O1", 962, 962},       {"O2", 2042, 2042},
        {"O3", 2654, 2654}, {"O4", 4031, 4031}, {"O5", 12293, 12293}, {"O6", 83285, 83285},   {"TK", 21657, 21657},
        {"UM", 1577, 1609}, {"CK", 7368, 6870}, {"HN", 245, 251},     {"BR", 537, 545},       {"BN", 477, 477},
        {"HS", 196, 200},   {"HY", 123, 123},   {"WH", 847, 847},     {"WE", 42, 42},         {"CC", 50, 50},
        {"JC", 161, 161},   {"AV", 78, 78},     {"TC", 45, 45},       {"KS", 4173, 4173},     {"CH", 3862, 3862},
        {"RC", 501, 501},   {"SK", 208, 208},   {"HC", 60, 60},       {"YS", 382, 382},       {"WF", 7215, 7215},
        {"DM", 303, 303},   {"TM", 141, 141},   {"H1", 28955, 28955}, {"H6", 102890, 102890},
    };
    for (const Entry& e : table)
        if (id == e.id)
            return edition == 2 ? e.current : e.first;
    return 0;
}

// Accepts printable ASCII and single-byte half-width katakana. A lead byte in 0x81-0x9F or
// 0xE0-0xFC needs one trail byte in 0x40-0xFC other than 0x7F. Any other byte, or a lead byte at
// the very end, fails. Control bytes fail too, so callers pass the record without its CR LF.
bool isValidSjis(const char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c >= 0x20 && c <= 0x7E)
            continue;
        if (c >= 0xA1 && c <= 0xDF)
            continue; // half-width katakana
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (i + 1 >= n)
                return false;
            unsigned char t = static_cast<unsigned char>(p[i + 1]);
            if (t < 0x40 || t == 0x7F || t > 0xFC)
                return false;
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

namespace {

// Only the stored error texts are capped; errorCount still counts every error.
constexpr std::size_t kMaxErrors = 200;

// Where a stored record lies, so the cross checks can read it again.
struct Ref {
    // Index into paths_, so load() can reopen the file that held the record.
    std::uint32_t file = 0;
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    // The record's 8-digit creation date. As a fixed-width digit string, comparing it as text
    // orders it by date.
    std::string makeDate;
};

// The state a store would hold: per id, per key, the latest record.
using IdState = std::map<std::string, Ref>;
struct Dataset {
    std::map<std::string, IdState> ids;
};

// Positions are 1-based, as in the record layouts. A field that starts before 1 or runs past the
// end comes back as len spaces, so number() reads it as 0 and text comparisons simply fail to
// match.
std::string field(const std::string& r, int pos, int len)
{
    if (pos < 1 || static_cast<std::size_t>(pos - 1 + len) > r.size())
        return std::string(static_cast<std::size_t>(len), ' ');
    return r.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
}

// Skips every non-digit rather than stopping at it. So " 7" gives 7, "1 2" gives 12, and spaces or
// "----" give 0.
int number(const std::string& text)
{
    int v = 0;
    bool any = false;
    for (char c : text)
        if (c >= '0' && c <= '9') {
            v = v * 10 + (c - '0');
            any = true;
        }
    return any ? v : 0;
}

// An empty string is not all digits.
bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The bracket of a horse number: up to 8 runners one each; else the horses are shared out so
// that the higher brackets take one horse more.
int bracketRule(int umaban, int runners)
{
    // For example, with 10 runners a = 1 and r = 2, so horses 1-6 (up to (8-2)*1) get brackets
    // 1-6. Horses 7 and 8 get 8 - 3/2 = 7 and 8 - 2/2 = 7, and horses 9 and 10 get 8. With 18
    // runners a = 2, so horses 13-15 go to bracket 7 and horses 16-18 to bracket 8.
    if (runners <= 8)
        return umaban;
    int a = runners / 8;
    int r = runners % 8;
    if ((8 - r) * a < umaban)
        return 8 - (runners - umaban) / (a + 1);
    return (umaban - 1) / a + 1;
}

class Checker {
public:
    // An edition of 0 lets the first edition-telling record fix it in checkRecord.
    Checker(std::string folder, int edition) : folder_(std::move(folder)) { report_.edition = edition; }

    // The order matters. Every file must be scanned, so that paths_ and both datasets are
    // complete, before crossCheck, umCounts and masters read records back. The report is moved
    // out, so run() is meant to be called once.
    CheckReport run()
    {
        if (!fs::is_directory(folder_)) {
            error("not a folder: " + folder_);
            return report_;
        }
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(folder_))
            if (e.is_regular_file())
                files.push_back(e.path());
        // Files are filed in the order the feed serves them.
        sortAsServed(files);
        for (const fs::path& p : files)
            scanFile(p);
        note("file names: four letters, data date, timestamp, .jvd; every file whole CR LF records");
        note("record ids known and equal to the file name's id; lengths per id for edition " +
             std::to_string(report_.edition) + "; Shift-JIS valid");
        crossCheck("accumulated", acc_);
        crossCheck("this week", week_);
        umCounts();
        masters();
        return std::move(report_);
    }

private:
    // Counts every error but keeps its text only while fewer than kMaxErrors are stored.
    void error(const std::string& text)
    {
        ++report_.errorCount;
        if (report_.errors.size() < kMaxErrors)
            report_.errors.push_back(text);
    }
    void note(const std::string& text) { report_.checks.push_back(text); }

    // Relative to the feed folder with forward slashes, so the week/ and rt/ prefix tests in
    // scanFile work on any platform.
    std::string relative(const fs::path& p) const { return fs::relative(p, folder_).generic_string(); }

    // ---- pass over the files ----------------------------------------------------------
    void scanFile(const fs::path& path)
    {
        // The name must be 30 characters: two id characters, two capital letters, 22 digits (a
        // date of 8 and a timestamp of 14), then ".jvd". A bad name skips the whole file.
        std::string rel = relative(path);
        std::string name = path.filename().string();
        ++report_.files;
        auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
        // the record id (a letter, then a letter or digit: O1, H6) and two letters of kind
        bool nameOk = name.size() == 30 && name.substr(26) == ".jvd" && upper(name[0]) &&
                      (upper(name[1]) || (name[1] >= '0' && name[1] <= '9')) && upper(name[2]) && upper(name[3]) &&
                      allDigits(name.substr(4, 22));
        if (!nameOk) {
            error(rel + ": not a feed file name (4 letters, 8 + 14 digits, .jvd)");
            return;
        }
        std::string fileRecordId = name.substr(0, 2);
        Dataset* ds = nullptr;
        // Files under week/ feed the weekly dataset and files under rt/ feed none (ds stays null,
        // so only per-record checks run). Everything else feeds the accumulated dataset.
        if (rel.rfind("week/", 0) == 0)
            ds = &week_;
        else if (rel.rfind("rt/", 0) != 0)
            ds = &acc_;
        std::ifstream in(path, std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        report_.bytes += data.size();
        // The index is taken before the empty-file check, so paths_ stays aligned with fileIndex
        // values even for files that are later rejected.
        std::uint32_t fileIndex = static_cast<std::uint32_t>(paths_.size());
        paths_.push_back(path);
        if (data.empty()) {
            error(rel + ": empty file");
            return;
        }
        if (data.size() < 2 || data.compare(data.size() - 2, 2, "\r\n") != 0)
            error(rel + ": does not end with CR LF (a record is cut short)");
        std::size_t pos = 0;
        int recordNo = 0;
        // Splits at each CR LF and keeps the CR LF in the record's length. A trailing piece
        // without CR LF runs to the end of the data and is still checked, which usually fails the
        // length test.
        while (pos < data.size()) {
            std::size_t end = data.find("\r\n", pos);
            std::size_t len = (end == std::string::npos ? data.size() : end + 2) - pos;
            ++recordNo;
            checkRecord(rel, recordNo, fileRecordId, data.data() + pos, len, ds, fileIndex, pos);
            pos += len;
        }
    }

    // offset is the record's byte position in its file, stored in a Ref so the record can be read
    // again later without keeping all data in memory.
    void checkRecord(const std::string& rel, int recordNo, const std::string& fileId, const char* p, std::size_t len,
                     Dataset* ds, std::uint32_t fileIndex, std::uint64_t offset)
    {
        ++report_.records;
        std::string where = rel + " record " + std::to_string(recordNo);
        std::string id(p, std::min<std::size_t>(2, len));
        int expectFirst = expectedRecordLength(id, 1), expectCurrent = expectedRecordLength(id, 2);
        // The first-edition length is nonzero for every id in the table, so 0 means an unknown id.
        if (expectFirst == 0) {
            error(where + ": unknown record id '" + id + "'");
            return;
        }
        ++report_.recordsById[id];
        if (id != fileId)
            error(where + ": record id " + id + " in a file of " + fileId);
        // The first record whose length tells the edition fixes the feed's edition.
        if (report_.edition == 0 && expectFirst != expectCurrent) {
            if (len == static_cast<std::size_t>(expectFirst))
                report_.edition = 1;
            else if (len == static_cast<std::size_t>(expectCurrent))
                report_.edition = 2;
        }
        // While the edition is still unknown, lengths are judged by the first edition.
        int expected = expectedRecordLength(id, report_.edition == 0 ? 1 : report_.edition);
        if (len != static_cast<std::size_t>(expected)) {
            error(where + ": " + id + " record of " + std::to_string(len) + " bytes, expected " +
                  std::to_string(expected));
            return;
        }
        if (!isValidSjis(p, len - 2)) {
            error(where + ": not valid Shift-JIS");
            return;
        }
        // By here len equals a table length of at least 42 bytes, so head[2] (the data kind) and
        // the eight date bytes after it are present.
        std::string head(p, std::min<std::size_t>(len, 40));
        char kind = head[2];
        std::string made = head.substr(3, 8);
        if (!allDigits(made))
            error(where + ": creation date '" + made + "' is not digits");
        if (!ds)
            return;
        // keyOf gives an empty key for ids that are not filed, so those records end here after
        // their own checks.
        std::string key = keyOf(id, std::string(p, std::min<std::size_t>(len, 60)));
        if (key.empty())
            return;
        // RA and SE of data kind 1 (entries only) are not filed.
        if ((id == "RA" || id == "SE") && kind == '1')
            return;
        IdState& state = ds->ids[id];
        auto it = state.find(key);
        // Kind '0' removes the key from the dataset, so a later cross check no longer sees that
        // race, runner or horse.
        if (kind == '0') {
            if (it != state.end())
                state.erase(it);
            return;
        }
        // A newer creation date replaces the stored record, and an equal or older one is ignored.
        // With equal dates, the record served first therefore stays.
        if (it == state.end() || made > it->second.makeDate)
            state[key] = Ref{fileIndex, offset, static_cast<std::uint32_t>(len), made};
    }

    // Race-keyed ids join three fields into a 12-character race key. SE adds the horse number
    // field, giving 14, and crossCheck takes its first 12 characters to find the race. YS keys use
    // the same 8 + 6 fields as the meeting key built in crossCheck, and UM keys are 10 characters.
    static std::string keyOf(const std::string& id, const std::string& r)
    {
        static const std::set<std::string> raceKeyed{"RA", "HR", "O1", "O2", "O3", "O4", "O5", "O6", "H1", "H6", "TK"};
        if (raceKeyed.count(id))
            return field(r, 12, 8) + field(r, 20, 2) + field(r, 26, 2);
        if (id == "SE")
            return field(r, 12, 8) + field(r, 20, 2) + field(r, 26, 2) + field(r, 29, 2);
        if (id == "YS")
            return field(r, 12, 8) + field(r, 20, 6);
        if (id == "UM")
            return field(r, 12, 10);
        return {};
    }

    // Reopens the file for each record, so cross checks pay one open per record read.
    std::string load(const Ref& ref)
    {
        std::ifstream in(paths_[ref.file], std::ios::binary);
        std::string r(ref.length, '\0');
        in.seekg(static_cast<std::streamoff>(ref.offset));
        in.read(r.data(), ref.length);
        return r;
    }

    // ---- cross-record rules -------------------------------------------------------------
    struct Counter {
        std::uint64_t runners = 0, races = 0, odds = 0, payouts = 0, meetings = 0;
    };

    void crossCheck(const std::string& name, Dataset& ds)
    {
        // operator[] creates empty entries for absent ids, so the later lookups always find a map.
        IdState& ra = ds.ids["RA"];
        IdState& se = ds.ids["SE"];
        if (ra.empty() && se.empty())
            return;
        Counter c;
        // runners per race
        std::map<std::string, std::vector<std::string>> runnersOf;
        // An SE whose race has no RA in the same dataset is reported and left out of the per-race
        // checks.
        for (auto& [key, ref] : se) {
            std::string raceKey = key.substr(0, 12);
            if (!ra.count(raceKey)) {
                error(name + ": SE " + key + " has no RA");
                continue;
            }
            runnersOf[raceKey].push_back(load(ref));
        }
        // This counts every filed SE, including those just reported as having no RA.
        c.runners = se.size();
        for (auto& [raceKey, runners] : runnersOf) {
            std::string race = load(ra[raceKey]);
            ++c.races;
            checkRace(name, raceKey, race, runners, ds, c);
        }
        note(name + ": " + std::to_string(c.runners) +
             " SE have their RA; brackets, horse numbers and "
             "arrival order against times checked in " +
             std::to_string(c.races) + " races");
        note(name + ": " + std::to_string(c.odds) + " races' SE odds and popularity against O1; " +
             std::to_string(c.payouts) + " HR against placings, refunds and O1-O6");
        for (auto& [key, ref] : ds.ids["HR"])
            if (!ra.count(key))
                error(name + ": HR " + key + " has no RA");
        // meetings
        IdState& ys = ds.ids["YS"];
        // Meetings are checked only when the dataset has YS records. Only RA of kinds 7, 9, 2 and
        // 6 are matched; the note calls these central.
        if (!ys.empty()) {
            std::set<std::string> meetings;
            for (auto& [key, ref] : ys)
                meetings.insert(key);
            for (auto& [key, ref] : ra) {
                std::string r = load(ref);
                char kind = r[2];
                if (kind != '7' && kind != '9' && kind != '2' && kind != '6')
                    continue;
                std::string mkey = field(r, 12, 8) + field(r, 20, 6);
                ++c.meetings;
                if (!meetings.count(mkey))
                    error(name + ": RA " + key + " has no YS for course/kai/nichi " + field(r, 20, 6));
            }
            note(name + ": " + std::to_string(c.meetings) + " central RA matched to their YS meeting");
        }
    }

    void checkRace(const std::string& name, const std::string& key, const std::string& race,
                   const std::vector<std::string>& runners, Dataset& ds, Counter& c)
    {
        std::string where = name + ": race " + key;
        // The registered runner count bounds the horse numbers and drives the bracket rule.
        int registered = number(field(race, 882, 2));
        char raceKind = race[2];
        bool abandoned = raceKind == '9';
        std::set<int> numbers;
        struct Arrival {
            int nyusen, time, kakutei, umaban;
            std::string margin;
        };
        std::vector<Arrival> arrivals;
        bool results = false;
        std::map<int, const std::string*> byNumber;
        for (const std::string& r : runners) {
            int umaban = number(field(r, 29, 2));
            int wak = number(field(r, 28, 1));
            // Runners are indexed by horse number for the O1 and HR checks. A duplicate number
            // overwrites the earlier entry here and is also reported below.
            byNumber[umaban] = &r;
            if (umaban < 1 || umaban > registered)
                error(where + ": horse number " + std::to_string(umaban) + " outside " + std::to_string(registered) +
                      " runners");
            if (!numbers.insert(umaban).second)
                error(where + ": horse number " + std::to_string(umaban) + " twice");
            // The bracket rule is only applied to horse numbers 1-18.
            if (umaban >= 1 && umaban <= 18 && wak != bracketRule(umaban, registered))
                error(where + ": horse " + std::to_string(umaban) + " in bracket " + std::to_string(wak) +
                      ", the rule gives " + std::to_string(bracketRule(umaban, registered)) + " of " +
                      std::to_string(registered));
            char k = r[2];
            // Only runners of kinds 3-7, A or B carry results, and none count when the race kind
            // is '9'. A runner with a zero arrival order is not put into arrivals.
            bool hasResults = (k >= '3' && k <= '7') || k == 'A' || k == 'B';
            if (!hasResults || abandoned)
                continue;
            results = true;
            int nyusen = number(field(r, 333, 2));
            if (nyusen == 0)
                continue;
            std::string t = field(r, 339, 4);
            // The four time characters are one digit of minutes, two of seconds and one of tenths,
            // turned into tenths of a second. For example "1345" gives 1*600 + 34*10 + 5 = 945.
            int tenths = number(t.substr(0, 1)) * 600 + number(t.substr(1, 2)) * 10 + number(t.substr(3, 1));
            arrivals.push_back({nyusen, tenths, number(field(r, 335, 2)), umaban, field(r, 343, 3)});
        }
        if (results) {
            // Sorted by arrival order, so times must not decrease down the list. Equal arrival
            // orders (dead heats) and the "D  " margin both require the same time as the horse
            // before.
            std::sort(arrivals.begin(), arrivals.end(), [](auto& a, auto& b) { return a.nyusen < b.nyusen; });
            for (std::size_t i = 1; i < arrivals.size(); ++i) {
                const Arrival& a = arrivals[i - 1];
                const Arrival& b = arrivals[i];
                if (b.time < a.time)
                    error(where + ": horse " + std::to_string(b.umaban) + " arrived " + std::to_string(b.nyusen) +
                          " faster than horse " + std::to_string(a.umaban) + " before it");
                if (b.nyusen == a.nyusen && b.time != a.time)
                    error(where + ": a dead heat at " + std::to_string(b.nyusen) + " with different times");
                if (b.margin == "D  " && b.time != a.time)
                    error(where + ": horse " + std::to_string(b.umaban) +
                          " has the dead-heat margin but not the same time");
            }
            // arrivals is sorted, so front() is the horse with the lowest arrival order.
            if (!arrivals.empty() && arrivals.front().time == 0)
                error(where + ": the winner has no time");
        }
        // odds and payouts exist for central races only
        IdState& o1 = ds.ids["O1"];
        auto o1it = o1.find(key);
        if (o1it == o1.end())
            return;
        std::string odds = load(o1it->second);
        char oddsKind = odds[2];
        // Odds checks run only on O1 of kinds 4 or 5, and only when the race has results.
        bool finalOdds = oddsKind == '4' || oddsKind == '5';
        if (finalOdds && results) {
            ++c.odds;
            for (auto& [umaban, rp] : byNumber) {
                if (umaban < 1 || umaban > 28)
                    continue;
                const std::string& r = *rp;
                // Each horse has an 8-byte O1 entry from position 44: 2 bytes of horse number, 4
                // of odds and 2 of popularity. For example horse 3 starts at 44 + 16 = 60.
                std::string entry = field(odds, 44 + 8 * (umaban - 1), 8);
                int ijo = number(field(r, 332, 1));
                if (number(entry.substr(0, 2)) != umaban)
                    error(where + ": O1 win entry " + std::to_string(umaban) + " holds horse '" + entry.substr(0, 2) +
                          "'");
                // A scratched horse (ijo 1) must show "----" as odds and is not compared with its
                // SE odds.
                if (ijo == 1) {
                    if (entry.substr(2, 4) != "----")
                        error(where + ": scratched horse " + std::to_string(umaban) + " has win odds '" +
                              entry.substr(2, 4) + "'");
                    continue;
                }
                if (field(r, 360, 4) != entry.substr(2, 4) || field(r, 364, 2) != entry.substr(6, 2))
                    error(where + ": horse " + std::to_string(umaban) + " SE odds/popularity " + field(r, 360, 4) +
                          "/" + field(r, 364, 2) + " but O1 " + entry.substr(2, 4) + "/" + entry.substr(6, 2));
            }
            // popularity follows the odds
            std::vector<std::pair<int, int>> byPop;
            // Pairs are (popularity, odds) for horses with numeric nonzero odds. After sorting by
            // popularity, odds must not drop and no popularity may repeat.
            for (int h = 1; h <= std::min(registered, 28); ++h) {
                std::string entry = field(odds, 44 + 8 * (h - 1), 8);
                if (allDigits(entry.substr(2, 4)) && number(entry.substr(2, 4)) > 0)
                    byPop.push_back({number(entry.substr(6, 2)), number(entry.substr(2, 4))});
            }
            std::sort(byPop.begin(), byPop.end());
            for (std::size_t i = 1; i < byPop.size(); ++i)
                if (byPop[i].second < byPop[i - 1].second || byPop[i].first == byPop[i - 1].first)
                    error(where + ": O1 popularity " + std::to_string(byPop[i].first) + " does not follow the odds");
        }
        IdState& hr = ds.ids["HR"];
        auto hrit = hr.find(key);
        // Payouts are checked only when an HR exists for the race and the race has results. The O1
        // text loaded above is reused there.
        if (hrit == hr.end() || !results)
            return;
        ++c.payouts;
        checkPayouts(where, load(hrit->second), byNumber, odds, ds, key);
    }

    // HR against the placings of SE and the odds records.
    void checkPayouts(const std::string& where, const std::string& hr,
                      const std::map<int, const std::string*>& byNumber, const std::string& o1, Dataset& ds,
                      const std::string& key)
    {
        // A runner with a nonzero confirmed placing counts as placed, and ijo 1 or 2 marks it as
        // refunded.
        std::map<int, int> place; // umaban -> confirmed placing
        std::set<int> refunded;
        for (auto& [umaban, rp] : byNumber) {
            int k = number(field(*rp, 335, 2));
            int ijo = number(field(*rp, 332, 1));
            if (k > 0)
                place[umaban] = k;
            if (ijo == 1 || ijo == 2)
                refunded.insert(umaban);
        }
        // HR carries one refund flag byte per horse 1-28, at positions 59-86. Each flag must be
        // "1" exactly for the refunded horses.
        for (int h = 1; h <= 28; ++h) {
            bool flag = field(hr, 58 + h, 1) == "1";
            if (flag != (refunded.count(h) > 0))
                error(where + ": HR refund flag of horse " + std::to_string(h) + " is " + field(hr, 58 + h, 1));
        }
        auto placed = [&](int upTo) {
            std::set<int> s;
            for (auto& [h, k] : place)
                if (k <= upTo)
                    s.insert(h);
            return s;
        };
        // win
        std::set<int> winners = placed(1), listed;
        // Three 13-byte win entries from position 103 each hold a 2-digit horse number and a
        // 9-digit payout. A horse number of 0 means an empty slot. The payout must be ten times
        // the O1 odds figure, so odds "0035" require a payout of 350.
        for (int i = 0; i < 3; ++i) {
            std::string e = field(hr, 103 + 13 * i, 13);
            int h = number(e.substr(0, 2));
            if (h == 0)
                continue;
            listed.insert(h);
            std::string winOdds = field(o1, 44 + 8 * (h - 1) + 2, 4);
            if (number(e.substr(2, 9)) != number(winOdds) * 10)
                error(where + ": win payout " + std::to_string(number(e.substr(2, 9))) + " for horse " +
                      std::to_string(h) + " but O1 odds " + winOdds);
        }
        // The horses named in the win entries must be exactly the horses with placing 1, which
        // allows for dead heats.
        if (listed != winners)
            error(where + ": HR win entries do not name the winners of SE");
        // place: every listed horse placed, within its odds range
        int placeCount = number(field(o1, 43, 1));
        listed.clear();
        for (int i = 0; i < 5; ++i) {
            std::string e = field(hr, 142 + 13 * i, 13);
            int h = number(e.substr(0, 2));
            if (h == 0)
                continue;
            listed.insert(h);
            // Each horse has a 12-byte O1 place entry from position 268: a 2-byte number, then a
            // low and a high 4-digit odds figure, which bound the payout after multiplying by 10.
            std::string entry = field(o1, 268 + 12 * (h - 1), 12);
            long pay = number(e.substr(2, 9));
            if (pay < number(entry.substr(2, 4)) * 10L || pay > number(entry.substr(6, 4)) * 10L)
                error(where + ": place payout " + std::to_string(pay) + " of horse " + std::to_string(h) +
                      " outside O1 " + entry.substr(2, 8));
        }
        // The set comparison is skipped when more than five horses share the paid placings, since
        // HR has only five place slots.
        if (placeCount > 0 && listed != placed(placeCount) && placed(placeCount).size() <= 5)
            error(where + ": HR place entries do not name the horses placed 1-" + std::to_string(placeCount));
        // combination bets against their odds records
        struct Bet {
            const char* name;
            int hrPos, count, numbers, numberWidth, popWidth;
            const char* oddsId;
            bool ordered, range;
            int entryWidth, oddsWidth;
        };
        // Each row gives the HR start position, the number of slots, the horse numbers per
        // combination and the width of the number and popularity fields. It also gives the odds
        // record id, whether order counts, whether the odds are a low-high range, and the entry
        // and odds widths in that record. The HR entry width is numbers*2 + 9 + popWidth, for
        // example 16 for quinella and 19 for trifecta.
        static const Bet bets[] = {
            {"quinella", 246, 3, 2, 2, 3, "O2", false, false, 13, 6},
            {"wide", 294, 7, 2, 2, 3, "O3", false, true, 17, 5},
            {"exacta", 454, 6, 2, 2, 3, "O4", true, false, 13, 6},
            {"trio", 550, 3, 3, 2, 3, "O5", false, false, 15, 6},
            {"trifecta", 604, 6, 3, 2, 4, "O6", true, false, 17, 7},
        };
        for (const Bet& b : bets) {
            auto it = ds.ids[b.oddsId].find(key);
            if (it == ds.ids[b.oddsId].end())
                continue;
            std::string rec = load(it->second);
            int width = b.numbers * b.numberWidth + 9 + b.popWidth;
            std::set<std::vector<int>> paid;
            for (int i = 0; i < b.count; ++i) {
                std::string e = field(hr, b.hrPos + width * i, width);
                std::vector<int> combo;
                for (int n = 0; n < b.numbers; ++n)
                    combo.push_back(number(e.substr(static_cast<std::size_t>(n * 2), 2)));
                if (combo[0] == 0)
                    continue;
                long pay = number(e.substr(static_cast<std::size_t>(b.numbers * 2), 9));
                // placings must allow the combination
                for (std::size_t n = 0; n < combo.size(); ++n) {
                    int k = place.count(combo[n]) ? place[combo[n]] : 0;
                    // Two-horse bets other than wide must use horses placed 1-2; wide and
                    // three-horse bets allow placings up to 3.
                    int limit = b.numbers == 2 && std::string(b.name) != "wide" ? 2 : 3;
                    if (k < 1 || k > limit)
                        error(where + ": " + b.name + " pays a combination with horse " + std::to_string(combo[n]) +
                              " placed " + std::to_string(k));
                    if (b.ordered && n > 0 && place[combo[n]] < place[combo[n - 1]])
                        error(where + ": " + b.name + " pays an order the placings do not give");
                }
                paid.insert(combo);
                // find the entry of the combination in the odds record
                std::string oddsText;
                // Entries are scanned from position 41 in steps of entryWidth, leaving the
                // record's last 13 bytes out of the search. The first entry whose horse numbers
                // equal the combination gives the odds text. For a range bet that text is two odds
                // fields, for example 10 characters for wide.
                for (int pos = 41; pos - 1 + b.entryWidth <= static_cast<int>(rec.size()) - 13; pos += b.entryWidth) {
                    std::string oe =
                        rec.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(b.entryWidth));
                    bool match = true;
                    for (int n = 0; n < b.numbers && match; ++n)
                        match =
                            number(oe.substr(static_cast<std::size_t>(n * 2), 2)) == combo[static_cast<std::size_t>(n)];
                    if (match) {
                        oddsText = oe.substr(static_cast<std::size_t>(b.numbers * 2),
                                             static_cast<std::size_t>(b.oddsWidth * (b.range ? 2 : 1)));
                        break;
                    }
                }
                if (oddsText.empty()) {
                    error(where + ": " + b.name + " combination not found in " + b.oddsId);
                    continue;
                }
                // Odds figures times 10 give the payout bounds. Bets without a range require the
                // payout to equal that figure exactly.
                long low = number(oddsText.substr(0, static_cast<std::size_t>(b.oddsWidth))) * 10L;
                long high = b.range ? number(oddsText.substr(static_cast<std::size_t>(b.oddsWidth))) * 10L : low;
                if (pay < low || pay > high)
                    error(where + ": " + b.name + " payout " + std::to_string(pay) + " against " + b.oddsId + " odds " +
                          oddsText);
            }
            // A bet type whose odds record exists but pays nothing is reported only when at least
            // three horses have placings.
            if (paid.empty() && place.size() >= 3)
                error(where + ": no " + std::string(b.name) + " payout");
        }
    }

    // Horse masters against the placings of their runners (once master records are there).
    void umCounts()
    {
        IdState& um = acc_.ids["UM"];
        if (um.empty())
            return;
        // The offset of the five 3-digit placing counts in UM depends on the edition.
        int countsAt = report_.edition == 2 ? 1125 : 1093;
        // placings 1-5 of every horse in central races, with the race date
        std::unordered_map<std::string, std::vector<std::pair<std::string, int>>> history;
        // History keeps placings 1-5 of SE kind '7' only, keyed by the 10-character field at 31
        // (matching the UM key) and paired with the race date.
        for (auto& [key, ref] : acc_.ids["SE"]) {
            std::string r = load(ref);
            if (r[2] != '7')
                continue;
            int k = number(field(r, 335, 2));
            if (k >= 1 && k <= 5)
                history[field(r, 31, 10)].push_back({field(r, 12, 8), k});
        }
        std::uint64_t checked = 0;
        std::set<std::string> ran;
        for (auto& [key, ref] : acc_.ids["SE"])
            ran.insert(field(load(ref), 31, 10));
        // Only history dated on or before the UM creation date is counted, so a master made before
        // a race is not expected to include it. The first count that differs is reported and the
        // rest of that horse is skipped.
        for (auto& [ketto, ref] : um) {
            // A horse without runs in the feed (a stallion's own career) has its history elsewhere.
            if (!ran.count(ketto))
                continue;
            std::string r = load(ref);
            std::string made = field(r, 4, 8);
            std::array<int, 5> counts{};
            for (auto& [date, k] : history[ketto])
                if (date <= made)
                    ++counts[static_cast<std::size_t>(k - 1)];
            ++checked;
            for (int p = 0; p < 5; ++p) {
                int stored = number(field(r, countsAt + 3 * p, 3));
                if (stored != counts[static_cast<std::size_t>(p)]) {
                    error("accumulated: UM " + ketto + " counts " + std::to_string(stored) + " central placings " +
                          std::to_string(p + 1) + ", SE history has " +
                          std::to_string(counts[static_cast<std::size_t>(p)]));
                    break;
                }
            }
        }
        note("accumulated: " + std::to_string(checked) +
             " UM of horses with runs: placing counts 1-5 (central) against the SE history");
    }

    // The master side's own rules (career figures, pedigrees) when the feed has master records.
    void masters()
    {
        static const char* masterIds[] = {"UM", "CK", "HN", "SK", "BR", "BN", "KS", "CH", "RC", "HC", "HS", "HY"};
        // The master check runs only when at least one master id was seen in the scan. It rereads
        // the folder itself, with the edition found here or edition 1.
        if (std::none_of(std::begin(masterIds), std::end(masterIds),
                         [&](const char* id) { return report_.recordsById.count(id); }))
            return;
        MasterCheckResult m = checkMasterFeed(folder_, report_.edition == 0 ? 1 : report_.edition);
        for (const std::string& line : m.checks)
            note(line);
        for (const std::string& e : m.errors)
            error(e);
        // error() above already counted each stored text, so only the errors the master check
        // counted but did not store are added here.
        report_.errorCount += m.errorCount - m.errors.size();
    }

    std::string folder_;
    CheckReport report_;
    std::vector<fs::path> paths_;
    // The accumulated dataset and the weekly dataset, filled by scanFile and read by the cross
    // checks.
    Dataset acc_, week_;
};

} // namespace

// Builds a fresh Checker per call, so reports from separate calls share no state.
CheckReport checkFeed(const std::string& feedFolder, int edition) { return Checker(feedFolder, edition).run(); }

} // namespace hoofline::jvgen
