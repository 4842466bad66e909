// The odds files of the PAT writers: win/place/bracket (ZO-), quinella (UO-), exacta (SO-),
// trio (YO-) and trifecta (QO-).
#include <functional>

#include "base/text_ops.h"
#include "records/odds_readers.h"
#include "views/pat/pat_writer.h"

namespace hoofline {
namespace {

// Holds the number of win/place runner slots. An empty slot still takes 18 blank bytes, so the
// bracket part always starts at the same offset.
constexpr int kWinEntries = 18;
// Holds the number of bracket quinella entries. All of them are written, whether or not they carry
// odds.
constexpr int kBracketEntries = 36;
constexpr int kVoteTotalWidth = 11;

// The record in force at the moment, or the latest one when there is no moment.
bool openOdds(OddsRecord& odds, const std::string& stem, const std::string& moment)
{
    // An empty moment opens the latest record. Otherwise the record in force at that yyyymmddhhmm
    // moment is asked for.
    if (moment.empty())
        odds.Jv_Open(stem);
    else
        odds.Jv_Open_Time(stem, moment);
    // Success is judged by whether the reader holds a file afterwards, not by the open calls
    // themselves.
    return odds.File();
}

// The header every odds file starts with. `marker`: "00" for the win/place/bracket file,
// "0 " for the others.
std::string oddsHeader(const OddsRecord& odds, const char* marker, const std::string& raceName,
                       const std::string& breed, const std::string& cls, const std::string& postTime)
{
    const std::string date = odds.xDate();
    // An announced time of "0000" is replaced by the race's post time; for example, post time
    // "1525" then gives "1525".
    const std::string announced = odds.GetOdds() == "0000" ? postTime : odds.GetOdds();
    // The date appears three times, the first two each followed by "00". Race name, breed and
    // class are fitted to 28, 14 and 50 characters, so the runner count always ends the header at
    // the same offset.
    return date + date + "00" + date + "00" + patFixed(odds.Baba(), 4) + odds.Year() + odds.Kaiji() + odds.Nichi() +
           odds.Race() + marker + announced + FitLeft(raceName, 28) + FitLeft(breed, 14) + FitLeft(cls, 50) +
           odds.Tosu();
}

// Gives the runner count as a number. It decides how many of a record's combinations are real.
long long runnerCount(const OddsRecord& odds) { return integerValue(odds.Tosu()); }

// One block per entry with odds, in storage order, then blanks for the combinations the
// runners do not make (`taken` of the record's entries are real combinations).
std::string comboBlocks(const ComboOdds& odds, int entries, long long taken, const PatComboLayout& combo,
                        const std::function<std::string(int k, const std::string& oddsPart)>& block)
{
    std::string out;
    // Entries with blank odds text are skipped outright, so the real blocks follow each other in
    // storage order with no gaps.
    for (int k = 1; k <= entries; ++k) {
        const std::string text = odds.zOdds(k);
        if (trimBlanks(text).empty())
            continue;
        out += block(k, patOddsPart(text, combo.oddsChars));
    }
    // Adds blank filler for the combinations the field cannot make. For example, a PAT98 quinella
    // with 16 runners has 153 - 120 = 33 missing blocks of 25 bytes each, which is 825 blanks. If
    // `taken` reaches or passes `entries`, nothing is added.
    const long long missing = entries - taken;
    if (missing > 0)
        out += std::string(static_cast<size_t>(missing * combo.blockBytes), ' ');
    return out;
}

// Entries of the combination records.
constexpr int kPairs = 153;
// These counts assume up to 18 runners: 153 = 18·17/2, 306 = 18·17, 816 = 18·17·16/6 and 4896 =
// 18·17·16.
constexpr int kOrderedPairs = 306;
constexpr int kTriples = 816;
constexpr int kOrderedTriples = 4896;

std::string triple(const ComboOdds& odds, int k, const std::string& oddsPart)
{
    // Builds a trio or trifecta block: "0", then the combination right-aligned in eight
    // characters, then the odds part. With 6 odds characters that is 1 + 8 + 6 = 15 bytes, which
    // matches PAT50's trio block.
    return "0" + FitRight(odds.zUma(k), 8) + oddsPart;
}

} // namespace

bool PatWriter::PAT_WAK(const std::string& folder, const std::string& stem, const std::string& moment,
                        const std::string& raceName, const std::string& breed, const std::string& cls,
                        const std::string& postTime)
{
    vWak odds(roots_);
    if (!openOdds(odds, stem, moment))
        return false;
    std::string line = oddsHeader(odds, "00", raceName, breed, cls, postTime);
    for (int i = 1; i <= kWinEntries; ++i) {
        // A runner whose win odds are blank gets 18 blanks. Otherwise "0", the horse, the win odds
        // and the low and high place odds are joined exactly as the record stores them.
        if (trimBlanks(odds.Tan(i)).empty())
            line += std::string(18, ' ');
        else
            line += "0" + odds.Uma(i) + odds.Tan(i) + odds.FukL(i) + odds.FukH(i);
    }
    for (int k = 1; k <= kBracketEntries; ++k)
        line += "0 " + odds.zWak(k) + FitRight(trimBlanks(odds.zOdds(k)), layout_.bracketOddsWidth);
    // Of the shown layouts, only PAT50 and PAT60 carry the three vote totals.
    if (layout_.voteTotals)
        line += FitNumber(odds.HyoTan(), kVoteTotalWidth) + FitNumber(odds.HyoWak(), kVoteTotalWidth) +
                FitNumber(odds.HyoFuk(), kVoteTotalWidth);
    // The output name comes from the reader's PatFile, and the line is closed with "z".
    return write(folder, odds.PatFile(), line + "z");
}

bool PatWriter::PAT_UMA(const std::string& folder, const std::string& stem, const std::string& moment,
                        const std::string& raceName, const std::string& breed, const std::string& cls,
                        const std::string& postTime, const std::string& wideStem)
{
    const PatComboLayout& combo = layout_.quinella;
    vUma odds(roots_);
    if (!combo.written || !openOdds(odds, stem, moment))
        return false;
    vWide wide(roots_);
    // The wide record is opened only for layouts that carry wide odds. If that open fails, the
    // quinella file is still written, with its wide parts left blank.
    const bool withWide = layout_.quinellaWide && openOdds(wide, wideStem, moment);

    std::string line = oddsHeader(odds, "0 ", raceName, breed, cls, postTime);
    // Of the shown layouts, PAT98, PAT50 and PAT60 put "11" before the blocks; PAT95 does not.
    if (layout_.quinellaWide)
        line += "11";
    // The real pair count is t(t-1)/2; for example, 16 runners give 120 real pairs.
    const long long t = runnerCount(odds);
    line += comboBlocks(odds, kPairs, t * (t - 1) / 2, combo, [&](int k, const std::string& oddsPart) {
        if (!layout_.quinellaWide)
            return "0" + FitRight(odds.zUma(k), 5) + oddsPart;
        // A wide entry without odds keeps its twelve bytes.
        const std::string wideOdds =
            withWide ? FitRight(wide.zWideL(k), 6) + FitRight(wide.zWideH(k), 6) : std::string(12, ' ');
        // Builds the wide-carrying block: "00", the pair, the odds part and 12 wide bytes. That is
        // 2 + 5 + 6 + 12 = 25 bytes for PAT98 and PAT50, and 26 for PAT60 with its 7 odds
        // characters.
        return "00" + FitRight(odds.zUma(k), 5) + oddsPart + wideOdds;
    });
    if (layout_.voteTotals)
        line += FitNumber(odds.HyoUma(), kVoteTotalWidth) +
                (withWide ? FitNumber(wide.HyoUma(), kVoteTotalWidth) : std::string(kVoteTotalWidth, ' '));
    return write(folder, odds.PatFile(), line + "z");
}

bool PatWriter::PAT_TAN(const std::string& folder, const std::string& stem, const std::string& moment,
                        const std::string& raceName, const std::string& breed, const std::string& cls,
                        const std::string& postTime)
{
    const PatComboLayout& combo = layout_.exacta;
    vTan odds(roots_);
    if (!combo.written || !openOdds(odds, stem, moment))
        return false;
    const long long t = runnerCount(odds);
    std::string line = oddsHeader(odds, "0 ", raceName, breed, cls, postTime);
    // Real ordered pairs number t(t-1). Each block is 1 + 2 + 1 + 2 + 6 = 12 bytes for PAT50, and
    // 13 for PAT60.
    line += comboBlocks(odds, kOrderedPairs, t * (t - 1), combo, [&](int k, const std::string& oddsPart) {
        return "0" + FitRight(odds.zUma1(k), 2) + ">" + FitRight(odds.zUma2(k), 2) + oddsPart;
    });
    // The exacta, trio and trifecta files always end in a vote total, whatever voteTotals says.
    return write(folder, odds.PatFile(), line + FitNumber(odds.HyoUma(), kVoteTotalWidth) + "z");
}

bool PatWriter::PAT_FUK(const std::string& folder, const std::string& stem, const std::string& moment,
                        const std::string& raceName, const std::string& breed, const std::string& cls,
                        const std::string& postTime)
{
    const PatComboLayout& combo = layout_.trio;
    vFuk odds(roots_);
    if (!combo.written || !openOdds(odds, stem, moment))
        return false;
    const long long t = runnerCount(odds);
    std::string line = oddsHeader(odds, "0 ", raceName, breed, cls, postTime);
    // Real triples number t(t-1)(t-2)/6. For example, 18 runners fill all 816 entries and leave no
    // filler.
    line += comboBlocks(odds, kTriples, t * (t - 1) * (t - 2) / 6, combo,
                        [&](int k, const std::string& oddsPart) { return triple(odds, k, oddsPart); });
    return write(folder, odds.PatFile(), line + FitNumber(odds.HyoUma(), kVoteTotalWidth) + "z");
}

bool PatWriter::PAT_TAN3(const std::string& folder, const std::string& stem, const std::string& moment,
                         const std::string& raceName, const std::string& breed, const std::string& cls,
                         const std::string& postTime)
{
    const PatComboLayout& combo = layout_.trifecta;
    vTan3 odds(roots_);
    if (!combo.written || !openOdds(odds, stem, moment))
        return false;
    const long long t = runnerCount(odds);
    std::string line = oddsHeader(odds, "0 ", raceName, breed, cls, postTime);
    // Real ordered triples number t(t-1)(t-2), so 18 runners give all 4896 entries. Each block is
    // 1 + 8 + 8 = 17 bytes in PAT60.
    line += comboBlocks(odds, kOrderedTriples, t * (t - 1) * (t - 2), combo,
                        [&](int k, const std::string& oddsPart) { return triple(odds, k, oddsPart); });
    return write(folder, odds.PatFile(), line + FitNumber(odds.HyoUma(), kVoteTotalWidth) + "z");
}

} // namespace hoofline
