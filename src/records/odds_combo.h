#pragma once
// One implementation of the combination odds readers (O2 to O6): a record of entries, each
// two or three horse numbers, one or two odds fields and a popularity, in a fixed order of
// combinations. The five record types differ only by their ComboLayout.
#include <string>
#include <vector>

#include "records/odds_record.h"

namespace hoofline {

struct ComboLayout {
    OddsFamily family;
    int horses;     // horse numbers per entry: 2 or 3
    int oddsFields; // 1, or 2 for quinella place (lowest, highest)
    int oddsWidth;
    int ninkiWidth;
    int entryCount;
    // Entry of a combination (1-based), 0 when the numbers name none; l is unused for pairs.
    int (*index)(int i, int j, int l);
    const char* zUmaJoiner; // "-" unordered, ">" ordered bets
    OddsTextRule oddsRule;  // Odds(...)
    OddsTextRule zOddsRule; // zOdds(k)
    // "Out of range" (a horse above the registered runners, or no runners) gives "" for:
    bool oddsRangeChecked;
    bool ninkiRangeChecked;
    bool umaRangeChecked;
    bool umaBlankIsEmpty;   // Uma1 ... also give "" when the stored number is blank
    bool voteTotalAsNumber; // HyoUma as FitNumber(11) instead of the raw field
    double zeroOddsValue;   // stands for an odds value of 0 in the rankings

    int entryLength() const { return horses * 2 + oddsFields * oddsWidth + ninkiWidth; }
    int entryPos(int k) const { return 41 + (k - 1) * entryLength(); }
    int voteTotalPos() const { return entryPos(entryCount + 1); }
};

class ComboOdds : public OddsRecord {
public:
    std::string UmaFlag() const;
    std::string HyoUma() const;

    // Entry k in storage order (1 ... entry count; "" outside).
    std::string zOdds(int k) const;
    std::string zNinki(int k) const; // its number ("003" -> "3", blanks -> "0")
    std::string zUma1(int k) const;
    std::string zUma2(int k) const;
    std::string zUma(int k) const;
    // Entry k's odds (the lowest for quinella place) and popularity as numbers.
    OddsQuote zQuote(int k) const;

    // All combinations by odds (needs a loaded record); results by rank r = 1 ....
    void Odds_Ninki_Sort();
    float SrtOdds(int r) const;
    int SrtUma1(int r) const;
    int SrtUma2(int r) const;

    // Results of Odds_Ninki: the rank of horse n (0 beyond the runners), the horse at rank r.
    int Rank(int n) const;
    int RankUma(int r) const;

protected:
    enum class Side { Low = 0, High = 1 };
    ComboOdds(const ComboLayout& layout);
    ComboOdds(const ComboLayout& layout, const StoreRoots& roots);

    std::string odds(int i, int j, int l, Side side = Side::Low) const;
    std::string zOddsOf(int k, Side side) const;
    std::string ninki(int i, int j, int l) const;
    // Horse `which` (1-based) stored in the combination's entry, FitNumber width 2.
    std::string uma(int which, int i, int j, int l) const;
    std::string umaJoined(int i, int j, int l) const;
    std::string zUmaOf(int which, int k) const;
    int srtUma(int which, int r) const;
    // Ranks the horses by their summed odds: pairs with horse h (axis 0), or triples of the
    // axis horse, h and a third horse.
    void rankHorses(int axis);

private:
    int entryOf(int i, int j, int l, bool rangeChecked) const;
    bool outOfRange(int i, int j, int l) const;

    const ComboLayout* layout_;
    std::vector<int> rank_;
    std::vector<int> rankUma_;
    struct Ranked {
        float odds;
        int horses[3];
    };
    std::vector<Ranked> sorted_;
};

// Quinella, quinella place and exacta: combinations of two horses.
class PairOdds : public ComboOdds {
public:
    std::string Odds(int i, int j) const { return odds(i, j, 0); }
    std::string Ninki(int i, int j) const { return ninki(i, j, 0); }
    std::string Uma1(int i, int j) const { return uma(1, i, j, 0); }
    std::string Uma2(int i, int j) const { return uma(2, i, j, 0); }
    std::string Uma(int i, int j) const { return umaJoined(i, j, 0); }
    // Each horse's summed odds over its pairs, ranked.
    void Odds_Ninki() { rankHorses(0); }

protected:
    using ComboOdds::ComboOdds;
};

// Trio and trifecta: combinations of three horses.
class TrioOdds : public ComboOdds {
public:
    std::string Odds(int i, int j, int l) const { return odds(i, j, l); }
    std::string Ninki(int i, int j, int l) const { return ninki(i, j, l); }
    std::string Uma1(int i, int j, int l) const { return uma(1, i, j, l); }
    std::string Uma2(int i, int j, int l) const { return uma(2, i, j, l); }
    std::string Uma3(int i, int j, int l) const { return uma(3, i, j, l); }
    std::string Uma(int i, int j, int l) const { return umaJoined(i, j, l); }
    std::string zUma3(int k) const { return zUmaOf(3, k); }
    int SrtUma3(int r) const { return srtUma(3, r); }
    // Each horse's summed odds over the triples with axis horse x, ranked.
    void Odds_Ninki(int x) { rankHorses(x); }

protected:
    using ComboOdds::ComboOdds;
};

} // namespace hoofline
