#include "db/export_after_download.h"

#include <chrono>
#include <ctime>

#include "db/db_target.h"

namespace hoofline::db {

namespace {

constexpr const char* kCaption = "データベース出力";

StoreRoots rootsOf(const DownloadSettings& settings)
{
    StoreRoots roots;
    roots[StoreRoot::Race] = settings.raceRoot;
    roots[StoreRoot::Master] = settings.masterRoot;
    roots[StoreRoot::Flash] = settings.flashRoot;
    return roots;
}

} // namespace

std::string exportSummary(const ExportResult& result)
{
    return std::to_string(result.filesExported) + " files exported, " + std::to_string(result.rowsWritten) +
           " rows written, " + std::to_string(result.filesRemoved) + " files removed";
}

ExportAfterDownload exportAfterDownload(const DownloadSettings& settings, const std::string& appHome, UiHost& host,
                                        bool showProgress, const std::function<bool()>& stopRequested)
{
    ExportAfterDownload out;
    if (!settings.DatabaseExport)
        return out;
    out.ran = true;
    DbTarget target;
    std::string problem;
    std::unique_ptr<Database> database;
    if (!dbTargetFromSetting(settings.DatabaseTarget, appHome, target, problem))
        out.status = DbStatus::failed(problem);
    else
        database = openDbTarget(target, out.status);
    if (out.status && database) {
        if (showProgress)
            host.setStatus(1, std::string(kCaption) + " " + dbTargetDisplay(target));
        ExportOptions options;
        options.stopRequested = stopRequested;
        auto lastShown = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        if (showProgress)
            options.progress = [&](const ExportProgress& p) {
                const auto now = std::chrono::steady_clock::now();
                if (now - lastShown < std::chrono::milliseconds(200) && p.filesDone != p.filesToDo)
                    return;
                lastShown = now;
                host.setStatus(1, std::string(kCaption) + " " + std::to_string(p.filesDone) + " / " +
                                      std::to_string(p.filesToDo));
                host.setProgress(1, static_cast<int>(p.filesDone),
                                 static_cast<int>(std::max<std::int64_t>(p.filesToDo, 1)));
                host.processEvents();
            };
        out.status = exportStore(rootsOf(settings), *database, options, out.result);
    } else if (out.status) {
        out.status = DbStatus::failed("cannot open the database");
    }
    out.line = out.status ? std::string(kCaption) + ": " + exportSummary(out.result)
                          : std::string(kCaption) + "に失敗しました: " + out.status.error;
    if (out.status && out.result.recordsSkipped > 0)
        out.line += ", " + std::to_string(out.result.recordsSkipped) + " damaged records skipped";
    host.setStatus(1, out.line);
    return out;
}

} // namespace hoofline::db
