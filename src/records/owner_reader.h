#pragma once
// Owner reader: one stored BN file (an owner's names, racing colours and the prize money and
// placings of the current year and of the career). The file is read as 477-byte records and
// the last one is loaded. What short, empty and damaged files load: see master_record.h.
#include <string>

#include "records/master_record.h"

namespace hoofline {

inline constexpr int kBnRecordLength = 477;

class vBanusi : public MasterRecord {
public:
    // Missing file: File false, the record of an earlier open stays. Else its last record.
    void Jv_Open(const std::string& path);
    // For files the caller has just listed: as Jv_Open; a file gone meanwhile loads nothing.
    void Jv_Open_Loop(const std::string& path);

    int Count() const { return count_; }

    std::string id() const;
    std::string DataKubun() const;
    // Year, month and day of the record's creation date.
    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string MakeDate() const; // yyyy/mm/dd
    std::string xDate() const;    // yyyymmdd
    std::string JvDate() const;   // yyyy/mm/dd
    std::string Week() const;     // JvDate + "(" + one-kanji weekday + ")"; JvDate alone when no date
    std::string BanusiCode() const;
    std::string BanusiName_Company() const;
    std::string BanusiName() const;
    std::string BanusiNameKana() const;
    std::string BanusiNameEng() const;
    std::string Fukusyoku() const; // silks description
    // Statistics set k: 1 the current year, 2 the career. Money: the first eight of the ten
    // digits (ten-thousands of yen); counts: i = 1 ... 5 places, 6 unplaced.
    std::string SetYear(int k) const;
    std::string HonSyokinTotal(int k) const;
    std::string Fukasyokin(int k) const;
    std::string Chakukaisu(int k, int i) const;

private:
    bool load(const std::string& path);

    int count_ = 0;
};

} // namespace hoofline
