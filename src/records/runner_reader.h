#pragma once
// Per-horse race reader: one stored file of SE records (one horse in one race: entry, jockey
// and weight, horse weight, result, time, margins, passing orders, odds, prize money and the
// data-mining forecast), of which the last record is loaded and answered as display text in
// the fixed widths the newspaper, the lists and the PAT output use.
//
// vSei serves the race information window, the payout simulation and the PAT output; JvSei
// (the newspapers) is the same reader.
//
// A file is read as 555-byte records. A missing file loads nothing. An empty file, or one
// shorter than half a record, loads nothing useful: every field reads as absent and File
// stays false. A partial last record loads the bytes that are there. Invalid bytes decode to
// U+FFFD.
#include <string>

#include "base/store_roots.h"
#include "records/brackets.h"
#include "records/race_day_record.h"

namespace hoofline {

inline constexpr int kSeRecordLength = 555;

class vSei : public RaceDayRecord {
public:
    // --- opening -------------------------------------------------------------------------
    // Missing file: File false, the record of an earlier open stays. Else the last record.
    void Jv_Open(const std::string& Yomi);
    void Jv_OLD(const std::string& Yomi);
    // For files the caller listed: the last record; a file gone meanwhile loads nothing.
    void Jv_Open_Loop(const std::string& Yomi);
    // Yomi relative to a store root: the race store root's file, replaced by the flash store
    // root's file when the race root's record holds no results (or is missing).
    void Jv_Open_AUTO(const std::string& Yomi, const StoreRoots& roots);

    // --- fields --------------------------------------------------------------------------
    std::string DataKubunTEXT() const;
    bool DataKubunSei() const;     // data kind 5, 6, 7, A, B
    bool DataFile() const;         // the record holds results: data kind 3 ... 7, A, B
    bool DataKubunKakutei() const; // final results: data kind 7, A, B
    std::string Wak() const;
    std::string UmaNo() const;
    std::string Uma() const;
    std::string KettoNo() const;
    std::string Bamei() const;
    std::string UmaKigo() const;
    std::string Sex() const;
    std::string Hinsyu() const;
    std::string Keiro() const;
    std::string Age() const;
    std::string Tozai() const;
    std::string Syozoku() const;
    std::string ChokCode() const;
    std::string Chok() const;
    std::string BanusiCode() const;
    std::string Banusi() const;
    std::string Fukusyoku() const;
    std::string Futan() const;
    std::string FutanW() const;
    std::string PAT_Futan() const;
    std::string FutanBefore() const;
    std::string Blinker() const;
    std::string KisiCode() const;
    std::string KisiCodeBefore() const;
    std::string Kisi() const;
    std::string KisiBefore() const;
    std::string Minarai() const;
    std::string PAT_Minarai() const;
    std::string MinaraiBefore() const;
    std::string Batai() const;
    std::string BataiZogen() const;
    std::string ZogenFugo() const;
    std::string ZogenSa() const;
    std::string Zogen() const;
    std::string Ijo() const;
    std::string IjoRyaku() const;
    std::string Ijo4() const;
    std::string PAT_Ijo() const;
    std::string ChakuNyusen() const;
    std::string ChakuKakutei() const;
    std::string ChakuKakuteiRyaku() const;
    std::string Dochaku() const;
    std::string DochakuTosu() const;
    std::string Time() const;
    std::string Time4() const;
    std::string PAT_Time() const;
    std::string Chakusa() const;
    std::string PAT_Chakusa() const;
    std::string Chakusa1() const;
    std::string Chakusa2() const;
    std::string Corner(int Index4) const;
    std::string Odds() const;
    std::string Ninki() const;
    std::string Honsyokin() const;
    std::string Fukasyokin() const;
    std::string HaronTimeL4() const;
    std::string HaronTimeL3() const;
    std::string ChakuWinKettoNo(int Index3) const;
    std::string ChakuWinName(int Index3) const;
    std::string TimeDiff() const;
    std::string Record() const;
    std::string DataMining() const;
    std::string DataMiningTime() const;
    std::string DataMiningGosaP() const;
    std::string DataMiningGosaM() const;
    std::string DataMiningRank() const;
    std::string Kyakusitu() const;

    // --- derived -------------------------------------------------------------------------
    RgbColor WakColor(int No1) const;
    RgbColor Wkcfont(int No1) const;
    // The runner's 47-byte line of the PAT race file (47 blanks when nothing is loaded).
    std::string PAT_Data() const;

private:
    // Loads the last record of an existing file; false when the file is missing.
    bool loadLast(const std::string& path);
    std::string place(int pos) const;
};

class JvSei : public vSei {};

} // namespace hoofline
