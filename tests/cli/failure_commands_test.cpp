// The command line when things go wrong, as a user meets it: exit codes and messages for
// paths that are folders, missing or unreadable, settings and logs that cannot be read,
// store roots that cannot be written, records cut short or malformed, and the resume of a
// download the log shows interrupted inside a yearly file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "acquire/download_log.h"
#include "jvgen/record_builder.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline::testing {
namespace {

namespace fs = std::filesystem;

// RA: data kind, creation date, race date 2024-01-13, course, race.
std::string ra(const std::string& made, const std::string& race, const std::string& course = "06",
               const std::string& date = "20240113")
{
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, "7")
        .put(4, 8, made)
        .put(12, 8, date)
        .put(20, 2, course)
        .put(26, 2, race)
        .bytes();
}

// SK (yearly breeding file): creation date and the ten-digit key.
std::string sk(const std::string& key)
{
    return jvgen::RecordBuilder("SK", 208).put(3, 1, "1").put(4, 8, "20240110").put(12, 10, key).bytes();
}

class FailureCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(home());
        fs::create_directories(sandbox / "feed");
        settings("0SIKI=1\r\n11SIKI=1\r\n12SIKI=1\r\n");
    }
    fs::path home() const { return sandbox / "home"; }
    fs::path store(const std::string& relative) const { return sandbox / "store" / relative; }
    // The settings file with the store roots in the sandbox and these [RACE] kind flags.
    void settings(const std::string& kinds) const
    {
        std::ofstream(home() / "Hoofline.ini", std::ios::binary)
            << "[Dir Directory]\r\nDenDir=" << store("RACE/").string() << "\r\nUmaDir=" << store("MASTER/").string()
            << "\r\nOdzDir=" << store("ODDS/").string() << "\r\n[RACE]\r\n"
            << kinds;
    }
    void put(const fs::path& path, const std::string& bytes) const
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void feedFile(const std::string& spec, const std::string& name, const std::string& bytes) const
    {
        put(sandbox / "feed" / spec / name, bytes);
    }
    CliRun run(const std::vector<std::string>& args, const CliOptions& options = {}) const
    {
        std::vector<std::string> all{"--feed", (sandbox / "feed").string()};
        all.insert(all.end(), args.begin(), args.end());
        return runCli(sandbox.path(), all, options);
    }

    TempFolder sandbox;
};

constexpr const char* kSkFile = "SKVM2024999920240115093000.jvd";

