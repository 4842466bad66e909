/*
 * Builds Japanese names from fixed tables using only the caller's Rng. Each function draws a fixed
 * sequence of picks and chance calls, so the same seed in the same call order gives the same
 * names. Each person table entry carries kanji, kana and roman forms together, so the three
 * strings of a generated name always match. charCount and firstChars work on UTF-8 code points
 * rather than bytes. They keep multibyte characters whole when names are measured or shortened.
 */
#include "jvgen/names.h"

#include <array>
#include <string_view>

namespace hoofline::jvgen {

namespace {

// rng.range is used with an inclusive upper bound of N-1, so every index of the array can be
// picked.
template <typename T, size_t N>
const T& pick(Rng& rng, const std::array<T, N>& items)
{
    return items[static_cast<size_t>(rng.range(0, static_cast<int>(N) - 1))];
}

// The three forms of one name, kept together so a picked entry gives matching kanji, kana and
// roman.
struct Reading {
    std::string_view kanji;
    std::string_view kana;
    std::string_view roman;
};

const std::array<Reading, 40> kSurnames{{
    {"佐藤", "サトウ", "Sato"},       {"鈴木", "スズキ", "Suzuki"},      {"高橋", "タカハシ", "Takahashi"},
    {"田中", "タナカ", "Tanaka"},     {"伊藤", "イトウ", "Ito"},         {"渡辺", "ワタナベ", "Watanabe"},
    {"山本", "ヤマモト", "Yamamoto"}, {"中村", "ナカムラ", "Nakamura"},  {"小林", "コバヤシ", "Kobayashi"},
    {"加藤", "カトウ", "Kato"},       {"吉田", "ヨシダ", "Yoshida"},     {"山田", "ヤマダ", "Yamada"},
    {"佐々木", "ササキ", "Sasaki"},   {"山口", "ヤマグチ", "Yamaguchi"}, {"松本", "マツモト", "Matsumoto"},
    {"井上", "イノウエ", "Inoue"},    {"木村", "キムラ", "Kimura"},      {"林", "ハヤシ", "Hayashi"},
    {"斎藤", "サイトウ", "Saito"},    {"清水", "シミズ", "Shimizu"},     {"山崎", "ヤマザキ", "Yamazaki"},
    {"森", "モリ", "Mori"},           {"池田", "イケダ", "Ikeda"},       {"橋本", "ハシモト", "Hashimoto"},
    {"阿部", "アベ", "Abe"},          {"石川", "イシカワ", "Ishikawa"},  {"山下", "ヤマシタ", "Yamashita"},
    {"中島", "ナカジマ", "Nakajima"}, {"石井", "イシイ", "Ishii"},       {"小川", "オガワ", "Ogawa"},
    {"前田", "マエダ", "Maeda"},      {"岡田", "オカダ", "Okada"},       {"長谷川", "ハセガワ", "Hasegawa"},
    {"藤田", "フジタ", "Fujita"},     {"後藤", "ゴトウ", "Goto"},        {"近藤", "コンドウ", "Kondo"},
    {"村上", "ムラカミ", "Murakami"}, {"遠藤", "エンドウ", "Endo"},      {"青木", "アオキ", "Aoki"},
    {"坂本", "サカモト", "Sakamoto"},
}};

const std::array<Reading, 30> kGivenNames{{
    {"健一", "ケンイチ", "Kenichi"},
    {"大輔", "ダイスケ", "Daisuke"},
    {"翔太", "ショウタ", "Shota"},
    {"拓也", "タクヤ", "Takuya"},
    {"直樹", "ナオキ", "Naoki"},
    {"誠", "マコト", "Makoto"},
    {"隆", "タカシ", "Takashi"},
    {"勇人", "ハヤト", "Hayato"},
    {"和也", "カズヤ", "Kazuya"},
    {"浩二", "コウジ", "Koji"},
    {"優", "ユウ", "Yu"},
    {"亮", "リョウ", "Ryo"},
    {"剛", "ツヨシ", "Tsuyoshi"},
    {"学", "マナブ", "Manabu"},
    {"達也", "タツヤ", "Tatsuya"},
    {"光", "ヒカル", "Hikaru"},
    {"聡", "サトシ", "Satoshi"},
    {"陽介", "ヨウスケ", "Yosuke"},
    {"信二", "シンジ", "Shinji"},
    {"豊", "ユタカ", "Yutaka"},
    {"圭", "ケイ", "Kei"},
    {"真一", "シンイチ", "Shinichi"},
    {"大和", "ヤマト", "Yamato"},
    {"蓮", "レン", "Ren"},
    {"美咲", "ミサキ", "Misaki"},
    {"菜七子", "ナナコ", "Nanako"},
    {"恵", "メグミ", "Megumi"},
    {"晴人", "ハルト", "Haruto"},
    {"悠真", "ユウマ", "Yuma"},
    {"一郎", "イチロウ", "Ichiro"},
}};

// A horse-name element. Its kana is joined into the name, its roman into the English form and its
// meaning into the meaning text.
struct Word {
    std::string_view kana;
    std::string_view roman;
    std::string_view meaning;
};

const std::array<Word, 64> kHorseWords{{
    {"サクラ", "Sakura", "桜"},
    {"キング", "King", "王"},
    {"ゴールド", "Gold", "金"},
    {"シップ", "Ship", "船"},
    {"ライト", "Light", "光"},
    {"ダンス", "Dance", "踊り"},
    {"スター", "Star", "星"},
    {"ブルー", "Blue", "青"},
    {"ハート", "Heart", "心"},
    {"ウインド", "Wind", "風"},
    {"フォース", "Force", "力"},
    {"ミラクル", "Miracle", "奇跡"},
    {"エース", "Ace", "一番"},
    {"クイーン", "Queen", "女王"},
    {"ソード", "Sword", "剣"},
    {"レディ", "Lady", "淑女"},
    {"ドリーム", "Dream", "夢"},
    {"サンデー", "Sunday", "日曜日"},
    {"ロード", "Lord", "君主"},
    {"メイ", "May", "五月"},
    {"トウカイ", "Tokai", "東海"},
    {"ナリタ", "Narita", "成田"},
    {"マチカネ", "Machikane", "待ちかね"},
    {"シルバー", "Silver", "銀"},
    {"ヴィクトリー", "Victory", "勝利"},
    {"ブライト", "Bright", "輝き"},
    {"ファイン", "Fine", "素晴らしい"},
    {"マーチ", "March", "行進"},
    {"ノーブル", "Noble", "気高い"},
    {"ハヤテ", "Hayate", "疾風"},
    {"カゼ", "Kaze", "風"},
    {"ユメ", "Yume", "夢"},
    {"ホマレ", "Homare", "誉れ"},
    {"サムライ", "Samurai", "侍"},
    {"ミヤビ", "Miyabi", "雅"},
    {"ヒカリ", "Hikari", "光"},
    {"リュウ", "Ryu", "竜"},
    {"タイガー", "Tiger", "虎"},
    {"イーグル", "Eagle", "鷲"},
    {"ローズ", "Rose", "薔薇"},
    {"リリー", "Lily", "百合"},
    {"ムーン", "Moon", "月"},
    {"サン", "Sun", "太陽"},
    {"アロー", "Arrow", "矢"},
    {"ボルト", "Bolt", "稲妻"},
    {"グラン", "Grand", "壮大な"},
    {"ベル", "Bell", "鐘"},
    {"ジャスパー", "Jasper", "碧玉"},
    {"オーシャン", "Ocean", "大洋"},
    {"フラッシュ", "Flash", "閃光"},
    {"テイオー", "Teio", "帝王"},
    {"ヒーロー", "Hero", "英雄"},
    {"レジェンド", "Legend", "伝説"},
    {"ルビー", "Ruby", "紅玉"},
    {"エメラルド", "Emerald", "翠玉"},
    {"ワールド", "World", "世界"},
    {"ピース", "Peace", "平和"},
    {"ホープ", "Hope", "希望"},
    {"フェアリー", "Fairy", "妖精"},
    {"コスモ", "Cosmo", "宇宙"},
    {"マジック", "Magic", "魔法"},
    {"ロマン", "Roman", "浪漫"},
    {"リーフ", "Leaf", "葉"},
    {"ノヴァ", "Nova", "新星"},
}};

// Silk colours. Some are more than one character, so silks text lengths vary.
const std::array<std::string_view, 12> kColours{"赤", "白",   "青", "黄", "緑", "紫",
                                                "桃", "水色", "黒", "茶", "橙", "海老"};
const std::array<std::string_view, 12> kBodyPatterns{"山形一本輪", "縦縞", "襷",     "一本輪", "二本輪", "鋸歯形",
                                                     "蛇目",       "星散", "菱山形", "元禄",   "格子縞", "井桁絣"};
const std::array<std::string_view, 5> kSleevePatterns{"一本輪", "二本輪", "縦縞", "山形", "霰"};

// A town listed twice is picked twice as often as the others.
const std::array<std::string_view, 10> kTowns{"浦河町", "新ひだか町", "日高町", "安平町", "新冠町",
                                              "様似町", "むかわ町",   "千歳市", "浦河町", "えりも町"};
const std::array<std::string_view, 14> kOwnerWords{"サンライズ",   "ミラクル",   "ホウオウ", "グリーン", "ノース",
                                                   "ブルースカイ", "キャロット", "シルク",   "ウイン",   "ダイヤ",
                                                   "メジロ",       "ヒダカ",     "サンデー", "ゴールド"};
// A repeated entry doubles that entry's chance of being picked, here and in kFarmSuffix.
const std::array<std::string_view, 4> kCompanyForms{"（有）", "（株）", "", "（有）"};
const std::array<std::string_view, 6> kFarmSuffix{"牧場", "ファーム", "スタッド", "牧場", "牧場", "ステーブル"};

} // namespace

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one count per
// code point. A three-byte kanji counts as 1.
int charCount(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Stops at the lead byte of the (n+1)th character, so every continuation byte of the nth character
// is kept. n of 0 gives an empty string, and n past the end gives the whole text.
std::string firstChars(const std::string& s, int n)
{
    size_t i = 0;
    int count = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) {
            // Checked before counting, so the break lands on the first byte after n whole
            // characters.
            if (count == n)
                break;
            ++count;
        }
        ++i;
    }
    return s.substr(0, i);
}

