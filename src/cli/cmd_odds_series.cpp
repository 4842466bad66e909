// hoofline-cli odds-series KEY [--bet win|place|bracket|quinella|wide|exacta|trio|trifecta]
//                              [--before MINUTES] [--top N] [--csv FILE] [--png FILE]
//
// How the odds of a stored race moved toward the post: one line per snapshot and combination,
// "hhmm<TAB>combination<TAB>odds<TAB>popularity" (odds with one decimal, "ﾄﾘｹｼ" for a cancelled
// one, "" for none; popularity "" for none), a blank line, then one line per combination,
// "combination<TAB>odds at MINUTES before<TAB>final odds<TAB>change %". Win and place show
// every runner, the other bets the N most popular combinations at the last snapshot.
// --csv writes the second part as the window's table (Shift-JIS), --png the window's chart.
//
// Exit codes: 0 done; 1 the race or its odds series is not in the store (or a file could not be
// written); 2 a malformed argument.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/odds_series_png.h"
#include "cli/program_settings.h"
#include "views/odds_series/odds_moves_table.h"
#include "views/race/race_store_paths.h"

namespace hoofline::cli {
namespace {

constexpr int kNotInStore = 1;
constexpr int kMalformed = 2;

struct SeriesArgs {
    std::string key;
    std::string bet = "win";
    std::string before = std::to_string(kDefaultMinutesBefore);
    std::string top = std::to_string(kDefaultTop);
    std::string csv;
    std::string png;
};

// A whole number of at most four digits, else -1.
int smallNumber(const std::string& text)
{
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}

std::string quoteText(const OddsLine& line, std::size_t s)
{
    if (line.cancelled[s])
        return "ﾄﾘｹｼ";
    return oddsValueText(line.odds[s]);
}

int runOddsSeries(const SeriesArgs& a)
{
    const char* const command = "odds-series: ";
    if (!isRaceKey(a.key)) {
        std::cerr << command << a.key << " is not a race key (yyyymmdd, course code, race number)\n";
        return kMalformed;
    }
    const auto bet = oddsBetNamed(a.bet);
    if (!bet) {
        std::cerr << command << "--bet " << a.bet
                  << ": not one of win place bracket quinella wide exacta trio trifecta\n";
        return kMalformed;
    }
    const int before = smallNumber(a.before);
    if (before < 0) {
        std::cerr << command << "--before " << a.before << ": not a number of minutes (0 to 9999)\n";
        return kMalformed;
    }
    const int top = smallNumber(a.top);
    if (top < 1) {
        std::cerr << command << "--top " << a.top << ": not a number of combinations (1 to 9999)\n";
        return kMalformed;
    }

    const OddsSeries series = loadOddsSeries(programStoreRoots(), a.key, *bet, top);
    if (series.empty()) {
        std::cerr << command << "no " << a.bet << " odds series of race " << a.key << " is in the store\n";
        return kNotInStore;
    }
    for (std::size_t s = 0; s < series.moments.size(); ++s)
        for (const OddsLine& line : series.lines)
            std::cout << series.moments[s].substr(8, 4) << "\t" << line.combination << "\t" << quoteText(line, s)
                      << "\t" << (line.popularity[s] > 0 ? std::to_string(line.popularity[s]) : "") << "\n";
    std::cout << "\n";
    const std::vector<OddsMove> moves = oddsMoves(series, before);
    for (const OddsMove& move : moves)
        std::cout << move.combination << "\t" << oddsValueText(move.before) << "\t" << oddsValueText(move.final) << "\t"
                  << changeText(move.changePercent) << "\n";
    std::cout.flush();

    int code = 0;
    if (!a.csv.empty()) {
        std::string error;
        if (!saveMovesCsv(a.csv, movesCsv(series, moves, before), error)) {
            std::cerr << command << "cannot write " << a.csv << (error.empty() ? "" : ": " + error) << "\n";
            code = kNotInStore;
        }
    }
    if (!a.png.empty() && !writeOddsChartPng(a.png, series, before))
        code = kNotInStore;
    return code;
}

} // namespace

CommandInfo oddsSeriesCommand()
{
    return CommandInfo{
        "odds-series", "How a stored race's odds moved toward the post, snapshot by snapshot",
        [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
            auto args = std::make_shared<SeriesArgs>();
            sub.add_option("KEY", args->key, "Race key: yyyymmdd + course code + race number")->required();
            sub.add_option("--bet", args->bet, "win, place, bracket, quinella, wide, exacta, trio or trifecta")
                ->capture_default_str();
            sub.add_option("--before", args->before, "The odds this many minutes before the post")
                ->capture_default_str();
            sub.add_option("--top", args->top, "Combinations shown: the most popular at the last snapshot")
                ->capture_default_str();
            sub.add_option("--csv", args->csv,
                           "Write the table (combination, odds before, final, change %, popularity)");
            sub.add_option("--png", args->png, "Draw the chart into this PNG file (needs the desktop build)");
            return [args]() { return runOddsSeries(*args); };
        }};
}

} // namespace hoofline::cli
