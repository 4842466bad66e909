// hoofline-cli pat: writes the PAT files of a meeting day's races, as the PAT dialog does.
//
//   hoofline-cli pat --date yyyymmdd [--layout PAT95|PAT98|PAT50|PAT60]
//       [--latest | --at HHMM | --before MINUTES] [--races KEY,...] [--meeting-files]
//       [--delete-old] [--out DIR]
//
// Defaults: layout PAT60, the latest odds, every race of the day, the dialog's output folder
// (created when missing). Prints the name of each file written, one per line. Exit codes: 0
// done; 1 no races of the date in the store, a race key that is not one of them, no output
// folder, or a file that could not be written.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "base/app_paths.h"
#include "base/settings.h"
#include "cli/commands.h"
#include "cli/console_host.h"
#include "cli/option_checks.h"
#include "views/pat/pat_run.h"
#include "views/pat/pat_settings.h"

namespace hoofline::cli {
namespace {

struct PatArgs {
    std::string date;
    std::string layout = "PAT60";
    bool latest = false;
    std::string at;
    int before = -1;
    std::vector<std::string> races;
    bool meetingFiles = false;
    bool deleteOld = false;
    std::string out;
};

// The store roots of the program folder's settings; a missing settings file means the defaults.
StoreRoots storeRootsOf(const std::filesystem::path& settingsFile)
{
    Settings settings(settingsFile);
    std::error_code ec;
    if (std::filesystem::is_regular_file(settingsFile, ec))
        settings.load();
    settings.completeRoots(userHome());
    return settings.roots();
}

std::string timeOfDayCheck(const std::string& v)
{
    if (v.size() != 4 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v.substr(0, 2)) > 23 ||
        std::stoi(v.substr(2, 2)) > 59)
        return "not a time HHMM (0000-2359)";
    return {};
}

std::string beforeCheck(const std::string& v)
{
    if (v.empty() || v.size() > 2 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) > 90 ||
        std::stoi(v) % 5 != 0)
        return "minutes before post: 0 to 90 in steps of 5";
    return {};
}

int runPat(const PatArgs& args)
{
    ConsoleHost host(std::cerr, false, MessageAnswer::Yes); // the output folder is made when missing
    const std::filesystem::path programHome = programFolder();
    const std::filesystem::path settingsFile = settingsFilePath(programHome);
    const StoreRoots roots = storeRootsOf(settingsFile);

    std::vector<PatRaceRow> rows = patRaceRows(roots.race(), args.date);
    if (rows.empty()) {
        std::cerr << "no races of " << args.date << " in the race store " << roots.race() << "\n";
        return 1;
    }
    if (!args.races.empty()) {
        for (PatRaceRow& row : rows)
            row.checked = false;
        for (const std::string& key : args.races) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const PatRaceRow& r) { return r.key == key; });
            if (row == rows.end()) {
                std::cerr << "no race " << key << " on " << args.date << " in the race store\n";
                return 1;
            }
            row->checked = true;
        }
    }

    PatRunOptions options;
    patTypeOfName(args.layout, options.type);
    options.meetingFiles = args.meetingFiles;
    options.deleteOld = args.deleteOld;
    if (!args.at.empty())
        options.moment = {PatMomentMode::SetTime, std::stoi(args.at.substr(0, 2)), std::stoi(args.at.substr(2, 2)), 0};
    else if (args.before >= 0)
        options.moment = {PatMomentMode::BeforePost, 0, 0, args.before};
    options.folder = args.out.empty() ? readPatSettings(settingsFile, programHome).folder
                                      : completePatDir(args.out, programHome);

    const PatRunResult result = runPatOutput(rows, options, roots, host, std::chrono::system_clock::now());
    for (const std::string& name : result.written)
        std::cout << name << "\n";
    return result.ran && result.error.empty() ? 0 : 1;
}

} // namespace

CommandInfo patCommand()
{
    return CommandInfo{
        "pat", "Write the PAT files of a meeting day's races",
        [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
            auto args = std::make_shared<PatArgs>();
            sub.add_option("--date", args->date, "Meeting day yyyymmdd")->required()->check(yyyymmddCheck());
            sub.add_option("--layout", args->layout, "PAT95, PAT98, PAT50 or PAT60 (default PAT60)")
                ->check(CLI::IsMember({"PAT95", "PAT98", "PAT50", "PAT60"}));
            auto* latest = sub.add_flag("--latest", args->latest, "The latest odds (the default)");
            auto* at =
                sub.add_option("--at", args->at, "The odds in force at HHMM of the race day")->check(timeOfDayCheck);
            auto* before =
                sub.add_option("--before", args->before, "The odds MINUTES before each post (0-90, steps of 5)")
                    ->check(beforeCheck);
            latest->excludes(at)->excludes(before);
            at->excludes(before);
            sub.add_option("--races", args->races,
                           "Race keys yyyymmdd + course + race (default: every race of the day)")
                ->delimiter(',')
                ->check(digitsOfLength({12}, "not a race key (yyyymmdd + course + race)"));
            sub.add_flag("--meeting-files", args->meetingFiles, "Also write the meeting files UY-*.JRA");
            sub.add_flag("--delete-old", args->deleteOld, "Delete earlier PAT files of the folder first");
            sub.add_option("--out", args->out, "Output folder (default: the PAT dialog's)");
            return [args] { return runPat(*args); };
        }};
}

} // namespace hoofline::cli
