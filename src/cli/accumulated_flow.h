#pragma once
// The accumulated-data flows of the download window, run from the command line: the specs of
// an update (updateDataSpecs of the race kind flags) or the items of a setup, each through
// StartTimes and one JvDIFF engine, then the copy of the completed log entries.
#include <optional>
#include <string>
#include <vector>

#include "cli/download_context.h"

namespace hoofline::cli {

// Runs every spec in turn with the option; userDate (yyyymmdd) replaces the log's start.
// Prints one summary line per data spec on stdout. Returns the exit code: 0 when no engine failed.
int runAccumulatedFlow(DownloadContext& context, ConsoleHost& host, const std::vector<std::string>& specs, int option,
                       const std::optional<std::string>& userDate);

} // namespace hoofline::cli
