// hoofline-cli import: files the records of JV-Data files into the store with one of the
// filing profiles, the way to load data without the data service.
#include <fstream>
#include <iostream>
#include <map>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "cli/commands.h"
#include "cli/download_context.h"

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
};

// Files every CR LF record of one file; false when the file cannot be read or filing failed.
bool importFile(const std::string& path, RecordStore& store, FilingProfile profile, Tally& tally)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "import: cannot read " << path << "\n";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool stop = false;
    long long count = 0;
    std::size_t begin = 0;
    while (begin < bytes.size() && !stop) {
        std::size_t end = bytes.find("\r\n", begin);
        if (end == std::string::npos)
            end = bytes.size();
        if (end > begin) {
            const FilingResult r = store.FileRecord(std::string_view(bytes).substr(begin, end - begin), profile, stop);
            ++tally.outcomes[r.outcome];
            ++count;
        }
        begin = end + 2;
    }
    tally.records += count;
    std::cerr << "import: " << path << ": " << count << " records\n";
    return !stop;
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
            const FilingProfile profile = kProfiles.at(args->profile);
            Tally tally;
            bool ok = true;
            for (const std::string& file : args->files) {
                host.endLine();
                if (!importFile(file, store, profile, tally)) {
                    ok = false;
                    break;
                }
            }
            host.endLine();
            static const std::map<FilingOutcome, const char*> kNames{
                {FilingOutcome::Created, "created"},   {FilingOutcome::Replaced, "replaced"},
                {FilingOutcome::Kept, "kept"},         {FilingOutcome::Appended, "appended"},
                {FilingOutcome::Deleted, "deleted"},   {FilingOutcome::Skipped, "skipped"},
                {FilingOutcome::NotFiled, "not filed"}, {FilingOutcome::Rejected, "rejected"},
                {FilingOutcome::Failed, "failed"}};
            std::cout << tally.records << " records";
            for (const auto& [outcome, n] : tally.outcomes)
                std::cout << ", " << n << " " << kNames.at(outcome);
            std::cout << "\n";
            return ok ? 0 : 1;
        });
    }};
}

} // namespace hoofline::cli
