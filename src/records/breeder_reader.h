#pragma once
// Breeder reader: one stored BR file (a breeder's names, address and the results of its horses
// over two periods). The last record of the file is loaded; both editions are read, told apart
// by their length (537 and 545 bytes with CR LF): the later one has eight-character breeder
// codes and 72-byte names. What short, empty and damaged files load: see master_record.h.
#include <string>

#include "records/master_record.h"

namespace hoofline {

inline constexpr EditionLengths kBrLengths{537, 545};

class JvBreeder : public MasterRecord {
public:
    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& Yomi);
    // For files the caller has just listed: the same, but a file gone meanwhile loads nothing.
    void Jv_Open_Loop(const std::string& Yomi);

    std::string id() const;
    std::string DataKubun() const;
    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string MakeDate() const; // yyyy/mm/dd of the creation date
    std::string JvDate() const;   // the same
    std::string xDate() const;    // yyyymmdd
    std::string Week() const;     // "(" + one-kanji weekday + ")", "" for no calendar date
    std::string BreederCode() const;
    std::string BreederName_Company() const;
    std::string BreederName() const;
    std::string BreederNameKana() const;
    std::string BreederNameEng() const;
    std::string Address() const;
    // Results of period Index2 (1, 2): year, prize and added money (the first eight of ten
    // digits), and the six placing counts (Index6 1-5 places, 6 unplaced).
    std::string SetYear(int Index2) const;
    std::string HonSyokinTotal(int Index2) const;
    std::string Fukasyokin(int Index2) const;
    std::string Chakukaisu(int Index2, int Index6) const;
};

} // namespace hoofline
