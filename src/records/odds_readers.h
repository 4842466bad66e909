#pragma once
// Readers of the combination odds records: quinella (O2, vUma), quinella place (O3, vWide),
// exacta (O4, vTan), trio (O5, vFuk) and trifecta (O6, vTan3, whose files are text lines).
// Open a stem (store-relative path and name without extension) with Jv_Open or Jv_Open_Time,
// test File, then query. Horse numbers are 1 ... 18; numbers that name no combination, and
// where marked a horse above the registered runners, give "".
#include "records/odds_combo.h"
#include "records/odds_wak.h"

namespace hoofline {

extern const ComboLayout kQuinellaLayout;
extern const ComboLayout kQuinellaPlaceLayout;
extern const ComboLayout kExactaLayout;
extern const ComboLayout kTrioLayout;
extern const ComboLayout kTrifectaLayout;

class vUma : public PairOdds {
public:
    vUma() : PairOdds(kQuinellaLayout) {}
    explicit vUma(const StoreRoots& roots) : PairOdds(kQuinellaLayout, roots) {}
};

class vWide : public PairOdds {
public:
    vWide() : PairOdds(kQuinellaPlaceLayout) {}
    explicit vWide(const StoreRoots& roots) : PairOdds(kQuinellaPlaceLayout, roots) {}
    // Odds(i, j) and zOdds(k) are the lowest odds.
    std::string WideL(int i, int j) const { return odds(i, j, 0, Side::Low); }
    std::string WideH(int i, int j) const { return odds(i, j, 0, Side::High); }
    std::string zWideL(int k) const { return zOddsOf(k, Side::Low); }
    std::string zWideH(int k) const { return zOddsOf(k, Side::High); }
};

class vTan : public PairOdds {
public:
    vTan() : PairOdds(kExactaLayout) {}
    explicit vTan(const StoreRoots& roots) : PairOdds(kExactaLayout, roots) {}
};

class vFuk : public TrioOdds {
public:
    vFuk() : TrioOdds(kTrioLayout) {}
    explicit vFuk(const StoreRoots& roots) : TrioOdds(kTrioLayout, roots) {}
    std::string RenStr3(int i, int j, int l) const;
};

class vTan3 : public TrioOdds {
public:
    vTan3() : TrioOdds(kTrifectaLayout) {}
    explicit vTan3(const StoreRoots& roots) : TrioOdds(kTrifectaLayout, roots) {}
};

} // namespace hoofline
