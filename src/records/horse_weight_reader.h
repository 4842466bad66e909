#pragma once
// Horse-weight reader: one stored WH file (the announced body weights of a race's runners),
// answered in display form and in the forms the PAT weight output writes. The key bytes 1-27
// are RaceDayRecord's.
//
// A file is read as 847-byte records and the last one is loaded. A missing file loads nothing
// (the record of an earlier open stays, File false). An empty file or one shorter than half a
// record loads no record: File false and every field blank. A partial last record loads the
// bytes that are there; entries beyond them read as blank entries. Invalid bytes decode to
// U+FFFD.
#include <string>

#include "records/race_day_record.h"

namespace hoofline {

inline constexpr int kWhRecordLength = 847;

class vTkg : public RaceDayRecord {
public:
    // Missing file: File false, nothing else changes. Else the last record of the file.
    void Jv_Open(const std::string& path);

    int Count() const { return count_; }

    std::string Week() const;       // yyyy/mm/dd(日); JvDate alone when no calendar date
    std::string HappyoDate() const; // mm/dd
    std::string HappyoTime() const; // hh:mm
    std::string HappyoPAT() const;  // hhmm
    std::string PatFile() const;    // "UT-" + course, day, race in hexadecimal + ".JRA"

    // Runner entries i = 1 ... 18; another index gives "" everywhere.
    std::string Uma(int i) const; // horse number right-aligned in two bytes
    std::string Bamei(int i) const;
    std::string Batai(int i) const;     // "ﾄﾘｹｼ" for 000, "計量不能" for 999, else the weight
    std::string BaTaiPAT(int i) const;  // three blanks for 000 and 999
    std::string ZogenFugo(int i) const; // "+", "-" or blank, as stored
    std::string ZogenSa(int i) const;   // "計量不能" for 999, else the change as a number
    std::string Zogen(int i) const;     // ZogenFugo + ZogenSa
    std::string ZogenPAT(int i) const;  // one blank for 999, else the change as a number
    std::string PlsMns(int i) const;    // "1" +, "2" -, "3" no weight, "7" otherwise

private:
    std::string_view entryBytes(int i, int offset, int len) const;

    int count_ = 0;
};

} // namespace hoofline
