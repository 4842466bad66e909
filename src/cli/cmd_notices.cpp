// hoofline-cli notices: the notices window without the window.
//
//   notices update [--today yyyymmdd]   this week's change notices of today and later dates,
//                                       filed into the flash store (the window's update)
//   notices list DATE                   the five tabs of DATE: the tab caption, then each row
//                                       as tab-separated JSON strings, then a blank line
#include <iostream>
#include <memory>

#include "acquire/jv_race.h"
#include "base/app_paths.h"
#include "cli/commands.h"
#include "cli/download_context.h"
#include "cli/json_rows.h"
#include "cli/option_checks.h"
#include "cli/program_settings.h"
#include "views/notices/notice_lists.h"
#include "views/notices/notice_update.h"

namespace hoofline::cli {

CommandInfo noticesCommand()
{
    return CommandInfo{
        "notices", "Fetch this week's change notices, or list the stored notices of a date",
        [](CLI::App& sub, const GlobalOptions& global) -> std::function<int()> {
            sub.require_subcommand(1, 1);

            CLI::App* update = sub.add_subcommand("update", "Fetch the notices of today and later meeting dates");
            auto today = std::make_shared<std::string>();
            update->add_option("--today", *today, "yyyymmdd taken as today (default: the system date)")
                ->check(yyyymmddCheck());
            auto runUpdate = downloadCommand(
                *update, global,
                [today](DownloadContext& context, ConsoleHost& host) {
                    const std::string day = today->empty() ? todayText() : *today;
                    // The meeting list of a fresh Jvinfo.txt; the update fetches it when there is none.
                    std::vector<MeetingEntry> meetings = readMeetingList(raceListFilePath(context.programFolder), day);
                    NoticeUpdate work(*context.link, host, context.settings.flashRoot, day);
                    work.run(meetings);
                    std::cout << work.filed() << " notices filed";
                    for (const std::string& date : work.requestedDates())
                        std::cout << " " << date;
                    std::cout << (work.failed() || host.errors() > 0 ? ", failed" : "") << "\n";
                    return work.failed() || host.errors() > 0 ? 1 : 0;
                },
                AfterDownload::DatabaseExport);

            CLI::App* list = sub.add_subcommand("list", "Print the five tabs of the notices of a date");
            auto date = std::make_shared<std::string>();
            list->add_option("DATE", *date, "yyyymmdd")->required()->check(yyyymmddCheck());
            auto runList = [date]() {
                const NoticeTabRows rows = listNotices(programStoreRoots().flash(), *date);
                for (int t = 0; t < kNoticeTabCount; ++t) {
                    std::cout << noticeTabs()[static_cast<std::size_t>(t)].caption << "\n";
                    for (const NoticeRow& row : rows[static_cast<std::size_t>(t)])
                        printJsonRow(std::cout, row);
                    std::cout << "\n";
                }
                return 0;
            };

            return [update, runUpdate, list, runList]() { return update->parsed() ? runUpdate() : runList(); };
        }};
}

} // namespace hoofline::cli
