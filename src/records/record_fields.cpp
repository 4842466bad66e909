/*
 * Describes where every field of a record line sits for each record id and edition (1-based byte
 * position, length, repeat count and step), with its member name and meaning, and turns a byte
 * position into a label for the field panel. Each per-kind builder appends its body to a shared
 * race or master head through joined(). kinds() builds every list once into a static table,
 * together with each kind's line length including CR LF. recordEdition picks the edition from a
 * line's length, and recordFields hands out that edition's list. fieldAt finds the field and
 * occurrence at a position, and fieldPanelText formats the result.
 */
#include "records/record_fields.h"

#include <array>
#include <vector>

#include "records/race_layout.h"
#include "records/runner_layout.h"

namespace hoofline {
namespace {

using Fields = std::vector<RecordField>;

// A field that occurs once: only position, length and names are set, so the repeat members keep
// their defaults and fieldAt treats the field as single.
RecordField at(const FieldLayout& f, const char* member, const char* meaning)
{
    return {f.pos, f.len, member, meaning};
}
// A repeated field: the first position of occurrence 1, its length, the number of occurrences and
// the byte distance from one occurrence's start to the next.
RecordField each(const RepeatedField& f, const char* member, const char* meaning)
{
    return {f.first, f.len, member, meaning, f.count, f.step};
}
// Money of eight digits in hundreds of yen, which the readers give in ten-thousands.
RecordField money(RecordField f)
{
    // readLen 6 of the 8 bytes keeps the leading digits and drops the last two: "00123400"
    // hundreds of yen (12,340,000 yen) reads as "001234", that is 1,234 ten-thousands.
    f.readLen = 6;
    return f;
}

// Bytes 1-27 of the race-day records: id, data kind, creation date and the race key.
Fields raceHead(bool withRace = true)
{
    // Positions are 1-based and each field starts where the previous one ends: id takes bytes 1-2,
    // Nichi ends at 25 and Race takes 26-27.
    Fields f{{1, 2, "id", "レコード種別"},      {3, 1, "DataKubun", "データ区分"}, {4, 8, "MakeDate", "作成年月日"},
             {12, 4, "Year", "開催年"},         {16, 2, "Month", "開催月"},        {18, 2, "Day", "開催日"},
             {20, 2, "BabaNo", "競馬場コード"}, {22, 2, "Kaiji", "開催回"},        {24, 2, "Nichi", "開催日目"}};
    // Without the race number the head ends at 25; WE in noticeFields puts its announcement time
    // at 26 instead.
    if (withRace)
        f.push_back({26, 2, "Race", "レース番号"});
    return f;
}

// Bytes 1-11 of the master records.
Fields masterHead(const char* idMember = "head")
{
    // idMember names the 2-byte id; BR and BN pass "id", and the other master kinds keep "head".
    return {{1, 2, idMember, "レコード種別"}, {3, 1, "DataKubun", "データ区分"}, {4, 8, "MakeDate", "作成年月日"}};
}

Fields joined(Fields head, std::initializer_list<RecordField> body)
{
    // The body follows the head in the order given; fieldAt returns the first field whose bytes
    // hold a position, so this order is also its search order.
    head.insert(head.end(), body);
    return head;
}

Fields raFields()
{
    using namespace ra;
    // The RA positions come from ra's layout constants, so they move with that layout; the four
    // prize-money lists go through money() so they are read in ten-thousands.
    return joined(raceHead(), {
                                  at(Youbi, "Youbi", "曜日コード"),
                                  at(G1_Number, "G1_Number", "特別競走番号"),
                                  at(Hondai, "Hondai", "競走名本題"),
                                  at(Fukudai, "Fukudai", "競走名副題"),
                                  at(KakkoRaceName, "KakkoRaceName", "競走名カッコ内"),
                                  at(HondaiEng, "HondaiEng", "競走名本題欧字"),
                                  at(FukudaiEng, "FukudaiEng", "競走名副題欧字"),
                                  at(KakkoEngRaceName, "KakkoEngRaceName", "競走名カッコ内欧字"),
                                  at(Ryakusyo10, "Ryakusyo10", "競走名略称１０字"),
                                  at(Ryakusyo6, "Ryakusyo6", "競走名略称６字"),
                                  at(Ryakusyo3, "Ryakusyo3", "競走名略称３字"),
                                  at(Kubun, "Kubun", "競走名区分"),
                                  at(Nkai, "Nkai", "重賞回次"),
                                  at(GradeCD, "GradeCD", "グレードコード"),
                                  at(GradeBefore, "GradeBefore", "変更前グレードコード"),
                                  at(Sara, "Sara", "競走種別コード"),
                                  at(Kigo, "Kigo", "競走記号コード"),
                                  at(Juryo, "Juryo", "重量種別コード"),
                                  each(Joken, "Joken", "競走条件コード"),
                                  at(JokenName, "JokenName", "競走条件名称"),
                                  at(Kyori, "Kyori", "距離"),
                                  at(KyoriBefore, "KyoriBefore", "変更前距離"),
                                  at(TrackCode, "Track", "トラックコード"),
                                  at(TrackBefore, "TrackBefore", "変更前トラックコード"),
                                  at(Course, "Course", "コース区分"),
                                  at(CourseBefore, "CourseBefore", "変更前コース区分"),
                                  money(each(Honsyokin, "Honsyokin", "本賞金")),
                                  money(each(HonsyokinBefore, "HonsyokinBefore", "変更前本賞金")),
                                  money(each(Fukasyokin, "Fukasyokin", "付加賞金")),
                                  money(each(FukasyokinBefore, "FukasyokinBefore", "変更前付加賞金")),
                                  at(HassoTime, "HassoTime", "発走時刻"),
                                  at(HassoTimeBefore, "HassoTimeBefore", "変更前発走時刻"),
                                  at(TosuToroku, "TosuToroku", "登録頭数"),
                                  at(TosuSyusso, "TosuSyusso", "出走頭数"),
                                  at(TosuNyusen, "TosuNyusen", "入線頭数"),
                                  at(Tenki, "Tenki", "天候コード"),
                                  at(JotaiSiba, "JotaiSiba", "芝馬場状態コード"),
                                  at(JotaiDirt, "JotaiDirt", "ダート馬場状態コード"),
                                  each(LapTime, "LapTime", "ラップタイム"),
                                  at(SyogaiMileTime, "SyogaiMileTime", "障害マイルタイム"),
                                  at(HaronTimeS3, "HaronTimeS3", "前３ハロン"),
                                  at(HaronTimeS4, "HaronTimeS4", "前４ハロン"),
                                  at(HaronTimeL3, "HaronTimeL3", "後３ハロン"),
                                  at(HaronTimeL4, "HaronTimeL4", "後４ハロン"),
                                  each(Corner, "Corner", "コーナー"),
                                  each(CornerSyukaisu, "CornerSyukaisu", "周回数"),
                                  each(CornerTuka, "CornerTuka", "各通過順位"),
                                  at(RecordUp, "RecordUp", "レコード更新区分"),
                              });
}

Fields seFields()
{
    using namespace se;
    // Reserved bytes and the two earned prizes are written out here. The prizes are single 8-byte
    // fields whose last value is taken from se's layout lengths, and the entry at 382 is two
    // 3-byte reserves.
    return joined(raceHead(), {
                                  at(Wak, "Wak", "枠番"),
                                  at(UmaNo, "UmaNo", "馬番"),
                                  at(KettoNo, "KettoNo", "血統登録番号"),
                                  at(Bamei, "Bamei", "馬名"),
                                  at(UmaKigo, "UmaKigo", "馬記号コード"),
                                  at(Sex, "Sex", "性別コード"),
                                  at(Hinsyu, "Hinsyu", "品種コード"),
                                  at(Keiro, "Keiro", "毛色コード"),
                                  at(Age, "Age", "馬齢"),
                                  at(TozaiCode, "Tozai", "東西所属コード"),
                                  at(ChokCode, "ChokCode", "調教師コード"),
                                  at(Chok, "Chok", "調教師名略称"),
                                  at(BanusiCode, "BanusiCode", "馬主コード"),
                                  at(Banusi, "Banusi", "馬主名"),
                                  at(Fukusyoku, "Fukusyoku", "服色標示"),
                                  {229, 60, "Yobi", "予備"},
                                  at(Futan, "Futan", "負担重量"),
                                  at(FutanBefore, "FutanBefore", "変更前負担重量"),
                                  at(Blinker, "Blinker", "ブリンカー使用区分"),
                                  {296, 1, "Yobi", "予備"},
                                  at(KisiCode, "KisiCode", "騎手コード"),
                                  at(KisiCodeBefore, "KisiCodeBefore", "変更前騎手コード"),
                                  at(Kisi, "Kisi", "騎手名略称"),
                                  at(KisiBefore, "KisiBefore", "変更前騎手名略称"),
                                  at(Minarai, "Minarai", "騎手見習コード"),
                                  at(MinaraiBefore, "MinaraiBefore", "変更前騎手見習コード"),
                                  at(Batai, "Batai", "馬体重"),
                                  at(ZogenFugo, "ZogenFugo", "増減符号"),
                                  at(ZogenSa, "ZogenSa", "増減差"),
                                  at(IjoCode, "Ijo", "異常区分コード"),
                                  at(ChakuNyusen, "ChakuNyusen", "入線順位"),
                                  at(ChakuKakutei, "ChakuKakutei", "確定着順"),
                                  at(Dochaku, "Dochaku", "同着区分"),
                                  at(DochakuTosu, "DochakuTosu", "同着頭数"),
                                  at(Time, "Time", "走破タイム"),
                                  at(Chakusa, "Chakusa", "着差コード"),
                                  at(Chakusa1, "Chakusa1", "＋着差コード"),
                                  at(Chakusa2, "Chakusa2", "＋＋着差コード"),
                                  each(Corner, "Corner", "コーナー順位"),
                                  at(Odds, "Odds", "単勝オッズ"),
                                  at(Ninki, "Ninki", "単勝人気順"),
                                  {366, 8, "Honsyokin", "獲得本賞金", 1, 0, se::Honsyokin.len},
                                  {374, 8, "Fukasyokin", "獲得付加賞金", 1, 0, se::Fukasyokin.len},
                                  {382, 3, "Yobi", "予備", 2, 3},
                                  at(HaronTimeL4, "HaronTimeL4", "後４ハロンタイム"),
                                  at(HaronTimeL3, "HaronTimeL3", "後３ハロンタイム"),
                                  each(ChakuWinKettoNo, "ChakuWinKettoNo", "相手馬血統登録番号"),
                                  each(ChakuWinName, "ChakuWinName", "相手馬馬名"),
                                  at(TimeDiff, "TimeDiff", "タイム差"),
                                  at(Record, "Record", "レコード更新区分"),
                                  at(DataMining, "DataMining", "マイニング区分"),
                                  at(DataMiningTime, "DataMiningTime", "マイニング予想走破タイム"),
                                  at(DataMiningGosaP, "DataMiningGosaP", "予想誤差（＋）"),
                                  at(DataMiningGosaM, "DataMiningGosaM", "予想誤差（－）"),
                                  at(DataMiningRank, "DataMiningRank", "マイニング予想順位"),
                                  at(Kyakusitu, "Kyakusitu", "今回レース脚質判定"),
                              });
}

// The horse master: the positions after the English name differ by edition.
Fields umFields(int edition)
{
    // Edition 2 is the longer UM line (1609 bytes against 1577 with CR LF); any other edition
    // number builds edition 1.
    const bool current = edition == 2;
    // The ancestors' breeding numbers grow from 8 to 10 bytes, so the ancestor step goes from 44
    // to 46 and Tozai moves from 205 + 14 x 44 = 821 to 205 + 14 x 46 = 849.
    const int shift = current ? 28 : 0; // fields after the ancestors move by 14 x 2 bytes
    Fields f = joined(masterHead(), {
                                        {12, 10, "KettoNo", "血統登録番号"},
                                        {22, 1, "DelKubun", "競走馬抹消区分"},
                                        {23, 8, "RegDate", "競走馬登録年月日"},
                                        {31, 8, "DelDate", "競走馬抹消年月日"},
                                        {39, 8, "BirthDate", "生年月日"},
                                        {47, 36, "Bamei", "馬名"},
                                        {83, 36, "BameiKana", "馬名半角カナ"},
                                    });
    // Both editions fill bytes 119-198. Edition 2 splits them into a 60-byte English name, a
    // 1-byte flag and 19 reserved bytes, while edition 1 keeps one 80-byte name.
    if (current)
        f.insert(f.end(),
                 {{119, 60, "BameiEng", "馬名欧字"}, {179, 1, "ZaikyuFlag", "現役フラグ"}, {180, 19, "Yobi", "予備"}});
    else
        f.push_back({119, 80, "BameiEng", "馬名欧字"});
    // KettoHansyokuNo and KettoBamei interleave: both step by one ancestor entry (44 or 46 bytes),
    // with the number first and the 36-byte name right after it, so the 14 entries cover 205-820
    // in edition 1.
    f.insert(f.end(), {
                          {199, 2, "UmaKigo", "馬記号コード"},
                          {201, 1, "Sex", "性別コード"},
                          {202, 1, "Hinsyu", "品種コード"},
                          {203, 2, "Keiro", "毛色コード"},
                          {205, current ? 10 : 8, "KettoHansyokuNo", "３代血統 繁殖登録番号", 14, current ? 46 : 44},
                          {current ? 215 : 213, 36, "KettoBamei", "３代血統 馬名", 14, current ? 46 : 44},
                          {821 + shift, 1, "Tozai", "東西所属コード"},
                          {822 + shift, 5, "ChokCode", "調教師コード"},
                          {827 + shift, 8, "Chok", "調教師名略称"},
                          {835 + shift, 20, "Syotai", "招待地域名"},
                          {855 + shift, current ? 8 : 6, "BreederCode", "生産者コード"},
                          {current ? 891 : 861, current ? 72 : 70, "Breeder", "生産者名"},
                      });
    // With shift 28, edition 2's 8-byte breeder code ends at 890 and its 72-byte name takes
    // 891-962, so Sanchi starts at 963 = 931 + 32. In edition 1 the 70-byte name at 861 ends at
    // 930.
    const int after = current ? 32 : 0; // the wider breeder fields add four more bytes
    // The running prize totals are 9 bytes each with readLen 7, and the finishing-count tables
    // repeat 3-byte counts; ChakuKaisuJyotai, 72 counts from 1237, ends at 1452, just before the
    // distance table.
    f.insert(f.end(), {
                          {931 + after, 20, "Sanchi", "産地名"},
                          {951 + after, 6, "BanusiCode", "馬主コード"},
                          {957 + after, 64, "Banusi", "馬主名"},
                          {1021 + after, 9, "RuikeiHonsyoHeiti", "平地本賞金累計", 1, 0, 7},
                          {1030 + after, 9, "RuikeiHonsyoSyogai", "障害本賞金累計", 1, 0, 7},
                          {1039 + after, 9, "RuikeiFukaHeichi", "平地付加賞金累計", 1, 0, 7},
                          {1048 + after, 9, "RuikeiFukaSyogai", "障害付加賞金累計", 1, 0, 7},
                          {1057 + after, 9, "RuikeiSyutokuHeichi", "平地収得賞金累計", 1, 0, 7},
                          {1066 + after, 9, "RuikeiSyutokuSyogai", "障害収得賞金累計", 1, 0, 7},
                          {1075 + after, 3, "ChakuSogo", "総合着回数", 6, 3},
                          {1093 + after, 3, "ChakuChuo", "中央合計着回数", 6, 3},
                          {1111 + after, 3, "ChakuKaisuBa", "馬場別着回数", 42, 3},
                          {1237 + after, 3, "ChakuKaisuJyotai", "馬場状態別着回数", 72, 3},
                          {1453 + after, 3, "ChakuKaisuKyori", "距離別着回数", 36, 3},
                          {1561 + after, 3, "Kyakusitu", "脚質傾向", 4, 3},
                          {1573 + after, 3, "RaceCount", "登録レース数"},
                      });
    // RaceCount ends at 1575 + after, and CR LF brings the line to 1577 or 1609, the two lengths
    // kinds() gives UM.
    return f;
}

Fields hrFields()
{
    // Flags and refund lists repeat byte by byte or entry by entry; the last list, Tan3, takes 604
    // to 604 + 6 x 19 - 1 = 717, and CR LF makes the 719 in kinds().
    return joined(raceHead(), {
                                  {28, 2, "Tosu", "登録頭数"},
                                  {30, 2, "SyussoTosu", "出走頭数"},
                                  {32, 1, "Fuseiritu", "不成立フラグ", 9, 1},
                                  {41, 1, "Tokubarai", "特払フラグ", 9, 1},
                                  {50, 1, "Henkan", "返還フラグ", 9, 1},
                                  {59, 1, "HenkanUma", "返還馬番情報", 28, 1},
                                  {87, 1, "HenkanWak", "返還枠番情報", 8, 1},
                                  {95, 1, "HenkanDoWak", "返還同枠情報", 8, 1},
                                  {103, 13, "Tan", "単勝払戻（馬番・払戻金・人気）", 3, 13},
                                  {142, 13, "Fuk", "複勝払戻（馬番・払戻金・人気）", 5, 13},
                                  {207, 13, "Wak", "枠連払戻（組番・払戻金・人気）", 3, 13},
                                  {246, 16, "Uma", "馬連払戻（組番・払戻金・人気）", 3, 16},
                                  {294, 16, "Wide", "ワイド払戻（組番・払戻金・人気）", 7, 16},
                                  {406, 16, "Yobi", "予備", 3, 16},
                                  {454, 16, "Tan2", "馬単払戻（組番・払戻金・人気）", 6, 16},
                                  {550, 18, "Fuk3", "３連複払戻（組番・払戻金・人気）", 3, 18},
                                  {604, 19, "Tan3", "３連単払戻（組番・払戻金・人気）", 6, 19},
                              });
}

// The odds records: the head, the sale flags, the entries and the vote totals.
Fields oddsHead()
{
    // Shared by every odds kind, this takes bytes 28-39 after the race head, so each body begins
    // at 40.
    return joined(raceHead(), {
                                  {28, 8, "HappyoTime", "発表月日時分"},
                                  {36, 2, "Tosu", "登録頭数"},
                                  {38, 2, "SyussoTosu", "出走頭数"},
                              });
}

Fields oddsFields(int kind)
{
    // O1 holds three bet types, each a fixed list: 28 win entries of 8 bytes from 44 end at 267,
    // 28 place entries of 12 from 268 end at 603, and the three totals end at 960, which with CR
    // LF gives 962.
    if (kind == 1)
        return joined(oddsHead(), {
                                      {40, 1, "TanFlag", "発売フラグ　単勝"},
                                      {41, 1, "FukFlag", "発売フラグ　複勝"},
                                      {42, 1, "WakFlag", "発売フラグ　枠連"},
                                      {43, 1, "FukFlagKey", "複勝着払キー"},
                                      {44, 8, "Tan", "単勝オッズ（馬番・オッズ・人気）", 28, 8},
                                      {268, 12, "Fuk", "複勝オッズ（馬番・最低・最高・人気）", 28, 12},
                                      {604, 9, "Wak", "枠連オッズ（組番・オッズ・人気）", 36, 9},
                                      {928, 11, "HyoTan", "単勝票数合計"},
                                      {939, 11, "HyoFuk", "複勝票数合計"},
                                      {950, 11, "HyoWak", "枠連票数合計"},
                                  });
    // The entry size and entry count of the one bet type each of O2 to O6 holds.
    struct Body {
        int size, count;
        const char* meaning;
    };
    static constexpr std::array<Body, 5> kBodies{{
        {13, 153, "馬連オッズ（組番・オッズ・人気）"},
        {17, 153, "ワイドオッズ（組番・最低・最高・人気）"},
        {13, 306, "馬単オッズ（組番・オッズ・人気）"},
        {15, 816, "３連複オッズ（組番・オッズ・人気）"},
        {17, 4896, "３連単オッズ（組番・オッズ・人気）"},
    }};
    // Kind 1 returned above, so callers reach here with 2 to 6, and kind - 2 picks rows 0 to 4.
    const Body& b = kBodies[static_cast<std::size_t>(kind - 2)];
    // The vote total follows the last entry: for O2, 41 + 13 x 153 = 2030, so HyoUma takes
    // 2030-2040 and CR LF ends the line at 2042.
    return joined(oddsHead(), {
                                  {40, 1, "UmaFlag", "発売フラグ"},
                                  {41, b.size, "Odds", b.meaning, b.count, b.size},
                                  {41 + b.size * b.count, 11, "HyoUma", "票数合計"},
                              });
}

Fields tkFields()
{
    // There are 300 registered-horse entries of 70 bytes from 656, and every entry field shares
    // step 70. fieldAt must therefore skip the gaps between one field's occurrences, which hold
    // the other fields' bytes, and the last entry ends at 21655.
    return joined(raceHead(), {
                                  {28, 1, "Youbi", "曜日コード"},
                                  {29, 4, "RaceTokuNo", "特別競走番号"},
                                  {33, 60, "Hondai", "競走名本題"},
                                  {93, 60, "Fukudai", "競走名副題"},
                                  {153, 60, "KakkoRaceName", "競走名カッコ内"},
                                  {213, 120, "HondaiEng", "競走名本題欧字"},
                                  {333, 120, "FukudaiEng", "競走名副題欧字"},
                                  {453, 120, "KakkoEngRaceName", "競走名カッコ内欧字"},
                                  {573, 20, "Ryakusyo10", "競走名略称１０字"},
                                  {593, 12, "Ryakusyo6", "競走名略称６字"},
                                  {605, 6, "Ryakusyo3", "競走名略称３字"},
                                  {611, 1, "Kubun", "競走名区分"},
                                  {612, 3, "Nkai", "重賞回次"},
                                  {615, 1, "Grade", "グレードコード"},
                                  {616, 2, "Sara", "競走種別コード"},
                                  {618, 3, "Kigo", "競走記号コード"},
                                  {621, 1, "Juryo", "重量種別コード"},
                                  {622, 3, "Joken", "競走条件コード", 5, 3},
                                  {637, 4, "Kyori", "距離"},
                                  {641, 2, "TrackCD", "トラックコード"},
                                  {643, 2, "Course", "コース区分"},
                                  {645, 8, "HandiDate", "ハンデ発表日"},
                                  {653, 3, "Tosu", "登録頭数"},
                                  {656, 3, "UmaNo", "登録馬 連番", 300, 70},
                                  {659, 10, "UmaKetto", "登録馬 血統登録番号", 300, 70},
                                  {669, 36, "UmaBamei", "登録馬 馬名", 300, 70},
                                  {705, 2, "UmaKigo", "登録馬 馬記号コード", 300, 70},
                                  {707, 1, "UmaSex", "登録馬 性別コード", 300, 70},
                                  {708, 1, "UmaTozai", "登録馬 東西所属コード", 300, 70},
                                  {709, 5, "UmaChokCode", "登録馬 調教師コード", 300, 70},
                                  {714, 8, "UmaChok", "登録馬 調教師名略称", 300, 70},
                                  {722, 3, "UmaFutan", "登録馬 負担重量", 300, 70},
                                  {725, 1, "UmaKoryu", "登録馬 交流区分", 300, 70},
                              });
}

Fields ckFields()
{
    // Ruikei is one 9-byte amount repeated six times (bytes 74-127); the finishing-count tables
    // after it are 3-byte counts, with ChakuKaisuBa at 164 holding 42 of them up to 289.
    return joined(masterHead(), {
                                    {12, 16, "RaceKey", "レースキー（年月日・場・回・日目・Ｒ）"},
                                    {28, 10, "KettoNo", "血統登録番号"},
                                    {38, 36, "Bamei", "馬名"},
                                    {74, 9, "Ruikei", "累計賞金（平地・障害の本賞金、付加賞金、収得賞金）", 6, 9},
                                    {128, 3, "ChakuSogo", "総合着回数", 6, 3},
                                    {146, 3, "ChakuChuo", "中央合計着回数", 6, 3},
                                    {164, 3, "ChakuKaisuBa", "馬場別着回数", 42, 3},
                                    {290, 3, "ChakuKaisuJyotai", "馬場状態別着回数", 72, 3},
                                    {506, 3, "ChakuKaisuSibaKyori", "芝距離別着回数", 54, 3},
                                    {668, 3, "ChakuKaisuDirtKyori", "ダート距離別着回数", 54, 3},
                                    {830, 3, "ChakuKaisuSibaJyo", "芝競馬場別着回数", 60, 3},
                                    {1010, 3, "ChakuKaisuDirtJyo", "ダート競馬場別着回数", 60, 3},
                                    {1190, 3, "ChakuKaisuSyogaiJyo", "障害競馬場別着回数", 60, 3},
                                    {1370, 3, "Kyakusitu", "脚質傾向", 4, 3},
                                    {1382, 3, "RaceCount", "登録レース数"},
                                    {1385, 5, "KisyuCode", "騎手コード"},
                                    {1390, 34, "KisyuName", "騎手名"},
                                });
}

Fields hnFields(int edition)
{
    const bool current = edition == 2;
    const int s = current ? 2 : 0;
    return joined(masterHead(), {
                                    {12, current ? 10 : 8, "HansyokuNo", "繁殖登録番号"},
                                    {20 + s, 8, "Yobi", "予備"},
                                    {28 + s, 10, "KettoNo", "血統登録番号"},
                                    {39 + s, 36, "Bamei", "馬名"},
                                    {75 + s, 40, "BameiKana", "馬名半角カナ"},
                                    {115 + s, 80, "BameiEng", "馬名欧字"},
                                    {195 + s, 4, "BirthYear", "生年"},
                                    {199 + s, 1, "Sex", "性別コード"},
                                    {200 + s, 1, "Hinsyu", "品種コード"},
                                    {201 + s, 2, "Keiro", "毛色コード"},
                                    {203 + s, 1, "HansyokuMochiKomi", "繁殖馬持込区分"},
                                    {204 + s, 4, "ImportYear", "輸入年"},
                                    {208 + s, 20, "Sanchi", "産地名"},
                                    {228 + s, current ? 10 : 8, "HansyokuNumF", "父馬繁殖登録番号"},
                                    {current ? 240 : 236, current ? 10 : 8, "HansyokuNumM", "母馬繁殖登録番号"},
                                });
}

Fields hsFields(int edition)
{
    const bool current = edition == 2;
    // Both parent numbers widen by 2 bytes in edition 2, so the fields after them move by 4:
    // GetMoney ends at 194 or 198, giving lines of 196 or 200 with CR LF.
    const int s = current ? 4 : 0;
    return joined(masterHead(), {
                                    {12, 10, "KettoNo", "血統登録番号"},
                                    {22, current ? 10 : 8, "HansyokuFNum", "父馬繁殖登録番号"},
                                    {current ? 32 : 30, current ? 10 : 8, "HansyokuMNum", "母馬繁殖登録番号"},
                                    {38 + s, 4, "BirthYear", "生年"},
                                    {42 + s, 6, "Code", "主催者・市場コード"},
                                    {48 + s, 40, "Syusai", "主催者名称"},
                                    {88 + s, 80, "Sijyo", "市場の名称"},
                                    {168 + s, 8, "SijyoKaisi", "市場の開催期間（開始日）"},
                                    {176 + s, 8, "SijyoSyuryo", "市場の開催期間（終了日）"},
                                    {184 + s, 1, "GetUmaAge", "取引時の競走馬の年齢"},
                                    {185 + s, 10, "GetMoney", "取引価格"},
                                });
}

Fields brFields(int edition)
{
    const bool current = edition == 2;
    // Three names of this width sit back to back after the code, so later positions add 3 x name:
    // Address starts at 186 + 210 = 396 in edition 1 and at 186 + 2 + 216 = 404 in edition 2.
    const int name = current ? 72 : 70;
    // The breeder code grows from 6 to 8 bytes, which moves everything after it by 2.
    const int s = current ? 2 : 0;
    return joined(masterHead("id"),
                  {
                      {12, current ? 8 : 6, "BreederCode", "生産者コード"},
                      {18 + s, name, "BreederName_Company", "生産者名（法人格有）"},
                      {18 + s + name, name, "BreederName", "生産者名（法人格無）"},
                      {18 + s + 2 * name, name, "BreederNameKana", "生産者名半角カナ"},
                      {18 + s + 3 * name, 168, "BreederNameEng", "生産者名欧字"},
                      {186 + s + 3 * name, 20, "Address", "生産者住所自治省名"},
                      {206 + s + 3 * name, 60, "Seiseki", "本年・累計成績情報（年・本賞金・付加賞金・着回数）", 2, 60},
                  });
}

Fields bnFields()
{
    // Two 60-byte result blocks from 356 end at 475, and CR LF makes the 477 in kinds().
    return joined(masterHead("id"),
                  {
                      {12, 6, "BanusiCode", "馬主コード"},
                      {18, 64, "BanusiName_Company", "馬主名（法人格有）"},
                      {82, 64, "BanusiName", "馬主名（法人格無）"},
                      {146, 50, "BanusiNameKana", "馬主名半角カナ"},
                      {196, 100, "BanusiNameEng", "馬主名欧字"},
                      {296, 60, "Fukusyoku", "服色標示"},
                      {356, 60, "Seiseki", "本年・累計成績情報（年・本賞金・付加賞金・着回数）", 2, 60},
                  });
}

Fields hyFields()
{
    // The 64-byte meaning ends at 121, so with CR LF the line is 123.
    return joined(masterHead(), {
                                    {12, 10, "KettoNo", "血統登録番号"},
                                    {22, 36, "Bamei", "馬名"},
                                    {58, 64, "Yurai", "馬名の意味由来"},
                                });
}

Fields whFields()
{
    // There are eighteen runner entries of 45 bytes from 36: the five fields fill bytes 36-80 of
    // the first entry, and the last entry ends at 845, giving 847 with CR LF.
    return joined(raceHead(), {
                                  {28, 8, "HappyoTime", "発表月日時分"},
                                  {36, 2, "Uma", "馬番", 18, 45},
                                  {38, 36, "Bamei", "馬名", 18, 45},
                                  {74, 3, "Batai", "馬体重", 18, 45},
                                  {77, 1, "ZogenFugo", "増減符号", 18, 45},
                                  {78, 3, "ZogenSa", "増減差", 18, 45},
                              });
}

Fields noticeFields(std::string_view id)
{
    // WE has no race number, so its announcement time starts at 26, where the other notices keep
    // Race.
    if (id == "WE")
        return joined(raceHead(false), {
                                           {26, 8, "HappyoTime", "発表月日時分"},
                                           {34, 1, "HenkoID", "変更識別"},
                                           {35, 1, "Tenko", "天候状態"},
                                           {36, 1, "Siba", "馬場状態・芝"},
                                           {37, 1, "Dirt", "馬場状態・ダート"},
                                           {38, 1, "TenkoBefore", "変更前 天候状態"},
                                           {39, 1, "SibaBefore", "変更前 馬場状態・芝"},
                                           {40, 1, "DirtBefore", "変更前 馬場状態・ダート"},
                                       });
    // The other notices share the race head and the announcement time at 28-35 and differ only
    // from 36 on; an id not listed below gets just these.
    Fields f = joined(raceHead(), {{28, 8, "HappyoTime", "発表月日時分"}});
    if (id == "CC")
        f.insert(f.end(), {{36, 4, "Kyori", "変更後 距離"},
                           {40, 2, "Track", "変更後 トラックコード"},
                           {42, 4, "KyoriBefore", "変更前 距離"},
                           {46, 2, "TrackBefore", "変更前 トラックコード"},
                           {48, 1, "Jiyu", "事由区分"}});
    else if (id == "JC")
        f.insert(f.end(), {{36, 2, "UmaNo", "馬番"},
                           {38, 36, "Bamei", "馬名"},
                           {74, 3, "Futan", "変更後 負担重量"},
                           {77, 5, "KisiCode", "変更後 騎手コード"},
                           {82, 34, "Kisi", "変更後 騎手名"},
                           {116, 1, "MinaraiCD", "変更後 騎手見習コード"},
                           {117, 3, "FutanBefore", "変更前 負担重量"},
                           {120, 5, "KisiCodeBefore", "変更前 騎手コード"},
                           {125, 34, "KisiBefore", "変更前 騎手名"},
                           {159, 1, "MinaraiCDBefore", "変更前 騎手見習コード"}});
    else if (id == "AV")
        f.insert(f.end(), {{36, 2, "UmaNo", "馬番"}, {38, 36, "Bamei", "馬名"}, {74, 3, "JiyuKubun", "事由区分"}});
    else if (id == "TC")
        f.insert(f.end(), {{36, 4, "HassoTime", "変更後 発走時刻"}, {40, 4, "HassoTimeBefore", "変更前 発走時刻"}});
    return f;
}

// One record kind: its 2-character id and, per edition, its line length and field list, with index
// 0 for edition 1 and index 1 for edition 2.
struct Kind {
    const char* id;
    int length[2]; // with CR LF, editions 1 and 2
    Fields fields[2];
};

const std::vector<Kind>& kinds()
{
    // Built on the first call and kept for the process, so the spans recordFields hands out, which
    // point into it, stay valid.
    static const std::vector<Kind> table = [] {
        std::vector<Kind> k;
        // Kinds with one layout store the same length and the same list for both editions, so
        // recordEdition always returns 1 for them.
        auto same = [&k](const char* id, int length, Fields f) { k.push_back({id, {length, length}, {f, f}}); };
        same("RA", 1272, raFields());
        same("SE", 555, seFields());
        same("HR", 719, hrFields());
        same("O1", 962, oddsFields(1));
        same("O2", 2042, oddsFields(2));
        same("O3", 2654, oddsFields(3));
        same("O4", 4032, oddsFields(4));
        same("O5", 12294, oddsFields(5));
        same("O6", 83286, oddsFields(6));
        same("TK", 21657, tkFields());
        same("CK", 6870, ckFields());
        same("BN", 477, bnFields());
        same("HY", 123, hyFields());
        same("WH", 847, whFields());
        for (const char* id : {"WE", "CC", "JC", "AV", "TC"}) {
            // The notice lengths, looked up by id inside the loop; each id also gets its own field
            // list from noticeFields.
            static constexpr std::array<std::pair<std::string_view, int>, 5> kLengths{
                {{"WE", 42}, {"CC", 50}, {"JC", 161}, {"AV", 78}, {"TC", 45}}};
            int length = 0;
            for (const auto& [name, bytes] : kLengths)
                if (name == id)
                    length = bytes;
            same(id, length, noticeFields(id));
        }
        // The four master kinds whose two editions differ in length; recordEdition relies on this
        // difference.
        k.push_back({"UM", {1577, 1609}, {umFields(1), umFields(2)}});
        k.push_back({"HN", {245, 251}, {hnFields(1), hnFields(2)}});
        k.push_back({"HS", {196, 200}, {hsFields(1), hsFields(2)}});
        k.push_back({"BR", {537, 545}, {brFields(1), brFields(2)}});
        return k;
    }();
    return table;
}

const Kind* kindOf(std::string_view id)
{
    // A linear search in table order; an unknown id gives nullptr, which the callers below turn
    // into an empty field list, edition 1 or an empty label.
    for (const Kind& k : kinds())
        if (id == k.id)
            return &k;
    return nullptr;
}

} // namespace

std::span<const RecordField> recordFields(std::string_view recordId, int edition)
{
    // Unknown ids give an empty span; any edition other than 2 gives edition 1's fields.
    const Kind* kind = kindOf(recordId);
    if (!kind)
        return {};
    return kind->fields[edition == 2 ? 1 : 0];
}

int recordEdition(std::string_view recordId, std::size_t lengthWithLineEnd)
{
    const Kind* kind = kindOf(recordId);
    // Edition 2 applies only when the kind has two lengths and this one equals the second: a UM
    // line of 1607 characters plus CR LF, 1609, is edition 2, while 1577 or any other length is
    // edition 1.
    return kind && kind->length[0] != kind->length[1] && lengthWithLineEnd == static_cast<std::size_t>(kind->length[1])
               ? 2
               : 1;
}

std::optional<FieldAt> fieldAt(std::string_view recordId, int edition, int pos)
{
    for (const RecordField& f : recordFields(recordId, edition)) {
        // A repeated field covers from its first byte to the end of its last occurrence: HR's Fuk,
        // 5 entries of 13 from 142, spans 4 x 13 + 13 = 65 bytes, 142-206.
        const int span = f.count > 1 ? f.step * (f.count - 1) + f.len : f.len;
        if (pos < f.pos || pos >= f.pos + span)
            continue;
        // Single fields return here before the division by step, so fields with step 0 never
        // divide by zero; occurrence 0 marks them as not repeated.
        if (f.count <= 1)
            return FieldAt{&f, 0, f.pos};
        // Integer division finds the occurrence whose start is at or before pos: pos 160 in HR's
        // Fuk gives (160 - 142) / 13 = 1 with start 155, reported as occurrence 2.
        const int occurrence = (pos - f.pos) / f.step;
        const int start = f.pos + occurrence * f.step;
        // In TK, pos 660 lies in UmaNo's span, but its occurrence 0 ends at 658, so the loop goes
        // on and UmaKetto at 659 claims it as occurrence 1.
        if (pos < start + f.len)
            return FieldAt{&f, occurrence + 1, start};
        // Between two occurrences of a field whose step is longer than it: another field's byte.
    }
    // Positions before 1, past the last field, or in a byte no field lists give no result.
    return std::nullopt;
}

std::string fieldPanelText(std::string_view recordLine, int pos)
{
    // A line shorter than the 2-character id has no kind to look up, so it gets no label.
    if (recordLine.size() < 2)
        return {};
    const std::string_view id = recordLine.substr(0, 2);
    // The line arrives without its line end; adding the 2 bytes of CR LF gives the length kinds()
    // stores, which both places the line-end positions and picks the edition.
    const std::size_t length = recordLine.size() + 2;
    // The last two positions are the CR LF, for example 1608 and 1609 of a 1607-character UM line;
    // they get the line-end label only for known ids.
    if (pos == static_cast<int>(length) - 1 || pos == static_cast<int>(length))
        return kindOf(id) ? "改行" : "";
    const std::optional<FieldAt> found = fieldAt(id, recordEdition(id, length), pos);
    // Unknown ids and positions outside every field give an empty label.
    if (!found)
        return {};
    // Pos 21 of an RA line gives "20: BabaNo" followed by its meaning and "(2)"; pos 160 of an HR
    // line gives "155: Fuk(2)" followed by its meaning and "(13)".
    std::string text = std::to_string(found->start) + ": " + found->field->member;
    if (found->occurrence > 0)
        text += "(" + std::to_string(found->occurrence) + ")";
    // The length shown is one occurrence's length, not the whole span of a repeated field.
    return text + " " + found->field->meaning + " (" + std::to_string(found->field->len) + ")";
}

} // namespace hoofline
