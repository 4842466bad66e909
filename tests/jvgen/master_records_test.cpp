// The master side of the synthetic season, read back from the feed with the byte positions of
// the record layouts written out here (not taken from the generator's own tables), and filed
// by the store's rule: per key the record with the latest creation date, a data kind "0"
// deleting the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "base/sjis.h"
#include "jvgen/master_context.h"
#include "jvgen/master_records.h"
#include "jvgen/season_model.h"

namespace fs = std::filesystem;
using namespace hoofline;
using namespace hoofline::jvgen;

namespace {

// One record as read from the feed, with its folder relative to the feed root and the file it came
// from, so failures can say where it was delivered.
struct FeedRecord {
    std::string folder; // "DIFN", "week/RCVN", ...
    std::string file;
    std::string bytes; // the whole record, CR LF included
};

// Takes `len` bytes from 1-based position `pos`, the numbering the layouts use: b(rec, 4, 8) is
// the eight bytes at indexes 3 to 10. A field that would run past the end gives an empty string,
// which allDigits rejects and num turns into an exception from std::stoi.
std::string b(const std::string& rec, int pos, int len)
{
    return pos - 1 + len <= static_cast<int>(rec.size())
               ? rec.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len))
               : "";
}
int num(const std::string& rec, int pos, int len) { return std::stoi(b(rec, pos, len)); }
bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Folders are read in this fixed order and files in timestamp order within each; fileAll depends
// on that order because a record replaces another only with a strictly later date. Folders the
// feed lacks are skipped.
std::vector<FeedRecord> readFeed(const fs::path& feed)
{
    std::vector<FeedRecord> out;
    for (std::string folder : {"DIFN", "BLDN", "SLOP", "HOSN", "HOYU", "SNPN", "week/TCVN", "week/RCVN"}) {
        fs::path dir = feed / folder;
        if (!fs::exists(dir))
            continue;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // The feed serves files oldest timestamp first, then by name.
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& x) {
            return a.substr(12, 14) != x.substr(12, 14) ? a.substr(12, 14) < x.substr(12, 14) : a < x;
        });
        for (const std::string& name : names) {
            std::ifstream in(dir / name, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string all = ss.str();
            // Splits at every CR LF; bytes after the last one are reported as a failure and
            // dropped instead of forming a record.
            for (size_t at = 0; at < all.size();) {
                size_t end = all.find("\r\n", at);
                EXPECT_NE(end, std::string::npos) << name << " does not end with CR LF";
                if (end == std::string::npos)
                    break;
                out.push_back({folder, name, all.substr(at, end + 2 - at)});
                at = end + 2;
            }
        }
    }
    return out;
}

// The key under which the store files a record (id + the key bytes of its layout).
std::string storeKey(const std::string& r, int edition)
{
    std::string id = r.substr(0, 2);
    int numberLen = edition == 1 ? 8 : 10;
    int breederLen = edition == 1 ? 6 : 8;
    if (id == "UM" || id == "HS" || id == "HY" || id == "SK")
        return id + b(r, 12, 10);
    if (id == "HN")
        return id + b(r, 12, numberLen);
    if (id == "CK")
        return id + b(r, 28, 10) + b(r, 12, 8) + b(r, 20, 2) + b(r, 26, 2);
    if (id == "HC")
        return id + b(r, 25, 10) + b(r, 13, 12);
    if (id == "KS" || id == "CH")
        return id + b(r, 12, 5);
    if (id == "BN")
        return id + b(r, 12, 6);
    if (id == "BR")
        return id + b(r, 12, breederLen);
    if (id == "RC")
        return id + b(r, 21, 2) + b(r, 96, 4) + b(r, 100, 2);
    return id;
}

// A record whose byte 3 is '0' removes its key whatever its date. Otherwise it is kept when the
// key is new or its creation date at bytes 4 to 11 is later; eight-digit dates compare as strings
// like numbers, and on equal dates the record read first stays. After a deletion the next record
// of that key is filed whatever its date.
std::map<std::string, std::string> fileAll(const std::vector<FeedRecord>& records, int edition)
{
    std::map<std::string, std::string> store;
    for (const FeedRecord& f : records) {
        std::string key = storeKey(f.bytes, edition);
        if (f.bytes[2] == '0') {
            store.erase(key);
            continue;
        }
        auto it = store.find(key);
        if (it == store.end() || b(f.bytes, 4, 8) > b(it->second, 4, 8))
            store[key] = f.bytes;
    }
    return store;
}

