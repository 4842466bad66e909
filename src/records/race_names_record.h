#pragma once
// The race part the race-detail (RA) and special-registration (TK) records hold at the same
// bytes: the weekday code, the race's names, the edition number and the grade. Both readers
// answer these fields alike.
#include <string>

#include "records/race_day_record.h"

namespace hoofline {

class RaceNamesRecord : public RaceDayRecord {
public:
    std::string Youbi() const;
    std::string Hondai() const;
    std::string Fukudai() const;
    std::string KakkoRaceName() const;
    std::string HondaiEng() const;
    std::string FukudaiEng() const;
    std::string KakkoEngRaceName() const;
    std::string Ryakusyo10() const;
    std::string Kubun() const;
    std::string Nkai() const; // edition number in three bytes, right-aligned
    std::string Kai() const;  // "第" + Nkai + "回"; "" for edition 0 or none
    std::string Grade() const;
};

} // namespace hoofline
