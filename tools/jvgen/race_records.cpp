/*
 * Formats the fixed-width records of the race feed from the season model: race details, runners,
 * payouts, odds, votes, the graded schedule, special registrations and the real-time change
 * notices. Each record function creates a RecordBuilder with the record's id and length. It then
 * writes the shared head (data kind, creation date and the key of a race or race day) through
 * putRaceHead or putDayHead, and places each field at a fixed byte offset. At the card stage,
 * result fields are written as zeros. The odds and vote records assemble their body in one string
 * with digits and fill and put it at a single offset, so every entry must keep its exact width for
 * later entries to land in place.
 */
#include "jvgen/race_records.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "jvgen/fitted_text.h"
#include "jvgen/gen_dates.h"
#include "jvgen/record_builder.h"

namespace hoofline::jvgen {

namespace {

// Appends the decimal digits of value, padded on the left with zeros up to width. For example, 7
// with width 3 gives "007".
void digits(std::string& out, long value, int width)
{
    char buf[24];
    int n = 0;
    // A negative value is written as 0.
    unsigned long v = value < 0 ? 0 : static_cast<unsigned long>(value);
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 24);
    for (int i = n; i < width; ++i)
        out += '0';
    for (int i = n - 1; i >= 0; --i)
        out += buf[i];
}

void fill(std::string& out, char c, int width) { out.append(static_cast<size_t>(width), c); }

// Odds field of a market entry: digits, "-" for a cancelled combination, blanks for none.
void oddsField(std::string& out, long odds, int width)
{
    // The cancelled marker is tested before the non-positive test, so a cancelled combination
    // shows dashes whatever its value.
    if (odds == kCancelled)
        fill(out, '-', width);
    else if (odds <= 0)
        fill(out, ' ', width);
    else {
        // Indexed by width (0..8), so an odds value too large for its field shows all nines. Width
        // 4 caps 12345 at 9999.
        static const long caps[] = {0, 9, 99, 999, 9999, 99999, 999999, 9999999, 99999999};
        digits(out, std::min<long>(odds, caps[width]), width);
    }
}

// Follows the odds, not the popularity, when choosing dashes or blanks, so the odds and popularity
// columns of an entry always agree.
void popularityField(std::string& out, const MarketEntry& e, int width)
{
    if (e.odds == kCancelled)
        fill(out, '-', width);
    else if (e.odds <= 0)
        fill(out, ' ', width);
    else
        digits(out, e.popularity, width);
}

// The key of a race day from pos: date, course, meeting and day of meeting (14 bytes).
template <class RaceDay> // a Race or a Meeting
void putDayKey(RecordBuilder& b, int pos, const RaceDay& d)
{
    // Date is 8 bytes, course 2 bytes, then a two-digit meeting count and day of meeting: 14 bytes
    // in all.
    b.putRaw(pos, d.date);
    b.putRaw(pos + 8, d.course);
    b.putNumber(pos + 10, 2, d.kai);
    b.putNumber(pos + 12, 2, d.nichi);
}

// Data kind, creation date and the key of a race day: the head of the records of a whole day.
template <class RaceDay>
void putDayHead(RecordBuilder& b, const RaceDay& d, char kind, const std::string& makeDate)
{
    // The head fields sit at 3, 4 and 12, and the day key then fills 12..25, which is where
    // putRaceHead adds the race number at 26.
    b.putRaw(3, std::string(1, kind));
    b.putRaw(4, makeDate);
    putDayKey(b, 12, d);
}

// Weekday, special-race number and names: the race record and the special registration
// record carry them at the same positions.
void raceNames(RecordBuilder& b, const Race& r)
{
    b.putNumber(28, 1, r.weekday);
    b.putNumber(29, 4, r.specialNo);
    putFitted(b, 33, 60, r.name);
    putFitted(b, 93, 60, r.subtitle);
    putFitted(b, 153, 60, r.bracketName);
    putFitted(b, 213, 120, r.nameEng);
    putFitted(b, 573, 20, r.short10);
    putFitted(b, 593, 12, r.short6);
    putFitted(b, 605, 6, r.short3);
}

// Weight change of a runner at `at` (sign) and `at + 1` (three digits): blanks for a debut,
// `notWeighed` in the digits when the horse has no weight.
void weightChange(RecordBuilder& b, int at, const Runner& ru, std::string_view notWeighed)
{
    // A missing weight takes precedence over a debut: a debut horse with a weight gets a blank
    // sign and three blanks, while a horse with no weight gets `notWeighed`.
    if (ru.weight == 0 || ru.debut) {
        b.putRaw(at, " ");
        b.putRaw(at + 1, ru.weight == 0 ? notWeighed : "   ");
    } else {
        // The sign goes first and the magnitude after it. A change of -4 gives "-" and "004", and
        // no change gives a blank sign and "000".
        b.putRaw(at, ru.weightDiff < 0 ? "-" : (ru.weightDiff > 0 ? "+" : " "));
        b.putNumber(at + 1, 3, std::abs(ru.weightDiff));
    }
}

// Data-mining forecast of a runner: time (5 digits) and the error bounds after it (4 each).
void miningFigures(RecordBuilder& b, int at, const Runner& ru)
{
    // The bounds are derived from the horse number. Horse 3 gets 33 and 28.
    b.putNumber(at, 5, ru.miningTime);
    b.putNumber(at + 5, 4, 30 + ru.umaban);
    b.putNumber(at + 9, 4, 25 + ru.umaban);
}

bool isCard(Stage s) { return s == Stage::Card; }

} // namespace

