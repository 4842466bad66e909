#pragma once
// JvTOKU: fetches one weekly data spec ("TOKU", "RACE", "TCVN", "RCVN", option 2) and files
// every record with the real-time race profile. For "RACE" it also rewrites this week's race
// list (Jvinfo.txt) with the race records it read.
#include <filesystem>
#include <optional>
#include <string>

#include "acquire/download_request.h"
#include "base/download_settings.h"

namespace hoofline {

class JvLink;
class UiHost;

class JvTOKU {
public:
    // raceListFile: Jvinfo.txt of the program folder.
    JvTOKU(JvLink& link, const DownloadSettings& settings, std::filesystem::path raceListFile);

    // Reports to the window given (its status panels and progress bars).
    void JvOpen(const std::string& fromTime, const std::string& dataSpec, int option, UiHost& window);
    void StopMode()
    {
        if (request_)
            request_->stop();
    }

    // The request of the last JvOpen (call JvOpen first).
    const DownloadRequest& request() const { return *request_; }

private:
    void writeRaceList(const std::string& list);

    JvLink& link_;
    DownloadSettings settings_;
    std::filesystem::path raceListFile_;
    std::optional<DownloadRequest> request_; // made by JvOpen, for the window it reports to
};

} // namespace hoofline
