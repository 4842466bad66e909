/*
 * Holds the fixed column tables of the race lists (caption, width in twips, alignment) and returns
 * the one each list uses. The tables are built once and handed out by reference, so every caller
 * shares them. Their positions must match the col indexes in the header. In kRA2, for example,
 * column 7 is the first 開催日 (ra2Date) and column 8 is ファイル (ra2Key). A column moved here without
 * updating col makes the window read the wrong cell.
 */
#include "views/race/list_columns.h"

namespace hoofline {
namespace {

constexpr HAlign L = HAlign::Left;
constexpr HAlign C = HAlign::Centre;
constexpr HAlign R = HAlign::Right;

// TK1 and RA1 share this one-column date table.
const std::vector<ListColumn> kTK1{{"開催日", 1200, L}};
const std::vector<ListColumn> kPED1{{"生年", 900, L}};

// 18 columns: 血統登録番号 sits at index 15 (tk2Ketto) and Sort at 17 (tk2Sort).
const std::vector<ListColumn> kTK2{
    {"No", 800, L},      {"馬場", 800, C},  {"RA", 500, C},        {"条件", 800, C},
    {"距離", 800, C},    {"本題", 1500, L}, {"馬", 500, L},        {"馬名", 2000, L},
    {"性記号", 1500, L}, {"負担", 800, C},  {"取引価格", 1000, R}, {"市場名称", 1200, L},
    {"調教師", 1500, C}, {"所属", 600, C},  {"交流", 600, L},      {"血統登録番号", 1400, C},
    {"開催日", 1500, C}, {"Sort", 1000, C},
};

const std::vector<ListColumn> kRA2{
    {"馬場", 800, L}, {"Ｒ", 500, C},   {"条件", 800, C},    {"特別", 1200, C},     {"頭数", 600, C},
    {"距離", 800, C}, {"発走", 800, C}, {"開催日", 1200, C}, {"ファイル", 1500, C}, {"開催日", 1500, C},
};

// 40 columns: 服色標示 at 35, 馬主コード at 36, 血統登録番号 at 37 and Sort at 39, matching the ra3 indexes.
const std::vector<ListColumn> kRA3{
    {"馬場", 800, L},
    {"Ｒ", 400, C},
    {"条件", 800, C},
    {"レース", 1200, C},
    {"距離", 800, C},
    {"枠", 400, C},
    {"馬", 400, C},
    {"服色", 600, C},
    {"馬名", 1800, L},
    {"性年毛", 1500, L},
    {"騎手見習", 1500, L},
    {"負担", 800, C},
    {"取引価格", 1000, R},
    {"市場名称", 1200, L},
    {"調教師", 1500, C},
    {"所属", 600, C},
    {"馬主", 1500, L},
    {"単勝", 1000, R},
    {"人気", 600, C},
    {"馬体", 800, C},
    {"増減", 600, C},
    {"脚質", 600, C},
    {"着順", 600, C},
    {"入線", 600, C},
    {"タイム", 900, C},
    {"Ｔ差", 800, C},
    {"着差", 1200, R},
    {"３Ｆ", 800, C},
    {"４Ｆ", 800, C},
    {"異常", 1000, C},
    {"１着（２着）", 2000, L},
    {"ＤＭ", 600, C},
    {"タイム", 1000, C},
    {"プラス", 1000, C},
    {"マイナス", 1000, C},
    {"服色標示", 1400, C},
    {"馬主コード", 900, C},
    {"血統登録番号", 1400, C},
    {"開催日", 1500, C},
    {"Sort", 1000, C},
};

// 馬名 at 0 and 血統登録番号 at 13, matching ped2Bamei and ped2Ketto.
const std::vector<ListColumn> kPED2{
    {"馬名", 2000, L},     {"誕生日", 1300, C},       {"記号", 600, C},      {"父", 1800, L},
    {"母", 1800, L},       {"性別", 600, C},          {"毛色", 600, C},      {"所属", 600, C},
    {"厩舎", 1200, C},     {"馬主", 1500, L},         {"生産", 1500, L},     {"産地", 1200, C},
    {"馬名欧字", 1500, L}, {"血統登録番号", 1400, C}, {"取引価格", 1000, C}, {"市場名称", 1200, L},
};

// 血統登録番号 sits at index 7 (view1Ketto).
const std::vector<ListColumn> kView1{
    {"馬場", 800, L}, {"Ｒ", 400, C}, {"馬名", 1800, L},         {"条件", 800, C},    {"レース", 1200, C},
    {"枠", 400, C},   {"馬", 400, C}, {"血統登録番号", 1400, C}, {"開催日", 1500, C},
};

// The first six columns of kView3 repeat this table, so ファイル at 4 and 開催日 at 5 serve both lists
// through view2Key and view2Date.
const std::vector<ListColumn> kView2{
    {"馬場", 800, L}, {"Ｒ", 500, C}, {"条件", 800, C}, {"レース", 1200, C}, {"ファイル", 1500, C}, {"開催日", 1500, C},
};

const std::vector<ListColumn> kView3{
    {"馬場", 800, L},      {"Ｒ", 500, C},      {"条件", 800, C}, {"レース", 1200, C},
    {"ファイル", 1500, C}, {"開催日", 1500, C}, {"頭数", 600, C}, {"距離", 800, C},
};

// The horses a name search finds.
const std::vector<ListColumn> kSearch{
    {"馬名", 2000, L}, {"生年", 600, C},      {"父", 1800, L},
    {"母", 1800, L},   {"馬名欧字", 1800, L}, {"血統登録番号", 1400, C},
};

} // namespace

// Every enumerator has a case. The return after the switch covers only values outside the enum,
// which get the date table.
const std::vector<ListColumn>& columnsOf(RaceList list)
{
    switch (list) {
    case RaceList::TK1:
    case RaceList::RA1: return kTK1;
    case RaceList::TK2: return kTK2;
    case RaceList::RA2: return kRA2;
    case RaceList::RA3: return kRA3;
    case RaceList::PED1: return kPED1;
    case RaceList::PED2: return kPED2;
    case RaceList::View1: return kView1;
    case RaceList::View2: return kView2;
    case RaceList::View3: return kView3;
    case RaceList::Search: return kSearch;
    }
    return kTK1;
}

} // namespace hoofline
