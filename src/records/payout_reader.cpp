/*
 * Reads a race's payout (HR) record and answers each field as text. Jv_Open loads the file's first
 * 719-byte record into record_ and caches the runner count; every other member slices record_ at
 * fixed byte positions. The hr namespace holds the layout: one-byte flag arrays indexed by
 * bet-type slot or by horse and bracket, and one Bet per bet type describing its entries.
 * entryStart and the three *Field helpers turn a Bet and an entry index into a byte span, and the
 * *Text helpers turn that span into a horse number, a joined combination, a payout or a
 * popularity. An index a bet type lacks yields the span {0, 0}, which reads as absent.
 */
#include "records/payout_reader.h"

#include "base/text_ops.h"
#include "records/field.h"
#include "records/record_file.h"

namespace hoofline {

namespace {
// Byte layout of the HR record (719 bytes with CR LF); bytes 1-27 are RaceDayRecord's.
namespace hr {
// Bytes 28-29, directly after the 27 key bytes. Jv_Open also parses this field into runners_.
constexpr FieldLayout Tosu{28, 2};
// Bytes 30-31, directly after Tosu.
constexpr FieldLayout SyussoTosu{30, 2};
// Flags by bet-type slot: 1 win, 2 place, 3 bracket quinella, 4 quinella, 5 wide,
// 6 reserved, 7 exacta, 8 trio, 9 trifecta.
constexpr RepeatedField Fuseiritu{32, 1, 1, 9};
// Arguments are {first byte, step, length, count}: nine one-byte flags at 41-49, directly after
// Fuseiritu's 32-40.
constexpr RepeatedField Tokubarai{41, 1, 1, 9};
// Bytes 50-58, one flag per bet-type slot.
constexpr RepeatedField Henkan{50, 1, 1, 9};
// One flag per horse number 1-28, at bytes 59-86.
constexpr RepeatedField HenkanUma{59, 1, 1, 28};
// One flag per bracket 1-8, at bytes 87-94.
constexpr RepeatedField HenkanWak{87, 1, 1, 8};
// Bytes 95-102, ending just before the first win entry at 103.
constexpr RepeatedField HenkanDoWak{95, 1, 1, 8};
// These are the 1-based indexes passed to RepeatedField::at. Slot 6 has no enumerator, so no
// accessor reads its flag.
enum Slot {
    TanSlot = 1,
    FukSlot = 2,
    WakSlot = 3,
    UmaSlot = 4,
    WideSlot = 5,
    Tan2Slot = 7,
    Fuk3Slot = 8,
    Tan3Slot = 9
};

// A bet type's entries: each holds its horse (or bracket) numbers, a 9-digit payout and
// the popularity.
struct Bet {
    int first;     // byte of entry 1
    int count;     // entries
    int entryLen;  // bytes per entry
    int numbers;   // horse or bracket numbers per entry
    int numberLen; // 2 for horses, 1 for brackets
    int popLen;    // popularity digits after the payout
    // Placed between the numbers of an entry by combinationText. It is empty for the single-number
    // types, which have no combination accessor.
    const char* joiner;
};
// In every Bet, entryLen = numbers × numberLen + 9 + popLen. For example, Uma is 2 × 2 + 9 + 3 =
// 16.
constexpr int kPayoutLen = 9;
// The win entries occupy 103, 116 and 129 and end at 141, so Fuk starts at 142. Each table follows
// the previous one, except that bytes 406-453 lie between Wide (294 + 7 × 16 = 406) and Tan2. Tan3
// ends at 604 + 6 × 19 - 1 = 717, and CR LF brings the record to 719.
constexpr Bet Tan{103, 3, 13, 1, 2, 2, ""};
constexpr Bet Fuk{142, 5, 13, 1, 2, 2, ""};
constexpr Bet Wak{207, 3, 13, 2, 1, 2, "-"};
constexpr Bet Uma{246, 3, 16, 2, 2, 3, "-"};
constexpr Bet Wide{294, 7, 16, 2, 2, 3, "-"};
constexpr Bet Tan2{454, 6, 16, 2, 2, 3, ">"};
constexpr Bet Fuk3{550, 3, 18, 3, 2, 3, "-"};
constexpr Bet Tan3{604, 6, 19, 3, 2, 4, ">"};
} // namespace hr

using hr::Bet;

// First byte of entry i; 0 (a field of no bytes) for an entry the bet type does not have.
int entryStart(const Bet& bet, int i) { return (i >= 1 && i <= bet.count) ? bet.first + bet.entryLen * (i - 1) : 0; }

// Number `which` of entry i starts at the entry's first byte plus the widths of the numbers before
// it. For example, Uma entry 2, number 2: 246 + 16 = 262, then +2 = 264, length 2.
FieldLayout numberField(const Bet& bet, int i, int which)
{
    const int start = entryStart(bet, i);
    // An entry the bet type lacks, or a number position it lacks, gives a field of no bytes.
    if (start == 0 || which < 1 || which > bet.numbers)
        return {0, 0};
    return {start + bet.numberLen * (which - 1), bet.numberLen};
}

// The payout follows all the numbers. For Tan3 entry 1 that is 604 + 3 × 2 = 610, nine bytes,
// 610-618.
FieldLayout payoutField(const Bet& bet, int i)
{
    const int start = entryStart(bet, i);
    return start == 0 ? FieldLayout{0, 0} : FieldLayout{start + bet.numberLen * bet.numbers, hr::kPayoutLen};
}

// Popularity follows the payout. For Tan3 entry 1 that is 619, four bytes, 619-622.
FieldLayout popularityField(const Bet& bet, int i)
{
    const int start = entryStart(bet, i);
    return start == 0 ? FieldLayout{0, 0}
                      : FieldLayout{start + bet.numberLen * bet.numbers + hr::kPayoutLen, bet.popLen};
}

// "00", "0", blanks (or nothing stored) mark an unused number.
bool unusedNumber(std::string_view field) { return field.find_first_not_of("0 ") == std::string_view::npos; }

// A horse number as FitNumber of width 2, a bracket as its byte; an unused one ("00", "0",
// blanks) is empty.
std::string entryNumberText(std::string_view record, const Bet& bet, int i, int which)
{
    const FieldLayout field = numberField(bet, i, which);
    const std::string_view stored = fieldBytes(record, field.pos, field.len);
    // An empty field also counts as unused, so an out-of-range index gives an empty text.
    if (unusedNumber(stored))
        return {};
    // A bracket is returned as its raw byte. Only two-byte horse numbers go through FitNumber.
    return bet.numberLen == 1 ? fieldRaw(record, field.pos, field.len) : FitNumber(stored, 2);
}

// Joins an entry's numbers with the Bet's joiner. For example, Wak with bracket bytes "3" and "5"
// gives "3-5".
std::string combinationText(std::string_view record, const Bet& bet, int i)
{
    std::string text = entryNumberText(record, bet, i, 1);
    // If the first number is unused, the whole entry is empty, so an unused entry never yields a
    // bare joiner. An unused later number still leaves an empty piece after its joiner.
    if (text.empty())
        return {};
    for (int which = 2; which <= bet.numbers; ++which)
        text += bet.joiner + entryNumberText(record, bet, i, which);
    return text;
}

std::string payoutText(std::string_view record, const Bet& bet, int i)
{
    const FieldLayout field = payoutField(bet, i);
    // Every payout is passed through FitNumber with width 9, whatever the entry.
    return FitNumber(fieldBytes(record, field.pos, field.len), 9);
}

std::string popularityText(std::string_view record, const Bet& bet, int i)
{
    const FieldLayout field = popularityField(bet, i);
    // The popularity is parsed as an integer, so leading zeros drop ("01" gives "1"). A rank that
    // does not parse above zero gives an empty text.
    const long long rank = integerValue(fieldBytes(record, field.pos, field.len));
    return rank > 0 ? std::to_string(rank) : std::string();
}
} // namespace

void vPay::Jv_Open(const std::string& path)
{
    // Unlike keepLastRecord, this takes the file's first record.
    LoadedRecord loaded = loadRecord(path, kHrRecordLength, WhichRecord::First, memory_);
    // When the file is missing, record_ and runners_ keep whatever an earlier open left.
    if (!loaded.found) {
        file_ = false;
        return;
    }
    record_ = std::move(loaded.bytes);
    // The count is parsed once, here, from the freshly moved record_. Only another Jv_Open changes
    // it.
    runners_ = static_cast<int>(integerValue(bytes(hr::Tosu)));
    // File is true only when some bytes were loaded; an empty load leaves it false.
    file_ = !record_.empty();
}

std::string vPay::Tosu() const { return get(hr::Tosu); }
std::string vPay::SyussoTosu() const { return get(hr::SyussoTosu); }

// Builds "KS-" + hex of BabaNo + last year digit + hex of Kaiji, Nichi and Race + ".JRA". For
// example, BabaNo "05", Kaiji "03", Nichi "11" and Race "12" give "KS-5", the year digit, "3BC"
// and ".JRA".
std::string vPay::PatFile() const
{
    // These are the same bytes as the key's year (12-15). Only the last character is used, and it
    // is dropped when it is not a digit.
    const std::string_view year = bytes({12, 4});
    const std::string yearDigit =
        (!year.empty() && year.back() >= '0' && year.back() <= '9') ? std::string(1, year.back()) : std::string();
    return "KS-" + hexOfNumberText(BabaNo()) + yearDigit + hexOfNumberText(Kaiji()) + hexOfNumberText(Nichi()) +
           hexOfNumberText(Race()) + ".JRA";
}

// Each flag is returned as its raw byte, chosen by bet-type slot.
std::string vPay::FuseirituTan() const { return get(hr::Fuseiritu.at(hr::TanSlot)); }
std::string vPay::FuseirituFuk() const { return get(hr::Fuseiritu.at(hr::FukSlot)); }
std::string vPay::FuseirituWak() const { return get(hr::Fuseiritu.at(hr::WakSlot)); }
std::string vPay::FuseirituUma() const { return get(hr::Fuseiritu.at(hr::UmaSlot)); }
std::string vPay::FuseirituWide() const { return get(hr::Fuseiritu.at(hr::WideSlot)); }
std::string vPay::FuseirituTan2() const { return get(hr::Fuseiritu.at(hr::Tan2Slot)); }
std::string vPay::FuseirituFuk3() const { return get(hr::Fuseiritu.at(hr::Fuk3Slot)); }
std::string vPay::FuseirituTan3() const { return get(hr::Fuseiritu.at(hr::Tan3Slot)); }
std::string vPay::TokubaraiTan() const { return get(hr::Tokubarai.at(hr::TanSlot)); }
std::string vPay::TokubaraiFuk() const { return get(hr::Tokubarai.at(hr::FukSlot)); }
std::string vPay::TokubaraiWak() const { return get(hr::Tokubarai.at(hr::WakSlot)); }
std::string vPay::TokubaraiUma() const { return get(hr::Tokubarai.at(hr::UmaSlot)); }
std::string vPay::TokubaraiWide() const { return get(hr::Tokubarai.at(hr::WideSlot)); }
std::string vPay::TokubaraiTan2() const { return get(hr::Tokubarai.at(hr::Tan2Slot)); }
std::string vPay::TokubaraiFuk3() const { return get(hr::Tokubarai.at(hr::Fuk3Slot)); }
std::string vPay::TokubaraiTan3() const { return get(hr::Tokubarai.at(hr::Tan3Slot)); }

// An index outside the array's count, for example Henkan(10) or HenkanUma(29), reads a field of no
// bytes.
std::string vPay::Henkan(int i) const { return get(hr::Henkan.at(i)); }
std::string vPay::HenkanUma(int i) const { return get(hr::HenkanUma.at(i)); }
std::string vPay::HenkanWak(int i) const { return get(hr::HenkanWak.at(i)); }
std::string vPay::HenkanDoWak(int i) const { return get(hr::HenkanDoWak.at(i)); }

// These return a single number of an entry; the combination accessors below join all of them.
std::string vPay::Tan(int i) const { return entryNumberText(record_, hr::Tan, i, 1); }
std::string vPay::Fuk(int i) const { return entryNumberText(record_, hr::Fuk, i, 1); }
std::string vPay::Wak1(int i) const { return entryNumberText(record_, hr::Wak, i, 1); }
std::string vPay::Wak2(int i) const { return entryNumberText(record_, hr::Wak, i, 2); }
std::string vPay::Uma1(int i) const { return entryNumberText(record_, hr::Uma, i, 1); }
std::string vPay::Uma2(int i) const { return entryNumberText(record_, hr::Uma, i, 2); }
std::string vPay::Wide1(int i) const { return entryNumberText(record_, hr::Wide, i, 1); }
std::string vPay::Wide2(int i) const { return entryNumberText(record_, hr::Wide, i, 2); }
std::string vPay::Tan2_Uma1(int i) const { return entryNumberText(record_, hr::Tan2, i, 1); }
std::string vPay::Tan2_Uma2(int i) const { return entryNumberText(record_, hr::Tan2, i, 2); }
std::string vPay::Fuk3_Uma1(int i) const { return entryNumberText(record_, hr::Fuk3, i, 1); }
std::string vPay::Fuk3_Uma2(int i) const { return entryNumberText(record_, hr::Fuk3, i, 2); }
std::string vPay::Fuk3_Uma3(int i) const { return entryNumberText(record_, hr::Fuk3, i, 3); }
std::string vPay::Tan3_Uma1(int i) const { return entryNumberText(record_, hr::Tan3, i, 1); }
std::string vPay::Tan3_Uma2(int i) const { return entryNumberText(record_, hr::Tan3, i, 2); }
std::string vPay::Tan3_Uma3(int i) const { return entryNumberText(record_, hr::Tan3, i, 3); }

// These read an empty text for an entry whose first number is unused.
std::string vPay::Wak(int i) const { return combinationText(record_, hr::Wak, i); }
std::string vPay::Uma(int i) const { return combinationText(record_, hr::Uma, i); }
std::string vPay::Wide(int i) const { return combinationText(record_, hr::Wide, i); }
std::string vPay::Tan2(int i) const { return combinationText(record_, hr::Tan2, i); }
std::string vPay::Fuk3(int i) const { return combinationText(record_, hr::Fuk3, i); }
std::string vPay::Tan3(int i) const { return combinationText(record_, hr::Tan3, i); }

// The payout of entry i is always passed through FitNumber with width 9.
std::string vPay::TanPay(int i) const { return payoutText(record_, hr::Tan, i); }
std::string vPay::FukPay(int i) const { return payoutText(record_, hr::Fuk, i); }
std::string vPay::WakPay(int i) const { return payoutText(record_, hr::Wak, i); }
std::string vPay::UmaPay(int i) const { return payoutText(record_, hr::Uma, i); }
std::string vPay::WidePay(int i) const { return payoutText(record_, hr::Wide, i); }
std::string vPay::Tan2Pay(int i) const { return payoutText(record_, hr::Tan2, i); }
std::string vPay::Fuk3Pay(int i) const { return payoutText(record_, hr::Fuk3, i); }
std::string vPay::Tan3Pay(int i) const { return payoutText(record_, hr::Tan3, i); }

// These read an empty text when the rank is zero or absent.
std::string vPay::TanNinki(int i) const { return popularityText(record_, hr::Tan, i); }
std::string vPay::FukNinki(int i) const { return popularityText(record_, hr::Fuk, i); }
std::string vPay::WakNinki(int i) const { return popularityText(record_, hr::Wak, i); }
std::string vPay::UmaNinki(int i) const { return popularityText(record_, hr::Uma, i); }
std::string vPay::WideNinki(int i) const { return popularityText(record_, hr::Wide, i); }
std::string vPay::Tan2Ninki(int i) const { return popularityText(record_, hr::Tan2, i); }
std::string vPay::Fuk3Ninki(int i) const { return popularityText(record_, hr::Fuk3, i); }
std::string vPay::Tan3Ninki(int i) const { return popularityText(record_, hr::Tan3, i); }

} // namespace hoofline