// Six days from the start of 2024 with `today` in mid February; seed 11 unless a test asks for
// another.
GenOptions smallSeason(int edition, std::uint64_t seed = 11)
{
    return GenOptions{.seed = seed, .fromYear = 2024, .days = 6, .today = "20240214", .edition = edition};
}

// The season model, where its feed was written, every record read back, and the store filed from
// the accumulated folders only.
struct Generated {
    SeasonModel model;
    fs::path feed;
    std::vector<FeedRecord> records;
    std::map<std::string, std::string> store;
};

// A scratch folder, removed when the test program ends.
fs::path scratch(const std::string& name)
{
    // Every folder handed out is listed here and removed when the static is destroyed at program
    // exit; the error_code overload keeps a failed removal from throwing there.
    static struct Folders {
        std::vector<fs::path> paths;
        ~Folders()
        {
            std::error_code ec;
            for (const fs::path& p : paths)
                fs::remove_all(p, ec);
        }
    } folders;
    // The process id and the name keep folders of concurrent runs and of different callers apart;
    // anything left under the path is cleared first.
    fs::path p = fs::temp_directory_path() / ("hoofline_master_test_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(p);
    folders.paths.push_back(p);
    return p;
}

const Generated& generated(int edition)
{
    // Each edition is generated, written and filed once and shared by all tests; references into a
    // std::map stay valid as the other edition is added.
    static std::map<int, Generated> cache;
    auto it = cache.find(edition);
    if (it != cache.end())
        return it->second;
    GenOptions o = smallSeason(edition);
    Generated g{generateSeason(o), scratch("edition" + std::to_string(edition)), {}, {}};
    {
        FeedWriter w(g.feed.string());
        writeMasterRecords(g.model, o, w);
        w.flush();
    }
    g.records = readFeed(g.feed);
    std::vector<FeedRecord> accumulated;
    // Records under week/ stay out of the store, since this week's races are not accumulated data;
    // tests that need them read g.records.
    for (const FeedRecord& r : g.records)
        if (r.folder.rfind("week/", 0) != 0)
            accumulated.push_back(r);
    g.store = fileAll(accumulated, edition);
    return cache.emplace(edition, std::move(g)).first->second;
}

// A start as the master records count it, decided here from the runner alone.
bool ranToResult(const SeasonModel& m, const Race& race, const Runner& r)
{
    if (race.date >= m.weekStart) // this week's races are not in the accumulated data
        return false;
    // Runners with ijo 1 to 3 never count; 4 and 5 count as starts even without a placing, and
    // otherwise only a confirmed placing counts.
    if (r.ijo >= 1 && r.ijo <= 3)
        return false;
    return r.kakutei > 0 || r.ijo == 4 || r.ijo == 5;
}

// Counters are indexed by place minus one, the sixth slot taking sixth and worse; byTrack has one
// row per track kind and turfCourse one row per central course.
struct Expected {
    int placings[6] = {};
    int central[6] = {};
    int byTrack[7][6] = {};
    int styles[4] = {};
    int races = 0;
    long long flatPrize = 0;
    std::map<int, std::array<int, 6>> turfCourse; // course 1..10
};

// The history of a horse in races before `before` (all races when empty), counted directly
// from the season: track kind by the JV-Data track code table.
Expected history(const SeasonModel& m, const std::string& kettoNo, const std::string& before = {})
{
    Expected e;
    for (const Race& race : m.races) {
        // Races on or after `before` are left out, so a race-day record counts only races before
        // its own day.
        if (!before.empty() && race.date >= before)
            continue;
        for (const Runner& r : race.runners) {
            if (r.horse < 0 || m.horses[static_cast<size_t>(r.horse)].kettoNo != kettoNo || !ranToResult(m, race, r))
                continue;
            // Runners with ijo 4 or 5 or with no placing go to slot 6, and a placing of 9 lands
            // there too through std::min.
            int place = (r.ijo == 4 || r.ijo == 5 || r.kakutei == 0) ? 6 : std::min(r.kakutei, 6);
            ++e.placings[place - 1];
            // Two-digit course codes compare as strings in numeric order, so "01" to "10" are the
            // central courses.
            if (race.course >= "01" && race.course <= "10")
                ++e.central[place - 1];
            ++e.races;
            if (r.runningStyle >= 1 && r.runningStyle <= 4)
                ++e.styles[r.runningStyle - 1];
            // A track code of 18, for example, falls in 17 to 22 and gives kind 1, so its placing
            // goes to the second six-count block of the record.
            int t = std::stoi(race.track);
            int kind = -1;
            if (t == 10)
                kind = 0;
            else if (t >= 17 && t <= 22)
                kind = 1;
            else if (t >= 11 && t <= 16)
                kind = 2;
            else if (t == 29)
                kind = 3;
            else if (t == 24 || t == 26 || t == 28)
                kind = 4;
            else if (t == 23 || t == 25 || t == 27)
                kind = 5;
            else if (t >= 51 && t <= 59)
                kind = 6;
            if (kind >= 0)
                ++e.byTrack[kind][place - 1];
            // Prize money counts for every kind except 6, including codes that matched no kind.
            if (kind != 6)
                e.flatPrize += r.prize;
            // Per-course counts cover only kinds 0 to 2 at central courses.
            if (kind >= 0 && kind <= 2 && race.course >= "01" && race.course <= "10")
                ++e.turfCourse[std::stoi(race.course)][static_cast<size_t>(place - 1)];
        }
    }
    return e;
}

// Six three-digit counts from `pos`, 18 bytes in all: in edition 1 the all-races block at 1075
// ends at 1092 and the central block starts at 1093.
void expectBlock(const std::string& rec, int pos, const int (&want)[6], const std::string& what)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(num(rec, pos + 3 * i, 3), want[i]) << what << " place " << i + 1;
}

