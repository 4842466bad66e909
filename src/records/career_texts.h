#pragma once
// Career statistics of one horse as the horse master (UM) and the race-day statistics (CK)
// records hold them: money won, the race count, tables of placing-count blocks (six
// three-digit counts: first to fifth place and unplaced) and four running-style counts,
// turned into the short texts that the race newspaper and the pedigree tables print.
//
// Counts of first, second and third place above 99 read as "99" everywhere (getters, sums,
// texts, flags); fourth, fifth and unplaced counts are used as stored. A count the record
// lacks (a short record, blanks, a block number out of range) reads as empty and counts 0.
#include <array>
#include <string>
#include <vector>

#include "records/master_record.h"

namespace hoofline {

// The count tables of the two records; a record has some of them.
enum class CountTable {
    All,        // one block: all races
    Central,    // one block: central races
    TrackKind,  // 7: turf straight, right, left; dirt straight, right, left; jump
    Going,      // 12: good, slightly heavy, heavy, bad for turf, dirt, jump
    Distance,   // 6 (horse master): turf short, middle, long; dirt short, middle, long
    TurfBand,   // 9 (statistics record): up to 1200 m ... over 2800 m
    DirtBand,   // 9
    TurfCourse, // 10 (statistics record): courses "01" ... "10"
    DirtCourse, // 10
    JumpCourse, // 10
};
inline constexpr int kCountTableKinds = 10;

struct CountTableSpan {
    int start = 0; // byte position of the table; 0: the record has no such table
    int blocks = 0;
};
struct CareerLayout {
    std::array<CountTableSpan, kCountTableKinds> tables;
    int runningStyle = 0;        // byte position of the four running-style counts
    int money = 0;               // byte position of the six money fields of nine digits
    FieldLayout raceCount{0, 0}; // the number of races run
};

struct CountBlock {
    CountTable table;
    int block;
};
using BlockSet = std::vector<CountBlock>;

// Twelve blanks: the record text of a member asked for something it has no blocks for.
inline const std::string kNoRecordText(12, ' ');

class CareerStats : public MasterRecord {
public:
    // --- money won, in hundreds of yen: the first seven of nine digits ---------------------
    std::string RuikeiHonsyoHeiti() const;
    std::string RuikeiHonsyoSyogai() const;
    std::string RuikeiFukaHeichi() const;
    std::string RuikeiFukaSyogai() const;
    std::string RuikeiSyutokuHeichi() const;
    std::string RuikeiSyutokuSyogai() const;
    std::string RaceCount() const;

    // --- count getters: three-digit text, places 1-3 capped at "99" ------------------------
    std::string ChakuSogo(int Index6) const;
    std::string ChakuChuo(int Index6) const;
    std::string ChakuBaba(int Turf7, int Chaku6) const;
    std::string ChakuJotai(int Jotai12, int Chaku6) const;
    // Running-style count (1 逃げ, 2 先行, 3 差し, 4 追込), "99" above 99.
    std::string Kyakusitu(int Index4) const;

    // --- totals: number text of a sum ------------------------------------------------------
    std::string Total_ALL() const;
    std::string ChakuSogo_Total() const;
    std::string Total_Heichi() const; // track kinds 1-6
    std::string Total_Jump() const;   // track kind 7

    // --- record texts " W-P2-P3-  O" ------------------------------------------------------
    std::string Sei_Total() const;
    std::string Sei_Chuo() const;
    std::string Sei_Siba() const;
    std::string Sei_Dirt() const;
    std::string Sei_Jump() const;
    // "芝", "ダ", "障": that surface's record; anything else "".
    std::string Sei_Baba(const std::string& Yomi) const;
    // "直", "右", "左": turf and dirt of that direction together.
    std::string Sei_Chok_Right_Left(const std::string& Yomi) const;
    // One direction of one surface: turf for "芝", dirt for any other surface.
    std::string Sei_Chok_RL_TURF(const std::string& surface, const std::string& direction) const;
    // Heavy and bad going of a surface.
    std::string Sei_Baba_OmoFuryo(const std::string& Yomi) const;
    // One going ("稍", "重", "不") of one surface; good going has no record.
    std::string Sei_Baba_Yaya_OmoFuryo(const std::string& surface, const std::string& going) const;

    // Running-style word: "逃げ", "先行", "好位", "自在", "差し", "追込" or four blanks.
    std::string KyakusituText() const;

protected:
    explicit CareerStats(const CareerLayout& layout) : layout_(&layout) {}
    void setLayout(const CareerLayout& layout) { layout_ = &layout; }

    // Place `place` of block `block` of a table as the getters give it.
    std::string count(CountTable table, int block, int place) const;
    long long countValue(CountTable table, int block, int place) const;
    // Place `place` (or all six places for 0) summed over the blocks.
    long long placeSum(const BlockSet& blocks, int place) const;
    // "W-P2-P3-O" in widths 2, 2, 2, 3.
    std::string recordText(const BlockSet& blocks) const;
    // With Index 1 the good-record flag "1"/"0", with any other Index the record text.
    std::string flagOrText(const BlockSet& blocks, int Index) const;

    // Block sets of the members shared by both records.
    static BlockSet trackKinds(int first, int last);

private:
    FieldLayout countField(CountTable table, int block, int place) const;
    FieldLayout moneyField(int index) const;

    const CareerLayout* layout_;
};

// The good-record flag of a block set from its top-three total T and other placings O.
bool goodRecord(long long top3, long long others);

// A six-line summary block: each line a one-character label, a blank and a record text; the
// lines joined by CR LF, none after the last.
struct SummaryLine {
    std::string label;
    std::string text;
};
std::string summaryBlock(const std::vector<SummaryLine>& lines);

// The running-style word of four counts (逃げ, 先行, 差し, 追込, as stored).
std::string runningStyleWord(const std::array<long long, 4>& counts);

} // namespace hoofline
