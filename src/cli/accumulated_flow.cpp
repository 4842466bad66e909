#include "cli/accumulated_flow.h"

#include <iostream>

#include "acquire/download_log.h"
#include "acquire/jv_diff.h"
#include "base/app_paths.h"

namespace hoofline::cli {

int runAccumulatedFlow(DownloadContext& context, ConsoleHost& host, const std::vector<std::string>& specs,
                       int option, const std::optional<std::string>& userDate)
{
    const std::filesystem::path logFile = LogFilePath(context.programFolder);
    const DownloadLog log(logFile);
    bool failed = false;
    for (const std::string& spec : specs) {
        const DownloadStart start = StartTimes(log.entry(spec), userDate, host);
        if (start.cancelled) {
            std::cout << spec << ": cancelled\n";
            continue;
        }
        if (!accumulatedSpecWanted(spec, option, context.settings.raceKinds))
            std::cout << spec << ": every record kind of this data spec is off in the settings; its files are read "
                         "and skipped, nothing is filed\n";
        JvDIFF engine(*context.link, host, context.settings, logFile);
        engine.JvOpen(start.readCode, start.fromFileTime, start.fromTime, spec, option);
        const DownloadRequest& request = engine.request();
        const RequestCounts& counts = request.counts();
        failed = failed || request.failed();
        std::cout << spec << ": from " << start.fromTime << ", " << counts.readCount << " files to read, "
                  << counts.recordsFiled << " records filed, " << counts.filesSkipped << " files skipped";
        if (counts.recordsRefused > 0)
            std::cout << ", " << counts.recordsRefused << " records refused";
        std::cout << (request.failed() ? ", failed" : "") << "\n";
    }
    if (!copyCompletedLogEntries(logFile, LogCopyFilePath(context.programFolder))) {
        std::cerr << "cannot write " << LogCopyFilePath(context.programFolder).string() << "\n";
        failed = true;
    }
    return failed ? 1 : 0;
}

} // namespace hoofline::cli
