#pragma once
// JvTOKU: fetches one weekly data spec ("TOKU", "RACE", "TCVN", "RCVN", option 2) and files
// every record with the real-time race profile. For "RACE" it also rewrites this week's race
// list (Jvinfo.txt) with the race records it read.
#include <filesystem>
#include <string>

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
    void StopMode() { stop_ = true; }

    bool failed() const { return failed_; }
    long long recordsFiled() const { return recordsFiled_; }

private:
    void readLoop(const std::string& dataSpec, UiHost& window);

    JvLink& link_;
    DownloadSettings settings_;
    std::filesystem::path raceListFile_;
    bool stop_ = false;
    bool failed_ = false;
    int readCount_ = 0;
    int downloadCount_ = 0;
    long long recordsFiled_ = 0;
};

} // namespace hoofline
