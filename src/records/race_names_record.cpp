/*
 * Answers RaceNamesRecord's name, edition and grade getters by reading the RA layout's byte
 * positions out of the loaded record. The TK record holds the same bytes, so one layout serves
 * both readers.
 */
#include "records/race_names_record.h"

#include "base/text_ops.h"
#include "records/race_layout.h"

namespace hoofline {

std::string RaceNamesRecord::Youbi() const { return get(ra::Youbi); }
std::string RaceNamesRecord::Hondai() const { return get(ra::Hondai); }
std::string RaceNamesRecord::Fukudai() const { return get(ra::Fukudai); }
std::string RaceNamesRecord::KakkoRaceName() const { return get(ra::KakkoRaceName); }
std::string RaceNamesRecord::HondaiEng() const { return get(ra::HondaiEng); }
std::string RaceNamesRecord::FukudaiEng() const { return get(ra::FukudaiEng); }
std::string RaceNamesRecord::KakkoEngRaceName() const { return get(ra::KakkoEngRaceName); }
std::string RaceNamesRecord::Ryakusyo10() const { return get(ra::Ryakusyo10); }
std::string RaceNamesRecord::Kubun() const { return get(ra::Kubun); }
std::string RaceNamesRecord::Nkai() const { return FitNumber(bytes(ra::Nkai), 3); }

std::string RaceNamesRecord::Kai() const
{
    // "000" marks a race without an edition number (an absent field counts the same).
    if (integerValue(bytes(ra::Nkai)) == 0)
        return {};
    // The edition number comes from Nkai, already fitted to three bytes.
    return "第" + Nkai() + "回";
}

std::string RaceNamesRecord::Grade() const { return get(ra::Grade); }

} // namespace hoofline
