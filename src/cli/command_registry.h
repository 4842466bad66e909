#pragma once
// Subcommands of hoofline-cli. Each cmd_*.cpp file defines one static CommandRegistration;
// main() builds the CLI11 application from the registry.
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace hoofline::cli {

// Options shared by every subcommand, filled before a subcommand runs.
struct GlobalOptions {
    std::string home;  // --home: the application home (overrides $HOOFLINE_HOME)
    std::string feed;  // --feed: the stand-in's feed folder for this run
};

// setup() adds the subcommand's options to `sub` and returns the function that runs it;
// that function returns the process exit code.
using CommandSetup = std::function<std::function<int()>(CLI::App& sub, const GlobalOptions& global)>;

struct CommandInfo {
    std::string name;
    std::string description;
    CommandSetup setup;
};

std::vector<CommandInfo>& commandRegistry();

struct CommandRegistration {
    CommandRegistration(std::string name, std::string description, CommandSetup setup)
    {
        commandRegistry().push_back({std::move(name), std::move(description), std::move(setup)});
    }
};

} // namespace hoofline::cli
