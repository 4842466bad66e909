/*
 * Answers the fields of one WH record held by RaceDayRecord: Jv_Open keeps the last record of the
 * file, and every other member cuts a fixed byte range out of it. The announcement date and time
 * sit right after the key bytes. The runner members each address one of 18 blocks of 45 bytes
 * through entryBytes. Weight codes 000 (scratched) and 999 (not measured) become labels, blanks or
 * a PlsMns code, depending on which output a member serves.
 */
#include "records/horse_weight_reader.h"

#include "base/sjis.h"
#include "base/text_ops.h"
#include "base/weekday_name.h"
#include "records/patterned_field.h"

namespace hoofline {

namespace {
// Bytes 28-31 and 32-35 follow the key bytes 1-27 directly, so the first runner block starts at
// byte 36.
constexpr FieldLayout kHappyoMonthDay{28, 4};
constexpr FieldLayout kHappyoHourMinute{32, 4};

// Runner entries: 18 blocks of 45 bytes from byte 36.
constexpr int kEntryFirst = 36;
// The five runner fields fill a block exactly (2 + 36 + 3 + 1 + 3 = 45), and runner 18 ends at
// byte 36 + 45 * 18 - 1 = 845, within the 847-byte record.
constexpr int kEntryBytes = 45;
constexpr int kEntryCount = 18;
constexpr int kUmaOffset = 0, kUmaLen = 2;
constexpr int kBameiOffset = 2, kBameiLen = 36;
constexpr int kWeightOffset = 38, kWeightLen = 3;
constexpr int kSignOffset = 41, kSignLen = 1;
constexpr int kChangeOffset = 42, kChangeLen = 3;

constexpr std::string_view kCancelled = "000"; // the runner was scratched
constexpr std::string_view kUnmeasured = "999";
} // namespace

void vTkg::Jv_Open(const std::string& path)
{
    // A missing file leaves count_ and the loaded record as they were.
    if (openFound(path))
        count_ = static_cast<int>(keepLastRecord(path, kWhRecordLength));
}

std::string vTkg::Week() const { return withWeekday(JvDate(), Year(), Month(), Day()); }

std::string vTkg::HappyoDate() const { return patternedField(bytes(kHappyoMonthDay), "##/##"); }
std::string vTkg::HappyoTime() const { return patternedField(bytes(kHappyoHourMinute), "##:##"); }
std::string vTkg::HappyoPAT() const { return get(kHappyoHourMinute); }

std::string vTkg::PatFile() const
{
    return "UT-" + hexOfNumberText(BabaNo()) + hexOfNumberText(Nichi()) + hexOfNumberText(Race()) + ".JRA";
}

std::string_view vTkg::entryBytes(int i, int offset, int len) const
{
    // Runner 2's weight, for example, starts at 36 + 45 + 38 = 119. An index outside 1-18 gives an
    // empty view, which matches neither weight code.
    if (i < 1 || i > kEntryCount)
        return {};
    return bytes({kEntryFirst + kEntryBytes * (i - 1) + offset, len});
}

std::string vTkg::Uma(int i) const
{
    // Checked here as well: without it an out-of-range index would reach the blank branch and give
    // two blanks instead of "".
    if (i < 1 || i > kEntryCount)
        return {};
    const std::string_view number = entryBytes(i, kUmaOffset, kUmaLen);
    // An entry without a runner keeps its two-byte column blank.
    return trimBlanks(number).empty() ? std::string(2, ' ') : FitNumber(number, 2);
}

std::string vTkg::Bamei(int i) const { return sjisToUtf8(trimBlanks(entryBytes(i, kBameiOffset, kBameiLen))); }

std::string vTkg::Batai(int i) const
{
    const std::string_view weight = entryBytes(i, kWeightOffset, kWeightLen);
    if (weight == kCancelled)
        return "ﾄﾘｹｼ";
    if (weight == kUnmeasured)
        return "計量不能";
    return sjisToUtf8(weight);
}

std::string vTkg::BaTaiPAT(int i) const
{
    const std::string_view weight = entryBytes(i, kWeightOffset, kWeightLen);
    if (weight == kCancelled || weight == kUnmeasured)
        return "   ";
    return sjisToUtf8(weight);
}

std::string vTkg::ZogenFugo(int i) const { return sjisToUtf8(entryBytes(i, kSignOffset, kSignLen)); }

std::string vTkg::ZogenSa(int i) const
{
    if (i < 1 || i > kEntryCount)
        return {};
    const std::string_view change = entryBytes(i, kChangeOffset, kChangeLen);
    return change == kUnmeasured ? std::string("計量不能") : numberText(change);
}

std::string vTkg::Zogen(int i) const { return ZogenFugo(i) + ZogenSa(i); }

std::string vTkg::ZogenPAT(int i) const
{
    if (i < 1 || i > kEntryCount)
        return {};
    const std::string_view change = entryBytes(i, kChangeOffset, kChangeLen);
    return change == kUnmeasured ? std::string(" ") : numberText(change);
}

std::string vTkg::PlsMns(int i) const
{
    if (i < 1 || i > kEntryCount)
        return {};
    const std::string_view sign = entryBytes(i, kSignOffset, kSignLen);
    // The sign is tested before the weight: "+" gives 1 and "-" gives 2 whatever the weight; a
    // blank sign with 000 or 999 gives 3, and with a weight such as 480 it gives 7.
    if (sign == "+")
        return "1";
    if (sign == "-")
        return "2";
    const std::string_view weight = entryBytes(i, kWeightOffset, kWeightLen);
    return weight == kCancelled || weight == kUnmeasured ? "3" : "7";
}

} // namespace hoofline
