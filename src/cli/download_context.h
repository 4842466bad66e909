#pragma once
// What the download subcommands share with the desktop application: the program folder, its
// settings, its download log and the JV-Link stand-in configured there, so both use one store.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "acquire/jv_link.h"
#include "app/download_settings.h"
#include "cli/command_registry.h"
#include "cli/console_host.h"

namespace hoofline::cli {

struct DownloadContext {
    std::filesystem::path programFolder;
    DownloadSettings settings;
    std::unique_ptr<JvLink> link;
};

// Options every download subcommand offers.
struct ConsoleOptions {
    bool verbose = false;
    bool yes = false;
};
void addConsoleOptions(CLI::App& sub, ConsoleOptions& options);

// Opens the program folder and its settings (pauses before writing off) and, when withLink,
// a JV-Link initialised with the software identifier. Errors are reported through the host;
// nothing when they occur.
std::optional<DownloadContext> openDownloadContext(const GlobalOptions& global, UiHost& host, bool withLink);

} // namespace hoofline::cli