// The race key is 16 bytes: the 14-byte day key plus a two-digit race number.
void putRaceKey(RecordBuilder& b, int pos, const Race& r)
{
    putDayKey(b, pos, r);
    b.putNumber(pos + 14, 2, r.raceNo);
}

void putRaceHead(RecordBuilder& b, const Race& r, char kind, const std::string& makeDate)
{
    putDayHead(b, r, kind, makeDate);
    b.putNumber(26, 2, r.raceNo);
}

// 98 bytes in all: the 60-byte name, then the short forms of 20, 12 and 6 bytes.
void putRaceNameAndShorts(RecordBuilder& b, int pos, const Race& r)
{
    putFitted(b, pos, 60, r.name);
    putFitted(b, pos + 60, 20, r.short10);
    putFitted(b, pos + 80, 12, r.short6);
    putFitted(b, pos + 92, 6, r.short3);
}

// Takes mmdd from the yyyymmdd date and appends hhmm. Date "20240407" with "1525" gives
// "04071525".
std::string announceOf(const Race& r, const std::string& hhmm) { return r.date.substr(4, 4) + hhmm; }

std::string shiftTime(const std::string& hhmm, int minutes)
{
    // Works in minutes of the day. "1525" shifted by -10 gives 915 minutes, which is "1515".
    int t = std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2, 2)) + minutes;
    // The clamp keeps the result within 00:00..23:59 instead of wrapping to another day.
    t = std::clamp(t, 0, 23 * 60 + 59);
    std::string out;
    digits(out, t / 60, 2);
    digits(out, t % 60, 2);
    return out;
}