// Parameterised by edition, 1 or 2, so each test runs against both layouts.
class MasterRecords : public ::testing::TestWithParam<int> {};

TEST_P(MasterRecords, EveryRecordHasItsEditionsLengthAndSpecAndIsCleanShiftJis)
{
    int ed = GetParam();
    const Generated& g = generated(ed);
    struct Kind {
        const char* id;
        int length1, length2;
        std::set<std::string> folders;
    };
    // Record length in edition 1 and in edition 2, CR LF included, and the folders each kind may
    // be delivered in.
    const Kind kinds[] = {
        {"UM", 1577, 1609, {"DIFN", "week/TCVN", "week/RCVN"}},
        {"KS", 4173, 4173, {"DIFN", "week/RCVN"}},
        {"CH", 3862, 3862, {"DIFN", "week/TCVN", "week/RCVN"}},
        {"BR", 537, 545, {"DIFN", "week/TCVN"}},
        {"BN", 477, 477, {"DIFN", "week/TCVN"}},
        {"RC", 501, 501, {"DIFN"}},
        {"HN", 245, 251, {"BLDN"}},
        {"SK", 208, 208, {"BLDN"}},
        {"HC", 60, 60, {"SLOP"}},
        {"HS", 196, 200, {"HOSN"}},
        {"HY", 123, 123, {"HOYU"}},
        {"CK", 7368, 6870, {"SNPN", "week/RCVN"}},
    };
    std::map<std::string, int> seen;
    for (const FeedRecord& f : g.records) {
        std::string id = f.bytes.substr(0, 2);
        const Kind* k = nullptr;
        for (const Kind& c : kinds)
            if (id == c.id)
                k = &c;
        ASSERT_NE(k, nullptr) << "unexpected record id " << id << " in " << f.file;
        ++seen[id];
        EXPECT_EQ(static_cast<int>(f.bytes.size()), ed == 1 ? k->length1 : k->length2) << id << " in " << f.file;
        EXPECT_TRUE(k->folders.count(f.folder)) << id << " delivered under " << f.folder;
        EXPECT_EQ(f.file.substr(0, 2), id) << f.file;
        EXPECT_TRUE(allDigits(b(f.bytes, 4, 8))) << "creation date of " << id;
        // Undecodable bytes show up as U+FFFD, whose UTF-8 bytes are searched for; the '?' check
        // fails on any question mark in the text, not only on replaced characters.
        std::string text = sjisToUtf8(f.bytes);
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << id << " is not clean Shift-JIS";
        EXPECT_EQ(text.find('?'), std::string::npos) << id << " holds a character without a Shift-JIS form";
        // The first CR or LF must be the final pair, so no line break sits inside a field.
        EXPECT_EQ(f.bytes.find_first_of("\r\n"), f.bytes.size() - 2) << id << " has a line break inside";
    }
    for (const Kind& k : kinds)
        EXPECT_GT(seen[k.id], 0) << "no " << k.id << " record";
}

