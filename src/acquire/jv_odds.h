#pragma once
// JvOdds: fetches one real-time data spec ("0B11" .. "0B42") for a date or a race key and
// files its records with the flash profile, odds snapshots into their series files. A
// request ends quietly after five minutes; what was filed stays.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/download_settings.h"

namespace hoofline {

class JvLink;
class UiHost;

// Whether a real-time spec is wanted with these flash kind flags ("0B51" and unknown specs
// never, "0B41"/"0B42" always).
bool realTimeSpecWanted(std::string_view dataSpec, const std::array<bool, 14>& flashKinds);
// Flash kind flag (0..13) of a normalised record id; -1 for ids never wanted.
int flashKindOf(std::string_view normalizedId);

class JvOdds {
public:
    // Milliseconds on a monotonic clock (tests move it by hand).
    using Clock = std::function<std::int64_t()>;
    static constexpr std::int64_t kDeadlineMs = 5 * 60 * 1000;

    JvOdds(JvLink& link, UiHost& host, const DownloadSettings& settings, Clock clock = {});

    // allData 1: every record is filed, wanted or not.
    void JvOpen(const std::string& dataSpec, const std::string& key, int allData);
    void StopMode() { stop_ = true; }

    bool failed() const { return failed_; }
    long long recordsFiled() const { return recordsFiled_; }

private:
    void readLoop(const std::string& dataSpec, bool allData);

    JvLink& link_;
    UiHost& host_;
    DownloadSettings settings_;
    Clock clock_;
    bool stop_ = false;
    bool failed_ = false;
    long long recordsFiled_ = 0;
};

} // namespace hoofline
