#pragma once
// What the download subcommands share with the desktop application: the program folder, its
// settings, its download log and the JV-Link stand-in configured there, so both use one store.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "acquire/jv_link.h"
#include "base/download_settings.h"
#include "cli/commands.h"
#include "cli/console_host.h"

namespace hoofline::cli {

struct DownloadContext {
    std::filesystem::path programFolder;
    DownloadSettings settings;
    std::unique_ptr<JvLink> link;
};

// Opens the program folder and its settings (pauses before writing off) and, when withLink,
// a JV-Link initialised with the software identifier. Errors are reported through the host;
// nothing when they occur.
std::optional<DownloadContext> openDownloadContext(const GlobalOptions& global, UiHost& host, bool withLink);

// The exit code of a writing command refused because another program (the desktop application
// or another writing command) is using the program folder.
inline constexpr int kExitProgramFolderInUse = 3;

// What a download subcommand does once its context is open; returns the exit code.
using DownloadRun = std::function<int(DownloadContext& context, ConsoleHost& host)>;

// Adds the options every download subcommand offers (-v, -y; after the command's own) and
// returns the command's runner: the program folder's single-copy lock (refused with
// kExitProgramFolderInUse while another program holds it), a console host on stderr, the
// context with its JV-Link, then `run`. A context that cannot be opened exits with 1.
// withExport (setup, update, week, rt, notices update): with [Database] Export=1 the run ends
// by bringing the SQL database in step with the store (its progress on a terminal, a line
// saying how it went); a failed export is said and leaves the command's exit code alone.
enum class AfterDownload { Nothing, DatabaseExport };
std::function<int()> downloadCommand(CLI::App& sub, const GlobalOptions& global, DownloadRun run,
                                     AfterDownload after = AfterDownload::Nothing);

} // namespace hoofline::cli
