#include "cli/accumulated_flow.h"

#include <iostream>

#include "acquire/download_log.h"
#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_diff.h"
#include "base/app_paths.h"
#include "base/settings.h"

namespace hoofline::cli {
namespace {

// While every record kind of a spec is off, its download files nothing: what the user sets to
// have it. Empty when a kind is on (or the data spec has no kind flags).
std::string kindsOffNote(const std::string& spec, const DownloadSettings& settings, const std::filesystem::path& ini)
{
    const std::vector<int> kinds = specRaceKinds(spec);
    std::string keys;
    for (int kind : kinds) {
        if (settings.raceKinds[static_cast<std::size_t>(kind)])
            return {};
        keys += (keys.empty() ? "" : " or ") + kindKey(kind) + "=1 (" + std::string(raceKindCaption(kind)) + ")";
    }
    if (keys.empty())
        return {};
    return std::string(kinds.size() > 1 ? "its record kinds are" : "its record kind is") +
           " off in the settings; turn " + (kinds.size() > 1 ? "one" : "it") + " on with [RACE] " + keys + " in " +
           ini.string();
}

} // namespace

int runAccumulatedFlow(DownloadContext& context, ConsoleHost& host, const std::vector<std::string>& specs, int option,
                       const std::optional<std::string>& userDate)
{
    const std::filesystem::path logFile = logFilePath(context.programFolder);
    const DownloadLog log(logFile);
    // One store for all data specs: the folders one spec made stay known to the next.
    RecordStore store(filingConfigOf(context.settings), host, context.link.get());
    bool failed = false;
    for (const std::string& spec : specs) {
        // An item named on the command line (option 3) whose kinds are all off is not run: it
        // would file nothing, yet move its download log on. The specs of a whole setup or
        // update run as the download window runs them, with one line saying so.
        const std::string note = kindsOffNote(spec, context.settings, settingsFilePath(context.programFolder));
        if (!note.empty() && option == 3) {
            host.endLine();
            std::cerr << spec << ": not run: " << note << "\n";
            std::cout << spec << ": not run (record kinds off)\n";
            failed = true;
            continue;
        }
        const DownloadStart start = StartTimes(log.entry(spec), userDate, host);
        if (start.cancelled) {
            host.endLine();
            std::cout << spec << ": cancelled\n";
            continue;
        }
        if (!accumulatedSpecWanted(spec, option, context.settings.raceKinds)) {
            host.endLine();
            std::cout << spec
                      << ": every record kind of this data spec is off in the settings; its files are read "
                         "and skipped, nothing is filed"
                      << (note.empty() ? "" : " (" + note + ")") << "\n";
        }
        JvDIFF engine(*context.link, host, context.settings, logFile, &store);
        engine.JvOpen(start.readCode, start.fromFileTime, start.fromTime, spec, option);
        const DownloadRequest& request = engine.request();
        const RequestCounts& counts = request.counts();
        failed = failed || request.failed();
        host.endLine();
        std::cout << spec << ": from " << start.fromTime << ", " << counts.readCount << " files to read, "
                  << counts.recordsFiled << " records filed, " << counts.filesSkipped << " files skipped";
        if (counts.recordsRefused > 0)
            std::cout << ", " << counts.recordsRefused << " records refused";
        std::cout << (request.failed() ? ", failed" : "") << "\n";
    }
    if (const StoreError error = copyCompletedLogEntries(logFile, logCopyFilePath(context.programFolder))) {
        std::cerr << error.detail() << "\n";
        failed = true;
    }
    return failed ? 1 : 0;
}

} // namespace hoofline::cli
