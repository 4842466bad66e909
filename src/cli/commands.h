#pragma once
// Subcommands of hoofline-cli. Each cmd_*.cpp file defines the function that describes its
// subcommand; allCommands() lists them and main() builds the CLI11 application from that list.
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace hoofline::cli {

// Options shared by every subcommand, filled before a subcommand runs.
struct GlobalOptions {
    std::string home; // --home: the application home (overrides $HOOFLINE_HOME)
    std::string feed; // --feed: the stand-in's feed folder for this run
};

// setup() adds the subcommand's options to `sub` and returns the function that runs it;
// that function returns the process exit code.
using CommandSetup = std::function<std::function<int()>(CLI::App& sub, const GlobalOptions& global)>;

struct CommandInfo {
    std::string name;
    std::string description;
    CommandSetup setup;
    // The exit code of a malformed argument of this subcommand; 0: CLI11's own.
    int usageExit = 0;
};

// One function per subcommand (cmd_*.cpp).
CommandInfo genCommand();
CommandInfo importCommand();
CommandInfo setupCommand();
CommandInfo updateCommand();
CommandInfo weekCommand();
CommandInfo meetingsCommand();
CommandInfo rtCommand();
CommandInfo readCommand();
CommandInfo newspaperCommand();
CommandInfo pedigreeCommand();
CommandInfo pedigreeNewsCommand();
CommandInfo simulateCommand();
CommandInfo noticesCommand();
CommandInfo silksCommand();
CommandInfo patCommand();
CommandInfo oddsSeriesCommand();
CommandInfo dbCommand();

// The subcommands in the order `--help` lists them.
std::vector<CommandInfo> allCommands();

} // namespace hoofline::cli
