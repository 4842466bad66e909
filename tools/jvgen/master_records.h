#pragma once
// The master side of the synthetic season: horses, their pedigrees and race-day statistics,
// breeding, market and name-origin records, and the people of the season, written into a feed
// in the edition the options ask for.
//
//   "DIFN": UM, KS, CH, BR, BN, RC      "BLDN": HN, SK      "SLOP": HC
//   "HOSN": HS      "HOYU": HY      "SNPN": CK
//   week "TCVN": UM, CH, BR, BN of the horses in this week's special registrations (their
//                jockeys are not known before the cards)
//   week "RCVN": UM, CK, KS, CH of this week's runners
#include "jvgen/feed_writer.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

void writeMasterRecords(const SeasonModel& model, const GenOptions& options, FeedWriter& writer);

} // namespace hoofline::jvgen
