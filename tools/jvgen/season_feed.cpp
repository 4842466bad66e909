/*
 * Builds a full feed in one pass. generateSeason makes the model, then the race-side and master
 * records are written through one FeedWriter. The writer is flushed before its byte, file and
 * record counts go into the summary. progress, when set, is called with a stage name before the
 * season and master stages, and is also passed to the race-record writer.
 */
#include "jvgen/season_feed.h"

#include "jvgen/feed_writer.h"
#include "jvgen/master_records.h"

namespace hoofline::jvgen {

FeedSummary generateFeed(const GenOptions& options, const std::string& feedFolder, const ProgressFn& progress)
{
    if (progress)
        progress("season");
    SeasonModel model = generateSeason(options);
    FeedWriter writer(feedFolder);
    writeRaceRecords(model, writer, progress);
    if (progress)
        progress("masters");
    writeMasterRecords(model, options, writer);
    // Flushing comes before the counters are read for the summary.
    writer.flush();
    FeedSummary summary;
    summary.bytes = writer.bytesWritten();
    summary.files = writer.filesWritten();
    summary.records = writer.recordsAdded();
    summary.races = model.races.size();
    summary.horses = model.horses.size();
    summary.today = model.today;
    return summary;
}

} // namespace hoofline::jvgen
