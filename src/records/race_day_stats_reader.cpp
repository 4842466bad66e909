/*
 * Implements JvSYU, which reads one line record of a horse's career results: the last line of a
 * file, loaded by loadLastLine and handed to keep. ckCareer gives MasterHead the byte layout of
 * the count tables. The members then map course codes and distances to table blocks, read counts
 * and record texts through count, recordText and flagOrText, and build multi-line summaries and a
 * numeric aptitude code from those pieces.
 */
#include "records/race_day_stats_reader.h"

#include <array>

#include "base/text_ops.h"
#include "records/code_tables.h"

namespace hoofline {

namespace {
const CareerLayout& ckCareer()
{
    // Built once, on first use, by a local static initialised through a lambda.
    static const CareerLayout layout = [] {
        CareerLayout c;
        // The start bytes are 18 bytes apart per block. For example, TrackKind starts at 164 and
        // has 7 blocks, and 164 + 7 × 18 = 290 is where Going starts. JumpCourse ends at 1190 + 10
        // × 18 = 1370, the running-style start.
        auto set = [&c](CountTable t, int start, int blocks) { c.tables[static_cast<size_t>(t)] = {start, blocks}; };
        set(CountTable::All, 128, 1);
        set(CountTable::Central, 146, 1);
        set(CountTable::TrackKind, 164, 7);
        set(CountTable::Going, 290, 12);
        set(CountTable::TurfBand, 506, 9);
        set(CountTable::DirtBand, 668, 9);
        set(CountTable::TurfCourse, 830, 10);
        set(CountTable::DirtCourse, 1010, 10);
        set(CountTable::JumpCourse, 1190, 10);
        c.runningStyle = 1370;
        c.money = 74;
        c.raceCount = {1382, 3};
        return c;
    }();
    return layout;
}

std::string ckDataKind(std::string_view code)
{
    static constexpr CodeText kTexts[] = {{"1", "新規馬名登録"}, {"2", "馬名変更"}, {"0", "該当レコード削除"}};
    // Maps the data-kind codes "1", "2" and "0". Any other code is handled by codeTableText's own
    // rule.
    return codeTableText(kTexts, code);
}

constexpr FieldLayout kDataKubun = codedField(3, 1, ckDataKind);
// Bytes 28-37 are read raw; the name (bytes 38-73) is trimmed.
constexpr FieldLayout kKettoNo{28, 10};
constexpr FieldLayout kBamei = trimmedField(38, 36);

// A central course: its code, which is also its block number, and its two-character label.
struct CentralCourse {
    const char* code;
    const char* label[2];
};
// Entry i holds code i + 1, so a course's block number equals its numeric code.
constexpr std::array<CentralCourse, 10> kCourses{{{"01", {"札", "幌"}},
                                                  {"02", {"函", "館"}},
                                                  {"03", {"福", "島"}},
                                                  {"04", {"新", "潟"}},
                                                  {"05", {"東", "京"}},
                                                  {"06", {"中", "山"}},
                                                  {"07", {"中", "京"}},
                                                  {"08", {"京", "都"}},
                                                  {"09", {"阪", "神"}},
                                                  {"10", {"小", "倉"}}}};

// Block number of a central course code, 0 for any other code.
int courseBlock(const std::string& Jyo)
{
    // The match is an exact string comparison: "5" does not find "05".
    for (size_t i = 0; i < kCourses.size(); ++i)
        if (Jyo == kCourses[i].code)
            return static_cast<int>(i) + 1;
    return 0;
}

std::string courseLabel(int block, int half)
{
    // Block 0 gives an empty label. Any other block must be 1-10, as courseBlock returns.
    return block ? kCourses[static_cast<size_t>(block - 1)].label[half] : "";
}

// Two-character labels of the distance bands.
constexpr std::array<std::array<const char*, 2>, 9> kBandLabels{{{"千", "二"},
                                                                 {"千", "四"},
                                                                 {"千", "六"},
                                                                 {"千", "八"},
                                                                 {"二", "千"},
                                                                 {"二", "二"},
                                                                 {"二", "四"},
                                                                 {"二", "八"},
                                                                 {"三", "千"}}};

bool isBlankText(const std::string& text) { return trimBlanks(text).empty(); }

// Band of a distance text; 0 when the text is blank.
int bandOf(const std::string& Kyori) { return isBlankText(Kyori) ? 0 : distanceBand(integerValue(Kyori)); }

// The aptitude code from the course flag C and the distance flag D: best, then D alone, then
// C alone, else 0.
int aptitude(int best, bool course, bool distance)
{
    // For example, with best = 3: both flags give 3, the distance flag alone gives 2, the course
    // flag alone gives 1, and neither gives 0.
    if (course && distance)
        return best;
    if (distance)
        return best - 1;
    if (course)
        return best - 2;
    return 0;
}
} // namespace

// Each band's upper limit is inclusive. For example, 1200 gives 1, 1201 gives 2, and anything over
// 2800 gives 9. Zero and negative distances fall in band 1.
int distanceBand(long long metres)
{
    static constexpr std::array<long long, 8> kUpperLimits{1200, 1400, 1600, 1800, 2000, 2200, 2400, 2800};
    for (size_t i = 0; i < kUpperLimits.size(); ++i)
        if (metres <= kUpperLimits[i])
            return static_cast<int>(i) + 1;
    return 9;
}

// The career layout is passed to MasterHead at construction.
JvSYU::JvSYU() : MasterHead(ckCareer()) {}

void JvSYU::Jv_Open(const std::string& Yomi)
{
    // Whether the line was found is passed on to keep along with the bytes.
    LineRecord loaded = loadLastLine(Yomi, memory_);
    keep(loaded.found, std::move(loaded.bytes));
}

std::string JvSYU::DataKubun() const { return get(kDataKubun); }
std::string JvSYU::KettoNo() const { return get(kKettoNo); }
std::string JvSYU::Bamei() const { return get(kBamei); }

// --- counts --------------------------------------------------------------------------------

std::string JvSYU::ChakuKyoriSiba(int Kyori9, int Chaku6) const { return count(CountTable::TurfBand, Kyori9, Chaku6); }
std::string JvSYU::ChakuKyoriDirt(int Kyori9, int Chaku6) const { return count(CountTable::DirtBand, Kyori9, Chaku6); }
std::string JvSYU::ChakuJyoSiba(int Jyo10, int Chaku6) const { return count(CountTable::TurfCourse, Jyo10, Chaku6); }
std::string JvSYU::ChakuJyoDirt(int Jyo10, int Chaku6) const { return count(CountTable::DirtCourse, Jyo10, Chaku6); }
std::string JvSYU::ChakuJyoJump(int Jyo10, int Chaku6) const { return count(CountTable::JumpCourse, Jyo10, Chaku6); }

std::string JvSYU::Sei_Turf_Chaku(int Chaku) const
{
    // A place outside 1-6 gives an empty text. Otherwise this sums that place over track kinds
    // 1-6.
    return Chaku >= 1 && Chaku <= 6 ? std::to_string(placeSum(trackKinds(1, 6), Chaku)) : std::string();
}

std::string JvSYU::Sei_Jump_Chaku(int Chaku) const
{
    // The same sum, over track kind 7 alone.
    return Chaku >= 1 && Chaku <= 6 ? std::to_string(placeSum(trackKinds(7, 7), Chaku)) : std::string();
}

// --- record texts --------------------------------------------------------------------------

std::string JvSYU::Sei_Turf() const { return recordText(trackKinds(1, 6)); }

std::string JvSYU::bandText(int band) const
{
    // Combines the turf and dirt tables of the same band.
    return recordText({{CountTable::TurfBand, band}, {CountTable::DirtBand, band}});
}

// The int argument is ignored; each member reads its fixed band.
std::string JvSYU::Sei_T1200(int) const { return bandText(1); }
std::string JvSYU::Sei_T1400(int) const { return bandText(2); }
std::string JvSYU::Sei_T1600(int) const { return bandText(3); }
std::string JvSYU::Sei_T1800(int) const { return bandText(4); }
std::string JvSYU::Sei_T2000(int) const { return bandText(5); }
std::string JvSYU::Sei_T2200(int) const { return bandText(6); }
std::string JvSYU::Sei_T2400(int) const { return bandText(7); }
std::string JvSYU::Sei_T2800(int) const { return bandText(8); }
std::string JvSYU::Sei_T3000(int) const { return bandText(9); }

std::string JvSYU::Sei_Kyori(const std::string& Kyori) const
{
    // A blank distance text gives kNoRecordText, with no table read.
    const int band = bandOf(Kyori);
    return band ? bandText(band) : kNoRecordText;
}

std::string JvSYU::Sei_Kyori_Siba(const std::string& Kyori, int Index) const
{
    const int band = bandOf(Kyori);
    // Index is passed to flagOrText with the turf table of the band.
    return band ? flagOrText({{CountTable::TurfBand, band}}, Index) : kNoRecordText;
}

std::string JvSYU::Sei_Kyori_Dirt(const std::string& Kyori, int Index) const
{
    const int band = bandOf(Kyori);
    return band ? flagOrText({{CountTable::DirtBand, band}}, Index) : kNoRecordText;
}

std::string JvSYU::courseText(CountTable table, int block, int Index) const
{
    return flagOrText({{table, block}}, Index);
}

// Combines the turf and dirt tables of one course.
std::string JvSYU::flatCourseText(int block) const
{
    return recordText({{CountTable::TurfCourse, block}, {CountTable::DirtCourse, block}});
}

std::string JvSYU::Sei_Jyo(const std::string& surface, const std::string& Jyo, int Index) const
{
    const int block = courseBlock(Jyo);
    // A course that is not one of the ten central codes gives kNoRecordText.
    if (!block)
        return kNoRecordText;
    if (surface == "障")
        return courseText(CountTable::JumpCourse, block, Index);
    if (surface == "芝")
        return courseText(CountTable::TurfCourse, block, Index);
    if (surface == "ダ")
        return courseText(CountTable::DirtCourse, block, Index);
    // Any other surface text, including an empty one, gives the combined turf and dirt text, and
    // Index is not used.
    return flatCourseText(block);
}

// --- composites ----------------------------------------------------------------------------

std::string JvSYU::Seiseki_Chaku(const std::string& surface, const std::string& Jyo, const std::string& direction,
                                 const std::string& Kyori) const
{
    // For a non-central course, block is 0, so the course labels below are empty.
    const int block = courseBlock(Jyo);
    if (surface != "障") {
        const int band = bandOf(Kyori);
        const auto bandLabel = [band](int half) {
            return band ? std::string(kBandLabels[static_cast<size_t>(band - 1)][static_cast<size_t>(half)])
                        : std::string();
        };
        // Six lines: the course labels paired with turf and dirt, the band labels with turf and
        // dirt, then the direction paired with turf and with dirt. The dirt direction line is
        // labelled "線" after "直" and "回" after any other direction.
        return summaryBlock({{courseLabel(block, 0), Sei_Jyo("芝", Jyo, 0)},
                             {courseLabel(block, 1), Sei_Jyo("ダ", Jyo, 0)},
                             {bandLabel(0), Sei_Kyori_Siba(Kyori, 0)},
                             {bandLabel(1), Sei_Kyori_Dirt(Kyori, 0)},
                             {direction, Sei_Chok_RL_TURF("芝", direction)},
                             {direction == "直" ? "線" : "回", Sei_Chok_RL_TURF("ダ", direction)}});
    }
    // The jump summary starts with the flat total and the horse's jump record at its own course.
    std::vector<SummaryLine> lines{{"平", Sei_Turf()}, {courseLabel(block, 0), Sei_Jyo("障", Jyo, 0)}};
    const auto jumpAt = [this](int course) { return courseText(CountTable::JumpCourse, course, 0); };
    // The jump courses of the four main centres, then, from a main centre, the nearest other
    // jump course of its region.
    static constexpr std::array<std::pair<const char*, int>, 4> kMainCentres{
        {{"東", 5}, {"中", 6}, {"京", 8}, {"阪", 9}}};
    const bool fromMainCentre = block == 5 || block == 6 || block == 8 || block == 9;
    // Every main centre other than the horse's own course is added. For example, block 3 adds all
    // four, and block 5 adds courses 6, 8 and 9.
    if (block != 0) {
        for (const auto& [label, course] : kMainCentres)
            if (course != block)
                lines.push_back({label, jumpAt(course)});
    }
    // A main centre then adds one more course: block 5 or 6 adds course 4, and block 8 or 9 adds
    // course 7.
    if (fromMainCentre) {
        if (block == 5 || block == 6)
            lines.push_back({"新", jumpAt(4)});
        else
            lines.push_back({"名", jumpAt(7)});
    }
    return summaryBlock(lines);
}

std::string JvSYU::Seiseki_Chaku_Track(const std::string& surface, const std::string& Jyo,
                                       const std::string& Kyori) const
{
    // The course flag is the Index-1 text of Sei_Jyo, parsed and compared with 1.
    const bool course = integerValue(Sei_Jyo(surface, Jyo, 1)) == 1;
    int code = 0;
    if (surface == "芝") {
        // Turf gives codes 0-3, dirt 0-6 and jump 0-9. For example, dirt with only the distance
        // flag gives 6 - 1 = 5.
        code = aptitude(3, course, integerValue(Sei_Kyori_Siba(Kyori, 1)) == 1);
    } else if (surface == "ダ") {
        code = aptitude(6, course, integerValue(Sei_Kyori_Dirt(Kyori, 1)) == 1);
    } else if (surface == "障") {
        const long long flatWins = integerValue(Sei_Turf_Chaku(1));
        // Wins outside jump races: the total wins minus the jump wins.
        const long long otherWins = integerValue(ChakuSogo(1)) - integerValue(Sei_Jump_Chaku(1));
        // For jump races, the distance flag is at least 4 flat wins or at least 7 wins outside
        // jump races.
        code = aptitude(9, course, flatWins >= 4 || otherWins >= 7);
    }
    // An unrecognised surface leaves the code at 0, so the result is "0".
    return std::to_string(code);
}

} // namespace hoofline
