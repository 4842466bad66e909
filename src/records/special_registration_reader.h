#pragma once
// Special-registration reader: one stored TK file (a graded or special race announced about a
// week ahead, with its names and conditions and up to 300 nominated horses). The race part is
// decoded as the race-detail reader decodes it; the key bytes 1-27 are RaceDayRecord's.
//
// A file is read as 21657-byte records and the last one is loaded. A missing file loads
// nothing (the record of an earlier open stays, File false). An empty file or one shorter than
// half a record loads no record: File false and every field blank. A partial last record loads
// the bytes that are there; the fields and horse entries beyond them read blank, and the
// registered count comes from what is there. Invalid bytes decode to U+FFFD.
#include <string>

#include "records/brackets.h"
#include "records/race_names_record.h"

namespace hoofline {

inline constexpr int kTkRecordLength = 21657;

class vTok : public RaceNamesRecord {
public:
    // --- opening -------------------------------------------------------------------------
    // Missing file: File false, the record of an earlier open stays. Else the last record,
    // the record count and the registered count (which Wakjun uses).
    void Jv_Open(const std::string& Yomi);
    // For files the caller has just listed: as Jv_Open; a file gone meanwhile loads nothing.
    void Jv_Open_Loop(const std::string& Yomi);

    int Count() const { return count_; }

    // --- race fields ---------------------------------------------------------------------
    bool DataKubunFlag() const { return true; } // every special registration is listed
    // Youbi, the race names, Nkai, Kai and Grade: see RaceNamesRecord.
    std::string RaceTokuNo() const;
    std::string Ryakusyo6() const;
    std::string Ryakusyo3() const;
    std::string Sara() const;
    std::string Kigo() const;
    std::string Juryo() const;
    std::string Joken(int Index5) const;
    std::string Kyori() const;
    std::string TrackCD() const;
    std::string Track() const;
    std::string TrackRyaku() const;
    std::string TrackRL() const;
    std::string TrackUchiSoto() const;
    std::string Course() const;
    std::string HandiDate() const;
    std::string Tosu() const; // registered horses as stored

    // --- registered horses (Index300 = 1 ... 300; others read blank) --------------------
    std::string UmaNo(int Index300) const;
    std::string UmaKetto(int Index300) const;
    std::string UmaBamei(int Index300) const;
    std::string UmaKigo(int Index300) const;
    std::string UmaSex(int Index300) const;
    std::string UmaTozai(int Index300) const;
    std::string UmaSyozoku(int Index300) const;
    std::string UmaChokCode(int Index300) const;
    std::string UmaChok(int Index300) const;
    std::string UmaFutan(int Index300) const; // "560" -> "56.0"
    std::string UmaKoryu(int Index300) const; // "1" "地", "2" "外"

    // --- derived -------------------------------------------------------------------------
    std::string Class() const;
    std::string Week() const;          // one-kanji weekday of the race date
    std::string LuckeyNumber() const;  // digit root of the race date, "0" ... "9"
    std::string Wakjun(int No1) const; // bracket of horse No1 among the registered horses
    RgbColor WakColor(int No1) const;
    RgbColor WkRenColor(int WakBanColor) const;
    RgbColor Wkcfont(int No1) const; // text colour on the bracket of horse No1
    RgbColor WkRenfont(int WakBanColor) const;

private:
    int count_ = 0;
    int registered_ = 0;
};

} // namespace hoofline
