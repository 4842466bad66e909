// hoofline-cli simulate: the payout simulation of a year over the record store, as the payout
// window runs it.
//
//   hoofline-cli simulate --year YYYY --bet N (--rank R [--and-better] | --ranks1 LIST --ranks2 LIST
//       [--ranks3 LIST]) [--courses LIST] [--days LIST] [--martingale] [--save txt|csv] [--out DIR]
//
// N is the bet type (1 win ... 8 trifecta); LISTs are comma-separated. Prints the result rows
// (tab-separated, 24 columns) and then the summary; --save writes the window's result file
// ("HR" + year + ".txt"/".csv" in --out, by default the program folder's TXT or CSV folder) and
// prints its path. Progress goes to stderr.
//
// Exit codes: 0 done; 1 the result file could not be written; 2 a check failed (the window's
// message is printed) or a day asked for is no meeting day of the year.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "base/app_paths.h"
#include "cli/commands.h"
#include "cli/held_termination.h"
#include "cli/option_checks.h"
#include "cli/program_settings.h"
#include "views/payout/meeting_days.h"
#include "views/payout/payout_bets.h"
#include "views/payout/payout_simulation.h"
#include "views/payout/result_file.h"
#include "views/payout/run_checks.h"

namespace hoofline::cli {
namespace {

struct SimulateArgs {
    std::string year;
    int bet = 0;
    int rank = 0;
    bool andBetter = false;
    std::array<std::vector<int>, 3> ranks;
    std::vector<std::string> courses;
    std::vector<std::string> days;
    bool martingale = false;
    std::string save;
    std::string out;
};

constexpr int kCheckFailed = 2;

std::string tabbed(const ResultCells& cells)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i ? "\t" : "") + cells[i];
    return line;
}

// The course list's checks for the course codes given ("01" ... "10"); none: "全場".
CourseChecks courseChecks(const std::vector<std::string>& codes)
{
    CourseChecks checks{};
    checks[0] = codes.empty();
    for (const auto& code : codes)
        checks[static_cast<size_t>(std::stoi(code))] = true;
    return checks;
}