TEST_P(MasterRecords, HorseMasterCountsAndMoneyAreTheSeasonsHistory)
{
    int ed = GetParam();
    const Generated& g = generated(ed);
    // Edition 1 / edition 2 positions of the horse master.
    const int money = ed == 1 ? 1021 : 1053, all = ed == 1 ? 1075 : 1107, central = ed == 1 ? 1093 : 1125;
    // Each edition-2 position lies 32 bytes after its edition-1 one, the same difference as
    // between the record lengths 1577 and 1609.
    const int byTrack = ed == 1 ? 1111 : 1143, styles = ed == 1 ? 1561 : 1593, raceCount = ed == 1 ? 1573 : 1605;
    int withStarts = 0;
    int unregistered = 0;
    for (const Horse& h : g.model.horses) {
        auto it = g.store.find("UM" + h.kettoNo);
        // A horse registered after `today` with no starts must have no master record, and the
        // season must hold at least one such horse.
        if (h.registeredDate > g.model.today && history(g.model, h.kettoNo).races == 0) {
            EXPECT_EQ(it, g.store.end()) << h.kettoNo << " is registered only after today";
            ++unregistered;
            continue;
        }
        ASSERT_NE(it, g.store.end()) << "no master record of " << h.kettoNo;
        const std::string& um = it->second;
        Expected e = history(g.model, h.kettoNo);
        withStarts += e.races > 0;
        SCOPED_TRACE(h.kettoNo);
        // The 36-byte name field at 47 holds the model's name at its start, the rest being fill.
        EXPECT_EQ(sjisToUtf8(b(um, 47, 36)).find(h.name), 0u);
        expectBlock(um, all, e.placings, "all races");
        expectBlock(um, central, e.central, "central races");
        for (int k = 0; k < 7; ++k)
            expectBlock(um, byTrack + 18 * k, e.byTrack[k], "track kind " + std::to_string(k + 1));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(num(um, styles + 3 * s, 3), e.styles[s]) << "running style " << s + 1;
        EXPECT_EQ(num(um, raceCount, 3), e.races);
        // Flat prize money is a nine-digit field read whole with std::stoll.
        EXPECT_EQ(std::stoll(b(um, money, 9)), e.flatPrize) << "flat prize money";
    }
    EXPECT_GT(withStarts, 100);
    EXPECT_GT(unregistered, 0) << "the youngest crop is registered later in the year";
}