PersonName personName(Rng& rng)
{
    const Reading& sur = pick(rng, kSurnames);
    const Reading& giv = pick(rng, kGivenNames);
    PersonName p;
    // The name and kana use a full-width space between surname and given name, while the roman
    // form uses an ASCII space.
    p.name = std::string(sur.kanji) + "　" + std::string(giv.kanji);
    p.kana = std::string(sur.kana) + "　" + std::string(giv.kana);
    std::string surname(sur.kanji);
    // A surname of three or more characters stands alone. A shorter one gets the first character
    // of the given name appended, so a two-character surname gives three characters.
    p.shortName = charCount(surname) >= 3 ? surname : surname + firstChars(std::string(giv.kanji), 1);
    p.roman = std::string(sur.roman) + " " + std::string(giv.roman);
    return p;
}

HorseName horseName(Rng& rng)
{
    // Redraws until the two words differ and the joined kana is at most nine characters. Each
    // retry draws two more values from rng.
    for (;;) {
        const Word& a = pick(rng, kHorseWords);
        const Word& b = pick(rng, kHorseWords);
        if (a.kana == b.kana)
            continue;
        std::string name = std::string(a.kana) + std::string(b.kana);
        if (charCount(name) > 9)
            continue;
        return {name, std::string(a.roman) + " " + std::string(b.roman),
                std::string(a.meaning) + "＋" + std::string(b.meaning)};
    }
}

