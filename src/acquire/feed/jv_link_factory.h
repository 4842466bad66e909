#pragma once
// The JV-Link every window and the command line use: the feed stand-in with the settings of
// FeedJvLink.ini in the program folder. feedOverride (hoofline-cli --feed) replaces the feed
// folder for this instance only; the settings file is not changed by it. settingsDialog is
// what the link's settings operation shows (the desktop application's dialog; none on the
// command line).
#include <memory>
#include <string>

#include "acquire/feed/feed_settings.h"
#include "acquire/jv_link.h"

namespace hoofline {

std::unique_ptr<JvLink> makeJvLink(const std::string& programFolder, const std::string& feedOverride = {},
                                   FeedSettingsEditor settingsDialog = {});

} // namespace hoofline