TEST_P(MasterRecords, RaceDayStatisticsAreAsOfTheirRace)
{
    int ed = GetParam();
    const Generated& g = generated(ed);
    int checked = 0, withHistory = 0;
    std::vector<std::string> cks;
    // Race-day records come from the store and from this week's RCVN delivery, which the store
    // leaves out.
    for (const auto& [key, rec] : g.store)
        if (key.rfind("CK", 0) == 0)
            cks.push_back(rec);
    for (const FeedRecord& f : g.records)
        if (f.folder == "week/RCVN" && f.bytes.rfind("CK", 0) == 0)
            cks.push_back(f.bytes);
    for (size_t i = 0; i < cks.size(); i += 7) { // every seventh keeps the test quick
        const std::string& ck = cks[i];
        // The CK record's horse key at 28 and race date at 12 select the history before that day.
        Expected e = history(g.model, b(ck, 28, 10), b(ck, 12, 8));
        SCOPED_TRACE(b(ck, 28, 10) + " " + b(ck, 12, 8) + b(ck, 20, 2) + b(ck, 26, 2));
        expectBlock(ck, 128, e.placings, "all races");
        for (int k = 0; k < 7; ++k)
            expectBlock(ck, 164 + 18 * k, e.byTrack[k], "track kind " + std::to_string(k + 1));
        // Courses where the horse has no turf count expect six zeros.
        for (int c = 1; c <= 10; ++c) {
            int want[6] = {};
            if (e.turfCourse.count(c))
                std::copy(e.turfCourse[c].begin(), e.turfCourse[c].end(), want);
            expectBlock(ck, 830 + 18 * (c - 1), want, "turf at course " + std::to_string(c));
        }
        EXPECT_EQ(num(ck, 1382, 3), e.races);
        EXPECT_EQ(std::stoll(b(ck, 74, 9)), e.flatPrize);
        ++checked;
        withHistory += e.races > 0;
    }
    EXPECT_GT(checked, 50);
    EXPECT_GT(withHistory, 10) << "statistics should cover horses that have run before";

    // The season is short enough for every runner of its central races to have its record.
    for (const Race& race : g.model.races) {
        // Only races of data kind '7' before this week are checked, and each of their runners must
        // have a CK filed under horse key, date, course and race number.
        if (race.dataKind != '7' || race.date >= g.model.weekStart)
            continue;
        char raceNo[3];
        // The race number is written as two digits, so race 3 gives "03" as in the key.
        std::snprintf(raceNo, sizeof raceNo, "%02d", race.raceNo);
        for (const Runner& r : race.runners)
            EXPECT_TRUE(g.store.count("CK" + g.model.horses[static_cast<size_t>(r.horse)].kettoNo + race.date +
                                      race.course + raceNo))
                << race.date << race.course << raceNo << " horse " << r.umaban;
    }
}

TEST_P(MasterRecords, SalesAndNameOriginsFollowTheHorse)
{
    int ed = GetParam();
    const Generated& g = generated(ed);
    // The price moves from 185 to 189 in edition 2, and the sire's breeding number widens from 8
    // to 10 bytes.
    const int priceAt = ed == 1 ? 185 : 189, width = ed == 1 ? 8 : 10;
    std::set<std::string> withdrawnOrigins;
    // HY records with data kind '0' are withdrawals; their horse keys are collected from the whole
    // feed.
    for (const FeedRecord& f : g.records)
        if (f.bytes.rfind("HY0", 0) == 0)
            withdrawnOrigins.insert(b(f.bytes, 12, 10));
    EXPECT_FALSE(withdrawnOrigins.empty());
    int sales = 0, origins = 0;
    for (const Horse& h : g.model.horses) {
        if (!g.store.count("UM" + h.kettoNo))
            continue;
        auto hs = g.store.find("HS" + h.kettoNo);
        // A sale record is expected exactly when the model gives the horse a sale price.
        EXPECT_EQ(hs != g.store.end(), h.salePrice > 0) << h.kettoNo;
        if (hs != g.store.end()) {
            ++sales;
            EXPECT_EQ(std::stoll(b(hs->second, priceAt, 10)), h.salePrice);
            // Edition 2 writes the model's breeding number behind two zeros to fill its 10 bytes.
            EXPECT_EQ(b(hs->second, 22, width),
                      (ed == 1 ? "" : "00") + g.model.breedingHorses[static_cast<size_t>(h.sire)].hansyokuNo);
        }
        auto hy = g.store.find("HY" + h.kettoNo);
        // A withdrawn origin must have left no HY record; horses with a name meaning and no
        // withdrawal need one that starts with that meaning.
        if (withdrawnOrigins.count(h.kettoNo)) {
            EXPECT_EQ(hy, g.store.end()) << h.kettoNo << " was withdrawn";
        } else if (!h.nameMeaning.empty()) {
            ASSERT_NE(hy, g.store.end()) << h.kettoNo;
            ++origins;
            EXPECT_EQ(sjisToUtf8(b(hy->second, 58, 64)).find(h.nameMeaning), 0u);
        }
    }
    EXPECT_GT(sales, 10);
    EXPECT_GT(origins, 100);
}

