#pragma once
// Market-sale reader: one stored HS file (a horse sold at a market: the sale, its dates, the
// horse's age and the price). The last record of the file is loaded; both editions are read,
// told apart by their length (196 and 200 bytes with CR LF): the later one has ten-digit
// breeding numbers of the parents. What short, empty and damaged files load: see
// master_record.h.
#include <string>
#include <string_view>

#include "records/master_record.h"

namespace hoofline {

inline constexpr EditionLengths kHsLengths{196, 200};

class vMarket : public MasterHead<MasterRecord> {
public:
    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& Yomi);

    // head, MakeYear, MakeMonth, MakeDay: see MasterHead.
    std::string DataKubun() const;
    std::string KettoNo() const;
    std::string HansyokuFNum() const;
    std::string HansyokuMNum() const;
    std::string BirthYear() const;
    std::string Code() const;
    std::string Syusai() const;
    std::string Sijyo() const;
    std::string SijyoKaisi() const;
    std::string SijyoSyuryo() const;
    std::string GetUmaAge() const;
    // The price in units of ten thousand yen: "1,500万", "1,234.5万", "0" for no price.
    std::string GetMoney() const;
};

// The price text of a ten-digit price in yen; "" when the field is not ten digits.
std::string salePriceText(std::string_view price);

} // namespace hoofline
