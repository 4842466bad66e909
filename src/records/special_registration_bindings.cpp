// The special-registration reader by name, for `hoofline-cli read`.
#include "records/binding_support.h"
#include "records/special_registration_reader.h"

namespace hoofline {
namespace {

// Builds the reader description that `hoofline-cli read` uses to look up vTok and its methods by
// name. Each method is bound by the shape of its signature.
ReaderClass<vTok> vTokClass()
{
    using namespace binding;
    ReaderClass<vTok> c("vTok", {"TK"});
    // The two opening methods are bound with addOpen rather than add, which sets them apart from
    // the field readers.
    addOpen(c, "Jv_Open", &vTok::Jv_Open);
    addOpen(c, "Jv_Open_Loop", &vTok::Jv_Open_Loop);
    add(c, "File", &vTok::File);
    add(c, "Count", &vTok::Count);
    add(c, "DataKubunFlag", &vTok::DataKubunFlag);
    // The race-day key fields, which Week and LuckeyNumber use through Year, Month and Day, come
    // from this shared call instead of being listed here.
    addRaceDayKeys(c);
    // Plain binds getters that take no argument. Youbi, the race names, Nkai, Kai and Grade are
    // inherited from RaceNamesRecord but are still bound through vTok.
    addEach<Plain<vTok>>(c, {{"Race", &vTok::Race},
                             {"xDate", &vTok::xDate},
                             {"JvDate", &vTok::JvDate},
                             {"DateBabaRace", &vTok::DateBabaRace}});
    addEach<Plain<vTok>>(c, {{"Youbi", &vTok::Youbi},
                             {"RaceTokuNo", &vTok::RaceTokuNo},
                             {"Hondai", &vTok::Hondai},
                             {"Fukudai", &vTok::Fukudai},
                             {"KakkoRaceName", &vTok::KakkoRaceName},
                             {"HondaiEng", &vTok::HondaiEng},
                             {"FukudaiEng", &vTok::FukudaiEng},
                             {"KakkoEngRaceName", &vTok::KakkoEngRaceName},
                             {"Ryakusyo10", &vTok::Ryakusyo10},
                             {"Ryakusyo6", &vTok::Ryakusyo6},
                             {"Ryakusyo3", &vTok::Ryakusyo3},
                             {"Kubun", &vTok::Kubun},
                             {"Nkai", &vTok::Nkai},
                             {"Kai", &vTok::Kai},
                             {"Grade", &vTok::Grade},
                             {"Sara", &vTok::Sara},
                             {"Kigo", &vTok::Kigo},
                             {"Juryo", &vTok::Juryo},
                             {"Kyori", &vTok::Kyori},
                             {"TrackCD", &vTok::TrackCD},
                             {"Track", &vTok::Track},
                             {"TrackRyaku", &vTok::TrackRyaku},
                             {"TrackRL", &vTok::TrackRL},
                             {"TrackUchiSoto", &vTok::TrackUchiSoto},
                             {"Course", &vTok::Course},
                             {"HandiDate", &vTok::HandiDate},
                             {"Tosu", &vTok::Tosu},
                             {"Class", &vTok::Class},
                             {"Week", &vTok::Week},
                             {"LuckeyNumber", &vTok::LuckeyNumber}});
    // ByIndex binds getters that take one int argument. For Joken it is a condition index from 1
    // to 5, for the Uma methods a horse index from 1 to 300, and for Wakjun a horse number.
    addEach<ByIndex<vTok>>(c, {{"Joken", &vTok::Joken},
                               {"UmaNo", &vTok::UmaNo},
                               {"UmaKetto", &vTok::UmaKetto},
                               {"UmaBamei", &vTok::UmaBamei},
                               {"UmaKigo", &vTok::UmaKigo},
                               {"UmaSex", &vTok::UmaSex},
                               {"UmaTozai", &vTok::UmaTozai},
                               {"UmaSyozoku", &vTok::UmaSyozoku},
                               {"UmaChokCode", &vTok::UmaChokCode},
                               {"UmaChok", &vTok::UmaChok},
                               {"UmaFutan", &vTok::UmaFutan},
                               {"UmaKoryu", &vTok::UmaKoryu},
                               {"Wakjun", &vTok::Wakjun}});
    // These getters return an RgbColor instead of text. WakColor and Wkcfont take a horse number,
    // while WkRenColor and WkRenfont take a bracket number.
    addEach<ColourByIndex<vTok>>(c, {{"WakColor", &vTok::WakColor},
                                     {"WkRenColor", &vTok::WkRenColor},
                                     {"Wkcfont", &vTok::Wkcfont},
                                     {"WkRenfont", &vTok::WkRenfont}});
    return c;
}

} // namespace

// This is the only entry point of the file, and it adds a single reader class to the table.
void addSpecialRegistrationReaders(ReaderTable& table) { table.add(vTokClass()); }

} // namespace hoofline