// Follows the 62 pedigree entries of every horse (entries 1-14 from its master record, the
// rest through the breeding records' parent numbers) as the pedigree table does.
TEST_P(MasterRecords, PedigreesReachFiveGenerationsThroughBreedingRecords)
{
    int ed = GetParam();
    const Generated& g = generated(ed);
    const int width = ed == 1 ? 8 : 10;
    const std::string none(static_cast<size_t>(width), '0');
    // Entry 1 sits at 205 in both editions, 161 + 44 and 159 + 46, and each later entry lies 44 or
    // 46 bytes further on.
    auto ancestorNo = [&](const std::string& um, int i) {
        return ed == 1 ? b(um, 161 + 44 * i, 8) : b(um, 159 + 46 * i, 10);
    };
    auto hn = [&](const std::string& no) -> const std::string* {
        auto it = g.store.find("HN" + no);
        return it == g.store.end() ? nullptr : &it->second;
    };
    // Positions of the sire's and dam's breeding numbers inside an HN record.
    const int sirePos = ed == 1 ? 228 : 230, damPos = ed == 1 ? 236 : 240;

    // Breeding horses the model flags as withheld, written at the edition's width, must never
    // appear as HN records and are the only ancestors allowed to lack one.
    std::set<std::string> withheld;
    std::vector<bool> flags = withheldBreedingHorses(g.model);
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            withheld.insert((ed == 1 ? "" : "00") + g.model.breedingHorses[i].hansyokuNo);
    ASSERT_FALSE(withheld.empty()) << "the season should have ancestors without a breeding record";

    int metWithheld = 0, inbred = 0, sixth = 0;
    for (const Horse& h : g.model.horses) {
        if (!g.store.count("UM" + h.kettoNo))
            continue; // not registered yet
        const std::string& um = g.store.at("UM" + h.kettoNo);
        // Entries form a tree stored flat: the parents of entry k are 2k + 1 and 2k + 2, so 1 and
        // 2 are the parents, 3 to 6 the grandparents, 7 to 14 the third generation, 15 to 30 the
        // fourth and 31 to 62 the fifth; index 0 is unused.
        std::array<std::string, 63> entry;
        for (int k = 1; k <= 14; ++k) {
            entry[static_cast<size_t>(k)] = ancestorNo(um, k);
            EXPECT_TRUE(allDigits(entry[static_cast<size_t>(k)]) &&
                        entry[static_cast<size_t>(k)].size() == static_cast<size_t>(width));
        }
        // Entries are visited in order, so each of 15 to 62 is filled from its child's HN record
        // before the loop reaches it; empty or all-zero entries are skipped.
        for (int k = 1; k <= 62; ++k) {
            const std::string& no = entry[static_cast<size_t>(k)];
            if (no.empty() || no == none)
                continue;
            const std::string* rec = hn(no);
            if (!rec) {
                EXPECT_TRUE(withheld.count(no))
                    << "ancestor " << no << " of " << h.kettoNo << " has no breeding record";
                metWithheld += withheld.count(no) > 0;
                continue;
            }
            EXPECT_FALSE(withheld.count(no)) << no << " should not have been sent";
            // Entries 7 to 30 have parents the master does not give, so they come from the
            // breeding record; entry 30 fills 61 and 62.
            if (k >= 7 && k <= 30) {
                entry[static_cast<size_t>(2 * k + 1)] = b(*rec, sirePos, width);
                entry[static_cast<size_t>(2 * k + 2)] = b(*rec, damPos, width);
            }
            if (k >= 1 && k <= 6) {
                // The master's own third generation must agree with the breeding records.
                EXPECT_EQ(b(*rec, sirePos, width), entry[static_cast<size_t>(2 * k + 1)]) << "sire of entry " << k;
                EXPECT_EQ(b(*rec, damPos, width), entry[static_cast<size_t>(2 * k + 2)]) << "dam of entry " << k;
            }
            // A fifth-generation entry whose HN names a sire shows the breeding records going
            // further back.
            if (k >= 31 && b(*rec, sirePos, width) != none)
                ++sixth;
        }
        // A horse counts as inbred when the same number fills more than one entry.
        std::set<std::string> distinct;
        int named = 0;
        for (int k = 1; k <= 62; ++k)
            if (!entry[static_cast<size_t>(k)].empty() && entry[static_cast<size_t>(k)] != none) {
                distinct.insert(entry[static_cast<size_t>(k)]);
                ++named;
            }
        inbred += static_cast<int>(distinct.size()) < named;
    }
    EXPECT_GT(metWithheld, 0) << "no pedigree meets a missing ancestor";
    EXPECT_GT(inbred, 0) << "no pedigree repeats an ancestor";
    EXPECT_GT(sixth, 0) << "breeding records should reach beyond the fifth generation";
}

