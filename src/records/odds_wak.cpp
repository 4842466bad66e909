/*
 * Reads the win, place and bracket quinella record on top of OddsRecord, which finds, loads and
 * holds the bytes. Each getter turns an entry index into a byte offset from fixed entry strides
 * and formats the field with one of three odds rules. A bracket pair given as two brackets is
 * first mapped to its storage entry by bracketPairIndex. Three ranking passes (Odds_Ninki,
 * Odds_Ninki_Sort, Odds_Ninki_Sort_Wak) copy the loaded record into member vectors that the
 * WakNinki, RankUma and Srt getters then serve. Those vectors reflect the record that was loaded
 * when the pass ran, so a pass must be run again after each new load.
 */
#include "records/odds_wak.h"

#include "base/text_ops.h"
#include "records/field.h"
#include "records/odds_index.h"
#include "records/odds_ranking.h"
#include "records/sort.h"

namespace hoofline {

namespace {

// Records are 962 bytes counting CR LF and fixed-length. The type has a time-series file that
// Jv_Open_Time checks first, and its PatFile prefix is "ZO".
const OddsFamily kWinPlaceFamily{962, OddsFileForm::FixedRecords, true, "ZO"};

// There are 28 win/place entries and 36 bracket entries, and the blocks are contiguous. The place
// block starts at 44 + 28 × 8 = 268, the bracket block at 268 + 28 × 12 = 604, and 604 + 36 × 9 =
// 928 is where HyoTan's field starts.
constexpr int kHorseEntries = 28;
constexpr int kBracketEntries = 36;
// Entry starts: win (8 bytes each), place (12), bracket quinella (9).
int winPos(int i) { return 44 + (i - 1) * 8; }
// A place entry is the horse number (2), lowest odds (4), highest odds (4) and popularity (2),
// hence the +2, +6 and +10 offsets below; a win entry is horse (2), odds (4) and popularity (2).
int placePos(int i) { return 268 + (i - 1) * 12; }
// A bracket entry is the first bracket (1), second bracket (1), odds (5) and popularity (2), hence
// the +1, +2 and +7 offsets below.
int bracketPos(int k) { return 604 + (k - 1) * 9; }
// Index getters test these ranges first, so an index outside them gives "" or an empty quote
// instead of reading another block's bytes.
bool isHorseEntry(int i) { return i >= 1 && i <= kHorseEntries; }
bool isBracketEntry(int k) { return k >= 1 && k <= kBracketEntries; }

// The win/place rule reads 4-digit fields and the pair rules read 5-digit ones. kPairRule (Odds by
// bracket pair) shows blank and zero fields as blanks. kPairEntryRule (zOdds) shows them as "",
// and its cancelled text has one more leading blank.
const OddsTextRule kWinPlaceRule{4, "     ", "     ", " ﾄﾘｹｼ"};
const OddsTextRule kPairRule{5, "     ", "     ", " ﾄﾘｹｼ"};
const OddsTextRule kPairEntryRule{5, "", "", "  ﾄﾘｹｼ"};

// Lets zWak1 and zWak2 drop a bracket digit that is only blanks before FitNumber sees it.
bool isBlank(std::string_view text) { return trimBlanks(text).empty(); }

} // namespace

vWak::vWak() : OddsRecord(kWinPlaceFamily) {}
vWak::vWak(const StoreRoots& roots) : OddsRecord(kWinPlaceFamily, roots) {}

// Sale flags at bytes 40, 41 and 42 are mapped through saleFlagText, so an unknown flag gives "".
// FukFlagKey at 43 is returned decoded but unmapped.
std::string vWak::TanFlag() const { return saleFlagText(bytes(40, 1)); }
std::string vWak::FukFlag() const { return saleFlagText(bytes(41, 1)); }
std::string vWak::WakFlag() const { return saleFlagText(bytes(42, 1)); }
std::string vWak::FukFlagKey() const { return raw(43, 1); }
std::string vWak::HyoTan() const { return raw(928, 11); }
std::string vWak::HyoFuk() const { return raw(939, 11); }
std::string vWak::HyoWak() const { return raw(950, 11); }

// Uma right-aligns the stored two-digit horse number with FitNumber, while Fuk returns the place
// entry's number exactly as stored.
std::string vWak::Uma(int i) const { return isHorseEntry(i) ? FitNumber(raw(winPos(i), 2), 2) : std::string(); }
std::string vWak::Fuk(int i) const { return isHorseEntry(i) ? raw(placePos(i), 2) : std::string(); }

std::string vWak::Tan(int i) const
{
    // The odds sit after the 2-byte horse number. For example, a stored "0123" goes through
    // kWinPlaceRule as FitNumber of "012" in 3 bytes, then ".", then "3".
    return isHorseEntry(i) ? oddsText(bytes(winPos(i) + 2, 4), kWinPlaceRule) : std::string();
}
std::string vWak::FukL(int i) const
{
    // Within the 12-byte place entry, the lowest place odds sit at +2 and the highest at +6.
    return isHorseEntry(i) ? oddsText(bytes(placePos(i) + 2, 4), kWinPlaceRule) : std::string();
}
std::string vWak::FukH(int i) const
{
    return isHorseEntry(i) ? oddsText(bytes(placePos(i) + 6, 4), kWinPlaceRule) : std::string();
}

std::string vWak::TanNinki(int i) const
{
    if (!isHorseEntry(i))
        return {};
    // A win popularity of "00" reads as "". FukNinki has no such case and passes "00" to
    // numberText.
    const std::string stored = bytes(winPos(i) + 6, 2);
    return stored == "00" ? std::string() : numberText(stored);
}

std::string vWak::FukNinki(int i) const
{
    return isHorseEntry(i) ? numberText(bytes(placePos(i) + 10, 2)) : std::string();
}

OddsQuote vWak::tanQuote(int i) const
{
    if (!isHorseEntry(i))
        return {};
    // Quotes read their fields through fieldBytes on recordBytes() instead of bytes(). One call
    // gives the numeric odds, the cancelled flag and the popularity.
    return oddsQuote(fieldBytes(recordBytes(), winPos(i) + 2, 4), fieldBytes(recordBytes(), winPos(i) + 6, 2));
}

OddsQuote vWak::fukQuote(int i) const
{
    if (!isHorseEntry(i))
        return {};
    // The place quote uses the lowest place odds (+2) and the place popularity (+10); the highest
    // place odds are not quoted.
    return oddsQuote(fieldBytes(recordBytes(), placePos(i) + 2, 4), fieldBytes(recordBytes(), placePos(i) + 10, 2));
}

OddsQuote vWak::zQuote(int k) const
{
    if (!isBracketEntry(k))
        return {};
    // k is the bracket entry's storage order, not a bracket pair. The odds are at +2 (5 digits)
    // and the popularity at +7.
    return oddsQuote(fieldBytes(recordBytes(), bracketPos(k) + 2, 5), fieldBytes(recordBytes(), bracketPos(k) + 7, 2));
}

// Brackets 9 and above (and below 1) name no pair.
int vWak::bracketEntry(int a, int b) const { return bracketPairIndex(a, b); }

std::string vWak::Odds(int a, int b) const
{
    // k is 0 when the pair is out of range, and Odds, Ninki, Wak1 and Wak2 then return "".
    const int k = bracketEntry(a, b);
    return k ? oddsText(bytes(bracketPos(k) + 2, 5), kPairRule) : std::string();
}
std::string vWak::Ninki(int a, int b) const
{
    const int k = bracketEntry(a, b);
    // Pair popularity is the raw decoded field; unlike zNinki, it does not go through numberText.
    return k ? raw(bracketPos(k) + 7, 2) : std::string();
}
std::string vWak::Wak1(int a, int b) const
{
    const int k = bracketEntry(a, b);
    return k ? FitNumber(raw(bracketPos(k), 1), 1) : std::string();
}
std::string vWak::Wak2(int a, int b) const
{
    const int k = bracketEntry(a, b);
    return k ? FitNumber(raw(bracketPos(k) + 1, 1), 1) : std::string();
}
// With no pair both sides are "", so the result is "-".
std::string vWak::Wak(int a, int b) const { return Wak1(a, b) + "-" + Wak2(a, b); }

std::string vWak::zOdds(int k) const
{
    return isBracketEntry(k) ? oddsText(bytes(bracketPos(k) + 2, 5), kPairEntryRule) : std::string();
}
std::string vWak::zNinki(int k) const
{
    return isBracketEntry(k) ? numberText(bytes(bracketPos(k) + 7, 2)) : std::string();
}
std::string vWak::zWak1(int k) const
{
    if (!isBracketEntry(k))
        return {};
    const std::string stored = raw(bracketPos(k), 1);
    // A blank digit gives "" rather than passing blanks to FitNumber.
    return isBlank(stored) ? std::string() : FitNumber(stored, 1);
}
std::string vWak::zWak2(int k) const
{
    if (!isBracketEntry(k))
        return {};
    const std::string stored = raw(bracketPos(k) + 1, 1);
    return isBlank(stored) ? std::string() : FitNumber(stored, 1);
}
std::string vWak::zWak(int k) const
{
    // Unlike zWak1 and zWak2, the digits are joined raw, so a blank entry shows its blanks on
    // either side of "-".
    return isBracketEntry(k) ? raw(bracketPos(k), 1) + "-" + raw(bracketPos(k) + 1, 1) : std::string();
}

// The bracket depends on the registered runner count read at open. Before any load runners() is 0,
// so bracketOfHorse is asked with 0 runners.
int vWak::bracketOf(int n) const { return bracketOfHorse(runners(), n); }
std::string vWak::Wakjun(int n) const { return std::to_string(bracketOf(n)); }
RgbColor vWak::WakColor(int n) const { return bracketColor(bracketOf(n)); }
RgbColor vWak::WkRenColor(int b) const { return bracketQuinellaColor(b); }
RgbColor vWak::Wkcfont(int n) const { return bracketTextColor(bracketOf(n)); }
RgbColor vWak::WkRenfont(int b) const { return bracketTextColor(b); }

bool vWak::UmaOdds() const
{
    if (!File())
        return false;
    // From 2005 on, any loaded record gives true; older races go through the runner tests below.
    if (integerValue(Year()) >= 2005)
        return true;
    // Before 2005, fewer than 9 registered horses gives false.
    if (runners() < 9)
        return false;
    // With exactly 9 registered, a cancelled horse 8 or 9 also gives false, because Tan's
    // cancelled text " ﾄﾘｹｼ" trims to "ﾄﾘｹｼ". For example, a 2003 race of 9 with horse 9 cancelled
    // gives false, while the same race with 10 registered gives true.
    if (runners() == 9 && (trimBlanks(Tan(8)) == "ﾄﾘｹｼ" || trimBlanks(Tan(9)) == "ﾄﾘｹｼ"))
        return false;
    return true;
}

namespace {
// Not sold when fewer than `least` horses are registered, or the starters are known
// ("00" means not yet known) and fewer than `least`.
bool sold(int runners, const std::string& starters, int least)
{
    // For example, with least 4 and 5 registered, starters "03" gives false and starters "00"
    // gives true.
    if (runners < least)
        return false;
    return starters == "00" || integerValue(starters) >= least;
}
} // namespace

// Exacta needs 3 horses, and trio and trifecta need 4. The registered count comes from runners()
// and the starters from SyussoTosu().
bool vWak::UmaTan() const { return sold(runners(), SyussoTosu(), 3); }
bool vWak::SanFuk() const { return sold(runners(), SyussoTosu(), 4); }
bool vWak::SanTan() const { return sold(runners(), SyussoTosu(), 4); }

void vWak::Odds_Ninki()
{
    constexpr int brackets = 8;
    // Column 1 holds each bracket's summed pair odds; column 2 holds the bracket number that
    // travels with it through the ranking.
    VariantArray2D rows(2, brackets); // (sum, bracket)
    for (int a = 1; a <= brackets; ++a) {
        double sum = 0;
        for (int b = 1; b <= brackets; ++b)
            if (b != a)
                sum += rankingValue(Odds(a, b), 999.9);
        rows(1, a) = sum;
        rows(2, a) = static_cast<double>(a);
    }
    // The lowest sum ranks first. The ranking fills the two vectors that WakNinki and RankUma
    // read.
    rankLowestFirst(rows, brackets, wakNinki_, rankWak_);
}

int vWak::WakNinki(int b) const { return rankingAt(wakNinki_, b); }
int vWak::RankUma(int r) const { return rankingAt(rankWak_, r); }

void vWak::Odds_Ninki_Sort()
{
    // The lists are cleared first, so with no file loaded the nine horse Srt getters return 0.
    for (auto& list : lists_)
        list.clear();
    if (!File())
        return;
    // The registered count is clamped to 0 ... 28 so that no entry beyond the win/place blocks is
    // read.
    const int count = std::min(std::max(runners(), 0), kHorseEntries);
    // Columns: win, place lowest, place highest, horse, bracket.
    VariantArray2D rows(5, count);
    for (int h = 1; h <= count; ++h) {
        // Unpriced odds rank as 9999, and that value is also what SrtTan, SrtFukL and SrtFukH
        // later return for such a horse.
        rows(1, h) = rankingValue(Tan(h), 9999);
        rows(2, h) = rankingValue(FukL(h), 9999);
        rows(3, h) = rankingValue(FukH(h), 9999);
        rows(4, h) = static_cast<double>(h);
        rows(5, h) = static_cast<double>(bracketOf(h));
    }
    // One array sorted three times over, each sort starting from the order the last one left.
    for (int list = Win; list <= PlaceHigh; ++list) {
        // Win is 0, so the sorted column is 1, 2 or 3. All five columns are passed so that horse
        // and bracket stay with their odds.
        const int column = list + 1;
        Sort().Sort_Min(rows, static_cast<std::int16_t>(count), static_cast<std::int16_t>(column), 5);
        for (int r = 1; r <= count; ++r)
            lists_[list].push_back({static_cast<float>(std::get<double>(rows(column, r))),
                                    static_cast<int>(std::get<double>(rows(4, r))),
                                    static_cast<int>(std::get<double>(rows(5, r)))});
    }
}

const vWak::HorseRank* vWak::ranked(List list, int r) const
{
    const auto& l = lists_[list];
    // An r outside 1 ... size gives nullptr, and the getters then return 0; with empty lists this
    // holds for every r.
    return r >= 1 && static_cast<size_t>(r) <= l.size() ? &l[static_cast<size_t>(r - 1)] : nullptr;
}

float vWak::SrtTan(int r) const
{
    auto* e = ranked(Win, r);
    return e ? e->odds : 0.0f;
}
int vWak::SrtTanUma(int r) const
{
    auto* e = ranked(Win, r);
    return e ? e->horse : 0;
}
int vWak::SrtTanWak(int r) const
{
    auto* e = ranked(Win, r);
    return e ? e->bracket : 0;
}
float vWak::SrtFukL(int r) const
{
    auto* e = ranked(PlaceLow, r);
    return e ? e->odds : 0.0f;
}
int vWak::SrtFukLUma(int r) const
{
    auto* e = ranked(PlaceLow, r);
    return e ? e->horse : 0;
}
int vWak::SrtFukLWak(int r) const
{
    auto* e = ranked(PlaceLow, r);
    return e ? e->bracket : 0;
}
float vWak::SrtFukH(int r) const
{
    auto* e = ranked(PlaceHigh, r);
    return e ? e->odds : 0.0f;
}
int vWak::SrtFukHUma(int r) const
{
    auto* e = ranked(PlaceHigh, r);
    return e ? e->horse : 0;
}
int vWak::SrtFukHWak(int r) const
{
    auto* e = ranked(PlaceHigh, r);
    return e ? e->bracket : 0;
}

void vWak::Odds_Ninki_Sort_Wak()
{
    // The vector is cleared first. Kept entries are packed into rows 1 ... n, so n can be below
    // 36.
    pairs_.clear();
    // Columns: popularity, first bracket, second bracket, odds text.
    VariantArray2D rows(4, kBracketEntries);
    int n = 0;
    for (int k = 1; k <= kBracketEntries; ++k) {
        // Entries whose first bracket reads as 0 are left out; this includes a blank bracket
        // digit, which zWak1 turns into "".
        if (integerValue(zWak1(k)) == 0)
            continue;
        ++n;
        const std::string popularity(trimBlanks(zNinki(k)));
        // A missing popularity (blank, "0" or "ﾄﾘｹｼ") sorts as 36, the entry count. It therefore
        // goes behind numbered entries up to 35 and ties with a stored 36.
        const bool none = popularity.empty() || popularity == "0" || popularity == "ﾄﾘｹｼ";
        rows(1, n) = none ? 36.0 : numberValue(popularity);
        rows(2, n) = static_cast<double>(integerValue(zWak1(k)));
        rows(3, n) = static_cast<double>(integerValue(zWak2(k)));
        // The odds are kept as text from zOdds, so a blank or zero entry stays "" and a cancelled
        // one stays "  ﾄﾘｹｼ".
        rows(4, n) = zOdds(k);
    }
    // Sorts the n kept rows by ascending popularity, carrying all four columns.
    Sort().Sort_Min(rows, static_cast<std::int16_t>(n), 1, 4);
    for (int r = 1; r <= n; ++r)
        pairs_.push_back({std::get<std::string>(rows(4, r)), static_cast<int>(std::get<double>(rows(2, r))),
                          static_cast<int>(std::get<double>(rows(3, r)))});
}

std::string vWak::SrtOdds(int r) const
{
    // An r outside 1 ... n gives "" here and 0 from SrtWak1 and SrtWak2.
    return r >= 1 && static_cast<size_t>(r) <= pairs_.size() ? pairs_[static_cast<size_t>(r - 1)].odds : std::string();
}
int vWak::SrtWak1(int r) const
{
    return r >= 1 && static_cast<size_t>(r) <= pairs_.size() ? pairs_[static_cast<size_t>(r - 1)].first : 0;
}
int vWak::SrtWak2(int r) const
{
    return r >= 1 && static_cast<size_t>(r) <= pairs_.size() ? pairs_[static_cast<size_t>(r - 1)].second : 0;
}

} // namespace hoofline
