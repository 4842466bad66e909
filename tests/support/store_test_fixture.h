#pragma once
// Shared by the store tests: three store roots in a fresh temporary folder, a scripted host
// and JV-Link, and record fixtures built at the byte positions of the record layouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "acquire/file_record.h"
#include "jvgen/record_builder.h"
#include "support/scripted_host.h"
#include "support/scripted_jv_link.h"
#include "support/temp_folder.h"

namespace hoofline::testing {

namespace fs = std::filesystem;

// A race-day record: id, data kind (3), creation date (4-11), race date (12-19), course
// (20-21), race number (26-27).
inline jvgen::RecordBuilder raceDayRecord(std::string_view id, std::string_view kind, std::string_view made,
                                          int length = 120, std::string_view date = "20240113",
                                          std::string_view course = "06", std::string_view race = "11")
{
    jvgen::RecordBuilder b(id, length);
    b.put(3, 1, kind).put(4, 8, made).put(12, 8, date).put(20, 2, course).put(26, 2, race);
    return b;
}

// A master record keyed at byte 12: id, data kind, creation date, key.
inline jvgen::RecordBuilder masterRecord(std::string_view id, std::string_view kind, std::string_view made,
                                         std::string_view key, int length = 120)
{
    jvgen::RecordBuilder b(id, length);
    b.put(3, 1, kind).put(4, 8, made).put(12, static_cast<int>(key.size()), key);
    return b;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tempFolder = std::make_unique<hoofline::testing::TempFolder>("store");
        base = tempFolder->path();
        reopen();
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(base, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(base, ec);
    }

    // Roots below base (not yet created: the store makes them as it writes).
    FilingConfig config() const
    {
        FilingConfig c;
        c.raceRoot = (base / "RACE").string() + "/";
        c.masterRoot = (base / "MASTER").string() + "/";
        c.flashRoot = (base / "ODDS").string() + "/";
        c.MasterUM = masterUM;
        c.MasterRC = masterRC;
        c.OdzSave = odzSave;
        return c;
    }
    // A new store object with the current settings (a new request).
    void reopen() { store = std::make_unique<RecordStore>(config(), host, &link); }

    FilingResult file(const jvgen::RecordBuilder& b, FilingProfile profile)
    {
        return note(store->FileRecord(b.bytes(), profile));
    }
    // Remembers whether any filing failed (refused or not written).
    FilingResult note(FilingResult result)
    {
        anyFailed = anyFailed || result.failed();
        return result;
    }

    // Contents of a file below base ("" when missing).
    std::string contents(const std::string& relative) const
    {
        std::ifstream in(base / relative, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& relative) const { return fs::exists(base / relative); }
    void put(const std::string& relative, const std::string& bytes) const
    {
        fs::create_directories((base / relative).parent_path());
        std::ofstream(base / relative, std::ios::binary) << bytes;
    }
    // Every regular file below base, relative to it (but the markers of the runs writing now).
    std::set<std::string> allFiles() const
    {
        std::set<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(base))
            if (e.is_regular_file() && !e.path().filename().string().starts_with(kRunMarkerPrefix))
                files.insert(fs::relative(e.path(), base).string());
        return files;
    }

    fs::path base;
    std::unique_ptr<hoofline::testing::TempFolder> tempFolder;
    ScriptedHost host;
    ScriptedJvLink link;
    std::unique_ptr<RecordStore> store;
    bool anyFailed = false;
    int masterUM = 0;
    int masterRC = 0;
    int odzSave = 0;
};

} // namespace hoofline::testing
