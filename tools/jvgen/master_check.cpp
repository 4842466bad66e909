/*
 * Reads a generated feed folder back and checks its master records: each folder may carry only its
 * own record ids, and each record must have its edition's length, decode as Shift-JIS and hold
 * digits in its creation date and key fields. run calls readMasters, readRaces, checkCounts and
 * checkPedigrees in that order; the later steps use state_ (accumulated records filed by key),
 * weekChecks_ (week supplements as delivered) and runs_ (each horse's counted runs from SE and
 * RA). UM and CK career figures are rebuilt from those runs and compared byte for byte, and UM
 * pedigrees are followed through HN records. Every error is counted, but only the first 200 keep
 * their text.
 */
#include "jvgen/master_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "base/sjis.h"
#include "jvgen/master_fields.h"
#include "jvgen/master_layouts.h"
#include "jvgen/master_tally.h"
#include "jvgen/served_order.h"

namespace hoofline::jvgen {

namespace {

namespace fs = std::filesystem;

// Positions are 1-based as in the record layouts; a field with pos below 1 or running past the
// record end comes back empty, which digits() rejects and number() reads as 0.
std::string field(const std::string& r, int pos, int len)
{
    if (pos < 1 || pos - 1 + len > static_cast<int>(r.size()))
        return {};
    return r.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len));
}

bool digits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(const std::string& s) { return digits(s) ? std::stoi(s) : 0; }

struct Folder {
    const char* path;
    std::set<std::string> ids;
};

// The record ids each folder may deliver; readMasters reports any other id found there. Folders
// under week/ hold supplements that are checked as they come rather than filed.
const Folder masterFolders[] = {
    {"DIFN", {"UM", "KS", "CH", "BR", "BN", "RC"}},
    {"BLDN", {"HN", "SK"}},
    {"SLOP", {"HC"}},
    {"HOSN", {"HS"}},
    {"HOYU", {"HY"}},
    {"SNPN", {"CK"}},
    {"week/TCVN", {"UM", "KS", "CH", "BR", "BN"}},
    {"week/RCVN", {"UM", "CK", "KS", "CH"}},
};

class MasterChecker {
public:
    // Any edition other than 1 is treated as 2.
    MasterChecker(std::string feed, int edition)
        : feed_(std::move(feed)), ed_(edition == 1 ? 1 : 2), L_(editionLayout(ed_))
    {
    }

    MasterCheckResult run()
    {
        readMasters();
        readRaces();
        checkCounts();
        checkPedigrees();
        // res_ is moved out, so each checker is meant to run once.
        return std::move(res_);
    }

private:
    void error(const std::string& text)
    {
        if (res_.errors.size() < 200)
            res_.errors.push_back(text);
        ++res_.errorCount;
    }

    int lengthOf(const std::string& id) const
    {
        // Ids whose length does not vary by edition; UM, HN, HS, BR and CK take theirs from the
        // edition layout, and an unknown id gives 0, which fails the length check.
        static const std::map<std::string, int> fixed = {{"BN", 477}, {"HY", 123}, {"KS", 4173}, {"CH", 3862},
                                                         {"RC", 501}, {"SK", 208}, {"HC", 60}};
        if (id == "UM")
            return L_.um.length;
        if (id == "HN")
            return L_.hn.length;
        if (id == "HS")
            return L_.hs.length;
        if (id == "BR")
            return L_.br.length;
        if (id == "CK")
            return L_.ck.length;
        auto it = fixed.find(id);
        return it == fixed.end() ? 0 : it->second;
    }

    // The key fields of a record, (position, length), that the store builds its paths from.
    std::vector<std::pair<int, int>> keyFields(const std::string& id) const
    {
        if (id == "UM" || id == "HS" || id == "HY" || id == "SK")
            return {{12, 10}};
        if (id == "HN")
            return {{12, L_.breedingNoLen}};
        // A CK key starts with the blood number at 28..37, followed by the race fields that
        // readRaces also keys SE records by.
        if (id == "CK")
            return {{28, 10}, {12, 8}, {26, 2}};
        if (id == "HC")
            return {{25, 10}, {13, 12}};
        if (id == "KS" || id == "CH")
            return {{12, 5}};
        if (id == "BN")
            return {{12, 6}};
        if (id == "BR")
            return {{12, L_.breederCodeLen}};
        if (id == "RC")
            return {{21, 2}, {96, 4}, {100, 2}};
        return {};
    }