INSTANTIATE_TEST_SUITE_P(Editions, MasterRecords, ::testing::Values(1, 2),
                         [](const auto& info) { return "edition" + std::to_string(info.param); });

// Fields whose width the current edition changed, at their positions in both editions.
TEST(MasterRecordEditions, WidenedNumbersAndCodesSitAtTheirPositions)
{
    // Each field as position and length in edition 1 and in edition 2, read from every filed
    // record of its kind.
    struct Field {
        const char* id;
        int pos1, len1, pos2, len2;
        const char* what;
    };
    const Field fields[] = {
        {"HN", 12, 8, 12, 10, "breeding number"},
        {"HN", 228, 8, 230, 10, "sire's breeding number"},
        {"HN", 28, 10, 30, 10, "pedigree registration number"},
        {"HS", 22, 8, 22, 10, "sire's breeding number"},
        {"HS", 38, 4, 42, 4, "birth year"},
        {"HS", 185, 10, 189, 10, "price"},
        {"BR", 12, 6, 12, 8, "breeder code"},
        {"UM", 205, 8, 205, 10, "sire's breeding number"},
        {"UM", 855, 6, 883, 8, "breeder code"},
        {"UM", 951, 6, 983, 6, "owner code"},
        {"UM", 1573, 3, 1605, 3, "race count"},
    };
    for (int ed : {1, 2}) {
        const Generated& g = generated(ed);
        for (const Field& f : fields) {
            int checked = 0;
            for (const auto& [key, rec] : g.store) {
                // UM records whose breeder code starts with a space are skipped, as a space is not
                // a digit.
                if (key.rfind(f.id, 0) != 0 || (std::string(f.id) == "UM" && b(rec, ed == 1 ? 855 : 883, 1) == " "))
                    continue;
                std::string v = ed == 1 ? b(rec, f.pos1, f.len1) : b(rec, f.pos2, f.len2);
                EXPECT_TRUE(allDigits(v)) << "edition " << ed << " " << f.id << " " << f.what << ": '" << v << "'";
                ++checked;
            }
            EXPECT_GT(checked, 0) << f.id << " " << f.what;
        }
        // The key of an HN file is its whole breeding number.
        for (const auto& [key, rec] : g.store) {
            // An HN key is the id plus the full breeding number: 10 bytes in edition 1, 12 in
            // edition 2.
            if (key.rfind("HN", 0) == 0) {
                EXPECT_EQ(key.size(), 2u + (ed == 1 ? 8 : 10));
            }
        }
    }
}

TEST(MasterRecordFeed, ResentRecordsCarryLaterDatesAndWithdrawalsDeleteTheirKey)
{
    // Edition 1 only, whose UM race count sits at 1573.
    const Generated& g = generated(1);
    std::map<std::string, std::vector<std::string>> byKey;
    // Versions of a key are listed in the order readFeed returns them, week/ folders left out.
    for (const FeedRecord& f : g.records)
        if (f.folder.rfind("week/", 0) != 0)
            byKey[storeKey(f.bytes, 1)].push_back(f.bytes);

    int resentUm = 0, withdrawn = 0;
    for (const auto& [key, versions] : byKey) {
        for (size_t i = 1; i < versions.size(); ++i)
            EXPECT_GE(b(versions[i], 4, 8), b(versions[i - 1], 4, 8)) << key << " sent again with an older date";
        if (key.rfind("UM", 0) == 0 && versions.size() > 1) {
            ++resentUm;
            // The earlier version holds fewer races than the one the store keeps.
            EXPECT_LT(num(versions.front(), 1573, 3), num(g.store.at(key), 1573, 3)) << key;
        }
        // When the last version of a key deletes it, the store must no longer hold that key.
        if (versions.back()[2] == '0') {
            ++withdrawn;
            EXPECT_FALSE(g.store.count(key)) << key;
        }
    }
    EXPECT_GT(resentUm, 0);
    EXPECT_GT(withdrawn, 0);
}

