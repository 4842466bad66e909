/*
 * Builds the program's JvLink from the program folder's settings. The program folder is also
 * passed as the settings folder, so settings accepted in the dialog are written back there.
 */
#include "acquire/feed/jv_link_factory.h"

#include "acquire/feed/feed_jv_link.h"

namespace hoofline {

std::unique_ptr<JvLink> makeJvLink(const std::string& programFolder, const std::string& feedOverride,
                                   FeedSettingsEditor settingsDialog)
{
    FeedSettings settings = loadFeedSettings(programFolder);
    if (!feedOverride.empty())
        settings.feedFolder = feedOverride;
    auto link = std::make_unique<FeedJvLink>(settings, programFolder);
    link->setSettingsDialog(std::move(settingsDialog));
    return link;
}

} // namespace hoofline