    // The key is the two-letter id followed by the key fields; an id without key fields gets the
    // bare id, so all its records would share one key.
    std::string keyOf(const std::string& r) const
    {
        std::string key = r.substr(0, 2);
        for (auto [pos, len] : keyFields(key))
            key += field(r, pos, len);
        return key;
    }

    // Records of a folder, files in name order.
    std::vector<std::string> records(const fs::path& dir, const std::function<bool(const std::string&)>& wanted)
    {
        std::vector<std::string> out;
        std::error_code ec;
        // A missing folder gives no records and no error.
        if (!fs::is_directory(dir, ec))
            return out;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file())
                files.push_back(e.path());
        // Files are read in the order sortAsServed gives, which decides the record file() keeps
        // when two share a key and a creation date.
        sortAsServed(files);
        for (const fs::path& p : files) {
            std::ifstream in(p, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string all = ss.str();
            size_t at = 0;
            while (at < all.size()) {
                // Records are split at each CR LF; a trailing remnant without one is reported once
                // and the rest of that file is dropped.
                size_t end = all.find("\r\n", at);
                if (end == std::string::npos) {
                    error(p.filename().string() + ": does not end with CR LF");
                    break;
                }
                // The filter sees only the two-letter record id.
                if (wanted(all.substr(at, 2)))
                    out.push_back(all.substr(at, end + 2 - at));
                at = end + 2;
            }
        }
        return out;
    }

    // Accumulated filing: later creation dates replace, data kind "0" deletes.
    static void file(std::map<std::string, std::string>& state, const std::string& key, const std::string& r)
    {
        // Data kind at position 3: "0" removes the key whatever its date. Otherwise a record
        // replaces the filed one only when its creation date at 4..11 is strictly later as text,
        // which orders yyyymmdd correctly, so on equal dates the first one read stays.
        if (r[2] == '0') {
            state.erase(key);
            return;
        }
        auto it = state.find(key);
        if (it == state.end() || field(r, 4, 8) > field(it->second, 4, 8))
            state[key] = r;
    }

    void readMasters()
    {
        std::uint64_t count = 0;
        for (const Folder& f : masterFolders) {
            bool week = std::string(f.path).rfind("week/", 0) == 0;
            for (const std::string& r : records(fs::path(feed_) / f.path, [](const std::string&) { return true; })) {
                ++count;
                std::string id = r.substr(0, 2);
                std::string where = std::string(f.path) + " " + id + " " + field(r, 12, 10);
                if (!f.ids.count(id)) {
                    error(where + ": record id not delivered under this data spec");
                    continue;
                }
                // A wrong id, a wrong length or a bad key field skips the record; a Shift-JIS
                // error alone still lets it be filed.
                if (static_cast<int>(r.size()) != lengthOf(id)) {
                    error(where + ": length " + std::to_string(r.size()) + ", edition " + std::to_string(ed_) +
                          " has " + std::to_string(lengthOf(id)));
                    continue;
                }
                // Any U+FFFD replacement character in the decoded text is taken as invalid
                // Shift-JIS.
                if (sjisToUtf8(r).find("\xEF\xBF\xBD") != std::string::npos)
                    error(where + ": not valid Shift-JIS");
                bool keyOk = digits(field(r, 4, 8));
                for (auto [pos, len] : keyFields(id))
                    keyOk = keyOk && digits(field(r, pos, len));
                if (!keyOk) {
                    error(where + ": creation date or key field is not digits");
                    continue;
                }
                if (week)
                    weekChecks_.push_back(r);
                else
                    file(state_, keyOf(r), r);
            }
        }
        res_.checks.push_back("masters: " + std::to_string(count) + " records: data spec, edition " +
                              std::to_string(ed_) + " length, Shift-JIS, key fields");
    }