std::string ownerName(Rng& rng, std::string& roman)
{
    // Half the owners are people, and their roman name comes from the person tables.
    if (rng.chance(0.5)) {
        PersonName p = personName(rng);
        roman = p.roman;
        return p.name;
    }
    std::string_view word = pick(rng, kOwnerWords);
    // The number is drawn before the company form and suffix, and this order decides which values
    // of the stream each part gets.
    roman = "Owner " + std::to_string(rng.range(100, 999));
    return std::string(pick(rng, kCompanyForms)) + std::string(word) +
           (rng.chance(0.5) ? "レーシング" : "ホースクラブ");
}

std::string breederName(Rng& rng, std::string& company, std::string& kana, std::string& roman)
{
    PersonName p = personName(rng);
    std::string farm = firstChars(p.name, charCount(p.name) > 4 ? 2 : 1) + std::string(pick(rng, kFarmSuffix));
    // A person breeder uses its own name as the company name, with no farm suffix.
    if (rng.chance(0.4)) {
        kana = p.kana;
        roman = p.roman;
        company = p.name;
        return p.name;
    }
    // A farm breeder takes its company form from the table and prefixes it to the farm name.
    kana = "ファーム";
    roman = p.roman + " Farm";
    company = std::string(pick(rng, kCompanyForms)) + farm;
    return farm;
}

std::string breederAddress(Rng& rng) { return "北海道" + std::string(pick(rng, kTowns)); }

std::string birthPlace(Rng& rng) { return std::string(pick(rng, kTowns)); }

std::string silks(Rng& rng)
{
    std::string_view body = pick(rng, kColours);
    std::string_view mark = pick(rng, kColours);
    // Redraws the mark colour until it differs from the body colour, so the two contrast in the
    // text.
    while (mark == body)
        mark = pick(rng, kColours);
    // The text reads: body colour, mark colour with a body pattern, then mark-colour sleeves with
    // a body-colour sleeve pattern.
    std::string text = std::string(body) + "，" + std::string(mark) + std::string(pick(rng, kBodyPatterns)) + "，" +
                       std::string(mark) + "袖" + std::string(body) + std::string(pick(rng, kSleevePatterns));
    return text;
}

} // namespace hoofline::jvgen
