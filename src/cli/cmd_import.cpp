// hoofline-cli import: files the records of JV-Data files into the store with one of the
// filing profiles, the way to load data without the data service.
#include <iostream>
#include <map>
#include <utility>

#include "acquire/download_request.h"
#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/record_check.h"
#include "cli/commands.h"
#include "cli/download_context.h"
#include "cli/input_file.h"

namespace hoofline::cli {
namespace {

struct ImportArgs {
    std::string profile = "accumulated";
    std::vector<std::string> files;
};

const std::map<std::string, FilingProfile> kProfiles{{"accumulated", FilingProfile::Accumulated},
                                                     {"realtime", FilingProfile::RealTimeRace},
                                                     {"flash", FilingProfile::Flash},
                                                     {"owner", FilingProfile::Owner}};

struct Tally {
    long long records = 0;
    std::map<FilingOutcome, long long> outcomes;
    std::map<std::string, long long> notFiledKinds; // record id -> records the profile leaves out
};

// Files every record of one file, each ended by CR LF. A record without its line end (a file
// cut short) or shorter than its id's length is refused and reported with the file and its
// position, like any malformed record; the next one is filed. False when the file cannot be
// read or holds no record; a failed write stops the request.
bool importFile(const std::string& path, WholeFileReader& reader, RecordStore& store, FilingProfile profile,
                DownloadRequest& request, Tally& tally)
{
    std::string_view bytes;
    if (const std::string problem = readInputFile(path, reader, bytes); !problem.empty()) {
        std::cerr << "import: " << path << ": " << problem << "\n";
        return false;
    }
    if (bytes.empty()) {
        std::cerr << "import: " << path << " holds no record\n";
        return false;
    }
    long long count = 0;
    for (std::size_t begin = 0; begin < bytes.size() && !request.stopped();) {
        std::size_t end = bytes.find("\r\n", begin);
        const bool hasLineEnd = end != std::string_view::npos;
        if (!hasLineEnd)
            end = bytes.size();
        const std::string_view record = bytes.substr(begin, end - begin);
        begin = end + 2;
        if (record.empty())
            continue;
        ++count;
        FilingResult result;
        if (auto problem = wholeRecordProblem(record, hasLineEnd))
            result = FilingResult(FilingOutcome::Rejected, {}, std::move(*problem));
        else
            result = store.FileRecord(record, profile);
        ++tally.outcomes[result.outcome];
        if (result.outcome == FilingOutcome::NotFiled)
            ++tally.notFiledKinds[printableBytes(record.substr(0, 2))];
        request.noteFiling(result, recordPlace(path, count));
    }
    tally.records += count;
    std::cerr << "import: " << path << ": " << count << " records\n";
    return true;
}

} // namespace

CommandInfo importCommand()
{
    return CommandInfo{
        "import", "File the records of JV-Data files into the record store",
        [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
            auto args = std::make_shared<ImportArgs>();
            sub.add_option("--profile", args->profile, "Filing profile: accumulated, realtime, flash or owner")
                ->check(CLI::IsMember({"accumulated", "realtime", "flash", "owner"}));
            sub.add_option("FILE", args->files, "JV-Data files (Shift-JIS records ended by CR LF)")->required();
            return downloadCommand(sub, global, [args](DownloadContext& context, ConsoleHost& host) {
                RecordStore store(filingConfigOf(context.settings), host, context.link.get());
                DownloadRequest request(*context.link, host);
                const FilingProfile profile = kProfiles.at(args->profile);
                Tally tally;
                WholeFileReader reader;
                bool ok = true;
                for (const std::string& file : args->files) {
                    host.endLine();
                    if (request.stopped())
                        break;
                    ok = importFile(file, reader, store, profile, request, tally) && ok;
                }
                host.endLine();
                static const std::map<FilingOutcome, const char*> kNames{
                    {FilingOutcome::Created, "created"},    {FilingOutcome::Replaced, "replaced"},
                    {FilingOutcome::Kept, "kept"},          {FilingOutcome::Appended, "appended"},
                    {FilingOutcome::Deleted, "deleted"},    {FilingOutcome::Skipped, "skipped"},
                    {FilingOutcome::NotFiled, "not filed"}, {FilingOutcome::Rejected, "rejected"},
                    {FilingOutcome::Failed, "failed"}};
                std::cout << tally.records << " records";
                for (const auto& [outcome, n] : tally.outcomes) {
                    std::cout << ", " << n << " " << kNames.at(outcome);
                    // Which kinds the profile left out, so that a passed-over file is not a mystery.
                    if (outcome == FilingOutcome::NotFiled) {
                        std::cout << " by the " << args->profile << " profile";
                        const char* sep = " (";
                        for (const auto& [id, count] : tally.notFiledKinds)
                            std::cout << std::exchange(sep, ", ") << id << " " << count;
                        std::cout << ")";
                    }
                }
                std::cout << "\n";
                return ok && !request.failed() ? 0 : 1;
            });
        }};
}

} // namespace hoofline::cli