    void readRaces()
    {
        std::map<std::string, std::string> se, ra;
        auto raceIds = [](const std::string& id) { return id == "SE" || id == "RA"; };
        for (const std::string& r : records(fs::path(feed_) / "RACE", raceIds)) {
            if (r[2] == '1' || r.size() < 30)
                continue; // entries of Thursday are not filed
            if (r[0] == 'S')
                file(se, field(r, 12, 8) + field(r, 20, 2) + field(r, 26, 2) + field(r, 29, 2), r);
            else
                file(ra, field(r, 12, 8) + field(r, 20, 2) + field(r, 26, 2), r);
        }
        for (const auto& [key, r] : se) {
            char kind = r[2];
            // Only SE records with data kind 7, A or B are counted as results.
            if (kind != '7' && kind != 'A' && kind != 'B')
                continue;
            int ijo = number(field(r, 332, 1));
            int placing = number(field(r, 335, 2));
            // Runners with abnormality code 1..3 are skipped, as are runners with placing 0 unless
            // the code is 4 or 5; those two count as runs with placing 0.
            if ((ijo >= 1 && ijo <= 3) || (placing == 0 && ijo != 4 && ijo != 5))
                continue;
            auto race = ra.find(key.substr(0, 12));
            if (race == ra.end()) {
                error("RACE SE " + key + ": no race record");
                continue;
            }
            const std::string& rr = race->second;
            RunFact f;
            f.date = field(r, 12, 8);
            f.course = number(field(r, 20, 2));
            f.trackCode = number(field(rr, 706, 2));
            f.distance = number(field(rr, 698, 4));
            int turf = number(field(rr, 889, 1)), dirt = number(field(rr, 890, 1));
            // On a dirt track the dirt going is used; otherwise the turf going, falling back to
            // the dirt going when the turf one is 0.
            f.going = surfaceOf(f.trackCode) == Surface::Dirt ? dirt : (turf ? turf : dirt);
            f.placing = ijo == 4 || ijo == 5 ? 0 : placing;
            f.style = number(field(r, 553, 1));
            f.prizeMain = number(field(r, 366, 8));
            f.prizeAdded = number(field(r, 374, 8));
            // Runs are grouped under the 10-character blood number at positions 31..40.
            runs_[field(r, 31, 10)].push_back(f);
        }
        // firstRace_ is the earliest date among the filed RA records; it stays empty when no race
        // was read.
        for (const auto& [key, r] : ra)
            if (firstRace_.empty() || key.substr(0, 8) < firstRace_)
                firstRace_ = key.substr(0, 8);
        // stable_sort keeps the SE key order among runs on the same date.
        for (auto& [ketto, list] : runs_)
            std::stable_sort(list.begin(), list.end(),
                             [](const RunFact& a, const RunFact& b) { return a.date < b.date; });
    }

    // Position 22 "1" with the date at 31..38 before the first race; with no race read, firstRace_
    // is empty, no date is earlier, and no horse counts as retired.
    bool retiredBefore(const std::string& um) const { return field(um, 22, 1) == "1" && field(um, 31, 8) < firstRace_; }

    // inclusive also counts runs on the until date itself; UM records pass their creation date
    // inclusively, CK records their race date exclusively, so a CK holds the career before that
    // race.
    CareerTally tally(const std::string& ketto, const std::string& until, bool inclusive) const
    {
        CareerTally t;
        auto it = runs_.find(ketto);
        if (it == runs_.end())
            return t;
        for (const RunFact& f : it->second)
            if (inclusive ? f.date <= until : f.date < until)
                t.add(f);
        return t;
    }

    // Compares the statistics part [from, to) of a record with the one the tally gives.
    bool sameFigures(const std::string& r, const CareerTally& t, bool um)
    {
        // A blank record of the same id and length receives the expected figures, and only the
        // byte range [from, to) is compared; for UM that range runs from money to three bytes past
        // raceCount.
        RecordBuilder want(r.substr(0, 2), static_cast<int>(r.size()));
        int from = ckFiguresFrom, to = ckFiguresEnd;
        if (um) {
            putUmFigures(want, L_.um, t);
            from = L_.um.money;
            to = L_.um.raceCount + 3;
        } else {
            putCkFigures(want, t);
        }
        return field(r, from, to - from) == field(want.bytes(), from, to - from);
    }