int runSimulate(const SimulateArgs& a)
{
    const CourseChecks courses = courseChecks(a.courses);
    const bool byRank = a.ranks[0].empty() && a.ranks[1].empty() && a.ranks[2].empty();
    RankLists ranks = a.ranks;
    for (auto& list : ranks) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    const std::string problem =
        byRank ? popularityRunProblem(courses, a.bet, a.rank) : combinationRunProblem(courses, a.bet, ranks);
    if (!problem.empty()) {
        std::cerr << problem << "\n";
        return kCheckFailed;
    }
    if (!byRank && combinationBet(a.bet) != a.bet)
        std::cerr << "bet " << a.bet << " combines no ranks: simulating " << betType(combinationBet(a.bet)).name
                  << "\n";

    const StoreRoots roots = programStoreRoots();
    std::vector<MeetingDay> days = meetingDays(roots.race(), a.year);
    if (!a.days.empty()) {
        for (const auto& day : a.days)
            if (std::none_of(days.begin(), days.end(), [&](const MeetingDay& d) { return d.date == day; })) {
                std::cerr << day << " is no meeting day of " << a.year << " in " << roots.race() << "\n";
                return kCheckFailed;
            }
        std::erase_if(
            days, [&](const MeetingDay& d) { return std::find(a.days.begin(), a.days.end(), d.date) == a.days.end(); });
    }
    const std::vector<std::string> races = chosenRaces(days, courses);
    std::cerr << dayCountText(days.size()) << raceCountText(races.size()) << "\n";

    // While a result file is written, a kill, Ctrl+C or a closed terminal is taken between two
    // races: the run stops and the part file is removed before the program ends by the signal.
    std::optional<HeldTermination> termination;
    std::unique_ptr<ResultFileWriter> file;
    std::filesystem::path path;
    if (!a.save.empty()) {
        termination.emplace();
        const ResultForm form = a.save == "csv" ? ResultForm::Csv : ResultForm::Txt;
        const std::filesystem::path folder =
            a.out.empty() ? resultFolder(programFolder(), form) : std::filesystem::path(a.out);
        path = folder / resultFileName(a.year, form);
        file = std::make_unique<ResultFileWriter>();
        if (!file->open(path)) {
            std::cerr << file->error() << "\n";
            return 1;
        }
    }

    PayoutSimulation simulation(roots);
    simulation.setRowSink([&](ResultRow&& row) {
        std::cout << tabbed(row.cells) << "\n";
        if (file)
            file->writeRow(row.cells);
    });
    const bool tty = ::isatty(2);
    simulation.setRaceHook([&](const RaceStep& step) {
        if (termination && termination->requested())
            simulation.stop();
        if (tty)
            std::cerr << "\r" << step.number << " / " << step.races << " " << step.raceText << "    " << std::flush;
    });
    const RunOutcome outcome = byRank
                                   ? simulation.run(races, PopularityRun{a.bet, a.rank, a.andBetter, a.martingale})
                                   : simulation.run(races, CombinationRun{combinationBet(a.bet), ranks, a.martingale});
    if (tty)
        std::cerr << "\n";
    if (termination && termination->requested()) {
        file.reset();
        termination->endBySignal();
    }

    std::string summary;
    for (size_t i = 0; i < outcome.summary.size(); ++i)
        summary += (i ? "\n" : "") + outcome.summary[i];
    std::cout << summary << "\n";
    if (file) {
        if (!file->finish(summary)) {
            std::cerr << file->error() << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}

// A CLI11 check of a comma-separated list of numbers lo ... hi.
std::function<std::string(const std::string&)> numberIn(int lo, int hi)
{
    return [lo, hi](const std::string& v) {
        const bool digits = !v.empty() && v.size() <= 4 && v.find_first_not_of("0123456789") == std::string::npos;
        return digits && std::stoi(v) >= lo && std::stoi(v) <= hi
                   ? std::string()
                   : v + " is not a number " + std::to_string(lo) + " ... " + std::to_string(hi);
    };
}

} // namespace

CommandInfo simulateCommand()
{
    return CommandInfo{
        "simulate", "Simulate a year's payouts by popularity rank or by win-rank combinations",
        [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
            auto a = std::make_shared<SimulateArgs>();
            sub.add_option("--year", a->year, "Year to simulate (YYYY)")
                ->required()
                ->check(digitsOfLength({4}, "not a year"));
            sub.add_option("--bet", a->bet,
                           "Bet type: 1 win, 2 place, 3 bracket quinella, 4 quinella, 5 exacta, "
                           "6 wide, 7 trio, 8 trifecta")
                ->required()
                ->check(CLI::Range(1, 8));
            auto* rank = sub.add_option("--rank", a->rank, "Popularity rank to bet on")->check(CLI::PositiveNumber);
            sub.add_flag("--and-better", a->andBetter, "Also every better rank")->needs(rank);
            auto* r1 = sub.add_option("--ranks1", a->ranks[0], "Win-popularity ranks of the first horse (1-18)")
                           ->delimiter(',')
                           ->check(numberIn(1, 18));
            auto* r2 = sub.add_option("--ranks2", a->ranks[1], "... of the second horse")
                           ->delimiter(',')
                           ->check(numberIn(1, 18));
            auto* r3 = sub.add_option("--ranks3", a->ranks[2], "... of the third horse (trio, trifecta)")
                           ->delimiter(',')
                           ->check(numberIn(1, 18));
            r1->needs(r2);
            r2->needs(r1);
            r3->needs(r1);
            rank->excludes(r1)->excludes(r2)->excludes(r3);
            sub.add_option("--courses", a->courses, "Course codes 01-10 (default: every course)")
                ->delimiter(',')
                ->check(digitsOfLength({2}, "not a course code 01-10"))
                ->check(numberIn(1, 10));
            sub.add_option("--days", a->days, "Meeting days yyyymmdd (default: every meeting day of the year)")
                ->delimiter(',')
                ->check(yyyymmddCheck());
            sub.add_flag("--martingale", a->martingale, "Add the doubling stake (MARTIN GALE)");
            sub.add_option("--save", a->save, "Write the result file as txt or csv")
                ->check(CLI::IsMember({"txt", "csv"}));
            sub.add_option("--out", a->out, "Folder of the result file (default: the program folder's TXT or CSV)");
            sub.callback([rank, r1] {
                if (rank->count() == 0 && r1->count() == 0)
                    throw CLI::RequiredError("--rank or --ranks1 with --ranks2");
            });
            return [a] { return runSimulate(*a); };
        }};
}

} // namespace hoofline::cli
