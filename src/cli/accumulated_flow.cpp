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
        JvDIFF engine(*context.link, host, context.settings, logFile);
        engine.JvOpen(start.readCode, start.fromFileTime, start.fromTime, spec, option);
        const bool specFailed = engine.failed() || host.status(1).find("エラー") != std::string::npos;
        failed = failed || specFailed;
        std::cout << spec << ": from " << start.fromTime << ", " << engine.readCount() << " files to read, "
                  << engine.recordsFiled() << " records filed, " << engine.filesSkipped() << " files skipped"
                  << (specFailed ? ", failed" : "") << "\n";
    }
    if (!copyCompletedLogEntries(logFile, LogCopyFilePath(context.programFolder))) {
        std::cerr << "cannot write " << LogCopyFilePath(context.programFolder).string() << "\n";
        failed = true;
    }
    return failed ? 1 : 0;
}

} // namespace hoofline::cli
