// Per-horse race readers by name, for `hoofline-cli read`.
#include "records/reader_registry.h"
#include "records/runner_reader.h"

namespace hoofline {
namespace {

std::string boolText(bool value) { return value ? "True" : "False"; }

template <class R>
ReaderClass<R> runnerReaderClass(const char* name)
{
    ReaderClass<R> c(name, {"SE"});
    c.open("Jv_Open", [](R& r, const OpenArgs& a) { r.Jv_Open(a.path); })
        .open("Jv_OLD", [](R& r, const OpenArgs& a) { r.Jv_OLD(a.path); })
        .open("Jv_Open_Loop", [](R& r, const OpenArgs& a) { r.Jv_Open_Loop(a.path); })
        .open("Jv_Open_AUTO", [](R& r, const OpenArgs& a) { r.Jv_Open_AUTO(a.path); });

    c.member("File", 0, [](const R& r, const Args&) { return boolText(r.File()); })
        .member("DataKubunSei", 0, [](const R& r, const Args&) { return boolText(r.DataKubunSei()); })
        .member("DataFile", 0, [](const R& r, const Args&) { return boolText(r.DataFile()); })
        .member("DataKubunKakutei", 0, [](const R& r, const Args&) { return boolText(r.DataKubunKakutei()); });

    using Plain = std::string (R::*)() const;
    const std::pair<const char*, Plain> plain[] = {
        {"id", &R::id},
        {"DataKubun", &R::DataKubun},
        {"DataKubunTEXT", &R::DataKubunTEXT},
        {"MakeDate", &R::MakeDate},
        {"Year", &R::Year},
        {"Month", &R::Month},
        {"Day", &R::Day},
        {"BabaNo", &R::BabaNo},
        {"Baba", &R::Baba},
        {"Kaiji", &R::Kaiji},
        {"Nichi", &R::Nichi},
        {"Race", &R::Race},
        {"Wak", &R::Wak},
        {"UmaNo", &R::UmaNo},
        {"Uma", &R::Uma},
        {"KettoNo", &R::KettoNo},
        {"Bamei", &R::Bamei},
        {"UmaKigo", &R::UmaKigo},
        {"Sex", &R::Sex},
        {"Hinsyu", &R::Hinsyu},
        {"Keiro", &R::Keiro},
        {"Age", &R::Age},
        {"Tozai", &R::Tozai},
        {"Syozoku", &R::Syozoku},
        {"ChokCode", &R::ChokCode},
        {"Chok", &R::Chok},
        {"BanusiCode", &R::BanusiCode},
        {"Banusi", &R::Banusi},
        {"Fukusyoku", &R::Fukusyoku},
        {"Futan", &R::Futan},
        {"FutanW", &R::FutanW},
        {"PAT_Futan", &R::PAT_Futan},
        {"FutanBefore", &R::FutanBefore},
        {"Blinker", &R::Blinker},
        {"KisiCode", &R::KisiCode},
        {"KisiCodeBefore", &R::KisiCodeBefore},
        {"Kisi", &R::Kisi},
        {"KisiBefore", &R::KisiBefore},
        {"Minarai", &R::Minarai},
        {"PAT_Minarai", &R::PAT_Minarai},
        {"MinaraiBefore", &R::MinaraiBefore},
        {"Batai", &R::Batai},
        {"BataiZogen", &R::BataiZogen},
        {"ZogenFugo", &R::ZogenFugo},
        {"ZogenSa", &R::ZogenSa},
        {"Zogen", &R::Zogen},
        {"Ijo", &R::Ijo},
        {"IjoRyaku", &R::IjoRyaku},
        {"Ijo4", &R::Ijo4},
        {"PAT_Ijo", &R::PAT_Ijo},
        {"ChakuNyusen", &R::ChakuNyusen},
        {"ChakuKakutei", &R::ChakuKakutei},
        {"ChakuKakuteiRyaku", &R::ChakuKakuteiRyaku},
        {"Dochaku", &R::Dochaku},
        {"DochakuTosu", &R::DochakuTosu},
        {"Time", &R::Time},
        {"Time4", &R::Time4},
        {"PAT_Time", &R::PAT_Time},
        {"Chakusa", &R::Chakusa},
        {"PAT_Chakusa", &R::PAT_Chakusa},
        {"Chakusa1", &R::Chakusa1},
        {"Chakusa2", &R::Chakusa2},
        {"Odds", &R::Odds},
        {"Ninki", &R::Ninki},
        {"Honsyokin", &R::Honsyokin},
        {"Fukasyokin", &R::Fukasyokin},
        {"HaronTimeL4", &R::HaronTimeL4},
        {"HaronTimeL3", &R::HaronTimeL3},
        {"TimeDiff", &R::TimeDiff},
        {"Record", &R::Record},
        {"DataMining", &R::DataMining},
        {"DataMiningTime", &R::DataMiningTime},
        {"DataMiningGosaP", &R::DataMiningGosaP},
        {"DataMiningGosaM", &R::DataMiningGosaM},
        {"DataMiningRank", &R::DataMiningRank},
        {"Kyakusitu", &R::Kyakusitu},
        {"xDate", &R::xDate},
        {"JvDate", &R::JvDate},
        {"DateBabaRace", &R::DateBabaRace},
        {"PAT_Data", &R::PAT_Data},
    };
    for (const auto& [memberName, fn] : plain)
        c.member(memberName, fn);

    using Indexed = std::string (R::*)(int) const;
    const std::pair<const char*, Indexed> indexed[] = {
        {"Corner", &R::Corner},
        {"ChakuWinKettoNo", &R::ChakuWinKettoNo},
        {"ChakuWinName", &R::ChakuWinName},
    };
    for (const auto& [memberName, fn] : indexed)
        c.member(memberName, 1, [fn](const R& r, const Args& a) { return (r.*fn)(argInt(a, 0)); });

    c.member("WakColor", 1, [](const R& r, const Args& a) { return colorText(r.WakColor(argInt(a, 0))); })
        .member("Wkcfont", 1, [](const R& r, const Args& a) { return colorText(r.Wkcfont(argInt(a, 0))); });
    return c;
}

} // namespace

// vSei first: it is the default reader of SE files.
HOOFLINE_REGISTER_READER(vSei, runnerReaderClass<vSei>("vSei"))
HOOFLINE_REGISTER_READER(JvSei, runnerReaderClass<JvSei>("JvSei"))

} // namespace hoofline
