// hoofline-cli silks: the owner silks window without the window.
//
//   silks list                           the owner grid: its header, then one line per owner,
//                                        each cell a JSON string, cells separated by tabs
//   silks fetch                          bitmaps of every listed owner (button 1)
//   silks fetch --missing                bitmaps of the owners without one (button 2)
//   silks fetch --meeting-owners         this meeting's owner records and bitmaps (button 3)
//   silks fetch --meeting-silks          this meeting's owners' bitmaps only (button 4)
#include <iostream>
#include <memory>

#include "acquire/jv_race.h"
#include "cli/commands.h"
#include "cli/console_host.h"
#include "cli/download_context.h"
#include "cli/json_rows.h"
#include "cli/program_settings.h"
#include "views/silks/owner_list.h"
#include "views/silks/silks_fetch.h"

namespace hoofline::cli {
namespace {

struct FetchArgs {
    bool missing = false;
    bool meetingOwners = false;
    bool meetingSilks = false;
};

std::vector<std::string> cellsOf(const OwnerRow& row) { return {row.cells.begin(), row.cells.end()}; }

} // namespace

CommandInfo silksCommand()
{
    return CommandInfo{
        "silks", "List the stored owners with their prize money and silks, or fetch silks bitmaps",
        [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
            sub.require_subcommand(1, 1);

            CLI::App* list = sub.add_subcommand("list", "Print the owner grid's rows");
            auto runList = []() {
                ConsoleHost host(std::cerr, false);
                const std::vector<OwnerRow> rows = buildOwnerList(programStoreRoots().master(), host);
                std::vector<std::string> header;
                for (const OwnerColumn& c : ownerColumns())
                    header.emplace_back(c.caption);
                printJsonRow(std::cout, header);
                for (const OwnerRow& row : rows)
                    printJsonRow(std::cout, cellsOf(row));
                if (rows.empty())
                    std::cerr << "馬主データがありません。\n";
                return 0;
            };

            CLI::App* fetch = sub.add_subcommand("fetch", "Fetch silks bitmaps (and this meeting's owner records)");
            auto args = std::make_shared<FetchArgs>();
            auto* missing = fetch->add_flag("--missing", args->missing, "Only the owners without a bitmap");
            auto* owners = fetch->add_flag("--meeting-owners", args->meetingOwners,
                                           "This meeting's owners: file their records and write their bitmaps");
            auto* silks = fetch->add_flag("--meeting-silks", args->meetingSilks, "This meeting's owners' bitmaps only");
            missing->excludes(owners)->excludes(silks);
            owners->excludes(silks);
            auto runFetch = downloadCommand(*fetch, global, [args](DownloadContext& context, ConsoleHost& host) {
                const std::string master = context.settings.masterRoot;
                SilksFetch work(*context.link, host, master, todayText());
                if (args->meetingOwners || args->meetingSilks) {
                    work.meetingOwners(args->meetingOwners);
                } else {
                    // Buttons 1 and 2 work on the list the window shows (built when there is none).
                    ConsoleHost quiet(std::cerr, false);
                    work.drawSilks(buildOwnerList(master, quiet), args->missing);
                }
                const bool failed = work.failed() || work.bitmapsFailed() > 0 || host.errors() > 0;
                std::cout << work.bitmapsWritten() << " bitmaps written";
                if (work.bitmapsFailed() > 0)
                    std::cout << ", " << work.bitmapsFailed() << " not written";
                if (args->meetingOwners)
                    std::cout << ", " << work.ownersFiled() << " owners filed";
                std::cout << (failed ? ", failed" : "") << "\n";
                return failed ? 1 : 0;
            });

            return [list, runList, runFetch]() { return list->parsed() ? runList() : runFetch(); };
        }};
}

} // namespace hoofline::cli
