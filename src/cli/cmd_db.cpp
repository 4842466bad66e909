// hoofline-cli db: the record store as an SQL database.
//
//   hoofline-cli db export [--sqlite FILE | --postgres CONNINFO] [--full]
//   hoofline-cli db status [--sqlite FILE | --postgres CONNINFO]
//
// export brings the database in step with the store (new and changed files, rows of files gone;
// --full: from nothing), one progress line on a terminal, then "N files exported, M rows
// written, K files removed". status prints one line per table (name, row count), then the time
// of the last export. Without --sqlite or --postgres the database is the settings' [Database]
// Target, by default Hoofline.db in the program folder. A damaged record is named on stderr and
// skipped; the rest is exported.
//
// Exit codes: 0 done; 1 a database or store error (the message names what failed); 2 a
// malformed argument.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>

#include "base/app_paths.h"
#include "base/settings.h"
#include "cli/commands.h"
#include "cli/held_termination.h"
#include "cli/program_settings.h"
#include "db/database.h"
#include "db/db_target.h"
#include "db/store_export.h"

namespace hoofline::cli {
namespace {

constexpr int kFailed = 1;

struct DbArgs {
    std::string sqlite;
    std::string postgres;
    bool full = false;
};

// The database the options name, else the one of the settings' [Database] Target (by default
// Hoofline.db in the program folder); nothing (and the reason on stderr) when it cannot be
// opened. mustExist: an SQLite file that is not there is an error rather than a new database.
std::unique_ptr<db::Database> openTarget(const char* command, const DbArgs& a, bool mustExist)
{
    db::DbTarget target;
    if (!a.postgres.empty()) {
        target = {db::DbTarget::Kind::Postgres, a.postgres};
    } else if (!a.sqlite.empty()) {
        target = {db::DbTarget::Kind::Sqlite, a.sqlite};
    } else {
        Settings settings(programSettingsFile());
        std::error_code ec;
        if (std::filesystem::is_regular_file(programSettingsFile(), ec))
            settings.load();
        std::string problem;
        if (!db::dbTargetFromSetting(settings.database().target, programFolder().string(), target, problem)) {
            std::cerr << "db " << command << ": " << problem << "\n";
            return nullptr;
        }
    }
    if (target.kind == db::DbTarget::Kind::Sqlite) {
        std::error_code ec;
        if (mustExist && !std::filesystem::exists(target.where, ec)) {
            std::cerr << "db " << command << ": " << target.where << ": no such database (run db export first)\n";
            return nullptr;
        }
        const std::filesystem::path folder = std::filesystem::path(target.where).parent_path();
        if (!mustExist && folder == programFolder() && !ensureProgramFolder(folder)) {
            std::cerr << "db " << command << ": cannot create the program folder " << folder.string() << "\n";
            return nullptr;
        }
    }
    db::DbStatus status;
    std::unique_ptr<db::Database> database = db::openDbTarget(target, status);
    if (!status || !database) {
        std::cerr << "db " << command << ": " << (status.error.empty() ? "cannot open the database" : status.error)
                  << "\n";
        return nullptr;
    }
    return database;
}

int runExport(const DbArgs& a)
{
    std::unique_ptr<db::Database> database = openTarget("export", a, false);
    if (!database)
        return kFailed;
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    HeldTermination termination;
    db::ExportOptions options;
    options.full = a.full;
    options.stopRequested = [&termination] { return termination.requested(); };
    auto lastShown = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    bool lineOpen = false;
    if (terminal)
        options.progress = [&](const db::ExportProgress& p) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastShown < std::chrono::milliseconds(100) && p.filesDone != p.filesToDo)
                return;
            lastShown = now;
            std::cerr << "\rdb export: " << p.filesDone << " / " << p.filesToDo << " files" << std::flush;
            lineOpen = true;
        };
    db::ExportResult result;
    const db::DbStatus status = db::exportStore(programStoreRoots(), *database, options, result);
    if (lineOpen)
        std::cerr << "\n";
    for (const std::string& skipped : result.skipped)
        std::cerr << "db export: skipped " << skipped << "\n";
    if (result.recordsSkipped > 0)
        std::cerr << "db export: " << result.recordsSkipped << " damaged records skipped\n";
    if (!status) {
        std::cerr << "db export: " << status.error << "\n";
        return kFailed;
    }
    std::cout << result.filesExported << " files exported, " << result.rowsWritten << " rows written, "
              << result.filesRemoved << " files removed\n";
    if (termination.requested()) {
        // Stopped between two files by a signal: what was exported is committed and closed.
        database.reset();
        std::cout.flush();
        termination.endBySignal();
    }
    return 0;
}

int runStatus(const DbArgs& a)
{
    const std::unique_ptr<db::Database> database = openTarget("status", a, true);
    if (!database)
        return kFailed;
    std::vector<std::pair<std::string, std::int64_t>> counts;
    std::string last;
    db::DbStatus status = database->lastExport(last);
    if (status && last.empty())
        status = db::DbStatus::failed("nothing has been exported into this database yet");
    if (status)
        status = database->tableCounts(counts);
    if (!status) {
        std::cerr << "db status: " << status.error << "\n";
        return kFailed;
    }
    std::size_t width = 0;
    for (const auto& [name, count] : counts)
        width = std::max(width, name.size());
    for (const auto& [name, count] : counts)
        std::cout << std::left << std::setw(int(width)) << name << " " << count << "\n";
    std::cout << "last export: " << last << "\n";
    return 0;
}

// --sqlite FILE | --postgres CONNINFO on a db subcommand.
void addTargetOptions(CLI::App& sub, DbArgs& args)
{
    CLI::Option* sqlite =
        sub.add_option("--sqlite", args.sqlite,
                       "SQLite database file (default: Hoofline.db in the "
                       "program folder)")
            ->check(
                CLI::Validator([](const std::string& v) { return v.empty() ? "the file name is empty" : ""; }, "FILE"));
    CLI::Option* postgres =
        sub.add_option("--postgres", args.postgres, "PostgreSQL connection string (libpq); tables in schema hoofline")
            ->check(CLI::Validator(
                [](const std::string& v) { return v.empty() ? "the connection string is empty" : ""; }, "CONNINFO"));
    sqlite->excludes(postgres);
}

} // namespace

CommandInfo dbCommand()
{
    return CommandInfo{
        "db", "The record store as an SQL database (SQLite by default, or PostgreSQL)",
        [](CLI::App& sub, const GlobalOptions&) -> std::function<int()> {
            sub.require_subcommand(1);
            auto args = std::make_shared<DbArgs>();
            CLI::App* exportSub = sub.add_subcommand("export", "Bring the database in step with the record store");
            addTargetOptions(*exportSub, *args);
            exportSub->add_flag("--full", args->full, "Rebuild the database from nothing");
            CLI::App* statusSub = sub.add_subcommand("status", "Row count of every table, time of the last export");
            addTargetOptions(*statusSub, *args);
            return [args, exportSub]() { return exportSub->parsed() ? runExport(*args) : runStatus(*args); };
        },
        2};
}

} // namespace hoofline::cli
