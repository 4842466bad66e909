// hoofline-cli odds-series on a hand-built series in the default store of the sandbox: the
// lines per snapshot and combination, the summary after the blank line, --before, the files of
// --csv and --png, and the exit codes of a race without a series and of malformed arguments.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/sjis.h"
#include "support/hand_built_series.h"
#include "support/run_cli.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::CliRun;
using testing::runCli;

class OddsSeriesCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a settings file the command reads the default roots under the user's home.
        StoreRoots roots;
        const std::string keiba = (sandbox.path() / "Keiba" / "JRA-VAN").string();
        roots[StoreRoot::Race] = keiba + "/RACE/";
        roots[StoreRoot::Master] = keiba + "/MASTER/";
        roots[StoreRoot::Flash] = keiba + "/ODDS/";
        testing::writeHandBuiltWinSeries(roots);
    }
    std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    testing::TempFolder sandbox;
};

TEST_F(OddsSeriesCommand, PrintsEverySnapshotThenTheMoveToTheFinalOdds)
{
    const CliRun r = runCli(sandbox.path(), {"odds-series", testing::kSeriesKey});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1500\t1\t5.0\t2\n1500\t2\t3.0\t1\n1500\t3\t10.0\t3\n"
                     "1520\t1\t4.8\t2\n1520\t2\t3.2\t1\n1520\t3\t7.0\t3\n"
                     "1530\t1\t3.0\t1\n1530\t2\t\t\n1530\t3\t6.5\t3\n"
                     "1535\t1\t3.1\t2\n1535\t2\t2.0\t1\n1535\t3\tﾄﾘｹｼ\t\n"
                     "1540\t1\t2.9\t2\n1540\t2\t2.1\t1\n1540\t3\tﾄﾘｹｼ\t\n"
                     "\n"
                     "1\t3.0\t2.9\t-3.3\n2\t3.2\t2.1\t-34.4\n3\t6.5\t\t\n");
    EXPECT_EQ(r.err, "");

    // 45 minutes before the post lies before the first snapshot: no odds, no change.
    const CliRun early = runCli(sandbox.path(), {"odds-series", testing::kSeriesKey, "--before", "45", "--bet", "win"});
    ASSERT_EQ(early.status, 0) << early.err;
    EXPECT_NE(early.out.find("\n\n1\t\t2.9\t\n2\t\t2.1\t\n3\t\t\t\n"), std::string::npos) << early.out;
}

TEST_F(OddsSeriesCommand, WritesTheTableAsCsvAndTheChartAsPng)
{
    const auto csv = sandbox.path() / "moves.csv";
    const auto png = sandbox.path() / "chart.png";
    const CliRun r = runCli(sandbox.path(), {"odds-series", testing::kSeriesKey, "--before", "5", "--csv", csv.string(),
                                             "--png", png.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sjisToUtf8(read(csv)), "馬番,5分前,最終,変化%,人気\r\n1,3.1,2.9,-6.5,2\r\n2,2.0,2.1,+5.0,1\r\n"
                                     "3,,取消,,\r\n");
    EXPECT_EQ(read(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_GT(std::filesystem::file_size(png), 5000u);
}

TEST_F(OddsSeriesCommand, ExitCodes)
{
    // The race is in the store but has no trifecta series; another race has nothing.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"odds-series", testing::kSeriesKey, "--bet", "trifecta"},
          std::vector<std::string>{"odds-series", "202405260512"}}) {
        const CliRun r = runCli(sandbox.path(), args);
        EXPECT_EQ(r.status, 1) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("is in the store"), std::string::npos) << r.err;
    }
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"odds-series", "2024052605"},
             std::vector<std::string>{"odds-series", "../../etc/pass"},
             std::vector<std::string>{"odds-series", testing::kSeriesKey, "--bet", "show"},
             std::vector<std::string>{"odds-series", testing::kSeriesKey, "--before", "99999"},
             std::vector<std::string>{"odds-series", testing::kSeriesKey, "--before", "ten"},
             std::vector<std::string>{"odds-series", testing::kSeriesKey, "--top", "0"},
         }) {
        const CliRun r = runCli(sandbox.path(), args);
        EXPECT_EQ(r.status, 2) << args.back() << "\n" << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace hoofline
