// The master feed check passes a whole generated feed and finds each kind of fault put into
// a copy of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "jvgen/master_check.h"
#include "jvgen/season_feed.h"

namespace fs = std::filesystem;
using namespace hoofline::jvgen;

namespace {

// Reads the whole file as bytes, so CR LF pairs and Shift-JIS bytes reach the caller unchanged.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Applies `edit` to every record of the files of `folder` whose names start with `prefix`;
// an empty result drops the record. Returns the number of records changed.
int editRecords(const fs::path& folder, const std::string& prefix,
                const std::function<std::string(const std::string&)>& edit)
{
    int changed = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().rfind(prefix, 0) != 0)
            continue;
        // Each record runs up to and including its CR LF, and the edited pieces are joined into
        // `out`, so an edit may change a record's length or drop it.
        std::string all = slurp(e.path()), out;
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find("\r\n", at) + 2;
            std::string rec = all.substr(at, end - at), now = edit(rec);
            // A record counts as changed whenever its bytes differ, and a dropped record counts
            // too.
            changed += now != rec;
            out += now;
            at = end;
        }
        // The file is rewritten in place even when no record of it changed.
        std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << out;
    }
    return changed;
}

const fs::path& cleanFeed()
{
    // Built on the first call and shared by every test of the program; its destructor removes the
    // folder when the program ends, using the error_code overload so a failed removal does not
    // throw there.
    static struct Feed {
        fs::path path;
        ~Feed()
        {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } feed{[] {
        // The process id keeps the folder of one test run apart from another's, and anything
        // already under that name is cleared before generating.
        fs::path p = fs::temp_directory_path() / ("hoofline_master_check_" + std::to_string(::getpid()));
        fs::remove_all(p);
        generateFeed(GenOptions{.seed = 3, .fromYear = 2024, .days = 4, .today = "20240131", .edition = 1}, p.string());
        return p;
    }()};
    return feed.path;
}

fs::path copyOfFeed(const std::string& name)
{
    // Each copy is a sibling of the clean feed named after the fault, so edits never touch the
    // feed the other tests read.
    fs::path p = cleanFeed().string() + "_" + name;
    fs::remove_all(p);
    fs::copy(cleanFeed(), p, fs::copy_options::recursive);
    return p;
}

bool mentions(const MasterCheckResult& r, const std::string& text)
{
    for (const std::string& e : r.errors)
        if (e.find(text) != std::string::npos)
            return true;
    return false;
}

// The latest horse master file of the feed: its records are the masters the store keeps.
fs::path latestUmFile(const fs::path& feed)
{
    // Filenames compare as strings, so the greatest UM name wins; the empty starting path compares
    // below any of them.
    fs::path latest;
    for (const auto& e : fs::directory_iterator(feed / "DIFN"))
        if (e.path().filename().string().rfind("UM", 0) == 0 && e.path().filename() > latest.filename())
            latest = e.path();
    return latest;
}

TEST(MasterCheck, AGeneratedFeedPasses)
{
    // Edition 1 is the edition the feed was generated with.
    MasterCheckResult r = checkMasterFeed(cleanFeed().string(), 1);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    ASSERT_EQ(r.checks.size(), 3u);
    EXPECT_NE(r.checks[1].find(" UM and "), std::string::npos);
}

TEST(MasterCheck, FindsTheFaultsPutIntoAFeed)
{
    // One edition-1 UM record is 1577 bytes with its CR LF, so this is the first record of that
    // file; its bytes 12 to 21 hold the horse's key and 205 to 212 its sire's breeding number.
    std::string firstUm = slurp(latestUmFile(cleanFeed())).substr(0, 1577);
    ASSERT_EQ(firstUm.substr(0, 2), "UM");
    std::string ketto = firstUm.substr(11, 10), sireNo = firstUm.substr(204, 8);

    struct Fault {
        const char* name;
        const char* folder;
        const char* filePrefix;
        std::function<std::string(const std::string&)> edit;
        std::string expected;
    };
    // Each fault edits one record kind in a fresh copy and names text an error must contain;
    // `edit` returns records it does not apply to unchanged. The short record keeps 100 bytes plus
    // CR LF, giving the length 102 the message must report, and the letters overwrite bytes 12 to
    // 16, the KS key.
    const Fault faults[] = {
        {"race count", "DIFN", "UM",
         [&](const std::string& r) {
             // Writes 099 into the three bytes from position 1573, the race count, in the first
             // horse's record only; the error must name that horse's UM key.
             return r.substr(11, 10) == ketto ? r.substr(0, 1572) + "099" + r.substr(1575) : r;
         },
         "UM " + ketto},
        {"missing sire", "BLDN", "HN",
         [&](const std::string& r) { return r.substr(11, 8) == sireNo ? std::string() : r; }, "has no HN record"},
        {"statistics of a race", "SNPN", "CK",
         [](const std::string& r) { return r.substr(0, 127) + "9" + r.substr(128); }, "CK "},
        {"short record", "HOYU", "HY", [](const std::string& r) { return r.substr(0, 100) + "\r\n"; }, "length 102"},
        {"letters in a key", "DIFN", "KS",
         [](const std::string& r) { return r.substr(0, 11) + "ABCDE" + r.substr(16); }, "not digits"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        fs::path feed = copyOfFeed(f.name);
        // The edit must hit at least one record, so a fault that matched nothing cannot pass for
        // lack of errors.
        ASSERT_GT(editRecords(feed / f.folder, f.filePrefix, f.edit), 0);
        MasterCheckResult r = checkMasterFeed(feed.string(), 1);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(mentions(r, f.expected)) << (r.errors.empty() ? "no errors" : r.errors.front());
        fs::remove_all(feed);
    }
}

TEST(MasterCheck, AFeedReadAsTheOtherEditionFailsOnLengths)
{
    // The feed was written as edition 1, so its UM records are 1577 bytes against the 1609 that
    // edition 2 expects.
    MasterCheckResult r = checkMasterFeed(cleanFeed().string(), 2);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(mentions(r, "edition 2 has 1609"));
}

} // namespace
