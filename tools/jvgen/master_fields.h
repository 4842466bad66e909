#pragma once
// Small pieces shared by the master-record writers: fitted text, capped numbers, dates,
// placing-count blocks and the results blocks of people, and where a record goes in the feed.
#include <string>
#include <string_view>

#include "jvgen/feed_writer.h"
#include "jvgen/fitted_text.h"
#include "jvgen/master_layouts.h"
#include "jvgen/master_tally.h"
#include "jvgen/record_builder.h"

namespace hoofline::jvgen {

// A number capped at the largest value the field can hold.
void putCapped(RecordBuilder& r, int pos, int len, long long value);
// Six three-digit counts.
void putCounts(RecordBuilder& r, int pos, const PlacingCounts& c);
// A table of blocks, one after the other (18 bytes each).
template <class Blocks>
void putBlocks(RecordBuilder& r, int pos, const Blocks& blocks)
{
    for (const PlacingCounts& b : blocks) {
        putCounts(r, pos, b);
        pos += 18;
    }
}
// The six money fields of a career (prize, added and earned money, flat and jump).
void putMoney(RecordBuilder& r, int pos, const CareerTally& t);
// A horse's career figures (money, placing counts, running styles, race count) in the horse
// master record, at the edition's positions.
void putUmFigures(RecordBuilder& r, const UmLayout& L, const CareerTally& t);
// The same figures, with the course and distance bands, in the race-day statistics record:
// bytes [ckFiguresFrom, ckFiguresEnd), the same in both editions.
inline constexpr int ckFiguresFrom = 74, ckFiguresEnd = 1385;
void putCkFigures(RecordBuilder& r, const CareerTally& t);

// Results of a person (jockey, trainer, owner, breeder) over a period, as the people's
// records carry them.
struct PeriodResult {
    int year = 0;                                                         // 0 for a career total
    long long prizeFlat = 0, prizeJump = 0, addedFlat = 0, addedJump = 0; // hundreds of yen
    PlacingCounts flat, jump;
};
// 60 bytes: year 4, prize 10, added money 10, six six-digit counts (flat and jump together).
void putShortPeriod(RecordBuilder& r, int pos, const PeriodResult& p);
// The longer block of jockeys and trainers: year 4, flat and jump prize (10 each), flat and
// jump added money (10 each), flat counts and jump counts (6 x 6 each); the rest stays blank.
void putLongPeriod(RecordBuilder& r, int pos, const PeriodResult& p);

// A yyyymmdd date as a record writes it: eight zeros where there is none.
std::string dateOrZeros(const std::string& date);

// Date arithmetic on yyyymmdd texts.
std::string addDays(std::string_view yyyymmdd, int days);
// 0 Monday .. 6 Sunday.
int weekdayFromMonday(std::string_view yyyymmdd);

// Sends master records to the feed. Accumulated files are grouped per data spec and record id:
// records made before the season's year by year ("yyyy9999"), the others week by week (the
// file is named after the Monday and stamped with the Sunday), so that the files of a record id
// sort by date. Within a file the records keep the order in which they were sent. Week files
// (this week's supplements) are grouped by race day.
class MasterSink {
public:
    MasterSink(FeedWriter& writer, std::string seasonStart) : writer_(writer), seasonStart_(std::move(seasonStart)) {}
    void accumulated(std::string_view spec, std::string_view creationDate, const std::string& record);
    void week(std::string_view spec, std::string_view dataDate, const std::string& record);

private:
    FeedWriter& writer_;
    std::string seasonStart_;
};

// Two letters of the file names of a data spec ("DIFN" -> "DF").
std::string fileKindLetters(std::string_view spec);

} // namespace hoofline::jvgen
