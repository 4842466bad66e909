// Race-detail readers by name, for `hoofline-cli read`.
#include "records/race_reader.h"
#include "records/reader_registry.h"

namespace hoofline {
namespace {

std::string boolText(bool value) { return value ? "True" : "False"; }

template <class R>
ReaderClass<R> raceReaderClass(const char* name)
{
    ReaderClass<R> c(name, {"RA"});
    c.open("Jv_Open", [](R& r, const OpenArgs& a) { r.Jv_Open(a.path); })
        .open("Jv_Open_Loop", [](R& r, const OpenArgs& a) { r.Jv_Open_Loop(a.path); })
        .open("Jv_OLD", [](R& r, const OpenArgs& a) { r.Jv_OLD(a.path); })
        .open("Jv_Open_AUTO", [](R& r, const OpenArgs& a) { r.Jv_Open_AUTO(a.path); })
        .open("Jv_Open_INFO", [](R& r, const OpenArgs& a) { r.Jv_Open_INFO(a.path); });

    c.member("File", 0, [](const R& r, const Args&) { return boolText(r.File()); })
        .member("Count", 0, [](const R& r, const Args&) { return std::to_string(r.Count()); })
        .member("SeiFolder", 0, [](const R& r, const Args&) { return r.SeiFolder(); })
        .member("DataKubunSei", 0, [](const R& r, const Args&) { return boolText(r.DataKubunSei()); })
        .member("DataKubunFlag", 0, [](const R& r, const Args&) { return boolText(r.DataKubunFlag()); })
        .member("GradeMaeuri", 0, [](const R& r, const Args&) { return boolText(r.GradeMaeuri()); });

    using Plain = std::string (R::*)() const;
    const std::pair<const char*, Plain> plain[] = {
        {"id", &R::id},
        {"DataKubun", &R::DataKubun},
        {"MakeDate", &R::MakeDate},
        {"Year", &R::Year},
        {"Month", &R::Month},
        {"Day", &R::Day},
        {"BabaNo", &R::BabaNo},
        {"Baba", &R::Baba},
        {"Kaiji", &R::Kaiji},
        {"Nichi", &R::Nichi},
        {"Race", &R::Race},
        {"Youbi", &R::Youbi},
        {"G1_Number", &R::G1_Number},
        {"Hondai", &R::Hondai},
        {"Fukudai", &R::Fukudai},
        {"KakkoRaceName", &R::KakkoRaceName},
        {"HondaiEng", &R::HondaiEng},
        {"FukudaiEng", &R::FukudaiEng},
        {"KakkoEngRaceName", &R::KakkoEngRaceName},
        {"Ryakusyo10", &R::Ryakusyo10},
        {"Ryakusyo6", &R::Ryakusyo6},
        {"Ryakusyo3", &R::Ryakusyo3},
        {"Kubun", &R::Kubun},
        {"Nkai", &R::Nkai},
        {"Kai", &R::Kai},
        {"GradeCD", &R::GradeCD},
        {"Grade", &R::Grade},
        {"GradeBefore", &R::GradeBefore},
        {"Sara", &R::Sara},
        {"Kigo", &R::Kigo},
        {"Kigo2", &R::Kigo2},
        {"JokenKigo", &R::JokenKigo},
        {"Juryo", &R::Juryo},
        {"Juryo2", &R::Juryo2},
        {"JokenName", &R::JokenName},
        {"Kyori", &R::Kyori},
        {"KyoriBefore", &R::KyoriBefore},
        {"Track", &R::Track},
        {"TrackRyaku", &R::TrackRyaku},
        {"TrackRL", &R::TrackRL},
        {"TrackUchiSoto", &R::TrackUchiSoto},
        {"TrackBefore", &R::TrackBefore},
        {"Course", &R::Course},
        {"CourseBefore", &R::CourseBefore},
        {"HassoTime", &R::HassoTime},
        {"StartTime", &R::StartTime},
        {"HassoTimeBefore", &R::HassoTimeBefore},
        {"TosuToroku", &R::TosuToroku},
        {"TosuSyusso", &R::TosuSyusso},
        {"TosuNyusen", &R::TosuNyusen},
        {"Tenki", &R::Tenki},
        {"JotaiSiba", &R::JotaiSiba},
        {"JotaiDirt", &R::JotaiDirt},
        {"SyogaiMileTime", &R::SyogaiMileTime},
        {"HaronTimeS3", &R::HaronTimeS3},
        {"HaronTimeS4", &R::HaronTimeS4},
        {"HaronTimeL3", &R::HaronTimeL3},
        {"HaronTimeL4", &R::HaronTimeL4},
        {"RecordUp", &R::RecordUp},
        {"xDate", &R::xDate},
        {"JvDate", &R::JvDate},
        {"Week", &R::Week},
        {"DateBabaRace", &R::DateBabaRace},
        {"PAT_KAISAI", &R::PAT_KAISAI},
        {"PatFile", &R::PatFile},
        {"PAT_Data", &R::PAT_Data},
        {"Tosu", &R::Tosu},
        {"Class", &R::Class},
        {"JokenWide", &R::JokenWide},
        {"JokenRyaku", &R::JokenRyaku},
        {"LuckeyNumber", &R::LuckeyNumber},
        {"Pace", &R::Pace},
        {"Pace_LapTime", &R::Pace_LapTime},
    };
    for (const auto& [memberName, fn] : plain)
        c.member(memberName, fn);

    using Indexed = std::string (R::*)(int) const;
    const std::pair<const char*, Indexed> indexed[] = {
        {"Joken", &R::Joken},
        {"Honsyokin", &R::Honsyokin},
        {"HonsyokinBefore", &R::HonsyokinBefore},
        {"Fukasyokin", &R::Fukasyokin},
        {"FukasyokinBefore", &R::FukasyokinBefore},
        {"LapTime", &R::LapTime},
        {"Corner", &R::Corner},
        {"CornerSyukaisu", &R::CornerSyukaisu},
        {"CornerTuka", &R::CornerTuka},
        {"Wakjun", &R::Wakjun},
        {"Pace_Ryo", &R::Pace_Ryo},
        {"Pace_Omo", &R::Pace_Omo},
    };
    for (const auto& [memberName, fn] : indexed)
        c.member(memberName, 1, [fn](const R& r, const Args& a) { return (r.*fn)(argInt(a, 0)); });

    using Colour = RgbColor (R::*)(int) const;
    const std::pair<const char*, Colour> colours[] = {
        {"WakColor", &R::WakColor},
        {"WkRenColor", &R::WkRenColor},
        {"Wkcfont", &R::Wkcfont},
        {"WkRenfont", &R::WkRenfont},
    };
    for (const auto& [memberName, fn] : colours)
        c.member(memberName, 1, [fn](const R& r, const Args& a) { return colorText((r.*fn)(argInt(a, 0))); });
    return c;
}

ReaderClass<JvDen> jvDenClass()
{
    ReaderClass<JvDen> c = raceReaderClass<JvDen>("JvDen");
    c.member("Ryakusyo4", &JvDen::Ryakusyo4)
        .member("JokenREIWA", &JvDen::JokenREIWA)
        .member("Lbl_Kyori", 1, [](const JvDen& r, const Args& a) { return r.Lbl_Kyori(argInt(a, 0)); })
        .member("Lbl_Baba", 1, [](const JvDen& r, const Args& a) { return r.Lbl_Baba(argInt(a, 0)); });
    return c;
}

} // namespace

// vDen first: it is the default reader of RA files.
HOOFLINE_REGISTER_READER(vDen, raceReaderClass<vDen>("vDen"))
HOOFLINE_REGISTER_READER(JvDen, jvDenClass())

} // namespace hoofline
