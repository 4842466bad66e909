#pragma once
// JvOdds: fetches one real-time data spec ("0B11" .. "0B42") for a date or a race key and
// files its records with the flash profile, odds snapshots into their series files. A
// request ends quietly after five minutes; what was filed stays.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "acquire/download_request.h"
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
    void StopMode() { request_.stop(); }

    const DownloadRequest& request() const { return request_; }

private:
    DownloadRequest request_;
    DownloadSettings settings_;
    Clock clock_;
};

} // namespace hoofline
