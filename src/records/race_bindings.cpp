// Race-detail readers by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/race_reader.h"

namespace hoofline {
namespace {

// Builds the binding of one race reader type R under `name`. Every R used here must provide every
// member named below, or the template will not compile.
template <class R>
ReaderClass<R> raceReaderClass(const char* name)
{
    using namespace binding;
    // The class is registered for record id "RA", the race-detail records.
    ReaderClass<R> c(name, {"RA"});
    addOpen(c, "Jv_Open", &R::Jv_Open);
    addOpen(c, "Jv_Open_Loop", &R::Jv_Open_Loop);
    addOpen(c, "Jv_OLD", &R::Jv_OLD);
    // Bound through a lambda because this open passes both the path and the roots carried in
    // OpenArgs.
    c.open("Jv_Open_AUTO", [](R& r, const OpenArgs& a) { r.Jv_Open_AUTO(a.path, a.roots); });
    addOpen(c, "Jv_Open_INFO", &R::Jv_Open_INFO);

    // The lookup name given for each member is the member's own name.
    add(c, "File", &R::File);
    add(c, "Count", &R::Count);
    add(c, "SeiFolder", &R::SeiFolder);
    add(c, "DataKubunSei", &R::DataKubunSei);
    add(c, "DataKubunFlag", &R::DataKubunFlag);
    add(c, "GradeMaeuri", &R::GradeMaeuri);

    // Adds the key accessors shared with the other race-day readers.
    addRaceDayKeys(c);
    // These members are bound through Plain.
    addEach<Plain<R>>(c, {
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
                         });

    // These members are bound through ByIndex; their accessors take an index argument.
    addEach<ByIndex<R>>(c, {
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
                           });

    // The colour and font members form their own group, bound through ColourByIndex.
    addEach<ColourByIndex<R>>(c, {
                                     {"WakColor", &R::WakColor},
                                     {"WkRenColor", &R::WkRenColor},
                                     {"Wkcfont", &R::Wkcfont},
                                     {"WkRenfont", &R::WkRenfont},
                                 });
    // The class is returned by value so that jvDenClass can extend it.
    return c;
}

// Starts from the full shared binding and adds the four members only JvDen has.
ReaderClass<JvDen> jvDenClass()
{
    using namespace binding;
    ReaderClass<JvDen> c = raceReaderClass<JvDen>("JvDen");
    add(c, "Ryakusyo4", &JvDen::Ryakusyo4);
    add(c, "JokenREIWA", &JvDen::JokenREIWA);
    add(c, "Lbl_Kyori", &JvDen::Lbl_Kyori);
    add(c, "Lbl_Baba", &JvDen::Lbl_Baba);
    return c;
}

} // namespace

// vDen first: it is the default reader of RA files.
void addRaceReaders(ReaderTable& table)
{
    // Both readers are built by raceReaderClass, so both are registered for "RA".
    table.add(raceReaderClass<vDen>("vDen"));
    table.add(jvDenClass());
}

} // namespace hoofline
