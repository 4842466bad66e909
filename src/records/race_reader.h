#pragma once
// Race-detail reader: one stored file of RA records (a race's names, conditions, distance,
// track, prize money, post time, runner counts, weather and going, lap times and corner
// passing orders), of which one record is loaded and answered field by field as display text.
//
// vDen serves the race information window, the flash window, the payout simulation and the
// PAT output; JvDen (the newspapers) is the same reader with four members more.
//
// A file is read as 1272-byte records (the week's race list holds many). A missing file
// loads nothing; an empty file or one shorter than half a record loads nothing useful: every
// field reads blank (absent) and File stays false. A partial last record loads the bytes
// that are there; the fields beyond them read as absent. Invalid bytes decode to U+FFFD.
#include <string>

#include "base/store_roots.h"
#include "records/brackets.h"
#include "records/race_names_record.h"
#include "records/record_file.h"

namespace hoofline {

inline constexpr int kRaRecordLength = 1272;

class vDen : public RaceNamesRecord {
public:
    // --- opening -------------------------------------------------------------------------
    // Missing file: File false, the record of an earlier open stays. Else the last record.
    void Jv_Open(const std::string& Yomi);
    // For files the caller listed: as Jv_Open; a file gone meanwhile loads nothing.
    void Jv_Open_Loop(const std::string& Yomi);
    // The last record; File true only when it holds final results (data kind 7, 8, 9, A, B).
    void Jv_OLD(const std::string& Yomi);
    // Yomi relative to a store root: the first record from the race store root, or else
    // from the flash store root when the race root's record holds no results.
    void Jv_Open_AUTO(const std::string& Yomi, const StoreRoots& roots);
    // Opens the file and keeps it open for Jv_Read (records 1 ... Count) until Jv_Close.
    void Jv_Open_INFO(const std::string& Yomi);
    void Jv_Read(int Index);
    void Jv_Close();

    int Count() const { return count_; }
    // The store root Jv_Open_AUTO loaded the record from.
    const std::string& SeiFolder() const { return seiFolder_; }

    // --- fields --------------------------------------------------------------------------
    bool DataKubunSei() const;  // the record holds results: data kind 5, 6, 7, A, B
    bool DataKubunFlag() const; // a race card is published: data kind 2 ... 7, A, B
    // Youbi, the race names, Nkai, Kai and Grade: see RaceNamesRecord.
    std::string G1_Number() const;
    std::string Ryakusyo6() const;
    std::string Ryakusyo3() const;
    std::string GradeCD() const;
    bool GradeMaeuri() const;
    std::string GradeBefore() const;
    std::string Sara() const;
    std::string Kigo() const;
    std::string Juryo() const;
    std::string Joken(int Index5) const;
    std::string JokenName() const;
    std::string Kyori() const;
    std::string KyoriBefore() const;
    std::string Track() const;
    std::string TrackRyaku() const;
    std::string TrackRL() const;
    std::string TrackUchiSoto() const;
    std::string TrackBefore() const;
    std::string Course() const;
    std::string CourseBefore() const;
    std::string Honsyokin(int Index7) const;
    std::string HonsyokinBefore(int Index5) const;
    std::string Fukasyokin(int Index5) const;
    std::string FukasyokinBefore(int Index3) const;
    std::string HassoTime() const;
    std::string StartTime() const;
    std::string HassoTimeBefore() const;
    std::string TosuToroku() const;
    std::string TosuSyusso() const;
    std::string TosuNyusen() const;
    std::string Tenki() const;
    std::string JotaiSiba() const;
    std::string JotaiDirt() const;
    std::string LapTime(int Index25) const;
    std::string SyogaiMileTime() const;
    std::string HaronTimeS3() const;
    std::string HaronTimeS4() const;
    std::string HaronTimeL3() const;
    std::string HaronTimeL4() const;
    std::string Corner(int Index4) const;
    std::string CornerSyukaisu(int Index4) const;
    std::string CornerTuka(int Index4) const;
    std::string RecordUp() const;

    // --- derived -------------------------------------------------------------------------
    std::string Week() const; // one-kanji weekday of JvDate
    std::string PAT_KAISAI() const;
    std::string PatFile() const;
    std::string PAT_Data() const;
    std::string Tosu() const;
    std::string Wakjun(int No1) const;
    RgbColor WakColor(int No1) const;
    RgbColor WkRenColor(int WakBanColor) const;
    RgbColor Wkcfont(int No1) const;
    RgbColor WkRenfont(int WakBanColor) const;
    std::string Class() const;
    std::string JokenWide() const;
    std::string JokenRyaku() const;
    std::string JokenKigo() const;
    std::string Kigo2() const;
    std::string Juryo2() const;
    std::string LuckeyNumber() const;
    std::string Pace() const;
    std::string Pace_LapTime() const;
    std::string Pace_Ryo(int pTime) const;
    std::string Pace_Omo(int pTime) const;

protected:
    enum class ClassForm { Plain, Wide, Short };
    std::string classText(ClassForm form) const;
    // Numeric value of the distance.
    long long distance() const;

private:
    void load(std::string bytes, long count);
    int firstLapsSum() const;

    FixedRecordFile info_;
    int count_ = 0;
    std::string seiFolder_;
};

class JvDen : public vDen {
public:
    std::string Ryakusyo4() const;
    std::string Lbl_Kyori(int Index) const;
    std::string Lbl_Baba(int Index) const;
    std::string JokenREIWA() const;
};

} // namespace hoofline
