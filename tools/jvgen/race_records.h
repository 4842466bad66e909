#pragma once
// The race-side records of the generator, formatted from the season model: race details (RA),
// runners (SE), payouts (HR), odds (O1-O6), vote counts (H1, H6), meeting schedule (YS),
// special registrations (TK), horse weights (WH), change notices (WE, AV, JC, TC, CC) and
// data mining (DM, TM). Each function returns the whole record, CR LF included.
//
// `kind` is the data kind at byte 3; `makeDate` the creation date yyyymmdd; `announce` the
// announcement month, day, hour and minute (MMDDhhmm) where the record has one.
#include <string>

#include "jvgen/market.h"
#include "jvgen/season_model.h"

namespace hoofline::jvgen {

// Record lengths (CR LF included) of the records written here.
namespace race_length {
constexpr int RA = 1272, SE = 555, HR = 719, O1 = 962, O2 = 2042, O3 = 2654, O4 = 4031, O5 = 12293, O6 = 83285;
constexpr int H1 = 28955, H6 = 102890, YS = 382, TK = 21657, WH = 847, WE = 42, AV = 78, JC = 161, TC = 45, CC = 50;
constexpr int DM = 303, TM = 141;
} // namespace race_length

class RecordBuilder;

// The key of a race from pos: date, course, meeting, day of meeting, race number (16 bytes).
void putRaceKey(RecordBuilder& b, int pos, const Race& r);
// Bytes 3-27 of the records of a race: data kind, creation date and the race key (date,
// course, meeting, day of meeting, race number).
void putRaceHead(RecordBuilder& b, const Race& r, char kind, const std::string& makeDate);
// The race name and its short names of 10, 6 and 3 characters, one after the other from pos
// (98 bytes), as the schedule and the people's graded wins carry them.
void putRaceNameAndShorts(RecordBuilder& b, int pos, const Race& r);

// Which results a race record shows: a card shows none, quick results show the placings.
enum class Stage { Card, Results };

std::string raRecord(const SeasonModel& s, const Race& r, char kind, const std::string& makeDate, Stage stage);
std::string seRecord(const SeasonModel& s, const Race& r, const Runner& ru, char kind, const std::string& makeDate,
                     Stage stage);
std::string hrRecord(const Race& r, char kind, const std::string& makeDate);

// Odds: `record` 1..6 for O1..O6. Every sale flag is `saleFlag` ('7' sold).
std::string oddsRecord(int record, const Race& r, const RaceMarket& m, char kind, const std::string& makeDate,
                       const std::string& announce, char saleFlag = '7');
std::string h1Record(const Race& r, const RaceMarket& m, char kind, const std::string& makeDate);
std::string h6Record(const Race& r, const RaceMarket& m, char kind, const std::string& makeDate);

std::string ysRecord(const SeasonModel& s, const Meeting& m, char kind, const std::string& makeDate);
std::string tkRecord(const SeasonModel& s, const SpecialRegistration& sr, char kind, const std::string& makeDate,
                     bool weightsAnnounced);
std::string whRecord(const SeasonModel& s, const Race& r, const std::string& makeDate, const std::string& announce);

// WE: weather and going of one course and day; `change` 1 both, 2 weather, 3 going.
struct Going {
    int weather = 0, turf = 0, dirt = 0;
};
std::string weRecord(const Race& anyRaceOfTheDay, char kind, const std::string& makeDate, const std::string& announce,
                     int change, Going now, Going before);
std::string avRecord(const SeasonModel& s, const Race& r, const Runner& ru, const std::string& makeDate,
                     const std::string& announce);
std::string jcRecord(const SeasonModel& s, const Race& r, const Runner& ru, const std::string& makeDate,
                     const std::string& announce);
std::string tcRecord(const Race& r, const std::string& makeDate, const std::string& announce);
std::string ccRecord(const Race& r, const std::string& makeDate, const std::string& announce);
std::string dmRecord(const Race& r, char kind, const std::string& makeDate, const std::string& hhmm);
std::string tmRecord(const Race& r, char kind, const std::string& makeDate, const std::string& hhmm);

// MMDDhhmm of a race's date and a time hhmm.
std::string announceOf(const Race& r, const std::string& hhmm);
// hhmm moved by a number of minutes (clamped to the day).
std::string shiftTime(const std::string& hhmm, int minutes);

} // namespace hoofline::jvgen