// ---- RA ---------------------------------------------------------------------------------
std::string raRecord(const SeasonModel&, const Race& r, char kind, const std::string& makeDate, Stage stage)
{
    RecordBuilder b("RA", race_length::RA);
    putRaceHead(b, r, kind, makeDate);
    raceNames(b, r);
    // "0" when the race has no name, "1" for grade 'E', "2" for any other named race.
    b.putRaw(611, r.name.empty() ? "0" : (r.grade == 'E' ? "1" : "2"));
    b.putNumber(612, 3, r.edition);
    b.putRaw(615, std::string(1, r.grade));
    b.putRaw(616, " ");
    b.putRaw(617, r.raceKind);
    b.putRaw(619, r.symbol);
    b.putNumber(622, 1, r.weightType);
    for (int i = 0; i < 5; ++i)
        b.putRaw(623 + 3 * i, r.conditions[static_cast<size_t>(i)]);
    putFitted(b, 638, 60, r.conditionName);
    b.putNumber(698, 4, r.distance);
    b.putNumber(702, 4, r.distanceBefore);
    b.putRaw(706, r.track);
    b.putRaw(708, r.trackBefore.empty() ? "00" : r.trackBefore);
    b.put(710, 2, r.courseDivision);
    b.putRaw(712, "  ");
    for (int i = 0; i < 7; ++i)
        b.putNumber(714 + 8 * i, 8, r.prize[static_cast<size_t>(i)]);
    for (int i = 0; i < 5; ++i)
        b.putNumber(770 + 8 * i, 8, 0);
    for (int i = 0; i < 5; ++i)
        b.putNumber(810 + 8 * i, 8, r.added[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        b.putNumber(850 + 8 * i, 8, 0);
    b.putRaw(874, r.postTime);
    b.putRaw(878, r.postTimeBefore.empty() ? "0000" : r.postTimeBefore);
    b.putNumber(882, 2, r.registered);
    // Results need both a stage past the card and a race that was run. An abandoned race still
    // shows its starters, weather and going after the card stage.
    bool results = !isCard(stage) && !r.abandoned;
    b.putNumber(884, 2, isCard(stage) ? 0 : r.starters);
    b.putNumber(886, 2, results ? r.finishers : 0);
    b.putNumber(888, 1, isCard(stage) ? 0 : r.weather);
    b.putNumber(889, 1, isCard(stage) ? 0 : r.turfGoing);
    b.putNumber(890, 1, isCard(stage) ? 0 : r.dirtGoing);
    // Up to 25 lap times; laps the race does not have are written as 0.
    for (int i = 0; i < 25; ++i)
        b.putNumber(891 + 3 * i, 3,
                    results && i < static_cast<int>(r.laps.size()) ? r.laps[static_cast<size_t>(i)] : 0);
    b.putNumber(966, 4, results ? r.mileTime : 0);
    b.putNumber(970, 3, results ? r.first3f : 0);
    b.putNumber(973, 3, results ? r.first4f : 0);
    b.putNumber(976, 3, results ? r.last3f : 0);
    b.putNumber(979, 3, results ? r.last4f : 0);
    // Four corner blocks of 72 bytes each, starting at 982.
    for (int i = 0; i < 4; ++i) {
        int at = 982 + 72 * i;
        const Race::Corner& c = r.cornerOrders[static_cast<size_t>(i)];
        b.putNumber(at, 1, results ? c.number : 0);
        b.putNumber(at + 1, 1, results ? c.laps : 0);
        b.put(at + 2, 70, results ? c.order : "");
    }
    b.putNumber(1270, 1, results ? r.recordUpdate : 0);
    return b.bytes();
}

// ---- SE ---------------------------------------------------------------------------------
std::string seRecord(const SeasonModel& s, const Race& r, const Runner& ru, char kind, const std::string& makeDate,
                     Stage stage)
{
    // The runner's indices must be valid positions in the model's vectors; they are used without a
    // check.
    const Horse& h = s.horses[static_cast<size_t>(ru.horse)];
    const Trainer& t = s.trainers[static_cast<size_t>(ru.trainer)];
    const Owner& o = s.owners[static_cast<size_t>(ru.owner)];
    const Jockey& j = s.jockeys[static_cast<size_t>(ru.jockey)];
    RecordBuilder b("SE", race_length::SE);
    putRaceHead(b, r, kind, makeDate);
    b.putNumber(28, 1, ru.wakuban);
    b.putNumber(29, 2, ru.umaban);
    b.putRaw(31, h.kettoNo);
    putFitted(b, 41, 36, h.name);
    b.putNumber(77, 2, h.symbol);
    b.putNumber(79, 1, h.sex);
    b.putNumber(80, 1, h.breed);
    b.putNumber(81, 2, h.coat);
    b.putNumber(83, 2, ru.age);
    b.putNumber(85, 1, h.tozai);
    b.putRaw(86, t.code);
    putFitted(b, 91, 8, t.shortName);
    b.putRaw(99, o.code);
    putFitted(b, 105, 64, o.name);
    putFitted(b, 169, 60, o.silks);
    b.putNumber(289, 3, ru.futan);
    b.putNumber(292, 3, ru.futanBefore);
    b.putRaw(295, ru.blinker ? "1" : "0");
    b.putRaw(297, j.code);
    // A negative jockeyBefore means there was no jockey change. The code then becomes "00000" and
    // the apprentice flag "0".
    if (ru.jockeyBefore >= 0) {
        const Jockey& jb = s.jockeys[static_cast<size_t>(ru.jockeyBefore)];
        b.putRaw(302, jb.code);
        putFitted(b, 315, 8, jb.shortName);
        b.putNumber(324, 1, jb.apprentice);
    } else {
        b.putRaw(302, "00000");
        b.putRaw(324, "0");
    }
    putFitted(b, 307, 8, j.shortName);
    b.putNumber(323, 1, ru.apprentice);
    bool results = !isCard(stage) && !r.abandoned;
    // The weight is written once results exist, or after the card stage for a horse that was
    // weighed even when the race was abandoned.
    if (results || (!isCard(stage) && ru.weight > 0)) {
        b.putNumber(325, 3, ru.weight);
        weightChange(b, 328, ru, "   ");
    }
    // On the card only code 1 is shown; other codes appear from the next stage on.
    int ijo = isCard(stage) ? (ru.ijo == 1 ? 1 : 0) : ru.ijo;
    b.putNumber(332, 1, ijo);
    b.putNumber(333, 2, results ? ru.nyusen : 0);
    b.putNumber(335, 2, results ? ru.kakutei : 0);
    // The dead-heat flag and count are set only when more than one horse shares the place.
    b.putRaw(337, results && ru.deadHeat > 1 ? "1" : "0");
    b.putNumber(338, 1, results && ru.deadHeat > 1 ? ru.deadHeat : 0);
    if (results) {
        int tt = ru.timeTenths;
        // Converts tenths of a second to a minute digit and seconds with tenths. 925 tenths gives
        // 1 * 1000 + 325 = 1325, read as 1:32.5, while a time of 0 stays 0.
        b.putNumber(339, 4, tt ? (tt / 600) * 1000 + tt % 600 : 0);
        // A horse with no finishing order gets a blank margin.
        b.putRaw(343, ru.nyusen > 0 ? ru.margin : "   ");
        for (int c = 0; c < 4; ++c)
            b.putNumber(352 + 2 * c, 2, ru.corners[static_cast<size_t>(c)]);
    } else {
        b.putRaw(339, "0000");
        for (int c = 0; c < 4; ++c)
            b.putRaw(352 + 2 * c, "00");
    }
    b.putNumber(360, 4, isCard(stage) ? 0 : ru.oddsTenths);
    b.putNumber(364, 2, isCard(stage) ? 0 : ru.popularity);
    b.putNumber(366, 8, results ? ru.prize : 0);
    b.putNumber(374, 8, results ? ru.addedPrize : 0);
    b.putNumber(388, 3, results && ru.nyusen ? ru.last4f : 0);
    b.putNumber(391, 3, results && ru.nyusen ? ru.last3f : 0);
    if (results && ru.nyusen > 0) {
        // the horses it met at the post: the winner(s), or for a winner the second
        int k = 0;
        // A winner lists the second-placed horse; any other finisher lists the winners. Up to
        // three fit, which covers a dead heat.
        int want = ru.kakutei == 1 ? 2 : 1;
        for (const Runner& o2 : r.runners) {
            if (&o2 == &ru || o2.kakutei != want || k >= 3)
                continue;
            const Horse& oh = s.horses[static_cast<size_t>(o2.horse)];
            b.putRaw(394 + 46 * k, oh.kettoNo);
            putFitted(b, 404 + 46 * k, 36, oh.name);
            ++k;
        }
        // The time difference is capped at 999, and a difference of zero gets "+".
        int d = std::min(999, std::abs(ru.timeDiff));
        b.putRaw(532, ru.timeDiff < 0 ? "-" : "+");
        b.putNumber(533, 3, d);
    }
    b.putNumber(536, 1, 0);
    // Mining figures are left out for code-1 runners and for horses with no forecast time.
    if (ru.ijo != 1 && ru.miningTime > 0) {
        b.putRaw(537, "1");
        miningFigures(b, 538, ru);
        b.putNumber(551, 2, ru.miningRank);
    } else {
        b.putRaw(537, "0");
        b.putRaw(538, "00000");
        b.putRaw(543, "0000");
        b.putRaw(547, "0000");
        b.putRaw(551, "00");
    }
    b.putNumber(553, 1, results ? ru.runningStyle : 0);
    return b.bytes();
}

// ---- HR ---------------------------------------------------------------------------------
std::string hrRecord(const Race& r, char kind, const std::string& makeDate)
{
    RecordBuilder b("HR", race_length::HR);
    putRaceHead(b, r, kind, makeDate);
    const Payouts& p = r.payouts;
    b.putNumber(28, 2, r.registered);
    b.putNumber(30, 2, r.starters);
    // Three rows of 9 flags, one per bet type in BetType order: not established, special and
    // refund.
    for (int t = 0; t < 9; ++t) {
        b.putRaw(32 + t, p.notEstablished[static_cast<size_t>(t)] ? "1" : "0");
        b.putRaw(41 + t, p.special[static_cast<size_t>(t)] ? "1" : "0");
        b.putRaw(50 + t, p.refund[static_cast<size_t>(t)] ? "1" : "0");
    }
    for (int i = 0; i < 28; ++i)
        b.putRaw(59 + i, p.refundHorse[static_cast<size_t>(i)] ? "1" : "0");
    for (int i = 0; i < 8; ++i) {
        b.putRaw(87 + i, p.refundBracket[static_cast<size_t>(i)] ? "1" : "0");
        b.putRaw(95 + i, p.refundSameBracket[static_cast<size_t>(i)] ? "1" : "0");
    }
    // bet type: first position, entry count, horse numbers, width of a number, popularity width
    struct Block {
        BetType type;
        int pos, count, numbers, numberWidth, popWidth;
    };
    // Each pool's entries are laid out back to back from its first position, so these positions
    // must match the record layout.
    static const Block blocks[] = {
        {Win, 103, 3, 1, 2, 2},      {Place, 142, 5, 1, 2, 2}, {BracketQuinella, 207, 3, 2, 1, 2},
        {Quinella, 246, 3, 2, 2, 3}, {Wide, 294, 7, 2, 2, 3},  {Reserved, 406, 3, 2, 2, 3},
        {Exacta, 454, 6, 2, 2, 3},   {Trio, 550, 3, 3, 2, 3},  {Trifecta, 604, 6, 3, 2, 4},
    };
    for (const Block& bl : blocks) {
        const auto& list = p.entries[static_cast<size_t>(bl.type)];
        // Entry width is the horse numbers, a 9-digit payout and the popularity. Trifecta gives 3
        // * 2 + 9 + 4 = 19 bytes, and 6 entries from 604 end at 718.
        int width = bl.numbers * bl.numberWidth + 9 + bl.popWidth;
        for (int k = 0; k < bl.count; ++k) {
            std::string e;
            // Slots beyond the entries the race has are filled with zeros, which keeps the fixed
            // count per pool.
            if (k < static_cast<int>(list.size())) {
                const PayoutEntry& pe = list[static_cast<size_t>(k)];
                for (int n = 0; n < bl.numbers; ++n)
                    digits(e, pe.numbers[static_cast<size_t>(n)], bl.numberWidth);
                digits(e, pe.payout, 9);
                digits(e, pe.popularity, bl.popWidth);
            } else {
                fill(e, '0', width);
            }
            b.putRaw(bl.pos + k * width, e);
        }
    }
    return b.bytes();
}

// ---- O1 .. O6 ---------------------------------------------------------------------------
std::string oddsRecord(int record, const Race& r, const RaceMarket& m, char kind, const std::string& makeDate,
                       const std::string& announce, char saleFlag)
{
    // Indexed by record number, with index 0 unused, so `record` must be 1..6.
    static const int lengths[] = {
        0, race_length::O1, race_length::O2, race_length::O3, race_length::O4, race_length::O5, race_length::O6};
    std::string id = "O" + std::to_string(record);
    RecordBuilder b(id, lengths[record]);
    putRaceHead(b, r, kind, makeDate);
    b.putRaw(28, announce);
    b.putNumber(36, 2, r.registered);
    b.putNumber(38, 2, r.starters);
    int n = r.registered;
    std::string body;
    body.reserve(static_cast<size_t>(lengths[record]));
    auto horse = [&](int h) { digits(body, h, 2); };
    if (record == 1) {
        body += saleFlag;
        body += m.placeSold ? saleFlag : '0';
        body += m.bracketSold ? saleFlag : '0';
        // The number of paid places is written as a single digit.
        body += m.placeSold ? static_cast<char>('0' + m.placeCount) : '0';
        // All 28 slots are always written. Slots beyond the registered horses get 8 blanks (2 + 4
        // + 2), so later blocks keep their offsets.
        for (int h = 1; h <= 28; ++h) {
            if (h > n) {
                fill(body, ' ', 8);
                continue;
            }
            const MarketEntry& e = m.win[static_cast<size_t>(h - 1)];
            horse(h);
            oddsField(body, e.odds, 4);
            popularityField(body, e, 2);
        }
        for (int h = 1; h <= 28; ++h) {
            if (h > n) {
                fill(body, ' ', 12);
                continue;
            }
            const MarketEntry& e = m.place[static_cast<size_t>(h - 1)];
            horse(h);
            oddsField(body, e.odds, 4);
            // The upper bound of the range is shown only for positive odds. Otherwise the same
            // odds are passed again, so both halves show the same dashes or blanks.
            oddsField(body, e.odds > 0 ? e.oddsHigh : e.odds, 4);
            popularityField(body, e, 2);
        }
        // 36 bracket combinations of 9 bytes; the whole block is blank when bracket bets are not
        // sold.
        for (int k = 0; k < 36; ++k) {
            if (!m.bracketSold) {
                fill(body, ' ', 9);
                continue;
            }
            auto [a, c] = bracketOf(k);
            const MarketEntry& e = m.bracket[static_cast<size_t>(k)];
            digits(body, a, 1);
            digits(body, c, 1);
            oddsField(body, e.odds, 5);
            popularityField(body, e, 2);
        }
        // Pool totals of the three bet types, 11 digits each.
        digits(body, m.poolVotes[Win], 11);
        digits(body, m.poolVotes[Place], 11);
        digits(body, m.poolVotes[BracketQuinella], 11);
        b.putRaw(40, body);
        return b.bytes();
    }
    body += saleFlag;
    auto entries = [&](const std::vector<MarketEntry>& list, int numbers, int oddsWidth, bool range, int popWidth,
                       auto comboOf) {
        for (size_t k = 0; k < list.size(); ++k) {
            auto combo = comboOf(static_cast<int>(k));
            bool exists = std::all_of(combo.begin(), combo.end(), [&](int h) { return h <= n; });
            // For example, a wide entry takes 2 * 2 + 5 * 2 + 3 = 17 bytes, whether it is filled
            // or blank.
            int width = numbers * 2 + oddsWidth * (range ? 2 : 1) + popWidth;
            // A combination that names a horse beyond the registered ones is blanked, not skipped,
            // so entry positions stay fixed.
            if (!exists) {
                fill(body, ' ', width);
                continue;
            }
            const MarketEntry& e = list[k];
            for (int h : combo)
                horse(h);
            oddsField(body, e.odds, oddsWidth);
            if (range)
                oddsField(body, e.odds > 0 ? e.oddsHigh : e.odds, oddsWidth);
            popularityField(body, e, popWidth);
        }
    };
    switch (record) {
    case 2:
        entries(m.quinella, 2, 6, false, 3, pairOf);
        digits(body, m.poolVotes[Quinella], 11);
        break;
    case 3:
        entries(m.wide, 2, 5, true, 3, pairOf);
        digits(body, m.poolVotes[Wide], 11);
        break;
    case 4:
        entries(m.exacta, 2, 6, false, 3, orderedPairOf);
        digits(body, m.poolVotes[Exacta], 11);
        break;
    case 5:
        entries(m.trio, 3, 6, false, 3, tripleOf);
        digits(body, m.poolVotes[Trio], 11);
        break;
    // Record 6 and any other number outside 2..5 fall here and write the trifecta pool.
    default:
        entries(m.trifecta, 3, 7, false, 4, orderedTripleOf);
        digits(body, m.poolVotes[Trifecta], 11);
        break;
    }
    b.putRaw(40, body);
    return b.bytes();
}

// ---- H1, H6: votes per combination --------------------------------------------------------
namespace {

void votes(std::string& out, const MarketEntry& e, long pool, int popWidth)
{
    if (e.odds == kCancelled) {
        fill(out, '-', 11);
        fill(out, '-', popWidth);
    } else if (e.odds <= 0) {
        fill(out, ' ', 11 + popWidth);
    } else {
        // Votes are the pool times the entry's probability, rounded, with at least 1. A pool of
        // 10000 at probability 0.0004 gives 4, and at 0.00001 gives 1 instead of 0.
        digits(out, std::max(1L, std::lround(static_cast<double>(pool) * e.probability)), 11);
        digits(out, e.popularity, popWidth);
    }
}

// Votes of a pool of combinations, one entry each: the horse numbers, then the votes and the
// popularity; blanks for a combination with a horse number beyond the registered ones.
template <class ComboOf>
void combinationVotes(std::string& out, const std::vector<MarketEntry>& list, long pool, ComboOf comboOf, int popWidth,
                      int registered)
{
    for (size_t k = 0; k < list.size(); ++k) {
        auto combo = comboOf(static_cast<int>(k));
        if (std::any_of(combo.begin(), combo.end(), [&](int h) { return h > registered; })) {
            // The blank entry has the same width as a filled one: 2 bytes per horse, 11 vote
            // digits and the popularity.
            fill(out, ' ', static_cast<int>(combo.size()) * 2 + 11 + popWidth);
            continue;
        }
        for (int h : combo)
            digits(out, h, 2);
        votes(out, list[k], pool, popWidth);
    }
}

// The opening of a vote record's body: registered and starting horses, and the sale flag of
// its first pool.
std::string votesOpening(const Race& r, int length)
{
    std::string body;
    body.reserve(static_cast<size_t>(length));
    digits(body, r.registered, 2);
    digits(body, r.starters, 2);
    body += "7";
    return body;
}

// The vote totals of the pools, then their refunded totals.
void poolTotals(std::string& out, const Race& r, const RaceMarket& m, std::initializer_list<BetType> pools)
{
    for (BetType t : pools)
        digits(out, m.poolVotes[static_cast<size_t>(t)], 11);
    for (BetType t : pools)
        digits(out, r.payouts.refund[static_cast<size_t>(t)] ? m.poolVotes[static_cast<size_t>(t)] / 50 : 0, 11);
}

} // namespace

std::string h1Record(const Race& r, const RaceMarket& m, char kind, const std::string& makeDate)
{
    RecordBuilder b("H1", race_length::H1);
    putRaceHead(b, r, kind, makeDate);
    int n = r.registered;
    std::string body = votesOpening(r, race_length::H1);
    // Sale flags follow the fixed "7" from votesOpening, with '0' for a pool that is not sold.
    body += m.placeSold ? '7' : '0';
    body += m.bracketSold ? '7' : '0';
    body += "7777";
    body += m.placeSold ? static_cast<char>('0' + m.placeCount) : '0';
    // Refund flags for 28 horse numbers, then 8 brackets, then 8 same-bracket pairs.
    for (int i = 0; i < 28; ++i)
        body += r.payouts.refundHorse[static_cast<size_t>(i)] ? '1' : '0';
    for (int i = 0; i < 8; ++i)
        body += r.payouts.refundBracket[static_cast<size_t>(i)] ? '1' : '0';
    for (int i = 0; i < 8; ++i)
        body += r.payouts.refundSameBracket[static_cast<size_t>(i)] ? '1' : '0';
    for (int h = 1; h <= 28; ++h) {
        if (h > n) {
            fill(body, ' ', 15);
            continue;
        }
        digits(body, h, 2);
        votes(body, m.win[static_cast<size_t>(h - 1)], m.poolVotes[Win], 2);
    }
    for (int h = 1; h <= 28; ++h) {
        if (h > n || !m.placeSold) {
            fill(body, ' ', 15);
            continue;
        }
        digits(body, h, 2);
        // The place pool is shared out over the paid places. This is only reached when place bets
        // are sold.
        votes(body, m.place[static_cast<size_t>(h - 1)], m.poolVotes[Place] / m.placeCount, 2);
    }
    for (int k = 0; k < 36; ++k) {
        if (!m.bracketSold) {
            fill(body, ' ', 15);
            continue;
        }
        auto [a, c] = bracketOf(k);
        digits(body, a, 1);
        digits(body, c, 1);
        votes(body, m.bracket[static_cast<size_t>(k)], m.poolVotes[BracketQuinella], 2);
    }
    combinationVotes(body, m.quinella, m.poolVotes[Quinella], pairOf, 3, n);
    // The wide pool is divided by 3 before the per-combination votes are computed.
    combinationVotes(body, m.wide, m.poolVotes[Wide] / 3, pairOf, 3, n);
    combinationVotes(body, m.exacta, m.poolVotes[Exacta], orderedPairOf, 3, n);
    combinationVotes(body, m.trio, m.poolVotes[Trio], tripleOf, 3, n);
    // The totals come in the same order as the pools above, first the vote totals and then the
    // refunded totals.
    poolTotals(body, r, m, {Win, Place, BracketQuinella, Quinella, Wide, Exacta, Trio});
    b.putRaw(28, body);
    return b.bytes();
}

std::string h6Record(const Race& r, const RaceMarket& m, char kind, const std::string& makeDate)
{
    RecordBuilder b("H6", race_length::H6);
    putRaceHead(b, r, kind, makeDate);
    int n = r.registered;
    std::string body = votesOpening(r, race_length::H6);
    // This record carries refund flags for 18 horse numbers only.
    for (int i = 0; i < 18; ++i)
        body += r.payouts.refundHorse[static_cast<size_t>(i)] ? '1' : '0';
    combinationVotes(body, m.trifecta, m.poolVotes[Trifecta], orderedTripleOf, 4, n);
    poolTotals(body, r, m, {Trifecta});
    b.putRaw(28, body);
    return b.bytes();
}

// ---- YS ---------------------------------------------------------------------------------
std::string ysRecord(const SeasonModel& s, const Meeting& m, char kind, const std::string& makeDate)
{
    RecordBuilder b("YS", race_length::YS);
    putDayHead(b, m, kind, makeDate);
    b.putNumber(26, 1, m.weekday);
    // the graded races of the day: special number, names, edition, grade, kind, symbol, distance, track
    int k = 0;
    for (int index : m.races) {
        const Race& r = s.races[static_cast<size_t>(index)];
        // Only graded races count, and at most three fit in the record; the rest are skipped.
        if (r.grade == ' ' || r.grade == 'E' || k >= 3)
            continue;
        // Each slot is 117 bytes: special number 4, names 98, edition 3, grade 1, kind 2, symbol
        // 3, distance 4 and track 2.
        int at = 28 + 117 * k;
        b.putNumber(at, 4, r.specialNo);
        putRaceNameAndShorts(b, at + 4, r);
        b.putNumber(at + 102, 3, r.edition);
        b.putRaw(at + 105, std::string(1, r.grade));
        b.putRaw(at + 106, r.raceKind);
        b.putRaw(at + 108, r.symbol);
        b.putNumber(at + 111, 4, r.distance);
        b.putRaw(at + 115, r.track);
        ++k;
    }
    return b.bytes();
}

// ---- TK ---------------------------------------------------------------------------------
std::string tkRecord(const SeasonModel& s, const SpecialRegistration& sr, char kind, const std::string& makeDate,
                     bool weightsAnnounced)
{
    const Race& r = s.races[static_cast<size_t>(sr.race)];
    RecordBuilder b("TK", race_length::TK);
    putRaceHead(b, r, kind, makeDate);
    raceNames(b, r);
    // Always "2" here, unlike the RA record, which derives this byte from the name and grade.
    b.putRaw(611, "2");
    b.putNumber(612, 3, r.edition);
    b.putRaw(615, std::string(1, r.grade));
    b.putRaw(616, r.raceKind);
    b.putRaw(618, r.symbol);
    b.putNumber(621, 1, r.weightType);
    for (int i = 0; i < 5; ++i)
        b.putRaw(622 + 3 * i, r.conditions[static_cast<size_t>(i)]);
    b.putNumber(637, 4, r.distance);
    // When the track was changed, the track before the change is written; otherwise the current
    // track.
    b.putRaw(641, r.trackBefore.empty() ? r.track : r.trackBefore);
    b.put(643, 2, r.courseDivision);
    // The announce date is filled only for weight type 1 once the weights are announced; otherwise
    // it is eight zeros.
    if (weightsAnnounced && r.weightType == 1)
        b.putRaw(645, addDays(r.date, -5));
    else
        b.putRaw(645, "00000000");
    // At most 300 horses are written, in 70-byte entries from 656, and the count field matches the
    // written entries.
    int count = std::min<int>(300, static_cast<int>(sr.horses.size()));
    b.putNumber(653, 3, count);
    for (int i = 0; i < count; ++i) {
        const Horse& h = s.horses[static_cast<size_t>(sr.horses[static_cast<size_t>(i)])];
        const Trainer& t = s.trainers[static_cast<size_t>(h.trainer)];
        int at = 656 + 70 * i;
        b.putNumber(at, 3, i + 1);
        b.putRaw(at + 3, h.kettoNo);
        putFitted(b, at + 13, 36, h.name);
        b.putNumber(at + 49, 2, h.symbol);
        b.putNumber(at + 51, 1, h.sex);
        b.putNumber(at + 52, 1, h.tozai);
        b.putRaw(at + 53, t.code);
        putFitted(b, at + 58, 8, t.shortName);
        // For weight type 1, weights stay 0 until they are announced; other weight types always
        // show them.
        b.putNumber(at + 66, 3, weightsAnnounced || r.weightType != 1 ? sr.futan[static_cast<size_t>(i)] : 0);
        b.putRaw(at + 69, "0");
    }
    return b.bytes();
}

// ---- WH ---------------------------------------------------------------------------------
std::string whRecord(const SeasonModel& s, const Race& r, const std::string& makeDate, const std::string& announce)
{
    RecordBuilder b("WH", race_length::WH);
    putRaceHead(b, r, '1', makeDate);
    b.putRaw(28, announce);
    for (const Runner& ru : r.runners) {
        // Only horse numbers 1..18 have a slot (45 bytes each); runners outside that range are
        // skipped.
        if (ru.umaban < 1 || ru.umaban > 18)
            continue;
        int at = 36 + 45 * (ru.umaban - 1);
        b.putNumber(at, 2, ru.umaban);
        putFitted(b, at + 2, 36, s.horses[static_cast<size_t>(ru.horse)].name);
        b.putNumber(at + 38, 3, ru.weight);
        // Unlike SE, a horse with no weight shows "000" here instead of blanks.
        weightChange(b, at + 41, ru, "000");
    }
    return b.bytes();
}

// ---- change notices -------------------------------------------------------------------------
std::string weRecord(const Race& r, char kind, const std::string& makeDate, const std::string& announce, int change,
                     Going now, Going before)
{
    RecordBuilder b("WE", race_length::WE);
    putDayHead(b, r, kind, makeDate);
    b.putRaw(26, announce);
    b.putNumber(34, 1, change);
    b.putNumber(35, 1, now.weather);
    b.putNumber(36, 1, now.turf);
    b.putNumber(37, 1, now.dirt);
    b.putNumber(38, 1, before.weather);
    b.putNumber(39, 1, before.turf);
    b.putNumber(40, 1, before.dirt);
    return b.bytes();
}

std::string avRecord(const SeasonModel& s, const Race& r, const Runner& ru, const std::string& makeDate,
                     const std::string& announce)
{
    RecordBuilder b("AV", race_length::AV);
    // Code 2 gives kind '2' and "002"; any other code is written as kind '1' and "001".
    putRaceHead(b, r, ru.ijo == 2 ? '2' : '1', makeDate);
    b.putRaw(28, announce);
    b.putNumber(36, 2, ru.umaban);
    putFitted(b, 38, 36, s.horses[static_cast<size_t>(ru.horse)].name);
    b.putRaw(74, ru.ijo == 2 ? "002" : "001");
    return b.bytes();
}

std::string jcRecord(const SeasonModel& s, const Race& r, const Runner& ru, const std::string& makeDate,
                     const std::string& announce)
{
    const Jockey& now = s.jockeys[static_cast<size_t>(ru.jockey)];
    // Without a jockey change the "before" side repeats the current jockey.
    const Jockey& before = s.jockeys[static_cast<size_t>(ru.jockeyBefore >= 0 ? ru.jockeyBefore : ru.jockey)];
    RecordBuilder b("JC", race_length::JC);
    putRaceHead(b, r, '1', makeDate);
    b.putRaw(28, announce);
    b.putNumber(36, 2, ru.umaban);
    putFitted(b, 38, 36, s.horses[static_cast<size_t>(ru.horse)].name);
    b.putNumber(74, 3, ru.futan);
    b.putRaw(77, now.code);
    putFitted(b, 82, 34, now.name);
    b.putNumber(116, 1, now.apprentice);
    // A zero weight before the change is replaced by the current weight.
    b.putNumber(117, 3, ru.futanBefore ? ru.futanBefore : ru.futan);
    b.putRaw(120, before.code);
    putFitted(b, 125, 34, before.name);
    b.putNumber(159, 1, before.apprentice);
    return b.bytes();
}

std::string tcRecord(const Race& r, const std::string& makeDate, const std::string& announce)
{
    RecordBuilder b("TC", race_length::TC);
    putRaceHead(b, r, '1', makeDate);
    b.putRaw(28, announce);
    b.putRaw(36, r.postTime);
    // With no change, the earlier post time repeats the current one.
    b.putRaw(40, r.postTimeBefore.empty() ? r.postTime : r.postTimeBefore);
    return b.bytes();
}

std::string ccRecord(const Race& r, const std::string& makeDate, const std::string& announce)
{
    RecordBuilder b("CC", race_length::CC);
    putRaceHead(b, r, '1', makeDate);
    b.putRaw(28, announce);
    b.putNumber(36, 4, r.distance);
    b.putRaw(40, r.track);
    // A missing earlier distance or track repeats the current value.
    b.putNumber(42, 4, r.distanceBefore ? r.distanceBefore : r.distance);
    b.putRaw(46, r.trackBefore.empty() ? r.track : r.trackBefore);
    // Weather 5 and above gives "3"; anything lower gives "4".
    b.putRaw(48, r.weather >= 5 ? "3" : "4");
    return b.bytes();
}

// ---- data mining -------------------------------------------------------------------------
std::string dmRecord(const Race& r, char kind, const std::string& makeDate, const std::string& hhmm)
{
    RecordBuilder b("DM", race_length::DM);
    putRaceHead(b, r, kind, makeDate);
    b.putRaw(28, hhmm);
    for (const Runner& ru : r.runners) {
        // Code-1 runners and horse numbers outside 1..18 get no entry; each slot is 15 bytes.
        if (ru.umaban < 1 || ru.umaban > 18 || ru.ijo == 1)
            continue;
        int at = 32 + 15 * (ru.umaban - 1);
        b.putNumber(at, 2, ru.umaban);
        miningFigures(b, at + 2, ru);
    }
    return b.bytes();
}

std::string tmRecord(const Race& r, char kind, const std::string& makeDate, const std::string& hhmm)
{
    RecordBuilder b("TM", race_length::TM);
    putRaceHead(b, r, kind, makeDate);
    b.putRaw(28, hhmm);
    // At least 1, so an empty race cannot divide by zero.
    int starters = std::max(1, r.registered);
    for (const Runner& ru : r.runners) {
        if (ru.umaban < 1 || ru.umaban > 18 || ru.ijo == 1)
            continue;
        int at = 32 + 6 * (ru.umaban - 1);
        b.putNumber(at, 2, ru.umaban);
        // a score out of 1000 that falls with the forecast rank
        b.putNumber(at + 2, 4, std::max(0, 1000 - (ru.miningRank - 1) * 900 / starters));
    }
    return b.bytes();
}

} // namespace hoofline::jvgen
