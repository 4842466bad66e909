// Per-horse race readers by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/runner_reader.h"

namespace hoofline {
namespace {

// Builds one reader class description from a single list for both vSei and JvSei, so the two
// expose the same names; every member named here must exist in each class given as R, or that
// instantiation fails to compile.
template <class R>
ReaderClass<R> runnerReaderClass(const char* name)
{
    using namespace binding;
    // The class is made with the name it is registered under and the single kind "SE".
    ReaderClass<R> c(name, {"SE"});
    // The three open variants go through one registration helper, each under a string equal to its
    // member name, so callers invoke them by the member's own name.
    addOpen(c, "Jv_Open", &R::Jv_Open);
    addOpen(c, "Jv_OLD", &R::Jv_OLD);
    addOpen(c, "Jv_Open_Loop", &R::Jv_Open_Loop);
    // Jv_Open_AUTO is registered through a lambda instead of addOpen, passing only the path and
    // the roots from the open arguments to the member.
    c.open("Jv_Open_AUTO", [](R& r, const OpenArgs& a) { r.Jv_Open_AUTO(a.path, a.roots); });

    // These four are registered one by one with add, apart from the batched lists below.
    add(c, "File", &R::File);
    add(c, "DataKubunSei", &R::DataKubunSei);
    add(c, "DataFile", &R::DataFile);
    add(c, "DataKubunKakutei", &R::DataKubunKakutei);

    // Each pair maps a string to a member pointer, and the strings repeat the member names
    // exactly; renaming a member breaks its pointer at compile time, but the string callers use
    // must be changed by hand to keep the two in step.
    addEach<Plain<R>>(c, {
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
                         });
    // These three members go through ByIndex rather than Plain, so a new member belongs in
    // whichever of the two lists uses the wrapper it needs.
    addEach<ByIndex<R>>(c, {
                               {"Corner", &R::Corner},
                               {"ChakuWinKettoNo", &R::ChakuWinKettoNo},
                               {"ChakuWinName", &R::ChakuWinName},
                           });
    // WakColor and Wkcfont are registered singly with add after the lists, like the four
    // registered before them.
    add(c, "WakColor", &R::WakColor);
    add(c, "Wkcfont", &R::Wkcfont);
    // The description is returned by value; each call builds a fresh one for the given name.
    return c;
}

} // namespace

// vSei first: it is the default reader of SE files.
void addRunnerReaders(ReaderTable& table)
{
    // vSei is added before JvSei; a further SE reader class added ahead of this line would come
    // before vSei.
    table.add(runnerReaderClass<vSei>("vSei"));
    // JvSei is built from the same template, so it is registered with exactly the same names as
    // vSei.
    table.add(runnerReaderClass<JvSei>("JvSei"));
}

} // namespace hoofline
