#pragma once
// Shared by the engine tests: store roots and a program folder in a fresh temporary folder,
// a scripted host, a scripted JV-Link whose files carry their own timestamps, and record
// fixtures built at the byte positions of the record layouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "base/download_settings.h"
#include "jvgen/record_builder.h"
#include "support/scripted_host.h"
#include "support/scripted_jv_link.h"
#include "support/temp_folder.h"

namespace hoofline::testing {

namespace fs = std::filesystem;

// A scripted JV-Link whose current-file timestamp follows the file last read (files not in
// `stamps` carry kDefaultStamp).
class TimedJvLink : public ScriptedJvLink {
public:
    static constexpr const char* kDefaultStamp = "20240115093000";
    std::map<std::string, std::string> stamps; // file name -> timestamp

    int JvRead(std::string& rec, int& size, std::string& fileName) override
    {
        const int r = ScriptedJvLink::JvRead(rec, size, fileName);
        last_ = fileName;
        return r;
    }
    int readBytes(std::string& rec, int& size, std::string& fileName) override
    {
        const int r = ScriptedJvLink::readBytes(rec, size, fileName);
        last_ = fileName;
        return r;
    }
    std::string currentFileTimestamp() const override
    {
        auto it = stamps.find(last_);
        return it == stamps.end() ? std::string(kDefaultStamp) : it->second;
    }

private:
    std::string last_;
};

// RA: kind (3), creation date (4-11), race date (12-19), course (20-21), race (26-27).
inline std::string raRecord(std::string_view made, std::string_view date = "20240113", std::string_view course = "06",
                            std::string_view race = "11", std::string_view kind = "7")
{
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, kind)
        .put(4, 8, made)
        .put(12, 8, date)
        .put(20, 2, course)
        .put(26, 2, race)
        .bytes();
}

// SE: as RA, plus horse number (29-30) and pedigree number (31-40).
inline std::string seRecord(std::string_view made, std::string_view horse = "01", std::string_view ketto = "2019100001",
                            std::string_view kind = "7")
{
    return jvgen::RecordBuilder("SE", 555)
        .put(3, 1, kind)
        .put(4, 8, made)
        .put(12, 8, "20240113")
        .put(20, 2, "06")
        .put(26, 2, "11")
        .put(29, 2, horse)
        .put(31, 10, ketto)
        .bytes();
}

// A master record keyed at byte 12.
inline std::string masterRecord(std::string_view id, int length, std::string_view made, std::string_view key)
{
    return jvgen::RecordBuilder(id, length)
        .put(3, 1, "1")
        .put(4, 8, made)
        .put(12, static_cast<int>(key.size()), key)
        .bytes();
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tempFolder = std::make_unique<hoofline::testing::TempFolder>("engine");
        base = tempFolder->path();
        settings.raceRoot = (base / "RACE").string() + "/";
        settings.masterRoot = (base / "MASTER").string() + "/";
        settings.flashRoot = (base / "ODDS").string() + "/";
        settings.NoWait = 1;
        settings.raceKinds.fill(true);
        settings.flashKinds.fill(true);
        logFile = base / "Hoofline.log";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    std::string contents(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The store file of an RA fixture's race (course 06 on 13 January 2024).
    fs::path raFile(std::string_view race = "11") const
    {
        return base / ("RACE/2024/20240113/RA2024011306" + std::string(race) + ".txt");
    }

    fs::path base;
    std::unique_ptr<hoofline::testing::TempFolder> tempFolder;
    fs::path logFile;
    DownloadSettings settings;
    ScriptedHost host;
    TimedJvLink link;
};

} // namespace hoofline::testing