TEST(MasterRecordFeed, PeopleCarryTheirSeasonResults)
{
    const Generated& g = generated(1);
    const SeasonModel& m = g.model;
    // Wins are keyed by id and the person's index in the model, so jockey 3 is "KS3".
    std::map<std::string, int> wins; // record id + person index
    std::map<int, long long> ownerPrize;
    for (const Race& race : m.races)
        for (const Runner& r : race.runners)
            if (ranToResult(m, race, r)) {
                // A win is a confirmed first place not marked ijo 4 or 5; owners count every win,
                // jockeys and trainers only wins on tracks below 51.
                bool won = r.kakutei == 1 && r.ijo != 4 && r.ijo != 5;
                bool flat = std::stoi(race.track) < 51;
                wins["BN" + std::to_string(r.owner)] += won;
                wins["KS" + std::to_string(r.jockey)] += won && flat;
                wins["CH" + std::to_string(r.trainer)] += won && flat;
                // Owner prize sums every counted start, flat or not.
                ownerPrize[r.owner] += r.prize;
            }
    int withWins = 0;
    for (size_t o = 0; o < m.owners.size(); ++o) {
        // Every owner of the model must have a BN record, whether or not it won.
        auto it = g.store.find("BN" + m.owners[o].code);
        ASSERT_NE(it, g.store.end()) << m.owners[o].code;
        const std::string& bn = it->second;
        EXPECT_EQ(sjisToUtf8(b(bn, 296, 60)).find(m.owners[o].silks), 0u);
        // Career block: prize money (hundreds of yen, 10 digits) and first places (6 digits).
        EXPECT_EQ(std::stoll(b(bn, 420, 10)), ownerPrize[static_cast<int>(o)]) << m.owners[o].code;
        EXPECT_EQ(num(bn, 440, 6), wins["BN" + std::to_string(o)]) << m.owners[o].code;
        withWins += wins["BN" + std::to_string(o)] > 0;
    }
    EXPECT_GT(withWins, 0);
    // Jockeys and trainers: the third results block (the career) starts at 3120 and 2809; its
    // flat first places sit 44 bytes in.
    for (size_t j = 0; j < m.jockeys.size(); ++j)
        EXPECT_EQ(num(g.store.at("KS" + m.jockeys[j].code), 3120 + 44, 6), wins["KS" + std::to_string(j)])
            << m.jockeys[j].code;
    for (size_t t = 0; t < m.trainers.size(); ++t)
        EXPECT_EQ(num(g.store.at("CH" + m.trainers[t].code), 2809 + 44, 6), wins["CH" + std::to_string(t)])
            << m.trainers[t].code;
}

TEST(MasterRecordFeed, SameSeedSameBytesOtherSeedOtherBytes)
{
    // Writes a fresh feed, reads it back and joins folder, file name and bytes, so a change in
    // file names or their order also shows; the folder is removed before returning.
    auto write = [](const GenOptions& o, const std::string& name) {
        fs::path feed = scratch(name);
        SeasonModel m = generateSeason(o);
        FeedWriter w(feed.string());
        writeMasterRecords(m, o, w);
        w.flush();
        std::string all;
        for (const FeedRecord& f : readFeed(feed))
            all += f.folder + "/" + f.file + ":" + f.bytes;
        fs::remove_all(feed);
        return all;
    };
    GenOptions o = smallSeason(2, 5);
    // Two days keep the three runs short; changing only the seed must change the bytes.
    o.days = 2;
    std::string first = write(o, "same1");
    EXPECT_EQ(first, write(o, "same2"));
    o.seed = 6;
    EXPECT_NE(first, write(o, "other"));
}

} // namespace
