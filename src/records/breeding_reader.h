#pragma once
// Breeding-horse reader: one stored HN file (a sire or dam: names, birth year, origin and its
// own parents' breeding numbers). The last record of the file is loaded; both editions are
// read, told apart by their length (245 and 251 bytes with CR LF): the later one has
// ten-digit breeding numbers, and an empty breeding number is then ten zeros (eight before).
// What short, empty and damaged files load: see master_record.h.
#include <string>

#include "records/master_record.h"

namespace hoofline {

inline constexpr EditionLengths kHnLengths{245, 251};

class JvHan : public MasterHead<MasterRecord> {
public:
    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& Yomi);

    // head, MakeYear, MakeMonth, MakeDay: see MasterHead.
    std::string DataKubun() const;
    std::string HansyokuNo() const;
    std::string KettoNo() const;
    std::string Bamei() const;
    std::string BameiKana() const;
    std::string BameiEng() const;
    std::string BirthYear() const;
    std::string Sex() const;
    std::string Hinsyu() const;
    std::string Keiro() const;
    std::string HansyokuMochiKomi() const;
    std::string ImportYear() const;
    std::string Sanchi() const;
    std::string HansyokuNumF() const; // sire's breeding number
    std::string HansyokuNumM() const; // dam's breeding number
};

} // namespace hoofline