TEST_F(FailureCommands, AnUpdateResumesInsideTheYearlyFileTheLogNames)
{
    // The setup was stopped after the first record of a yearly file: the log names the file,
    // its timestamp and a record length as its read code. Only the first record is stored.
    feedFile("BLDN", kSkFile, sk("2024000001") + sk("2024000002") + sk("2024000003"));
    put(store("MASTER/SK/2024/SK2024000001.txt"), sk("2024000001"));
    DownloadLog log(home() / "Hoofline.log");
    ASSERT_FALSE(log.writeEntry("BLDN", kSkFile, "20240115093000", 208));

    const CliRun update = run({"update"});
    ASSERT_EQ(update.status, 0) << update.out << update.err;
    for (const char* key : {"2024000001", "2024000002", "2024000003"})
        EXPECT_EQ(readBytes(store("MASTER/SK/2024/SK" + std::string(key) + ".txt")), sk(key)) << key;
    EXPECT_EQ(log.entry("BLDN").readCode, "0");

    // Read to its end, the same file is served once more and left after its first record.
    fs::remove(store("MASTER/SK/2024/SK2024000003.txt"));
    const CliRun again = run({"update"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("BLDN: from 20240115093000, 1 files to read, 0 records filed, 1 files skipped"),
              std::string::npos)
        << again.out;
    EXPECT_FALSE(fs::exists(store("MASTER/SK/2024/SK2024000003.txt")));
}

TEST_F(FailureCommands, ARefusedRecordIsReportedAndSkippedAndTheLogMovesPastIt)
{
    feedFile("RACE", "RAVM2024011320240115093000.jvd",
             ra("20240110", "01") + ra("20240110", "02", "/.") + ra("20240110", "03"));
    feedFile("RACE", "RAVM2024011420240116093000.jvd", ra("20240110", "04", "06", "20240114"));

    const CliRun setup = run({"setup", "RACE"});
    EXPECT_EQ(setup.status, 1) << setup.out;
    EXPECT_NE(setup.out.find("2 files to read, 3 records filed, 0 files skipped, 1 records refused, failed"),
              std::string::npos)
        << setup.out;
    EXPECT_NE(setup.err.find(
                  "error: レコードのキー項目が不正なため保存しませんでした / レコード種別: RA　20～21バイト目: /. / "
                  "ファイル: RAVM2024011320240115093000.jvd　2件目"),
              std::string::npos)
        << setup.err;
    EXPECT_NE(setup.err.find("[1] 保存エラー:1件"), std::string::npos) << setup.err;
    for (const char* file :
         {"2024/20240113/RA202401130601.txt", "2024/20240113/RA202401130603.txt", "2024/20240114/RA202401140604.txt"})
        EXPECT_TRUE(fs::exists(store("RACE/" + std::string(file)))) << file;
    EXPECT_EQ(DownloadLog(home() / "Hoofline.log").entry("RACE").readCode, "0");

    const CliRun update = run({"update"});
    EXPECT_EQ(update.status, 0) << update.out << update.err;
    EXPECT_EQ(update.err.find("保存しませんでした"), std::string::npos) << update.err;
}

TEST_F(FailureCommands, SettingsThatCannotBeReadAndKindsThatAreOffAreSaid)
{
    // Every kind of the breeding spec off: said in one line, and the run goes on.
    settings("0SIKI=1\r\n");
    const CliRun off = run({"update"});
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_NE(off.out.find("BLDN: every record kind of this data spec is off in the settings"), std::string::npos)
        << off.out;
    EXPECT_EQ(off.out.find("RACE: every record kind"), std::string::npos) << off.out;

    struct Case {
        const char* what;
        bool folder; // a folder at the settings file's path, else a file without read permission
    };
    for (const Case& c : {Case{"a folder", true}, Case{"no permission", false}}) {
        fs::remove_all(home() / "Hoofline.ini");
        if (c.folder) {
            fs::create_directories(home() / "Hoofline.ini");
        } else {
            settings("0SIKI=1\r\n");
            ::chmod((home() / "Hoofline.ini").c_str(), 0);
            handToUnprivileged(sandbox.path());
        }
        for (const char* command : {"setup", "update", "import"}) {
            std::vector<std::string> args{command};
            if (std::string(command) == "import")
                args.push_back((home() / "Hoofline.log").string());
            const CliRun r = run(args, {.env = {}, .unprivileged = !c.folder});
            EXPECT_EQ(r.status, 1) << c.what << " " << command;
            EXPECT_NE(r.err.find("cannot read the settings file " + (home() / "Hoofline.ini").string()),
                      std::string::npos)
                << c.what << " " << command << ": " << r.err;
            EXPECT_EQ(r.out.find("records filed"), std::string::npos) << c.what << " " << command;
        }
    }
}

TEST_F(FailureCommands, PathsThatAreFoldersMissingOrUnreadableAreSaid)
{
    fs::create_directories(sandbox / "folder");
    put(sandbox / "locked.jvd", ra("20240110", "11") + "\r\n");
    ::chmod((sandbox / "locked.jvd").c_str(), 0);
    put(sandbox / "empty.jvd", "");
    handToUnprivileged(sandbox.path());
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    const std::string folder = (sandbox / "folder").string(), missing = (sandbox / "missing.jvd").string();
    const std::string locked = (sandbox / "locked.jvd").string(), empty = (sandbox / "empty.jvd").string();
    const Case cases[] = {
        {{"import", folder}, "import: " + folder + ": is a folder, not a file"},
        {{"import", "."}, "import: .: is a folder, not a file"},
        {{"import", missing}, "import: " + missing + ": no such file"},
        {{"import", locked}, "import: " + locked + ": cannot be read (Permission denied)"},
        {{"import", empty}, "import: " + empty + " holds no record"},
        {{"read", folder}, "read: " + folder + ": is a folder, not a file"},
        {{"read", missing}, "read: " + missing + ": no such file"},
        {{"read", locked}, "read: " + locked + ": cannot be read (Permission denied)"},
        {{"read", "--class", "JvUma", folder, "File"}, "read: " + folder + ": is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args, {.env = {}, .unprivileged = true});
        EXPECT_EQ(r.signal, 0) << c.complaint;
        EXPECT_EQ(r.status, 1) << c.complaint << ": " << r.err;
        EXPECT_NE(r.err.find(c.complaint), std::string::npos) << r.err;
    }
}

TEST_F(FailureCommands, ImportRefusesRecordsCutShortAndKeepsTheStoredOne)
{
    const std::string stored = ra("20240110", "11");
    // The flash profile replaces a stored record of the same creation date: the one cut short
    // must not.
    put(store("ODDS/2024/20240113/RA202401130611.txt"), stored + "\r\n");
    const std::string later = ra("20240111", "11");
    struct Case {
        const char* what;
        std::string bytes;
        std::string complaint;
    };
    const Case cases[] = {
        {"no line end", ra("20240110", "12") + "\r\n" + later.substr(0, 600),
         "レコードの終わり（CR LF）がないため保存しませんでした / レコード種別: RA　長さ: 600バイト / ファイル: "},
        {"shorter than its id's length", later.substr(0, 600) + "\r\n" + ra("20240110", "12") + "\r\n",
         "レコードが短いため保存しませんでした / レコード種別: RA　長さ: 600バイト（1270バイトに足りません） / "
         "ファイル: "},
    };
    for (const Case& c : cases) {
        put(sandbox / "cut.jvd", c.bytes);
        const CliRun r = run({"import", "--profile", "flash", (sandbox / "cut.jvd").string()});
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.err.find(c.complaint + (sandbox / "cut.jvd").string()), std::string::npos)
            << c.what << ": " << r.err;
        EXPECT_NE(r.out.find("2 records, "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("1 rejected"), std::string::npos) << r.out;
        EXPECT_EQ(readBytes(store("ODDS/2024/20240113/RA202401130611.txt")), stored + "\r\n") << c.what;
    }
    // The whole record of the same file goes in (the refused one is its second or first).
    EXPECT_TRUE(fs::exists(store("ODDS/2024/20240113/RA202401130612.txt")));
}

TEST_F(FailureCommands, PermissionAndLogFailuresNameWhatFailed)
{
    feedFile("RACE", "RAVM2024011320240115093000.jvd", ra("20240110", "01"));
    fs::create_directories(store("RACE"));
    ::chmod(store("RACE").c_str(), 0555);
    handToUnprivileged(sandbox.path());
    const CliRun denied = run({"setup", "RACE"}, {.env = {}, .unprivileged = true});
    EXPECT_EQ(denied.status, 1);
    EXPECT_NE(
        denied.err.find(store("RACE/2024/20240113/RA202401130601.txt").string() + " / Err 70 書き込みできません。"),
        std::string::npos)
        << denied.err;
    EXPECT_EQ(denied.err.find("Err 53"), std::string::npos) << denied.err;

    ::chmod(store("RACE").c_str(), 0755);
    fs::remove(home() / "Hoofline.log");
    fs::create_directories(home() / "Hoofline.log");
    const CliRun log = run({"setup", "RACE"});
    EXPECT_EQ(log.status, 1);
    EXPECT_NE(log.err.find("RAVM2024011320240115093000.jvd / 20240115093000 / " + (home() / "Hoofline.log").string() +
                           " / Err 75"),
              std::string::npos)
        << log.err;
}

} // namespace
} // namespace hoofline::testing
