/*
 * Builds a race's Japanese and English names from fixed word tables, so the same month, race
 * number and course place give the same name every season. The two course tables are parallel: a
 * course code picks the Japanese place name and its romanized form at the same index. A graded
 * race joins place, a month word (or "Jump") and a rotating suffix. A special race joins a
 * seasonal word and a suffix. nameRace then sets the special race number and derives the 10-, 6-
 * and 3-character short forms from the finished name.
 */
#include "jvgen/race_names.h"

#include <array>
#include <cstdlib>

#include "jvgen/names.h"

namespace hoofline::jvgen {

namespace {

// Parses the course code as a number. "05" gives 5 and the table's sixth entry. A code outside
// 1..10, or one that atoi reads as 0, gives an empty name.
const char* courseNameOf(const std::string& c)
{
    static const std::array<const char*, 11> names{"",     "札幌", "函館", "福島", "新潟", "東京",
                                                   "中山", "中京", "京都", "阪神", "小倉"};
    int n = std::atoi(c.c_str());
    return n >= 1 && n <= 10 ? names[static_cast<size_t>(n)] : "";
}
// Indexed exactly like courseNameOf, so the Japanese and romanized names of a course stay in step.
const char* courseRomanOf(const std::string& c)
{
    static const std::array<const char*, 11> names{"",         "Sapporo", "Hakodate", "Fukushima", "Niigata", "Tokyo",
                                                   "Nakayama", "Chukyo",  "Kyoto",    "Hanshin",   "Kokura"};
    int n = std::atoi(c.c_str());
    return n >= 1 && n <= 10 ? names[static_cast<size_t>(n)] : "";
}

// One word in its Japanese text and the romanized form used for the English name.
struct NamePart {
    const char* text;
    const char* roman;
};
// Indexed by month - 1, so month must be 1..12 for graded races.
const std::array<NamePart, 12> kMonthWords{{{"新春", "New Year"},
                                            {"寒梅", "Plum"},
                                            {"弥生", "Yayoi"},
                                            {"桜花", "Cherry"},
                                            {"若葉", "Young Leaf"},
                                            {"水無月", "Minazuki"},
                                            {"七夕", "Tanabata"},
                                            {"真夏", "Midsummer"},
                                            {"長月", "Nagatsuki"},
                                            {"紅葉", "Autumn Leaf"},
                                            {"霜月", "Shimotsuki"},
                                            {"師走", "Shiwasu"}}};
// Picked by (month * 3 + raceNo + courseIndex * 5) % 16. For example, month 4, race 9 and course
// place 1 give (12 + 9 + 5) % 16 = 10, which is "潮風".
const std::array<NamePart, 16> kSpecialWords{{{"菜の花", "Nanohana"},
                                              {"すずらん", "Suzuran"},
                                              {"あじさい", "Hydrangea"},
                                              {"ひまわり", "Sunflower"},
                                              {"コスモス", "Cosmos"},
                                              {"りんどう", "Gentian"},
                                              {"山茶花", "Sasanqua"},
                                              {"椿", "Camellia"},
                                              {"白梅", "White Plum"},
                                              {"若竹", "Young Bamboo"},
                                              {"潮風", "Sea Breeze"},
                                              {"鳴門", "Naruto"},
                                              {"飛鳥", "Asuka"},
                                              {"大雪", "Daisetsu"},
                                              {"琵琶湖", "Biwako"},
                                              {"銀河", "Ginga"}}};
// Picked by (month + courseIndex + jump) % 4, so neighbouring courses and jump races get different
// suffixes in the same month.
const std::array<NamePart, 4> kGradedSuffix{
    {{"記念", "Kinen"}, {"ステークス", "Stakes"}, {"カップ", "Cup"}, {"大賞典", "Grand Prix"}}};
// Index 2 ("Stakes") for level 3 and above; lower levels alternate between the first two by
// race-number parity.
const std::array<NamePart, 3> kSpecialSuffix{{{"賞", "Sho"}, {"特別", "Tokubetsu"}, {"ステークス", "Stakes"}}};

} // namespace

void nameRace(Race& r, bool graded, bool jump, int level, int month, int courseIndex)
{
    std::string place = courseNameOf(r.course);
    std::string placeRoman = courseRomanOf(r.course);
    if (graded) {
        const NamePart& word = kMonthWords[static_cast<size_t>(month - 1)];
        // For example, month 4, course place 1 and a flat race give (4 + 1 + 0) % 4 = 1, which
        // picks "ステークス"/"Stakes".
        const NamePart& suffix = kGradedSuffix[static_cast<size_t>((month + courseIndex + (jump ? 1 : 0)) % 4)];
        // The number depends only on the slot. Month 4, course place 1, race 11 on the flat gives
        // 1000 + 120 + 10 + 1 = 1131, and a jump race adds 5, giving 1136.
        r.specialNo = 1000 + month * 30 + courseIndex * 10 + r.raceNo % 10 + (jump ? 5 : 0);
        if (jump) {
            r.name = place + "ジャンプ" + std::string(suffix.text);
            r.nameEng = std::string(placeRoman) + " Jump " + suffix.roman;
        } else {
            r.name = place + std::string(word.text) + std::string(suffix.text);
            r.nameEng = std::string(placeRoman) + " " + word.roman + " " + suffix.roman;
        }
        // Only the Japanese name is cut to 10 characters; the English name keeps its full length.
        if (charCount(r.name) > 10)
            r.name = firstChars(r.name, 10);
    } else {
        const NamePart& word = kSpecialWords[static_cast<size_t>((month * 3 + r.raceNo + courseIndex * 5) % 16)];
        const NamePart& suffix = kSpecialSuffix[static_cast<size_t>(level >= 3 ? 2 : r.raceNo % 2)];
        // Races that are not graded carry no special race number.
        r.specialNo = 0;
        r.name = std::string(word.text) + std::string(suffix.text);
        r.nameEng = std::string(word.roman) + " " + suffix.roman;
    }
    // The short forms are taken from the final, possibly already cut, name, so the 10-character
    // form equals a cut graded name.
    r.short10 = firstChars(r.name, 10);
    r.short6 = firstChars(r.name, 6);
    r.short3 = firstChars(r.name, 3);
}

} // namespace hoofline::jvgen
