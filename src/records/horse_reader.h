#pragma once
// Horse master reader: one stored UM file (names, dates, breeding and ownership, three
// generations of ancestors, money won and the career's placing counts). The last record of the
// file is loaded; both editions of the record are read, told apart by their length (1577 and
// 1609 bytes with CR LF): the later one has wider breeding numbers and breeder codes.
// What short, empty and damaged files load: see master_record.h.
#include <string>

#include "base/text_ops.h" // digitRoot, which the lucky numbers use
#include "records/career_texts.h"

namespace hoofline {

inline constexpr EditionLengths kUmLengths{1577, 1609};

class JvUma : public MasterHead<CareerStats> {
public:
    JvUma();

    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& Yomi);
    // A record given as its bytes (with or without its CR LF), as the store files it; its
    // length tells the edition. Empty bytes load nothing (File false).
    void loadRecord(std::string_view record);

    // --- fields --------------------------------------------------------------------------
    // head, MakeYear, MakeMonth, MakeDay: see MasterHead.
    std::string DataKubun() const;
    std::string KettoNo() const;
    std::string DelKubun() const;
    std::string RegDateYear() const;
    std::string RegDateMonth() const;
    std::string RegDateDay() const;
    std::string DelDateYear() const;
    std::string DelDateMonth() const;
    std::string DelDateDay() const;
    std::string BirthDateYear() const;
    std::string BirthDateMonth() const;
    std::string BirthDateDay() const;
    std::string Bamei() const;
    std::string BameiKana() const;
    std::string BameiEng() const;
    std::string UmaKigo() const;
    std::string Sex() const;
    std::string Hinsyu() const;
    std::string Keiro() const;
    // Ancestor Index14: 1 sire, 2 dam, 3-6 grandparents, 7-14 great-grandparents.
    std::string KettoHansyokuNo(int Index14) const;
    std::string KettoBamei(int Index14) const;
    std::string Tozai() const;
    std::string ChokCode() const;
    std::string Chok() const;
    std::string Syotai() const;
    std::string BreederCode() const;
    std::string Breeder() const;
    std::string Sanchi() const;
    std::string BanusiCode() const;
    std::string Banusi() const;
    // Money won and RaceCount: see CareerStats.

    // --- derived -------------------------------------------------------------------------
    std::string BirthDay() const;     // yyyy/mm/dd
    std::string LuckeyNumber() const; // digit root of the birth date, "0" ... "9"

    // --- career texts of the master record --------------------------------------------------
    std::string ChakuKyori(int Kyori6, int Chaku6) const;
    std::string Sei_T1600() const; // short: turf and dirt band 1 and 4
    std::string Sei_T2200() const; // middle: 2 and 5
    std::string Sei_T2201() const; // long: 3 and 6
    // Distance class "短", "中", "長".
    std::string Sei_Kyori(const std::string& Yomi) const;
    std::string Sei_Kyori_Siba(const std::string& Yomi) const;
    std::string Sei_Kyori_Dirt(const std::string& Yomi) const;
    // The six-line block beside a runner (lines joined by CR LF).
    std::string Seiseki_Chaku(const std::string& surface, const std::string& direction,
                              const std::string& distanceClass) const;
};

} // namespace hoofline
