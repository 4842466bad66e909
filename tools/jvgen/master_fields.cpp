/*
 * Fills the numeric and date fields shared by master records and routes finished records into feed
 * files. Counts and money pass through putCapped, which clamps a value to what its field width can
 * hold rather than overflowing it. Date helpers work on yyyymmdd text through a day count since
 * 1970-01-01. MasterSink uses them to file accumulated records by the Monday of their creation
 * week, stamped with Sunday 20:00, or by year for dates before the season's year.
 */
#include "jvgen/master_fields.h"

#include <algorithm>
#include <cstdio>

namespace hoofline::jvgen {

void putCapped(RecordBuilder& r, int pos, int len, long long value)
{
    // cap becomes 10^len, so a three-digit field takes at most 999; negatives are written as 0.
    long long cap = 1;
    for (int i = 0; i < len; ++i)
        cap *= 10;
    r.putNumber(pos, len, std::clamp(value, 0LL, cap - 1));
}

void putCounts(RecordBuilder& r, int pos, const PlacingCounts& c)
{
    for (size_t i = 0; i < c.n.size(); ++i)
        putCapped(r, pos + 3 * static_cast<int>(i), 3, c.n[i]);
}

void putMoney(RecordBuilder& r, int pos, const CareerTally& t)
{
    // Nine digits each in this order, 54 bytes in all.
    const long long money[] = {t.prizeFlat, t.prizeJump, t.addedFlat, t.addedJump, t.earnedFlat, t.earnedJump};
    for (long long m : money) {
        putCapped(r, pos, 9, m);
        pos += 9;
    }
}

void putUmFigures(RecordBuilder& r, const UmLayout& L, const CareerTally& t)
{
    putMoney(r, L.money, t);
    putCounts(r, L.countsAll, t.all);
    putCounts(r, L.countsCentral, t.central);
    putBlocks(r, L.byTrack, t.byTrack);
    putBlocks(r, L.byGoing, t.byGoing);
    putBlocks(r, L.byDistance, t.byDistance);
    for (int i = 0; i < 4; ++i)
        putCapped(r, L.styles + 3 * i, 3, t.styles[static_cast<size_t>(i)]);
    putCapped(r, L.raceCount, 3, t.races);
}

void putCkFigures(RecordBuilder& r, const CareerTally& t)
{
    // The money ends at 128, where the counts begin. The fixed starts leave room for 7, 12, 9, 9,
    // 10, 10 and 10 blocks of 18 bytes, and the race count at 1382 ends just before ckFiguresEnd
    // (1385).
    putMoney(r, ckFiguresFrom, t);
    putCounts(r, 128, t.all);
    putCounts(r, 146, t.central);
    putBlocks(r, 164, t.byTrack);
    putBlocks(r, 290, t.byGoing);
    putBlocks(r, 506, t.turfBand);
    putBlocks(r, 668, t.dirtBand);
    putBlocks(r, 830, t.turfCourse);
    putBlocks(r, 1010, t.dirtCourse);
    putBlocks(r, 1190, t.jumpCourse);
    for (int i = 0; i < 4; ++i)
        putCapped(r, 1370 + 3 * i, 3, t.styles[static_cast<size_t>(i)]);
    putCapped(r, 1382, 3, t.races);
}

void putShortPeriod(RecordBuilder& r, int pos, const PeriodResult& p)
{
    r.putNumber(pos, 4, p.year);
    // Flat and jump money are summed into one field; the counts below are summed likewise.
    putCapped(r, pos + 4, 10, p.prizeFlat + p.prizeJump);
    putCapped(r, pos + 14, 10, p.addedFlat + p.addedJump);
    for (size_t i = 0; i < 6; ++i)
        putCapped(r, pos + 24 + 6 * static_cast<int>(i), 6, p.flat.n[i] + p.jump.n[i]);
}

void putLongPeriod(RecordBuilder& r, int pos, const PeriodResult& p)
{
    r.putNumber(pos, 4, p.year);
    const long long money[] = {p.prizeFlat, p.prizeJump, p.addedFlat, p.addedJump};
    for (int i = 0; i < 4; ++i)
        putCapped(r, pos + 4 + 10 * i, 10, money[i]);
    for (size_t i = 0; i < 6; ++i) {
        // Flat counts fill offsets 44 to 79 and jump counts 80 to 115.
        putCapped(r, pos + 44 + 6 * static_cast<int>(i), 6, p.flat.n[i]);
        putCapped(r, pos + 80 + 6 * static_cast<int>(i), 6, p.jump.n[i]);
    }
}

std::string dateOrZeros(const std::string& date) { return date.size() == 8 ? date : std::string(8, '0'); }

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long daysFromCivil(int y, int m, int d)
{
    // Counts March as the first month, so a leap day falls at the end of the shifted year and doy
    // needs no leap test.
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    // Day of the shifted year: March 1 gives 0, and February 29 gives 365.
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01, so 1970-01-01 gives 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

} // namespace

std::string addDays(std::string_view date, int days)
{
    // A text of any other length is returned unchanged.
    if (date.size() != 8)
        return std::string(date);
    int y = std::stoi(std::string(date.substr(0, 4)));
    int m = std::stoi(std::string(date.substr(4, 2)));
    int d = std::stoi(std::string(date.substr(6, 2)));
    // Carries across months and leap days: "20240228" plus 2 gives "20240301".
    civilFromDays(daysFromCivil(y, m, d) + days, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
    return buf;
}

int weekdayFromMonday(std::string_view date)
{
    if (date.size() != 8)
        return 0;
    long n = daysFromCivil(std::stoi(std::string(date.substr(0, 4))), std::stoi(std::string(date.substr(4, 2))),
                           std::stoi(std::string(date.substr(6, 2))));
    // Adding 7 keeps dates before 1970 non-negative, and day 0 is Thursday, hence the 3. For
    // example, 19700105 gives n = 4, and (4+7+3)%7 = 0 (Monday).
    return static_cast<int>(((n % 7) + 7 + 3) % 7); // 1970-01-01 was a Thursday
}

std::string fileKindLetters(std::string_view spec)
{
    static constexpr std::pair<std::string_view, std::string_view> letters[] = {
        {"DIFN", "DF"}, {"BLDN", "BL"}, {"SLOP", "SL"}, {"HOSN", "HS"},
        {"HOYU", "HY"}, {"SNPN", "SN"}, {"TCVN", "TC"}, {"RCVN", "RC"},
    };
    for (auto [s, l] : letters)
        if (s == spec)
            return std::string(l);
    // An unknown spec gets "ZZ".
    return "ZZ";
}

void MasterSink::accumulated(std::string_view spec, std::string_view creationDate, const std::string& record)
{
    // The record's own two-letter id plus the spec letters, e.g. a UM record under "DIFN" gives
    // "UMDF".
    std::string fileId = record.substr(0, 2) + fileKindLetters(spec);
    std::string dataDate, timestamp;
    // Only the years are compared, as text. A creation year before the season's start year goes to
    // a year file "yyyy9999", stamped 31 December 20:00:00.
    if (creationDate.substr(0, 4) < std::string_view(seasonStart_).substr(0, 4)) {
        dataDate = std::string(creationDate.substr(0, 4)) + "9999";
        timestamp = std::string(creationDate.substr(0, 4)) + "1231200000";
    } else {
        int wd = weekdayFromMonday(creationDate);
        // For example, Wednesday 20240313 has wd 2, giving data date 20240311 (Monday) and
        // timestamp 20240317200000 (Sunday).
        dataDate = addDays(creationDate, -wd);
        timestamp = addDays(creationDate, 6 - wd) + "200000";
    }
    writer_.add(FeedTarget::accumulated(std::string(spec)), fileId, dataDate, timestamp, record);
}

void MasterSink::week(std::string_view spec, std::string_view dataDate, const std::string& record)
{
    std::string fileId = record.substr(0, 2) + fileKindLetters(spec);
    // Week files are stamped 09:00:00 on their own data date.
    writer_.add(FeedTarget::week(std::string(spec)), fileId, dataDate, std::string(dataDate) + "090000", record);
}

} // namespace hoofline::jvgen
