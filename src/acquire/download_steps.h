#pragma once
// What the accumulated and weekly engines share besides the request itself: the store's
// configuration and how a weekly request shows itself.
#include "acquire/jv_request.h"
#include "base/download_settings.h"

namespace hoofline {

struct FilingConfig;

// The store's configuration for a download.
FilingConfig filingConfigOf(const DownloadSettings& settings);

// A weekly data spec on the download or flash window: progress on panel 1, the counts and a
// failed open's result text on panel 2, "-1" on panel 2 at each change of file, the end of the
// data on `endOfDataPanel`; an empty open (-1) is an error like any other.
RequestPolicy weeklyPolicy(int endOfDataPanel);

} // namespace hoofline
