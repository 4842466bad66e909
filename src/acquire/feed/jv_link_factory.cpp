#include "acquire/feed/jv_link_factory.h"

#include "acquire/feed/feed_jv_link.h"

namespace hoofline {

std::unique_ptr<JvLink> makeJvLink(const std::string& programFolder, const std::string& feedOverride)
{
    FeedSettings settings = loadFeedSettings(programFolder);
    if (!feedOverride.empty())
        settings.feedFolder = feedOverride;
    return std::make_unique<FeedJvLink>(settings, programFolder);
}

} // namespace hoofline
