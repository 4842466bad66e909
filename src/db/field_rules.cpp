// How each field of the layouts converts, by the readers' member names: one table for every
// kind (a member name means the same wherever it occurs), and the few names that mean another
// thing in one kind qualified by it. Members not listed are texts.
#include <array>

#include "db/kind_specs.h"
#include "records/code_tables.h"

namespace hoofline::db {
namespace {

struct Rule {
    std::string_view kind; // empty: every kind
    std::string_view member;
    FieldRule rule;
};

constexpr auto C = Conversion::Code;
constexpr auto I = Conversion::Integer;
constexpr auto T1 = Conversion::Tenths;
constexpr FieldRule none(Conversion c) { return {c, nullptr, true}; }

// The code tables that return the whole text, so that a view can decode a column by them.
std::string raceConditionName(std::string_view code) { return raceConditionText(code); }

const std::array kRules = {
    // The head of every record.
    Rule{"", "DataKubun", {C}},
    Rule{"", "MakeDate", {Conversion::Date}},
    Rule{"", "Year", {I}},
    Rule{"", "Month", {I}},
    Rule{"", "Day", {I}},
    Rule{"", "BabaNo", {C, courseName}},
    Rule{"", "Kaiji", {I}},
    Rule{"", "Nichi", {I}},
    Rule{"", "Race", {I}},
    Rule{"", "HappyoTime", {C}},
    Rule{"", "Tosu", {I}},
    Rule{"", "SyussoTosu", {I}},
    // Races and special registrations.
    Rule{"", "Youbi", {C, weekdayText}},
    Rule{"", "G1_Number", {C}},
    Rule{"", "RaceTokuNo", {C}},
    Rule{"", "Kubun", {C}},
    Rule{"", "Nkai", {I}},
    Rule{"", "GradeCD", {C, gradeText}},
    Rule{"", "Grade", {C, gradeText}},
    Rule{"", "GradeBefore", {C, gradeText}},
    Rule{"", "Sara", {C, raceKindText}},
    Rule{"", "Kigo", {C, raceSymbolText}},
    Rule{"", "Juryo", {C, weightTypeText}},
    Rule{"", "Joken", {C, raceConditionName}},
    Rule{"", "Kyori", {I}},
    Rule{"", "KyoriBefore", {I}},
    Rule{"", "Track", {C, trackText}},
    Rule{"", "TrackCD", {C, trackText}},
    Rule{"", "TrackBefore", {C, trackText}},
    Rule{"", "Course", {C}},
    Rule{"", "CourseBefore", {C}},
    Rule{"", "Honsyokin", {I}},
    Rule{"", "HonsyokinBefore", {I}},
    Rule{"", "Fukasyokin", {I}},
    Rule{"", "FukasyokinBefore", {I}},
    Rule{"", "HassoTime", {C}},
    Rule{"", "HassoTimeBefore", {C}},
    Rule{"", "TosuToroku", {I}},
    Rule{"", "TosuSyusso", {I}},
    Rule{"", "TosuNyusen", {I}},
    Rule{"", "Tenki", {C, weatherText}},
    Rule{"", "JotaiSiba", {C, goingText}},
    Rule{"", "JotaiDirt", {C, goingText}},
    Rule{"", "LapTime", none(T1)},
    Rule{"", "SyogaiMileTime", none(Conversion::MinSecTenths)},
    Rule{"", "HaronTimeS3", none(T1)},
    Rule{"", "HaronTimeS4", none(T1)},
    Rule{"", "HaronTimeL3", none(T1)},
    Rule{"", "HaronTimeL4", none(T1)},
    Rule{"RA", "Corner", {I}},
    Rule{"", "CornerSyukaisu", {I}},
    Rule{"", "RecordUp", {C, recordUpdateText}},
    Rule{"", "HandiDate", {Conversion::Date}},
    // Runners.
    Rule{"SE", "Wak", {I}},
    Rule{"", "UmaNo", {I}},
    Rule{"", "KettoNo", {C}},
    Rule{"", "UmaKigo", {C, horseSymbolText}},
    Rule{"", "Sex", {C, sexText}},
    Rule{"", "Hinsyu", {C, breedText}},
    Rule{"", "Keiro", {C, coatColourText}},
    Rule{"", "Age", {I}},
    Rule{"", "Tozai", {C, affiliationText}},
    Rule{"", "ChokCode", {C}},
    Rule{"", "BanusiCode", {C}},
    Rule{"", "Futan", {T1}},
    Rule{"", "FutanBefore", {T1}},
    Rule{"", "Blinker", {C}},
    Rule{"", "KisiCode", {C}},
    Rule{"", "KisiCodeBefore", {C}},
    Rule{"", "Minarai", {C}},
    Rule{"", "MinaraiBefore", {C, apprenticeMarkText}},
    Rule{"", "MinaraiCD", {C}},
    Rule{"", "MinaraiCDBefore", {C}},
    Rule{"", "Batai", none(I)},
    Rule{"", "ZogenFugo", {C}},
    Rule{"", "ZogenSa", {I}},
    Rule{"", "Ijo", {C, abnormalResultText}},
    Rule{"", "ChakuNyusen", none(I)},
    Rule{"", "ChakuKakutei", none(I)},
    Rule{"", "Dochaku", {C}},
    Rule{"", "DochakuTosu", {I}},
    Rule{"", "Time", none(Conversion::MinSecTenths)},
    Rule{"", "Chakusa", {C, marginText}},
    Rule{"", "Chakusa1", {C, marginText}},
    Rule{"", "Chakusa2", {C, marginText}},
    Rule{"SE", "Corner", none(I)},
    Rule{"SE", "Odds", none(T1)},
    Rule{"", "Ninki", none(I)},
    Rule{"", "ChakuWinKettoNo", {C}},
    Rule{"", "TimeDiff", {Conversion::SignedTenths}},
    Rule{"", "Record", {C, recordUpdateText}},
    Rule{"", "DataMining", {C}},
    Rule{"", "DataMiningTime", none(Conversion::MinSecHundredths)},
    Rule{"", "DataMiningGosaP", none(Conversion::Hundredths)},
    Rule{"", "DataMiningGosaM", none(Conversion::Hundredths)},
    Rule{"", "DataMiningRank", none(I)},
    Rule{"SE", "Kyakusitu", {C}},
    // Payouts and odds: flags and vote totals (the entries are child tables).
    Rule{"", "Fuseiritu", {C}},
    Rule{"", "Tokubarai", {C}},
    Rule{"", "Henkan", {C}},
    Rule{"", "HenkanUma", {C}},
    Rule{"", "HenkanWak", {C}},
    Rule{"", "HenkanDoWak", {C}},
    Rule{"", "TanFlag", {C}},
    Rule{"", "FukFlag", {C}},
    Rule{"", "WakFlag", {C}},
    Rule{"", "FukFlagKey", {C}},
    Rule{"", "UmaFlag", {C}},
    Rule{"", "HyoTan", {I}},
    Rule{"", "HyoFuk", {I}},
    Rule{"", "HyoWak", {I}},
    Rule{"", "HyoUma", {I}},
    // Change notices.
    Rule{"", "HenkoID", {C}},
    Rule{"", "Tenko", {C, weatherText}},
    Rule{"", "TenkoBefore", {C, weatherText}},
    Rule{"", "Siba", {C, goingText}},
    Rule{"", "SibaBefore", {C, goingText}},
    Rule{"", "Dirt", {C, goingText}},
    Rule{"", "DirtBefore", {C, goingText}},
    Rule{"", "Jiyu", {C}},
    Rule{"", "JiyuKubun", {C}},
    // Horses, people and breeding.
    Rule{"", "DelKubun", {C}},
    Rule{"", "RegDate", {Conversion::Date}},
    Rule{"", "DelDate", {Conversion::Date}},
    Rule{"", "BirthDate", {Conversion::Date}},
    Rule{"", "ZaikyuFlag", {C}},
    Rule{"", "KettoHansyokuNo", {C}},
    Rule{"", "BreederCode", {C}},
    Rule{"", "RuikeiHonsyoHeiti", {I}},
    Rule{"", "RuikeiHonsyoSyogai", {I}},
    Rule{"", "RuikeiFukaHeichi", {I}},
    Rule{"", "RuikeiFukaSyogai", {I}},
    Rule{"", "RuikeiSyutokuHeichi", {I}},
    Rule{"", "RuikeiSyutokuSyogai", {I}},
    Rule{"", "Ruikei", {I}},
    Rule{"", "ChakuSogo", {I}},
    Rule{"", "ChakuChuo", {I}},
    Rule{"", "ChakuKaisuBa", {I}},
    Rule{"", "ChakuKaisuJyotai", {I}},
    Rule{"", "ChakuKaisuKyori", {I}},
    Rule{"", "ChakuKaisuSibaKyori", {I}},
    Rule{"", "ChakuKaisuDirtKyori", {I}},
    Rule{"", "ChakuKaisuSibaJyo", {I}},
    Rule{"", "ChakuKaisuDirtJyo", {I}},
    Rule{"", "ChakuKaisuSyogaiJyo", {I}},
    Rule{"", "Kyakusitu", {I}},
    Rule{"", "RaceCount", {I}},
    Rule{"", "RaceKey", {C}},
    Rule{"", "KisyuCode", {C}},
    Rule{"", "HansyokuNo", {C}},
    Rule{"", "HansyokuNumF", {C}},
    Rule{"", "HansyokuNumM", {C}},
    Rule{"", "HansyokuFNum", {C}},
    Rule{"", "HansyokuMNum", {C}},
    Rule{"", "HansyokuMochiKomi", {C}},
    Rule{"", "BirthYear", {I}},
    Rule{"", "ImportYear", {I}},
    Rule{"", "Code", {C}},
    Rule{"", "SijyoKaisi", {Conversion::Date}},
    Rule{"", "SijyoSyuryo", {Conversion::Date}},
    Rule{"", "GetUmaAge", {I}},
    Rule{"", "GetMoney", {I}},
    // Special registrations: the registered horses.
    Rule{"", "UmaKetto", {C}},
    Rule{"", "UmaSex", {C, sexText}},
    Rule{"", "UmaTozai", {C, affiliationText}},
    Rule{"", "UmaChokCode", {C}},
    Rule{"", "UmaFutan", {T1}},
    Rule{"", "UmaKoryu", {C}},
    // The kinds no reader reads.
    Rule{"", "IssueDate", {Conversion::Date}},
    Rule{"", "SexCD", {C}},
    Rule{"", "SikakuCD", {C}},
    Rule{"", "TozaiCD", {C, affiliationText}},
    Rule{"", "MakeHM", {C}},
    Rule{"", "HatubaiFlag", {C}},
    Rule{"", "HyoTotal", {I}},
    Rule{"", "HenkanHyoTotal", {I}},
    Rule{"HC", "HaronTime4", none(T1)},
    Rule{"HC", "HaronTime3", none(T1)},
    Rule{"HC", "HaronTime2", none(T1)},
    Rule{"HC", "LapTime4", none(T1)},
    Rule{"HC", "LapTime3", none(T1)},
    Rule{"HC", "LapTime2", none(T1)},
    Rule{"HC", "LapTime1", none(T1)},
    Rule{"", "ChokyosiCode", {C}},
    Rule{"", "TresenKubun", {C, trainingCentreText}},
    Rule{"", "ChokyoDate", {Conversion::Date}},
    Rule{"", "ChokyoTime", {C}},
};

} // namespace

FieldRule fieldRule(std::string_view kind, std::string_view member)
{
    const Rule* general = nullptr;
    for (const Rule& r : kRules) {
        if (r.member != member)
            continue;
        if (r.kind == kind)
            return r.rule;
        if (r.kind.empty())
            general = &r;
    }
    return general ? general->rule : FieldRule{};
}

} // namespace hoofline::db
