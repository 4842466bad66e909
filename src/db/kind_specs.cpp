// The record kinds of the database, as one table of data.
#include "db/kind_specs.h"

namespace hoofline::db {
namespace {

constexpr auto C = Conversion::Code;
constexpr auto I = Conversion::Integer;
constexpr auto T1 = Conversion::Tenths;

const std::vector<const char*> kRaceKey{"year", "month", "day", "babano", "race"};

std::vector<const char*> raceKeyAnd(std::initializer_list<const char*> more)
{
    std::vector<const char*> key = kRaceKey;
    key.insert(key.end(), more);
    return key;
}

// A payout entry: the combination, the payout in yen and the popularity.
EntryFormat payout(const char* member, int betType, int combination, int popularity)
{
    return {member,
            betType,
            {{"combination", combination, C, "組番（馬番・枠番）"},
             {"payout", 9, I, "払戻金（円）"},
             {"popularity", popularity, I, "人気順"}}};
}

// An odds entry: the combination, the odds (or the lowest and highest) and the popularity.
EntryFormat odds(const char* member, int combination, int oddsLen, int popularity)
{
    return {member,
            0,
            {{"combination", combination, C, "組番（馬番・枠番）"},
             {"odds", oddsLen, T1, "オッズ"},
             {"popularity", popularity, I, "人気順"}}};
}
EntryFormat oddsRange(const char* member, int combination, int oddsLen, int popularity)
{
    return {member,
            0,
            {{"combination", combination, C, "組番（馬番）"},
             {"odds_low", oddsLen, T1, "最低オッズ"},
             {"odds_high", oddsLen, T1, "最高オッズ"},
             {"popularity", popularity, I, "人気順"}}};
}

ChildSpec oddsChild(const char* table, const char* comment, EntryFormat entry)
{
    return {table, comment, {std::move(entry)}, {"combination"}};
}

// Bytes 1-27 of the race-day records the kinds without a reader share.
std::vector<RecordField> raceHead(bool withRace = true)
{
    std::vector<RecordField> f{{3, 1, "DataKubun", "データ区分"}, {4, 8, "MakeDate", "作成年月日"},
                               {12, 4, "Year", "開催年"},         {16, 2, "Month", "開催月"},
                               {18, 2, "Day", "開催日"},          {20, 2, "BabaNo", "競馬場コード"},
                               {22, 2, "Kaiji", "開催回"},        {24, 2, "Nichi", "開催日目"}};
    if (withRace)
        f.push_back({26, 2, "Race", "レース番号"});
    return f;
}
std::vector<RecordField> masterHead(std::initializer_list<RecordField> keys)
{
    std::vector<RecordField> f{{3, 1, "DataKubun", "データ区分"}, {4, 8, "MakeDate", "作成年月日"}};
    f.insert(f.end(), keys);
    return f;
}
// The whole record as text, for the kinds whose other fields no reader lays out.
std::vector<RecordField> withData(std::vector<RecordField> f)
{
    f.push_back({1, 1 << 20, "Data", "レコード全体（Shift-JIS から UTF-8 へ）"});
    return f;
}

// The trifecta votes: the race head, the runners, the sale and refund flags, an entry of each
// combination, the pool's totals.
std::vector<RecordField> trifectaVotes()
{
    std::vector<RecordField> f = raceHead();
    f.insert(f.end(), {{28, 2, "Tosu", "登録頭数"},
                       {30, 2, "SyussoTosu", "出走頭数"},
                       {32, 1, "HatubaiFlag", "発売フラグ"},
                       {33, 1, "HenkanUma", "返還馬番情報", 18, 1},
                       {51, 21, "Hyo", "３連単票数（組番・票数・人気）", 4896, 21},
                       {102867, 11, "HyoTotal", "票数合計"},
                       {102878, 11, "HenkanHyoTotal", "返還票数合計"}});
    return f;
}

// The data-mining forecasts: the race head, the time they were made, eighteen horse entries.
std::vector<RecordField> miningHead(int entrySize)
{
    std::vector<RecordField> f = raceHead();
    f.push_back({28, 4, "MakeHM", "データ作成時分"});
    f.push_back({32, 2, "Uma", "馬番", 18, entrySize});
    return withData(f);
}

std::vector<KindSpec> makeKindSpecs()
{
    std::vector<KindSpec> k;
    k.push_back({"RA", "レース詳細", {{1272, 1}}, kRaceKey, {}, {}});
    k.push_back({"SE", "馬毎レース情報", {{555, 1}}, raceKeyAnd({"umano"}), {}, {}});
    k.push_back({"HR",
                 "払戻",
                 {{719, 1}},
                 kRaceKey,
                 {{"hr_payout",
                   "払戻（券種・組番ごとに一行）: bet_type 1 単勝, 2 複勝, 3 枠連, 4 馬連, 5 ワイド, 6 馬単, 7 ３連複, "
                   "8 ３連単",
                   {payout("Tan", 1, 2, 2), payout("Fuk", 2, 2, 2), payout("Wak", 3, 2, 2), payout("Uma", 4, 4, 3),
                    payout("Wide", 5, 4, 3), payout("Tan2", 6, 4, 3), payout("Fuk3", 7, 6, 3), payout("Tan3", 8, 6, 4)},
                   {"bet_type", "combination"}}},
                 {}});
    const auto snapshotKey = raceKeyAnd({"happyotime"});
    k.push_back({"O1",
                 "オッズ（単勝・複勝・枠連）: 発表時刻ごとのスナップショット",
                 {{962, 1}},
                 snapshotKey,
                 {oddsChild("o1_tan", "単勝オッズ（馬番ごとに一行）", odds("Tan", 2, 4, 2)),
                  oddsChild("o1_fuk", "複勝オッズ（馬番ごとに一行）", oddsRange("Fuk", 2, 4, 2)),
                  oddsChild("o1_wak", "枠連オッズ（組番ごとに一行）", odds("Wak", 2, 5, 2))},
                 {}});
    k.push_back({"O2",
                 "オッズ（馬連）",
                 {{2042, 1}},
                 snapshotKey,
                 {oddsChild("o2_odds", "馬連オッズ（組番ごとに一行）", odds("Odds", 4, 6, 3))},
                 {}});
    k.push_back({"O3",
                 "オッズ（ワイド）",
                 {{2654, 1}},
                 snapshotKey,
                 {oddsChild("o3_odds", "ワイドオッズ（組番ごとに一行）", oddsRange("Odds", 4, 5, 3))},
                 {}});
    k.push_back({"O4",
                 "オッズ（馬単）",
                 {{4031, 1}, {4032, 1}},
                 snapshotKey,
                 {oddsChild("o4_odds", "馬単オッズ（組番ごとに一行）", odds("Odds", 4, 6, 3))},
                 {}});
    k.push_back({"O5",
                 "オッズ（３連複）",
                 {{12293, 1}, {12294, 1}},
                 snapshotKey,
                 {oddsChild("o5_odds", "３連複オッズ（組番ごとに一行）", odds("Odds", 6, 6, 3))},
                 {}});
    k.push_back({"O6",
                 "オッズ（３連単）",
                 {{83285, 1}, {83286, 1}},
                 snapshotKey,
                 {oddsChild("o6_odds", "３連単オッズ（組番ごとに一行）", odds("Odds", 6, 7, 4))},
                 {}});
    k.push_back({"TK",
                 "特別登録馬",
                 {{21657, 1}},
                 kRaceKey,
                 {{"tk_horse",
                   "特別登録馬（登録馬ごとに一行）",
                   {{"UmaNo",
                     0,
                     {{"umano", 3, I, "連番"},
                      {"umaketto", 10, C, "血統登録番号"},
                      {"umabamei", 36, Conversion::Text, "馬名"},
                      {"umakigo", 2, C, "馬記号コード"},
                      {"umasex", 1, C, "性別コード"},
                      {"umatozai", 1, C, "東西所属コード"},
                      {"umachokcode", 5, C, "調教師コード"},
                      {"umachok", 8, Conversion::Text, "調教師名略称"},
                      {"umafutan", 3, T1, "負担重量（kg）"},
                      {"umakoryu", 1, C, "交流区分"}}}},
                   {"umano"},
                   true}},
                 {}});
    k.push_back({"WH",
                 "馬体重",
                 {{847, 1}},
                 kRaceKey,
                 {{"wh_horse",
                   "馬体重（馬番ごとに一行）",
                   {{"Uma",
                     0,
                     {{"uma", 2, I, "馬番"},
                      {"bamei", 36, Conversion::Text, "馬名"},
                      {"batai", 3, I, "馬体重（kg）", true},
                      {"zogenfugo", 1, C, "増減符号"},
                      {"zogensa", 3, I, "増減差（kg）"}}}},
                   {"uma"},
                   true}},
                 {}});
    k.push_back({"WE", "天候馬場状態", {{42, 1}}, {"year", "month", "day", "babano", "happyotime", "henkoid"}, {}, {}});
    k.push_back({"AV", "出走取消・競走除外", {{78, 1}}, raceKeyAnd({"umano"}), {}, {}});
    k.push_back({"JC", "騎手変更", {{161, 1}}, raceKeyAnd({"umano", "happyotime"}), {}, {}});
    k.push_back({"TC", "発走時刻変更", {{45, 1}}, kRaceKey, {}, {}});
    k.push_back({"CC", "コース変更", {{50, 1}}, kRaceKey, {}, {}});
    k.push_back({"UM", "競走馬マスタ", {{1577, 1}, {1609, 2}}, {"kettono"}, {}, {}});
    k.push_back({"CK", "出走別着度数", {{7368, 1}, {6870, 2}, {6864, 2}}, {"racekey", "kettono"}, {}, {}});
    k.push_back({"HN", "繁殖馬マスタ", {{245, 1}, {251, 2}}, {"hansyokuno"}, {}, {}});
    k.push_back({"HS", "競走馬市場取引価格", {{196, 1}, {200, 2}}, {"kettono"}, {}, {}});
    k.push_back({"HY", "馬名の意味由来", {{123, 1}}, {"kettono"}, {}, {}});
    k.push_back({"BR", "生産者マスタ", {{537, 1}, {545, 2}}, {"breedercode"}, {}, {}});
    k.push_back({"BN", "馬主マスタ", {{477, 1}}, {"banusicode"}, {}, {}});

    // The kinds no reader reads: the fields the store files them by, and the record as text.
    k.push_back({"H1", "票数（全掛式）", {{28955, 1}}, kRaceKey, {}, withData(raceHead())});
    k.push_back({"H6",
                 "票数（３連単）",
                 {{102890, 1}},
                 kRaceKey,
                 {{"h6_votes",
                   "３連単の票数（組番ごとに一行）",
                   {{"Hyo",
                     0,
                     {{"combination", 6, C, "組番（馬番）"},
                      {"votes", 11, I, "票数（百円単位）"},
                      {"popularity", 4, I, "人気順"}}}},
                   {"combination"}}},
                 trifectaVotes()});
    k.push_back({"DM",
                 "タイム型データマイニング予想",
                 {{303, 1}},
                 kRaceKey,
                 {{"dm_horse",
                   "タイム型データマイニング予想（馬番ごとに一行）",
                   {{"Uma",
                     0,
                     {{"uma", 2, I, "馬番"},
                      {"dmtime", 5, Conversion::MinSecHundredths, "予想走破タイム（秒）", true},
                      {"dmgosap", 4, Conversion::Hundredths, "予想誤差（＋・秒）"},
                      {"dmgosam", 4, Conversion::Hundredths, "予想誤差（－・秒）"}}}},
                   {"uma"},
                   true}},
                 miningHead(15)});
    k.push_back({"TM",
                 "対戦型データマイニング予想",
                 {{141, 1}},
                 kRaceKey,
                 {{"tm_horse",
                   "対戦型データマイニング予想（馬番ごとに一行）",
                   {{"Uma", 0, {{"uma", 2, I, "馬番"}, {"tmscore", 4, I, "予測スコア"}}}},
                   {"uma"},
                   true}},
                 miningHead(6)});
    k.push_back({"WF",
                 "重勝式（WIN5）",
                 {{7215, 1}},
                 {"year", "month", "day"},
                 {},
                 withData({{3, 1, "DataKubun", "データ区分"},
                           {4, 8, "MakeDate", "作成年月日"},
                           {12, 4, "Year", "開催年"},
                           {16, 2, "Month", "開催月"},
                           {18, 2, "Day", "開催日"}})});
    k.push_back({"YS",
                 "開催スケジュール",
                 {{382, 1}},
                 {"year", "month", "day", "babano", "kaiji", "nichi"},
                 {},
                 withData(raceHead(false))});
    k.push_back({"KS",
                 "騎手マスタ",
                 {{4173, 1}},
                 {"kisyucode"},
                 {},
                 withData(masterHead({{12, 5, "KisyuCode", "騎手コード"},
                                      {17, 1, "DelKubun", "騎手抹消区分"},
                                      {18, 8, "IssueDate", "騎手免許交付年月日"},
                                      {26, 8, "DelDate", "騎手免許抹消年月日"},
                                      {34, 8, "BirthDate", "生年月日"},
                                      {42, 34, "KisyuName", "騎手名"},
                                      {110, 30, "KisyuNameKana", "騎手名半角カナ"},
                                      {140, 8, "KisyuRyakusyo", "騎手名略称"},
                                      {148, 80, "KisyuNameEng", "騎手名欧字"},
                                      {228, 1, "SexCD", "性別区分"},
                                      {229, 1, "SikakuCD", "騎乗資格コード"},
                                      {230, 1, "MinaraiCD", "騎手見習コード"},
                                      {231, 1, "TozaiCD", "騎手東西所属コード"},
                                      {232, 20, "Syotai", "招待地域名"},
                                      {252, 5, "ChokyosiCode", "所属調教師コード"},
                                      {257, 8, "ChokyosiRyakusyo", "所属調教師名略称"}}))});
    k.push_back({"CH",
                 "調教師マスタ",
                 {{3862, 1}},
                 {"chokyosicode"},
                 {},
                 withData(masterHead({{12, 5, "ChokyosiCode", "調教師コード"},
                                      {17, 1, "DelKubun", "調教師抹消区分"},
                                      {18, 8, "IssueDate", "調教師免許交付年月日"},
                                      {26, 8, "DelDate", "調教師免許抹消年月日"},
                                      {34, 8, "BirthDate", "生年月日"},
                                      {42, 34, "ChokyosiName", "調教師名"},
                                      {76, 30, "ChokyosiNameKana", "調教師名半角カナ"},
                                      {106, 8, "ChokyosiRyakusyo", "調教師名略称"},
                                      {114, 80, "ChokyosiNameEng", "調教師名欧字"},
                                      {194, 1, "SexCD", "性別区分"},
                                      {195, 1, "TozaiCD", "調教師東西所属コード"},
                                      {196, 20, "Syotai", "招待地域名"}}))});
    k.push_back({"SK",
                 "産駒マスタ",
                 {{178, 1}, {208, 2}},
                 {"kettono"},
                 {},
                 withData(masterHead({{12, 10, "KettoNo", "血統登録番号"}}))});
    k.push_back(
        {"RC",
         "レコードマスタ",
         {{501, 1}},
         {"babano", "kyori", "trackcd"},
         {},
         withData(masterHead(
             {{21, 2, "BabaNo", "競馬場コード"}, {96, 4, "Kyori", "距離"}, {100, 2, "TrackCD", "トラックコード"}}))});
    k.push_back({"HC",
                 "坂路調教",
                 {{60, 1}},
                 {"kettono", "chokyodate", "chokyotime"},
                 {},
                 withData(masterHead({{12, 1, "TresenKubun", "トレセン区分"},
                                      {13, 8, "ChokyoDate", "調教年月日"},
                                      {21, 4, "ChokyoTime", "調教時刻"},
                                      {25, 10, "KettoNo", "血統登録番号"},
                                      {35, 4, "HaronTime4", "４ハロンタイム合計（800M～0M）"},
                                      {39, 3, "LapTime4", "ラップタイム（800M～600M）"},
                                      {42, 4, "HaronTime3", "３ハロンタイム合計（600M～0M）"},
                                      {46, 3, "LapTime3", "ラップタイム（600M～400M）"},
                                      {49, 4, "HaronTime2", "２ハロンタイム合計（400M～0M）"},
                                      {53, 3, "LapTime2", "ラップタイム（400M～200M）"},
                                      {56, 3, "LapTime1", "ラップタイム（200M～0M）"}}))});
    return k;
}

} // namespace

const std::vector<KindSpec>& kindSpecs()
{
    static const std::vector<KindSpec> specs = makeKindSpecs();
    return specs;
}

std::span<const RecordField> kindFields(const KindSpec& kind, int edition)
{
    if (!kind.ownFields.empty())
        return kind.ownFields;
    return recordFields(kind.id, edition);
}

} // namespace hoofline::db
