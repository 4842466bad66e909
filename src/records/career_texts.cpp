/*
 * Turns a record's placing-count tables, money fields and running-style counts into texts, through
 * one path. countField maps a table, block and place to a byte field via the CareerLayout that a
 * derived record supplies, or to an empty field when anything is out of range. countValue caps
 * places 1-3 at 99, and placeSum adds these values over a BlockSet. recordText, flagOrText and the
 * totals build on those sums, while lookup tables map string arguments to block sets. layout_ must
 * point at a layout that outlives the object, since only the pointer is kept.
 */
#include "records/career_texts.h"

#include "base/text_ops.h"

namespace hoofline {

namespace {
// One block holds six three-digit counts, so block n of a table starts 18 × (n − 1) bytes after
// the table start.
constexpr int kBlockBytes = 18; // six counts of three digits
constexpr int kCountBytes = 3;
constexpr int kPlaces = 6;

// Member argument -> blocks, for the members that pick blocks by a surface, direction or going.
struct KeyBlocks {
    // The argument text that must match exactly; the first row that matches wins.
    const char* key;
    BlockSet blocks;
};
// Returns nullptr when no row matches; callers then give kNoRecordText.
const BlockSet* blocksFor(const std::vector<KeyBlocks>& table, const std::string& key)
{
    for (const KeyBlocks& row : table)
        if (key == row.key)
            return &row.blocks;
    return nullptr;
}
} // namespace

FieldLayout CareerStats::countField(CountTable table, int block, int place) const
{
    // Indexes the span array by the enum's value, so the enum order must match the order of
    // CareerLayout::tables.
    const CountTableSpan& span = layout_->tables[static_cast<size_t>(table)];
    // A start of 0 means the record has no such table. That case, a block outside 1..blocks and a
    // place outside 1..6 all give the empty field {0, 0}.
    if (span.start <= 0 || block < 1 || block > span.blocks || place < 1 || place > kPlaces)
        return {0, 0};
    // For example, block 2, place 3 of a table starting at S is S + 18 + 6 = S + 24, three bytes
    // long.
    return {span.start + kBlockBytes * (block - 1) + kCountBytes * (place - 1), kCountBytes};
}

FieldLayout CareerStats::moneyField(int index) const
{
    // Each money field is nine bytes apart, but only its first seven digits are read.
    constexpr int kMoneyBytes = 9;
    constexpr int kMoneyDigitsRead = 7;
    if (layout_->money <= 0)
        return {0, 0};
    // Index 2 gives money + 18, seven bytes long; a layout with money 0 gives the empty field.
    return {layout_->money + kMoneyBytes * index, kMoneyDigitsRead};
}

std::string CareerStats::RuikeiHonsyoHeiti() const { return get(moneyField(0)); }
std::string CareerStats::RuikeiHonsyoSyogai() const { return get(moneyField(1)); }
std::string CareerStats::RuikeiFukaHeichi() const { return get(moneyField(2)); }
std::string CareerStats::RuikeiFukaSyogai() const { return get(moneyField(3)); }
std::string CareerStats::RuikeiSyutokuHeichi() const { return get(moneyField(4)); }
std::string CareerStats::RuikeiSyutokuSyogai() const { return get(moneyField(5)); }
std::string CareerStats::RaceCount() const { return get(layout_->raceCount); }

std::string CareerStats::count(CountTable table, int block, int place) const
{
    const FieldLayout field = countField(table, block, place);
    // Checks the number, not the text, so a stored 105 for a top-three place becomes "99", while
    // places 4-6 return the stored text unchanged.
    if (place <= 3 && integerValue(bytes(field)) > 99)
        return "99";
    return get(field);
}

long long CareerStats::countValue(CountTable table, int block, int place) const
{
    const long long value = integerValue(bytes(countField(table, block, place)));
    // Gives the same cap as count, as a number, so sums and flags agree with the getters.
    return place <= 3 && value > 99 ? 99 : value;
}

long long CareerStats::placeSum(const BlockSet& blocks, int place) const
{
    long long sum = 0;
    for (const CountBlock& b : blocks) {
        // A single place is summed over every block.
        if (place != 0) {
            sum += countValue(b.table, b.block, place);
            continue;
        }
        // Place 0 adds all six places of each block, which yields the number of races the blocks
        // cover.
        for (int p = 1; p <= kPlaces; ++p)
            sum += countValue(b.table, b.block, p);
    }
    return sum;
}

std::string CareerStats::recordText(const BlockSet& blocks) const
{
    // Fourth, fifth and unplaced are merged into the last column, uncapped.
    const long long others = placeSum(blocks, 4) + placeSum(blocks, 5) + placeSum(blocks, 6);
    // Fitted to widths 2, 2, 2 and 3. For example, placings 3, 1, 0 and 2 + 1 + 2 give the parts
    // 3, 1, 0 and 5.
    return FitNumber(placeSum(blocks, 1), 2) + "-" + FitNumber(placeSum(blocks, 2), 2) + "-" +
           FitNumber(placeSum(blocks, 3), 2) + "-" + FitNumber(others, 3);
}

std::string CareerStats::flagOrText(const BlockSet& blocks, int Index) const
{
    // Any Index other than 1, including 0 and negatives, returns the record text.
    if (Index != 1)
        return recordText(blocks);
    const long long top3 = placeSum(blocks, 1) + placeSum(blocks, 2) + placeSum(blocks, 3);
    const long long others = placeSum(blocks, 4) + placeSum(blocks, 5) + placeSum(blocks, 6);
    // The flag is decided by goodRecord on the capped top-three total against the rest.
    return goodRecord(top3, others) ? "1" : "0";
}

// Builds TrackKind blocks first..last inclusive; first > last yields an empty set, whose sums are
// 0.
BlockSet CareerStats::trackKinds(int first, int last)
{
    BlockSet out;
    for (int k = first; k <= last; ++k)
        out.push_back({CountTable::TrackKind, k});
    return out;
}

bool goodRecord(long long top3, long long others)
{
    // For example, 3 and 2 hold through the first clause (2 ≥ 2 and 5 > 4), and 3 and 1 through
    // the second (4 < 5). 1 and 0 fail both, since 1 race is not above 4 and 1 is not above 2.
    return (top3 - 1 >= others && top3 + others > 4) || (top3 > 2 && others < 3 && top3 + others < 5);
}

// --- count getters -------------------------------------------------------------------------

std::string CareerStats::ChakuSogo(int Index6) const { return count(CountTable::All, 1, Index6); }
// Index6 outside 1..6 yields the empty field; see countField.
std::string CareerStats::ChakuChuo(int Index6) const { return count(CountTable::Central, 1, Index6); }
std::string CareerStats::ChakuBaba(int Turf7, int Chaku6) const { return count(CountTable::TrackKind, Turf7, Chaku6); }
std::string CareerStats::ChakuJotai(int Jotai12, int Chaku6) const { return count(CountTable::Going, Jotai12, Chaku6); }

std::string CareerStats::Kyakusitu(int Index4) const
{
    // Outside 1..4 the result is an empty string without reading the record.
    if (Index4 < 1 || Index4 > 4)
        return {};
    // The four running-style counts follow one another, three bytes each, with no block structure.
    const FieldLayout field{layout_->runningStyle + kCountBytes * (Index4 - 1), kCountBytes};
    // All four running-style counts are capped, unlike placing counts, where only places 1-3 are.
    return integerValue(bytes(field)) > 99 ? "99" : get(field);
}

// --- totals --------------------------------------------------------------------------------

std::string CareerStats::Total_ALL() const { return std::to_string(placeSum({{CountTable::All, 1}}, 0)); }
// Returns the same text as Total_ALL: the six places of the All block summed.
std::string CareerStats::ChakuSogo_Total() const { return Total_ALL(); }
// Blocks 1-6 are the turf and dirt kinds; block 7, used by Total_Jump, is jumps.
std::string CareerStats::Total_Heichi() const { return std::to_string(placeSum(trackKinds(1, 6), 0)); }
std::string CareerStats::Total_Jump() const { return std::to_string(placeSum(trackKinds(7, 7), 0)); }

// --- record texts --------------------------------------------------------------------------

std::string CareerStats::Sei_Total() const { return recordText({{CountTable::All, 1}}); }
// Uses the Central table's single block; a record without that table reads as zeros.
std::string CareerStats::Sei_Chuo() const { return recordText({{CountTable::Central, 1}}); }
// Blocks 1-3 are turf straight, right and left, and Sei_Dirt uses 4-6 for dirt.
std::string CareerStats::Sei_Siba() const { return recordText(trackKinds(1, 3)); }
std::string CareerStats::Sei_Dirt() const { return recordText(trackKinds(4, 6)); }
std::string CareerStats::Sei_Jump() const { return recordText(trackKinds(7, 7)); }

std::string CareerStats::Sei_Baba(const std::string& Yomi) const
{
    if (Yomi == "芝")
        return Sei_Siba();
    if (Yomi == "ダ")
        return Sei_Dirt();
    if (Yomi == "障")
        return Sei_Jump();
    // An unknown surface gives an empty string, not kNoRecordText as the direction and going
    // members do.
    return {};
}

std::string CareerStats::Sei_Chok_Right_Left(const std::string& Yomi) const
{
    static const std::vector<KeyBlocks> kDirections{
        {"直", {{CountTable::TrackKind, 1}, {CountTable::TrackKind, 4}}},
        {"右", {{CountTable::TrackKind, 2}, {CountTable::TrackKind, 5}}},
        {"左", {{CountTable::TrackKind, 3}, {CountTable::TrackKind, 6}}},
    };
    // Each direction combines its turf block and its dirt block.
    const BlockSet* blocks = blocksFor(kDirections, Yomi);
    return blocks ? recordText(*blocks) : kNoRecordText;
}

std::string CareerStats::Sei_Chok_RL_TURF(const std::string& surface, const std::string& direction) const
{
    static const std::vector<KeyBlocks> kTurf{{"直", {{CountTable::TrackKind, 1}}},
                                              {"右", {{CountTable::TrackKind, 2}}},
                                              {"左", {{CountTable::TrackKind, 3}}}};
    static const std::vector<KeyBlocks> kDirt{{"直", {{CountTable::TrackKind, 4}}},
                                              {"右", {{CountTable::TrackKind, 5}}},
                                              {"左", {{CountTable::TrackKind, 6}}}};
    // Any surface other than "芝", including an empty one, selects the dirt table.
    const BlockSet* blocks = blocksFor(surface == "芝" ? kTurf : kDirt, direction);
    return blocks ? recordText(*blocks) : kNoRecordText;
}

// Going blocks 3 and 4, 7 and 8, and 11 and 12 are heavy and bad for turf, dirt and jump.
std::string CareerStats::Sei_Baba_OmoFuryo(const std::string& Yomi) const
{
    static const std::vector<KeyBlocks> kSurfaces{
        {"芝", {{CountTable::Going, 3}, {CountTable::Going, 4}}},
        {"ダ", {{CountTable::Going, 7}, {CountTable::Going, 8}}},
        {"障", {{CountTable::Going, 11}, {CountTable::Going, 12}}},
    };
    const BlockSet* blocks = blocksFor(kSurfaces, Yomi);
    return blocks ? recordText(*blocks) : kNoRecordText;
}

std::string CareerStats::Sei_Baba_Yaya_OmoFuryo(const std::string& surface, const std::string& going) const
{
    static const std::vector<KeyBlocks> kGoings{
        {"芝稍", {{CountTable::Going, 2}}},  {"芝重", {{CountTable::Going, 3}}},  {"芝不", {{CountTable::Going, 4}}},
        {"ダ稍", {{CountTable::Going, 6}}},  {"ダ重", {{CountTable::Going, 7}}},  {"ダ不", {{CountTable::Going, 8}}},
        {"障稍", {{CountTable::Going, 10}}}, {"障重", {{CountTable::Going, 11}}}, {"障不", {{CountTable::Going, 12}}},
    };
    // The two arguments are joined to form the key, so "芝" and "重" look up "芝重". Good going ("良")
    // has no row and returns kNoRecordText.
    const BlockSet* blocks = blocksFor(kGoings, surface + going);
    return blocks ? recordText(*blocks) : kNoRecordText;
}

std::string summaryBlock(const std::vector<SummaryLine>& lines)
{
    std::string out;
    for (const SummaryLine& l : lines) {
        // The separator goes before every line but the first, so no CR LF trails the block and an
        // empty list gives "".
        if (!out.empty())
            out += "\r\n";
        // Label and text are joined with one blank and neither is trimmed.
        out += l.label + " " + l.text;
    }
    return out;
}

// --- running style -------------------------------------------------------------------------

std::string CareerStats::KyakusituText() const
{
    std::array<long long, 4> counts{};
    for (int i = 0; i < 4; ++i)
        counts[static_cast<size_t>(i)] = integerValue(bytes({layout_->runningStyle + kCountBytes * i, kCountBytes}));
    return runningStyleWord(counts);
}

std::string runningStyleWord(const std::array<long long, 4>& counts)
{
    std::array<bool, 4> top{};
    int topCount = 0;
    long long total = 0;
    for (size_t i = 0; i < 4; ++i) {
        // A count is top when no other count exceeds it, so ties make several counts top.
        top[i] = true;
        for (size_t j = 0; j < 4; ++j)
            top[i] = top[i] && counts[j] <= counts[i];
        topCount += top[i] ? 1 : 0;
        total += counts[i];
    }
    // Pair words apply only when at least two styles tie for the highest count and the four counts
    // total at least 10.
    if (topCount >= 2 && total >= 10) {
        struct Pair {
            size_t a, b;
            const char* word;
        };
        static constexpr Pair kPairs[] = {{0, 1, "先行"}, {0, 2, "好位"}, {0, 3, "自在"},
                                          {1, 2, "好位"}, {1, 3, "自在"}, {2, 3, "差し"}};
        const char* word = nullptr;
        // Later rows overwrite earlier ones, so with all four tied the last matching pair wins and
        // the result is "差し".
        for (const Pair& p : kPairs)
            if (top[p.a] && top[p.b])
                word = p.word;
        if (word)
            return word;
    }
    static constexpr const char* kSingle[] = {"逃げ", "先行", "差し", "追込"};
    // Takes the first top style with a nonzero count. For example, 5, 5, 0, 0 totals under 10 and
    // gives "逃げ"; 0, 3, 3, 1 gives "先行".
    for (size_t i = 0; i < 4; ++i)
        if (counts[i] != 0 && top[i])
            return kSingle[i];
    // Reached only when every count is zero; four blanks keep the column width.
    return "    ";
}

} // namespace hoofline