    void checkCounts()
    {
        std::uint64_t ums = 0, cks = 0, retired = 0;
        auto check = [&](const std::string& r) {
            std::string id = r.substr(0, 2);
            if (id == "UM") {
                // Horses retired before the feed's first race (ancestors at stud) raced
                // outside the data; their figures cannot be checked.
                if (retiredBefore(r)) {
                    ++retired;
                    return;
                }
                ++ums;
                // UM figures are tallied up to and including the record's own creation date.
                if (!sameFigures(r, tally(field(r, 12, 10), field(r, 4, 8), true), true))
                    error("UM " + field(r, 12, 10) + " made " + field(r, 4, 8) +
                          ": career figures differ from its SE history");
            } else if (id == "CK") {
                ++cks;
                if (!sameFigures(r, tally(field(r, 28, 10), field(r, 12, 8), false), false))
                    error("CK " + field(r, 28, 10) + " race " + field(r, 12, 8) + field(r, 20, 2) + field(r, 26, 2) +
                          ": figures differ from the SE history before the race");
            }
        };
        // Filed records are checked in their final state; each week supplement is checked as
        // delivered.
        for (const auto& [key, r] : state_)
            check(r);
        for (const std::string& r : weekChecks_)
            check(r);
        res_.checks.push_back(
            "masters: " + std::to_string(ums) + " UM and " + std::to_string(cks) +
            " CK career figures (placings by track, going, distance, course; styles; money) against SE and RA; " +
            std::to_string(retired) + " UM of horses retired before the first race not compared");
    }

    void checkPedigrees()
    {
        const int w = L_.breedingNoLen;
        const std::string none(static_cast<size_t>(w), '0');
        const HnLayout& h = L_.hn;
        std::uint64_t pedigrees = 0, beyond = 0;
        std::set<std::string> missingOld;
        for (const auto& [key, um] : state_) {
            // The pedigrees of the horses of the data; an ancestor at stud sees old lines
            // nearer, where records may be missing.
            if (key.rfind("UM", 0) != 0 || retiredBefore(um))
                continue;
            ++pedigrees;
            // Entries 1..14 come from the UM record at ancestorNo0 + ancestorStride * k; entries
            // 15..62 are filled in as the loop reaches their children, since k's parents are 2k +
            // 1 and 2k + 2.
            std::array<std::string, 63> entry;
            for (int k = 1; k <= 14; ++k)
                entry[static_cast<size_t>(k)] = field(um, L_.um.ancestorNo0 + L_.um.ancestorStride * k, w);
            for (int k = 1; k <= 62; ++k) {
                const std::string& no = entry[static_cast<size_t>(k)];
                // An empty or all-zero number ends the line: its parent slots stay empty and
                // nothing behind it is followed.
                if (no.empty() || no == none)
                    continue;
                auto it = state_.find("HN" + no);
                if (it == state_.end()) {
                    // A missing HN record within the first four generations (entries up to 30) is
                    // an error; fifth-generation gaps are only counted, once per number across all
                    // pedigrees.
                    if (k <= 30)
                        error("UM " + field(um, 12, 10) + ": ancestor " + std::to_string(k) + " " + no +
                              " has no HN record");
                    else
                        missingOld.insert(no);
                    continue;
                }
                // Fifth-generation records only add to the count of those that name a sire; their
                // parents are not followed.
                if (k > 30) {
                    beyond += field(it->second, h.numF, w) != none;
                    continue;
                }
                std::string sire = field(it->second, h.numF, w), dam = field(it->second, h.numM, w);
                // The UM record itself lists the parents of entries 1..6 (entries 3..14), so only
                // those are compared; deeper parents come from the HN records alone.
                if (k <= 6 &&
                    (sire != entry[static_cast<size_t>(2 * k + 1)] || dam != entry[static_cast<size_t>(2 * k + 2)]))
                    error("UM " + field(um, 12, 10) + ": parents of ancestor " + std::to_string(k) +
                          " differ from its HN record");
                entry[static_cast<size_t>(2 * k + 1)] = sire;
                entry[static_cast<size_t>(2 * k + 2)] = dam;
            }
        }
        res_.checks.push_back("masters: " + std::to_string(pedigrees) + " pedigrees followed to 5 generations; " +
                              std::to_string(missingOld.size()) + " fifth-generation ancestors without HN record; " +
                              std::to_string(beyond) + " fifth-generation records name parents");
    }

    std::string feed_;
    int ed_;
    const EditionLayout& L_;
    MasterCheckResult res_;
    std::map<std::string, std::string> state_;
    std::vector<std::string> weekChecks_;
    std::unordered_map<std::string, std::vector<RunFact>> runs_;
    std::string firstRace_; // yyyymmdd of the first race record
};

} // namespace

// A fresh checker per call, since run moves its result out.
MasterCheckResult checkMasterFeed(const std::string& feedFolder, int edition)
{
    return MasterChecker(feedFolder, edition).run();
}

} // namespace hoofline::jvgen
