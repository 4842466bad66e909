/*
 * Builds what every download subcommand runs on and wraps each run in a fixed order. The order is:
 * take the program folder's single-copy lock, make a ConsoleHost on stderr, open the context
 * (folder, settings, JV-Link), call the command's own run, then optionally export to the database.
 * The lock object lives for the whole runner, so the folder stays locked until the export after
 * the command has finished too. openDownloadContext() reports every failure through the host and
 * returns nothing in that case.
 */
#include "cli/download_context.h"

#include <iostream>
#include <memory>
#include <unistd.h>

#include "acquire/feed/jv_link_factory.h"
#include "base/app_paths.h"
#include "base/single_copy_lock.h"
#include "cli/input_file.h"
#include "db/export_after_download.h"

namespace hoofline::cli {

namespace {

// The -v and -y values, held behind a shared pointer so the runner, called after parsing, sees
// what CLI11 wrote.
struct ConsoleOptions {
    bool verbose = false;
    bool yes = false;
};

// Takes the program folder's lock for a writing command, so that the command and the desktop
// application never write the log and the store at the same time. 0 when taken, else the
// exit code, with the reason on stderr.
int lockProgramFolder(SingleCopyLock& lock, const std::string& command, const std::filesystem::path& folder)
{
    switch (lock.tryLock()) {
    // sweepProgramFolder runs only once this program holds the lock, never while another program
    // holds the folder.
    case SingleCopyLock::Result::Locked: sweepProgramFolder(folder); return 0;
    case SingleCopyLock::Result::HeldByOther: {
        const LockOwner& owner = lock.owner();
        // The owner read from the lock is named when known, with a generic name otherwise, and its
        // pid is added only when positive.
        std::cerr << command
                  << ": refused: " << (owner.program.empty() ? std::string("another Hoofline program") : owner.program)
                  << (owner.pid > 0 ? " (pid " + std::to_string(owner.pid) + ")" : std::string())
                  << " is using the program folder " << folder.string()
                  << "; close it and run the command again (reading commands work meanwhile)\n";
        return kExitProgramFolderInUse;
    }
    // An error falls out of the switch to the lock-file message below and exit code 1.
    case SingleCopyLock::Result::Error: break;
    }
    std::cerr << command << ": cannot make the lock file " << lock.file().string() << ": " << lock.error() << "\n";
    return 1;
}

} // namespace

std::optional<DownloadContext> openDownloadContext(const GlobalOptions& global, UiHost& host, bool withLink)
{
    DownloadContext c;
    c.programFolder = programFolder();
    if (!ensureProgramFolder(c.programFolder)) {
        host.message("cannot create the program folder " + c.programFolder.string(), MessageIcon::Error);
        return std::nullopt;
    }
    // A settings file that is there but cannot be read would read as all kinds off: nothing
    // would be filed and the run would look like a success.
    const std::filesystem::path settingsFile = settingsFilePath(c.programFolder);
    std::error_code ec;
    // The error-code overload does not throw. A dangling link still counts as present, so it is
    // reported as unreadable rather than being taken as a missing file.
    if (std::filesystem::exists(std::filesystem::symlink_status(settingsFile, ec)))
        if (const std::string problem = inputFileProblem(settingsFile.string()); !problem.empty()) {
            host.message("cannot read the settings file " + settingsFile.string() + ": " + problem, MessageIcon::Error);
            return std::nullopt;
        }
    // loadDownloadSettings fills c.settings; its failure is reported as the file not being
    // creatable.
    if (!loadDownloadSettings(c.programFolder, userHome(), c.settings)) {
        host.message("cannot create the settings file " + settingsFilePath(c.programFolder).string(),
                     MessageIcon::Error);
        return std::nullopt;
    }
    if (withLink) {
        c.link = makeJvLink(c.programFolder.string(), global.feed);
        // Any nonzero JvInit result ends the opening, with that code in the message.
        const int r = c.link->JvInit(softwareId(settingsFilePath(c.programFolder)));
        if (r != 0) {
            host.message("JvInitエラー:" + std::to_string(r), MessageIcon::Error);
            return std::nullopt;
        }
    }
    return c;
}

std::function<int()> downloadCommand(CLI::App& sub, const GlobalOptions& global, DownloadRun run, AfterDownload after)
{
    auto options = std::make_shared<ConsoleOptions>();
    sub.add_flag("-v,--verbose", options->verbose, "Print every status panel text, not only the progress");
    sub.add_flag("-y,--yes", options->yes, "Answer Yes to questions (default: No)");
    // global is captured by reference, so the runner reads the values main's parse filled in; main
    // keeps it alive until the runner returns.
    return [options, &global, run = std::move(run), after, command = sub.get_name()]() {
        const std::filesystem::path folder = programFolder();
        SingleCopyLock lock(singleCopyLockPath(folder));
        if (const int refused = lockProgramFolder(lock, command, folder))
            return refused;
        ConsoleHost host(std::cerr, options->verbose, options->yes ? MessageAnswer::Yes : MessageAnswer::No,
                         ::isatty(STDERR_FILENO) == 1);
        auto context = openDownloadContext(global, host, true);
        if (!context)
            return 1;
        // The command's exit code is kept; the export below runs whatever that code is and does
        // not change it.
        const int code = run(*context, host);
        if (after == AfterDownload::DatabaseExport) {
            const bool terminal = ::isatty(STDERR_FILENO) == 1;
            const db::ExportAfterDownload exported =
                db::exportAfterDownload(context->settings, context->programFolder.string(), host, terminal);
            // Only the skipped items are printed here, one line each.
            for (const std::string& skipped : exported.result.skipped)
                std::cerr << "db export: skipped " << skipped << "\n";
        }
        return code;
    };
}

} // namespace hoofline::cli
