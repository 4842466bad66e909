// hoofline-cli gen writes a feed that gen --check passes, and gen --check fails on damage.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "support/gen_feed_support.h"

namespace hoofline::jvgen {
namespace {

// Result of one CLI run: status is the exit code, or -1 when popen failed or the process ended
// without a normal exit, such as by a signal.
struct CliRun {
    int status;
    std::string out;
};

CliRun run(const std::string& args)
{
    // Stderr is dropped, so out holds only what the command prints to stdout.
    std::string cmd = std::string(HOOFLINE_CLI_PATH) + " " + args + " 2>/dev/null";
    CliRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    // Reads until fread returns 0 at end of output, appending in 4096-byte chunks.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(GenCommand, WritesAFeedThatPassesItsCheck)
{
    testing::TempFolder feed("cli");
    CliRun gen = run("gen --out " + feed.str() + " --from 2024 --days 1 --today 20240110 --seed 9 --edition 2");
    ASSERT_EQ(gen.status, 0) << gen.out;
    EXPECT_NE(gen.out.find("races"), std::string::npos);
    CliRun check = run("gen --check " + feed.str());
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("edition 2"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("OK"), std::string::npos);

    // cut the last record of a race file short
    namespace fs = std::filesystem;
    // Only the first race file whose name starts with "RAVM" is cut; dropping its last 10 bytes
    // breaks its final record.
    for (const auto& e : fs::directory_iterator(feed.path() / "RACE"))
        if (e.path().filename().string().rfind("RAVM", 0) == 0) {
            std::string bytes = testing::readFile(e.path());
            testing::writeFile(e.path(), bytes.substr(0, bytes.size() - 10));
            break;
        }
    CliRun damaged = run("gen --check " + feed.str());
    // A damaged feed must give exit status 1, not just any nonzero status.
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find("errors"), std::string::npos) << damaged.out;
}

TEST(GenCommand, RefusesBadOptions)
{
    // Edition 3 is refused, as is a --today of month 13 and gen with no options.
    EXPECT_NE(run("gen --out /tmp/never --edition 3").status, 0);
    EXPECT_NE(run("gen --out /tmp/never --today 20241301").status, 0);
    EXPECT_NE(run("gen").status, 0);
}

} // namespace
} // namespace hoofline::jvgen
