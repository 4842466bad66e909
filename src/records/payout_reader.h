#pragma once
// Payout reader: one stored HR file (a race's confirmed payouts), of which the first record
// is loaded and answered as text. Entry indexes run from 1 to the entries of the bet type:
// win 3, place 5, bracket quinella 3, quinella 3, wide 7, exacta 6, trio 3, trifecta 6; an
// index outside them reads as an unused entry.
//
// A missing file loads nothing. An empty file, or one shorter than half a record (719
// bytes), loads nothing useful: every field reads as absent and File stays false. A partial
// record loads the bytes that are there. Invalid bytes decode to U+FFFD.
#include <string>

#include "records/race_day_record.h"

namespace hoofline {

inline constexpr int kHrRecordLength = 719;

class vPay : public RaceDayRecord {
public:
    // Missing file: File false, nothing else changes. Else the first record.
    void Jv_Open(const std::string& path);
    // Registered runners as a number, taken from Tosu when the record was loaded.
    int runnerCount() const { return runners_; }

    std::string Tosu() const;
    std::string SyussoTosu() const;
    std::string PatFile() const;

    // Flags of the bet types (raw one-byte flags): not established, special payout.
    std::string FuseirituTan() const;
    std::string FuseirituFuk() const;
    std::string FuseirituWak() const;
    std::string FuseirituUma() const;
    std::string FuseirituWide() const;
    std::string FuseirituTan2() const;
    std::string FuseirituFuk3() const;
    std::string FuseirituTan3() const;
    std::string TokubaraiTan() const;
    std::string TokubaraiFuk() const;
    std::string TokubaraiWak() const;
    std::string TokubaraiUma() const;
    std::string TokubaraiWide() const;
    std::string TokubaraiTan2() const;
    std::string TokubaraiFuk3() const;
    std::string TokubaraiTan3() const;
    // Refund flags: by bet-type slot 1 ... 9, horse number 1 ... 28, bracket 1 ... 8 and
    // same-bracket pair 1 ... 8.
    std::string Henkan(int i) const;
    std::string HenkanUma(int i) const;
    std::string HenkanWak(int i) const;
    std::string HenkanDoWak(int i) const;

    // Win and place.
    std::string Tan(int i) const;
    std::string TanPay(int i) const;
    std::string TanNinki(int i) const;
    std::string Fuk(int i) const;
    std::string FukPay(int i) const;
    std::string FukNinki(int i) const;
    // Bracket quinella.
    std::string Wak1(int i) const;
    std::string Wak2(int i) const;
    std::string Wak(int i) const;
    std::string WakPay(int i) const;
    std::string WakNinki(int i) const;
    // Quinella.
    std::string Uma1(int i) const;
    std::string Uma2(int i) const;
    std::string Uma(int i) const;
    std::string UmaPay(int i) const;
    std::string UmaNinki(int i) const;
    // Wide.
    std::string Wide1(int i) const;
    std::string Wide2(int i) const;
    std::string Wide(int i) const;
    std::string WidePay(int i) const;
    std::string WideNinki(int i) const;
    // Exacta.
    std::string Tan2_Uma1(int i) const;
    std::string Tan2_Uma2(int i) const;
    std::string Tan2(int i) const;
    std::string Tan2Pay(int i) const;
    std::string Tan2Ninki(int i) const;
    // Trio.
    std::string Fuk3_Uma1(int i) const;
    std::string Fuk3_Uma2(int i) const;
    std::string Fuk3_Uma3(int i) const;
    std::string Fuk3(int i) const;
    std::string Fuk3Pay(int i) const;
    std::string Fuk3Ninki(int i) const;
    // Trifecta.
    std::string Tan3_Uma1(int i) const;
    std::string Tan3_Uma2(int i) const;
    std::string Tan3_Uma3(int i) const;
    std::string Tan3(int i) const;
    std::string Tan3Pay(int i) const;
    std::string Tan3Ninki(int i) const;

private:
    int runners_ = 0;
};

} // namespace hoofline
