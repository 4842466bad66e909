#pragma once
// Reader of the O1 record: win, place and bracket quinella odds of one race, with the
// brackets of its horses and the tests whether the other bet types were sold.
// Win and place entries are indexed by horse number 1 ... 28, bracket pairs by brackets
// 1 ... 8 (a bracket of 9 or more gives ""), bracket entries by storage order 1 ... 36.
#include <string>
#include <vector>

#include "records/brackets.h"
#include "records/odds_record.h"

namespace hoofline {

class vWak : public OddsRecord {
public:
    vWak();
    explicit vWak(const StoreRoots& roots);

    std::string TanFlag() const;
    std::string FukFlag() const;
    std::string WakFlag() const;
    std::string FukFlagKey() const;
    std::string HyoTan() const;
    std::string HyoFuk() const;
    std::string HyoWak() const;

    // Win and place entries of horse i.
    std::string Uma(int i) const; // horse number, right-aligned in 2
    std::string Fuk(int i) const; // horse number of the place entry, as stored
    std::string Tan(int i) const;
    std::string FukL(int i) const;
    std::string FukH(int i) const;
    std::string TanNinki(int i) const; // "" when stored as "00"
    std::string FukNinki(int i) const;
    // As numbers: horse i's win odds, its lowest place odds, bracket entry k's odds, each with
    // its popularity.
    OddsQuote tanQuote(int i) const;
    OddsQuote fukQuote(int i) const;
    OddsQuote zQuote(int k) const;

    // Bracket pair a-b (either order).
    std::string Odds(int a, int b) const;
    std::string Ninki(int a, int b) const;
    std::string Wak1(int a, int b) const;
    std::string Wak2(int a, int b) const;
    std::string Wak(int a, int b) const;
    // Bracket entry k.
    std::string zOdds(int k) const;
    std::string zNinki(int k) const;
    std::string zWak1(int k) const;
    std::string zWak2(int k) const;
    std::string zWak(int k) const;

    // Bracket of horse n among the registered runners, and the colours it is shown in.
    std::string Wakjun(int n) const;
    RgbColor WakColor(int n) const;
    RgbColor WkRenColor(int b) const;
    RgbColor Wkcfont(int n) const;
    RgbColor WkRenfont(int b) const;

    // Whether quinella, exacta, trio and trifecta were sold for this race.
    bool UmaOdds() const;
    bool UmaTan() const;
    bool SanFuk() const;
    bool SanTan() const;

    // Brackets ranked by their summed bracket-pair odds.
    void Odds_Ninki();
    int WakNinki(int b) const;
    int RankUma(int r) const; // bracket at rank r

    // Horses sorted by win, place-lowest and place-highest odds.
    void Odds_Ninki_Sort();
    float SrtTan(int r) const;
    int SrtTanUma(int r) const;
    int SrtTanWak(int r) const;
    float SrtFukL(int r) const;
    int SrtFukLUma(int r) const;
    int SrtFukLWak(int r) const;
    float SrtFukH(int r) const;
    int SrtFukHUma(int r) const;
    int SrtFukHWak(int r) const;

    // Bracket pairs sorted by popularity.
    void Odds_Ninki_Sort_Wak();
    std::string SrtOdds(int r) const;
    int SrtWak1(int r) const;
    int SrtWak2(int r) const;

private:
    int bracketEntry(int a, int b) const;
    int bracketOf(int n) const;

    struct HorseRank {
        float odds;
        int horse;
        int bracket;
    };
    enum List { Win, PlaceLow, PlaceHigh };
    const HorseRank* ranked(List list, int r) const;
    struct PairRank {
        std::string odds;
        int first;
        int second;
    };

    std::vector<int> wakNinki_;
    std::vector<int> rankWak_;
    std::vector<HorseRank> lists_[3];
    std::vector<PairRank> pairs_;
};

} // namespace hoofline
