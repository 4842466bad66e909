/*
 * Answers the last SE record of a stored file, held in record_, as display text. The opening
 * methods load it through loadLast and set file_. Every field method then reads record_ through
 * bytes for the raw bytes or get for the layout's text, and uses codeTableText with the local
 * tables for codes that have no layout table. Empty, all-zero and sentinel values become either
 * blanks of the field's display width or empty text, depending on the method, so output columns
 * stay aligned. PAT_Data is the one field method that checks file_ itself.
 */
#include "records/runner_reader.h"

#include "base/text_ops.h"
#include "records/code_tables.h"
#include "records/field.h"
#include "records/record_file.h"
#include "records/runner_layout.h"

namespace hoofline {

namespace {

bool isBlank(std::string_view field) { return trimBlanks(field).empty(); }

// Texts by a one-character code.
constexpr CodeText kBlinker[] = {{"0", " "}, {"1", "B"}};
constexpr CodeText kMinarai[] = {{"0", "  "}, {"1", "☆"}, {"2", "△"}, {"3", "▲"}};
constexpr CodeText kIjo4[] = {{"1", "出走取消"}, {"2", "発走除外"},   {"3", "競走除外"}, {"4", "競走中止"},
                              {"5", "失格"},     {"6", "落馬再騎乗"}, {"7", "降着"}};
constexpr CodeText kDataMining[] = {{"1", "前日"}, {"2", "当日"}, {"3", "直前"}};
constexpr CodeText kKyakusitu[] = {{"1", "逃"}, {"2", "先"}, {"3", "差"}};

// A time field: all zeros, or absent, is no time and gives `none`.
std::string timeText(std::string_view field, std::string_view zeros, std::string_view pattern, const std::string& none)
{
    // Callers pass zeros of the field's own width: four for Time, five for DataMiningTime and four
    // for the forecast errors.
    if (field == zeros || isBlank(field))
        return none;
    return digitPattern(field, pattern);
}
} // namespace

// --- opening -------------------------------------------------------------------------------

bool vSei::loadLast(const std::string& path)
{
    // A missing file returns before record_ or file_ is touched, so the record of an earlier open
    // stays in record_.
    LoadedRecord loaded = loadRecord(path, kSeRecordLength, WhichRecord::Last, memory_);
    if (!loaded.found)
        return false;
    record_ = std::move(loaded.bytes);
    // A file that loads no bytes still counts as found: the call returns true with file_ false.
    file_ = !record_.empty();
    return true;
}

void vSei::Jv_Open(const std::string& Yomi)
{
    // file_ is cleared first so that a missing file, which loadLast leaves untouched, reports no
    // file while the earlier record remains.
    file_ = false;
    loadLast(Yomi);
}

void vSei::Jv_OLD(const std::string& Yomi) { Jv_Open(Yomi); }

void vSei::Jv_Open_Loop(const std::string& Yomi)
{
    file_ = false;
    // Unlike Jv_Open, a missing file also drops the earlier record, so every field reads as
    // absent.
    if (!loadLast(Yomi))
        record_.clear();
}

void vSei::Jv_Open_AUTO(const std::string& Yomi, const StoreRoots& roots)
{
    file_ = false;
    // Only a record loaded here can end the search: an earlier open's record says nothing
    // about this runner.
    if (loadLast(roots.race() + Yomi) && DataFile())
        return;
    // If the flash file is missing too, record_ and file_ keep whatever the race root's load left,
    // which may be a record without results.
    loadLast(roots.flash() + Yomi);
}

// --- fields --------------------------------------------------------------------------------

std::string vSei::DataKubunTEXT() const { return get(se::DataKubunTEXT); }
bool vSei::DataKubunSei() const { return codeIsOneOf(bytes(se::DataKubun), "567AB"); }
bool vSei::DataFile() const { return codeIsOneOf(bytes(se::DataKubun), "34567AB"); }
bool vSei::DataKubunKakutei() const { return codeIsOneOf(bytes(se::DataKubun), "7AB"); }
std::string vSei::Wak() const { return get(se::Wak); }
std::string vSei::UmaNo() const { return get(se::UmaNo); }
// UmaNo returns the field as stored, while this method passes its two bytes through numberText.
std::string vSei::Uma() const { return numberText(bytes(se::UmaNo)); }
std::string vSei::KettoNo() const { return get(se::KettoNo); }
std::string vSei::Bamei() const { return get(se::Bamei); }
std::string vSei::UmaKigo() const { return get(se::UmaKigo); }
std::string vSei::Sex() const { return get(se::Sex); }
std::string vSei::Hinsyu() const { return get(se::Hinsyu); }
std::string vSei::Keiro() const { return get(se::Keiro); }
std::string vSei::Age() const { return get(se::Age); }
std::string vSei::Tozai() const { return get(se::Tozai); }
std::string vSei::Syozoku() const { return affiliationCentreText(bytes(se::TozaiCode)); }
std::string vSei::ChokCode() const { return get(se::ChokCode); }
std::string vSei::Chok() const { return get(se::Chok); }
std::string vSei::BanusiCode() const { return get(se::BanusiCode); }
std::string vSei::Banusi() const { return get(se::Banusi); }
std::string vSei::Fukusyoku() const { return get(se::Fukusyoku); }

std::string vSei::Futan() const { return digitPattern(get(se::Futan), "##.#"); }
std::string vSei::FutanBefore() const { return digitPattern(get(se::FutanBefore), "##.#"); }

std::string vSei::FutanW() const
{
    const std::string weight = get(se::Futan);
    // A whole-number weight drops its tenths: "570" gives the widened "57", while "575" goes
    // through the ##.# pattern.
    if (weight.size() == 3 && weight[2] == '0')
        return ToWide(weight.substr(0, 2));
    return digitPattern(weight, "##.#");
}

std::string vSei::PAT_Futan() const { return FutanW(); }

std::string vSei::Blinker() const { return codeTableText(kBlinker, bytes(se::Blinker)); }
std::string vSei::KisiCode() const { return get(se::KisiCode); }
std::string vSei::KisiCodeBefore() const { return get(se::KisiCodeBefore); }
std::string vSei::Kisi() const { return get(se::Kisi); }
std::string vSei::KisiBefore() const { return get(se::KisiBefore); }
std::string vSei::Minarai() const { return codeTableText(kMinarai, bytes(se::Minarai)); }
std::string vSei::PAT_Minarai() const { return get(se::PAT_Minarai); }
std::string vSei::MinaraiBefore() const { return get(se::MinaraiBefore); }

std::string vSei::Batai() const
{
    const std::string_view weight = bytes(se::Batai);
    if (isBlank(weight))
        return {};
    // The 000 code keeps the field's width with three blanks, whereas BataiZogen returns empty
    // text for the same code.
    if (weight == "000")
        return "   ";
    if (weight == "999")
        return "不 ";
    return get(se::Batai);
}

// Any byte other than '-', blank included, reads as '+'; Zogen uses the sign only when ZogenSa has
// a number.
std::string vSei::ZogenFugo() const { return bytes(se::ZogenFugo) == "-" ? "-" : "+"; }

std::string vSei::ZogenSa() const
{
    const std::string_view change = bytes(se::ZogenSa);
    if (isBlank(change) || change == "999")
        return {};
    return numberText(change);
}

std::string vSei::Zogen() const
{
    const std::string change = ZogenSa();
    // The sign and number are fitted right into three places, so '-' and "4" become "-4". When the
    // change is 999 or blank, the sign is dropped as well.
    return change.empty() ? std::string() : FitRight(ZogenFugo() + change, 3);
}

std::string vSei::BataiZogen() const
{
    const std::string_view weight = bytes(se::Batai);
    if (isBlank(weight) || weight == "000")
        return {};
    if (weight == "999")
        return "計量不能";
    return Batai() + "㌔" + Zogen();
}

std::string vSei::Ijo() const { return get(se::Ijo); }
std::string vSei::IjoRyaku() const { return get(se::Ijo); }
std::string vSei::Ijo4() const { return codeTableText(kIjo4, bytes(se::IjoCode)); }
std::string vSei::PAT_Ijo() const { return get(se::PAT_Ijo); }

std::string vSei::place(int pos) const
{
    const std::string_view field = bytes({pos, 2});
    if (isBlank(field))
        return {};
    // A place of 00 means no place, so the abnormal-result text is shown instead; both placings
    // share this rule.
    if (field == "00")
        return IjoRyaku();
    return numberText(field);
}

std::string vSei::ChakuNyusen() const { return place(se::ChakuNyusen.pos); }
std::string vSei::ChakuKakutei() const { return place(se::ChakuKakutei.pos); }
std::string vSei::ChakuKakuteiRyaku() const { return ChakuKakutei(); }
std::string vSei::Dochaku() const { return get(se::Dochaku); }
std::string vSei::DochakuTosu() const { return get(se::DochakuTosu); }

// The six blanks match the width of the #:##.# pattern, whereas PAT_Time gives empty text for the
// same case.
std::string vSei::Time() const { return timeText(get(se::Time), "0000", "#:##.#", "      "); }
std::string vSei::PAT_Time() const { return timeText(get(se::Time), "0000", "#:##.#", ""); }

std::string vSei::Time4() const
{
    const std::string time = get(se::Time);
    if (time == "0000" || isBlank(time))
        return "        ";
    return ToWide(time);
}

std::string vSei::Chakusa() const { return get(se::Chakusa); }
std::string vSei::PAT_Chakusa() const { return get(se::PAT_Chakusa); }
std::string vSei::Chakusa1() const { return get(se::Chakusa1); }
std::string vSei::Chakusa2() const { return get(se::Chakusa2); }

std::string vSei::Corner(int Index4) const
{
    const FieldLayout field = se::Corner.at(Index4);
    // Only the exact 00 is blanked; other values go through get unchanged.
    return bytes(field) == "00" ? std::string() : get(field);
}

std::string vSei::Odds() const
{
    const std::string odds = get(se::Odds);
    if (odds == "0000" || isBlank(odds))
        return "     ";
    // Bytes 1-3 are the whole part and byte 4 the tenth: "0123" gives FitNumber("012", 3) followed
    // by ".3".
    return FitNumber(ByteMid(odds, 1, 3), 3) + "." + ByteMid(odds, 4, 1);
}

std::string vSei::Ninki() const
{
    const std::string_view rank = bytes(se::Ninki);
    return (rank == "00" || isBlank(rank)) ? std::string() : numberText(rank);
}

std::string vSei::Honsyokin() const { return get(se::Honsyokin); }
std::string vSei::Fukasyokin() const { return get(se::Fukasyokin); }

namespace {
std::string furlongTime(const std::string& field)
{
    // Both 000 and 999 read as no furlong time, shown as four blanks to match the width of ##.#.
    if (field == "000" || field == "999" || isBlank(field))
        return "    ";
    return digitPattern(field, "##.#");
}
} // namespace

std::string vSei::HaronTimeL4() const { return furlongTime(get(se::HaronTimeL4)); }
std::string vSei::HaronTimeL3() const { return furlongTime(get(se::HaronTimeL3)); }
std::string vSei::ChakuWinKettoNo(int Index3) const { return get(se::ChakuWinKettoNo.at(Index3)); }
std::string vSei::ChakuWinName(int Index3) const { return get(se::ChakuWinName.at(Index3)); }

std::string vSei::TimeDiff() const
{
    const std::string diff = get(se::TimeDiff);
    // Emptiness is checked before the first byte is read, and any field not led by a sign gives
    // five blanks.
    if (diff.empty() || (diff[0] != '-' && diff[0] != '+'))
        return "     ";
    // The sign, then bytes 2-3 as a number, are fitted right to three, followed by byte 4 as
    // tenths: "+012" gives "+" and numberText("01") fitted to three, then ".2".
    return FitRight(diff.substr(0, 1) + numberText(ByteMid(diff, 2, 2)), 3) + "." + ByteMid(diff, 4, 1);
}

std::string vSei::Record() const { return get(se::Record); }
std::string vSei::DataMining() const { return codeTableText(kDataMining, bytes(se::DataMining)); }

std::string vSei::DataMiningTime() const
{
    const std::string time = get(se::DataMiningTime);
    // 99999 is caught here and the zero and blank cases inside timeText, and all of them give
    // empty text.
    return time == "99999" ? std::string() : timeText(time, "00000", "#.##.##", "");
}

namespace {
std::string forecastError(const std::string& field)
{
    return field == "9999" ? std::string() : timeText(field, "0000", "##.##", "");
}
} // namespace

std::string vSei::DataMiningGosaP() const { return forecastError(get(se::DataMiningGosaP)); }
std::string vSei::DataMiningGosaM() const { return forecastError(get(se::DataMiningGosaM)); }

std::string vSei::DataMiningRank() const
{
    return bytes(se::DataMiningRank) == "00" ? std::string() : get(se::DataMiningRank);
}

// Two blanks are passed to codeTableText here, whereas the other table lookups pass none.
std::string vSei::Kyakusitu() const { return codeTableText(kKyakusitu, bytes(se::Kyakusitu), "  "); }

// --- derived -------------------------------------------------------------------------------

RgbColor vSei::WakColor(int No1) const { return bracketColor(No1); }
RgbColor vSei::Wkcfont(int No1) const { return bracketTextColor(No1); }

std::string vSei::PAT_Data() const
{
    // Without a loaded file, the line is all blanks rather than fields of an earlier record.
    if (!file_)
        return std::string(47, ' ');
    // The pieces in order are the bracket, the horse number fitted right to two, the PAT abnormal
    // code, a blank, the narrowed name and the jockey each fitted left to 18, the PAT apprentice
    // code, a literal 0 and the PAT weight.
    return Wak() + FitRight(Uma(), 2) + PAT_Ijo() + " " + FitLeft(ToNarrow(Bamei()), 18) + FitLeft(Kisi(), 18) +
           PAT_Minarai() + "0" + PAT_Futan();
}

} // namespace hoofline
