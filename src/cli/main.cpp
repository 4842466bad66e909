/*
 * Builds the CLI11 application from the global --home and --feed options and one subcommand for
 * each entry of allCommands(), keeping the runner each setup returns. After parsing, it runs the
 * one subcommand that was given. A parse error is mapped to that subcommand's own usage exit code
 * when it has one, and a missing subcommand prints the help with exit code 2.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include "cli/commands.h"

namespace hoofline::cli {

std::vector<CommandInfo> allCommands()
{
    return {genCommand(),          importCommand(),   setupCommand(),   updateCommand(),    weekCommand(),
            meetingsCommand(),     rtCommand(),       readCommand(),    newspaperCommand(), pedigreeCommand(),
            pedigreeNewsCommand(), simulateCommand(), noticesCommand(), silksCommand(),     patCommand(),
            oddsSeriesCommand(),   dbCommand()};
}

} // namespace hoofline::cli

int main(int argc, char** argv)
{
    using namespace hoofline::cli;
    CLI::App app{"Hoofline command line: JV-Data download, record store and readers"};
    // At most one subcommand is allowed; fallthrough lets the global options also follow the
    // subcommand's name.
    app.require_subcommand(0, 1);
    app.fallthrough();
    app.set_version_flag("--version", std::string("hoofline-cli ") + HOOFLINE_VERSION);

    GlobalOptions global;
    app.add_option("--home", global.home, "Application home folder (overrides $HOOFLINE_HOME)");
    app.add_option("--feed", global.feed, "Feed folder served as JV-Link for this run");

    std::map<CLI::App*, std::function<int()>> runners;
    std::map<CLI::App*, int> usageExits;
    for (auto& info : allCommands()) {
        CLI::App* sub = app.add_subcommand(info.name, info.description);
        // Setup runs before parsing and binds the options; global is passed by reference so the
        // runners read what the parse fills in.
        runners[sub] = info.setup(*sub, global);
        usageExits[sub] = info.usageExit;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the error or help and returns CLI11's code. --help and --version give 0,
        // and the code != 0 test keeps them from being turned into a usage exit.
        const int code = app.exit(e);
        for (const auto& [sub, usageExit] : usageExits)
            if (sub->parsed() && usageExit != 0 && code != 0)
                return usageExit;
        return code;
    }
    // HOOFLINE_HOME is set after parsing and before any runner, so the runners' program folder
    // lookups see --home.
    if (!global.home.empty())
        setenv("HOOFLINE_HOME", global.home.c_str(), 1);

    for (auto& [sub, run] : runners)
        if (sub->parsed())
            return run();
    // No command: a usage error.
    std::cerr << app.help();
    return 2;
}
