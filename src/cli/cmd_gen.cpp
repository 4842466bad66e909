// hoofline-cli gen: writes a synthetic season into a feed folder, or checks a feed.
#include <iostream>

#include "cli/commands.h"
#include "jvgen/feed_check.h"
#include "jvgen/gen_dates.h"
#include "jvgen/season_feed.h"

namespace hoofline::cli {
namespace {

// Options of gen as parsed; a zero from and an empty today are replaced by defaults in
// runGenerate, and a non-empty check selects runCheck instead of writing.
struct GenArgs {
    std::string out;
    std::string check;
    int from = 0;
    int years = 1;
    int days = 0;
    std::string today;
    int edition = 1;
    std::uint64_t seed = 1;
};

// Prints the report's totals, the record count of each id and the checks made, then OK with exit
// 0, or the errors with exit 1.
int runCheck(const GenArgs& a)
{
    jvgen::CheckReport report = jvgen::checkFeed(a.check);
    std::cout << "feed " << a.check << ": " << report.files << " files, " << report.records << " records, "
              << report.bytes << " bytes, edition " << report.edition << "\n";
    for (const auto& [id, count] : report.recordsById)
        std::cout << "  " << id << " " << count << "\n";
    std::cout << "checked:\n";
    for (const std::string& line : report.checks)
        std::cout << "  " << line << "\n";
    if (report.ok()) {
        std::cout << "OK\n";
        return 0;
    }
    std::cout << report.errorCount << " errors";
    // The report can hold fewer error lines than its count; then only those first ones are listed.
    if (report.errors.size() < report.errorCount)
        std::cout << " (first " << report.errors.size() << " shown)";
    std::cout << ":\n";
    for (const std::string& e : report.errors)
        std::cout << "  " << e << "\n";
    return 1;
}

int runGenerate(const GenArgs& a)
{
    jvgen::GenOptions o;
    o.seed = a.seed;
    o.today = a.today.empty() ? jvgen::systemToday() : a.today;
    // With no --from the season starts the year before today, read from the first four characters:
    // today 20240315 gives fromYear 2023.
    o.fromYear = a.from ? a.from : std::stoi(o.today.substr(0, 4)) - 1;
    o.years = a.years;
    o.days = a.days;
    o.edition = a.edition;
    try {
        // Each step rewrites one stderr line through the carriage return; the trailing spaces
        // blank out the rest of a longer earlier step.
        jvgen::FeedSummary s = jvgen::generateFeed(o, a.out, [](const std::string& step) {
            std::cerr << "\rgen: " << step << "                    " << std::flush;
        });
        // Ends the progress line so the summary and any later output start on a fresh line.
        std::cerr << "\n";
        std::cout << "wrote " << a.out << ": " << s.races << " races, " << s.horses << " horses, " << s.files
                  << " files, " << s.records << " records, " << s.bytes << " bytes (today " << s.today << ")\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "\ngen: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

CommandInfo genCommand()
{
    return CommandInfo{
        "gen", "Write a synthetic JV-Data season into a feed folder, or check a feed",
        [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
            // Shared so that the option targets bound here outlive this setup and the returned
            // runner reads the parsed values.
            auto args = std::make_shared<GenArgs>();
            auto* out = sub.add_option("--out", args->out, "Feed folder to write");
            sub.add_option("--from", args->from, "First year of the season (default: the year before today)");
            sub.add_option("--years", args->years, "Number of years")->check(CLI::Range(1, 30));
            sub.add_option("--days", args->days, "Number of race days instead of whole years")
                ->check(CLI::Range(1, 10000));
            sub.add_option("--today", args->today, "yyyymmdd: the day the week and real-time data are built around")
                ->check(
                    [](const std::string& v) { return jvgen::isValidDate(v) ? std::string() : "not a yyyymmdd date"; });
            sub.add_option("--edition", args->edition, "Record edition: 1 or 2")->check(CLI::IsMember({1, 2}));
            sub.add_option("--seed", args->seed, "Seed of the season");
            auto* check = sub.add_option("--check", args->check, "Check a feed folder instead of writing one");
            check->excludes(out);
            return [args]() {
                if (!args->check.empty())
                    return runCheck(*args);
                // Neither --out nor --check was given: exit 2, the code of a malformed argument.
                if (args->out.empty()) {
                    std::cerr << "gen: --out FEED or --check FEED is required\n";
                    return 2;
                }
                return runGenerate(*args);
            };
        }};
}

} // namespace hoofline::cli
