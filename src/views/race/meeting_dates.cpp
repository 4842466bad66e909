/*
 * Lists a year's date folders under the race store, keeping only one month's when one is asked
 * for. It then looks in each folder for TK and RA text files to find the registration dates and
 * race dates. Progress goes through LoadProgress: names go to status panel 1, and events are
 * processed before each folder so the stop flag can be set in between.
 */
#include "views/race/meeting_dates.h"

#include <algorithm>
#include <functional>

#include "views/race/date_selection.h"
#include "views/race/store_listing.h"

namespace hoofline {
namespace {

// The date of the folder's first file id + folder + ... + ".txt" of 18 characters, if any.
std::optional<std::string> dateOfFirst(const std::vector<std::string>& files, const std::string& id,
                                       const std::string& folder)
{
    // The id is 2 characters, so substr(2, 8) is the 8 characters after it. For an 8-character
    // folder name, that is the folder name itself.
    for (const std::string& name : files)
        if (name.size() == 18 && name.starts_with(id + folder))
            return name.substr(2, 8);
    return std::nullopt;
}

} // namespace

std::optional<MeetingDates> LoadMeetingDates(const std::string& raceRoot, int year, int month, LoadProgress progress)
{
    if (year < kFirstMeetingYear || year > kLastMeetingYear)
        return std::nullopt;
    const std::string yearFolder = raceRoot + std::to_string(year) + "/";
    const std::string monthPrefix = std::to_string(year) + monthCode(month);
    std::vector<std::string> folders;
    for (std::string& name : subfolderNames(yearFolder)) {
        // Month 0 keeps every subfolder, whatever its name length. Otherwise only 8-character
        // names that start with yyyy + the month code are kept.
        if (month != 0 && !(name.size() == 8 && name.starts_with(monthPrefix)))
            continue;
        progress.host.setStatus(1, name);
        folders.push_back(std::move(name));
    }
    MeetingDates dates;
    // No status was set when no folder matched, so returning before the clear leaves nothing
    // behind.
    if (folders.empty())
        return dates;
    for (const std::string& folder : folders) {
        progress.host.processEvents();
        // A stop keeps the dates already found; they are still sorted, and the status is cleared.
        if (progress.stopped())
            break;
        const std::vector<std::string> files = fileNames(yearFolder + folder, "", ".txt");
        if (auto d = dateOfFirst(files, "TK", folder))
            dates.registrationDates.push_back(*d);
        if (auto d = dateOfFirst(files, "RA", folder))
            dates.raceDates.push_back(*d);
    }
    // Fixed-width yyyymmdd strings sort in date order, so descending string order puts the latest
    // first.
    std::sort(dates.registrationDates.begin(), dates.registrationDates.end(), std::greater<>());
    std::sort(dates.raceDates.begin(), dates.raceDates.end(), std::greater<>());
    progress.host.setStatus(1, "");
    return dates;
}

} // namespace hoofline
