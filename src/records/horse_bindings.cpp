// Horse master and race-day statistics readers by name, for `hoofline-cli read`: the open
// member and every member with its arity. Index arguments are numbers; surfaces, directions,
// goings, distance classes, course codes and distances are texts. Booleans read "True"/"False".
#include "records/horse_reader.h"
#include "records/race_day_stats_reader.h"
#include "records/reader_registry.h"

namespace hoofline {
namespace {

template <class R>
using Plain = std::string (R::*)() const;
template <class R>
using ByIndex = std::string (R::*)(int) const;
template <class R>
using ByTwoIndexes = std::string (R::*)(int, int) const;
template <class R>
using ByText = std::string (R::*)(const std::string&) const;
template <class R>
using ByTwoTexts = std::string (R::*)(const std::string&, const std::string&) const;

template <class R>
void bindPlain(ReaderClass<R>& c, std::initializer_list<std::pair<const char*, Plain<R>>> members)
{
    for (const auto& [name, fn] : members)
        c.member(name, fn);
}
template <class R>
void bindIndexed(ReaderClass<R>& c, std::initializer_list<std::pair<const char*, ByIndex<R>>> members)
{
    for (const auto& [name, fn] : members)
        c.member(name, 1, [fn](const R& r, const Args& a) { return (r.*fn)(argInt(a, 0)); });
}
template <class R>
void bindTwoIndexes(ReaderClass<R>& c, std::initializer_list<std::pair<const char*, ByTwoIndexes<R>>> members)
{
    for (const auto& [name, fn] : members)
        c.member(name, 2, [fn](const R& r, const Args& a) { return (r.*fn)(argInt(a, 0), argInt(a, 1)); });
}
template <class R>
void bindText(ReaderClass<R>& c, std::initializer_list<std::pair<const char*, ByText<R>>> members)
{
    for (const auto& [name, fn] : members)
        c.member(name, 1, [fn](const R& r, const Args& a) { return (r.*fn)(argText(a, 0)); });
}
template <class R>
void bindTwoTexts(ReaderClass<R>& c, std::initializer_list<std::pair<const char*, ByTwoTexts<R>>> members)
{
    for (const auto& [name, fn] : members)
        c.member(name, 2, [fn](const R& r, const Args& a) { return (r.*fn)(argText(a, 0), argText(a, 1)); });
}

// The members both readers have: File and the career texts of CareerStats.
template <class R>
void bindCareer(ReaderClass<R>& c)
{
    c.member("File", 0, [](const R& r, const Args&) { return std::string(r.File() ? "True" : "False"); })
        .member("edition", 0, [](const R& r, const Args&) { return std::to_string(r.edition()); });
    bindPlain<R>(c, {{"Total_ALL", &R::Total_ALL},
                     {"ChakuSogo_Total", &R::ChakuSogo_Total},
                     {"Total_Heichi", &R::Total_Heichi},
                     {"Total_Jump", &R::Total_Jump},
                     {"Sei_Total", &R::Sei_Total},
                     {"Sei_Chuo", &R::Sei_Chuo},
                     {"Sei_Siba", &R::Sei_Siba},
                     {"Sei_Dirt", &R::Sei_Dirt},
                     {"Sei_Jump", &R::Sei_Jump},
                     {"KyakusituText", &R::KyakusituText}});
    bindIndexed<R>(c, {{"ChakuSogo", &R::ChakuSogo}, {"ChakuChuo", &R::ChakuChuo}, {"Kyakusitu", &R::Kyakusitu}});
    bindTwoIndexes<R>(c, {{"ChakuBaba", &R::ChakuBaba}, {"ChakuJotai", &R::ChakuJotai}});
    bindText<R>(c, {{"Sei_Baba", &R::Sei_Baba},
                    {"Sei_Chok_Right_Left", &R::Sei_Chok_Right_Left},
                    {"Sei_Baba_OmoFuryo", &R::Sei_Baba_OmoFuryo}});
    bindTwoTexts<R>(c, {{"Sei_Chok_RL_TURF", &R::Sei_Chok_RL_TURF},
                        {"Sei_Baba_Yaya_OmoFuryo", &R::Sei_Baba_Yaya_OmoFuryo}});
}

ReaderClass<JvUma> jvUmaClass()
{
    ReaderClass<JvUma> c("JvUma", {"UM"});
    c.open("Jv_Open", [](JvUma& r, const OpenArgs& a) { r.Jv_Open(a.path); });
    bindCareer(c);
    bindPlain<JvUma>(c, {{"head", &JvUma::head},
                         {"DataKubun", &JvUma::DataKubun},
                         {"MakeYear", &JvUma::MakeYear},
                         {"MakeMonth", &JvUma::MakeMonth},
                         {"MakeDay", &JvUma::MakeDay},
                         {"KettoNo", &JvUma::KettoNo},
                         {"DelKubun", &JvUma::DelKubun},
                         {"RegDateYear", &JvUma::RegDateYear},
                         {"RegDateMonth", &JvUma::RegDateMonth},
                         {"RegDateDay", &JvUma::RegDateDay},
                         {"DelDateYear", &JvUma::DelDateYear},
                         {"DelDateMonth", &JvUma::DelDateMonth},
                         {"DelDateDay", &JvUma::DelDateDay},
                         {"BirthDateYear", &JvUma::BirthDateYear},
                         {"BirthDateMonth", &JvUma::BirthDateMonth},
                         {"BirthDateDay", &JvUma::BirthDateDay},
                         {"BirthDay", &JvUma::BirthDay},
                         {"LuckeyNumber", &JvUma::LuckeyNumber},
                         {"Bamei", &JvUma::Bamei},
                         {"BameiKana", &JvUma::BameiKana},
                         {"BameiEng", &JvUma::BameiEng},
                         {"UmaKigo", &JvUma::UmaKigo},
                         {"Sex", &JvUma::Sex},
                         {"Hinsyu", &JvUma::Hinsyu},
                         {"Keiro", &JvUma::Keiro},
                         {"Tozai", &JvUma::Tozai},
                         {"ChokCode", &JvUma::ChokCode},
                         {"Chok", &JvUma::Chok},
                         {"Syotai", &JvUma::Syotai},
                         {"BreederCode", &JvUma::BreederCode},
                         {"Breeder", &JvUma::Breeder},
                         {"Sanchi", &JvUma::Sanchi},
                         {"BanusiCode", &JvUma::BanusiCode},
                         {"Banusi", &JvUma::Banusi},
                         {"RuikeiHonsyoHeiti", &JvUma::RuikeiHonsyoHeiti},
                         {"RuikeiHonsyoSyogai", &JvUma::RuikeiHonsyoSyogai},
                         {"RuikeiFukaHeichi", &JvUma::RuikeiFukaHeichi},
                         {"RuikeiFukaSyogai", &JvUma::RuikeiFukaSyogai},
                         {"RuikeiSyutokuHeichi", &JvUma::RuikeiSyutokuHeichi},
                         {"RuikeiSyutokuSyogai", &JvUma::RuikeiSyutokuSyogai},
                         {"RaceCount", &JvUma::RaceCount},
                         {"Sei_T1600", &JvUma::Sei_T1600},
                         {"Sei_T2200", &JvUma::Sei_T2200},
                         {"Sei_T2201", &JvUma::Sei_T2201}});
    bindIndexed<JvUma>(c, {{"KettoHansyokuNo", &JvUma::KettoHansyokuNo}, {"KettoBamei", &JvUma::KettoBamei}});
    bindTwoIndexes<JvUma>(c, {{"ChakuKyori", &JvUma::ChakuKyori}});
    bindText<JvUma>(c, {{"Sei_Kyori", &JvUma::Sei_Kyori},
                        {"Sei_Kyori_Siba", &JvUma::Sei_Kyori_Siba},
                        {"Sei_Kyori_Dirt", &JvUma::Sei_Kyori_Dirt}});
    c.member("Seiseki_Chaku", 3, [](const JvUma& r, const Args& a) {
        return r.Seiseki_Chaku(argText(a, 0), argText(a, 1), argText(a, 2));
    });
    return c;
}

ReaderClass<JvSYU> jvSyuClass()
{
    ReaderClass<JvSYU> c("JvSYU", {"CK"});
    c.open("Jv_Open", [](JvSYU& r, const OpenArgs& a) { r.Jv_Open(a.path); });
    bindCareer(c);
    bindPlain<JvSYU>(c, {{"head", &JvSYU::head},
                         {"DataKubun", &JvSYU::DataKubun},
                         {"MakeYear", &JvSYU::MakeYear},
                         {"MakeMonth", &JvSYU::MakeMonth},
                         {"MakeDay", &JvSYU::MakeDay},
                         {"KettoNo", &JvSYU::KettoNo},
                         {"Bamei", &JvSYU::Bamei},
                         {"RuikeiHonsyoHeiti", &JvSYU::RuikeiHonsyoHeiti},
                         {"RuikeiHonsyoSyogai", &JvSYU::RuikeiHonsyoSyogai},
                         {"RuikeiFukaHeichi", &JvSYU::RuikeiFukaHeichi},
                         {"RuikeiFukaSyogai", &JvSYU::RuikeiFukaSyogai},
                         {"RuikeiSyutokuHeichi", &JvSYU::RuikeiSyutokuHeichi},
                         {"RuikeiSyutokuSyogai", &JvSYU::RuikeiSyutokuSyogai},
                         {"RaceCount", &JvSYU::RaceCount},
                         {"Sei_Turf", &JvSYU::Sei_Turf}});
    bindIndexed<JvSYU>(c, {{"Sei_Turf_Chaku", &JvSYU::Sei_Turf_Chaku},
                           {"Sei_Jump_Chaku", &JvSYU::Sei_Jump_Chaku},
                           {"Sei_T1200", &JvSYU::Sei_T1200},
                           {"Sei_T1400", &JvSYU::Sei_T1400},
                           {"Sei_T1600", &JvSYU::Sei_T1600},
                           {"Sei_T1800", &JvSYU::Sei_T1800},
                           {"Sei_T2000", &JvSYU::Sei_T2000},
                           {"Sei_T2200", &JvSYU::Sei_T2200},
                           {"Sei_T2400", &JvSYU::Sei_T2400},
                           {"Sei_T2800", &JvSYU::Sei_T2800},
                           {"Sei_T3000", &JvSYU::Sei_T3000}});
#define HOOFLINE_BIND_COURSE(suffix, block)                                  \
    bindIndexed<JvSYU>(c, {{"Sei_Siba_" #suffix, &JvSYU::Sei_Siba_##suffix}, \
                           {"Sei_Dirt_" #suffix, &JvSYU::Sei_Dirt_##suffix}, \
                           {"Sei_Jump_" #suffix, &JvSYU::Sei_Jump_##suffix}, \
                           {"Sei_Turf_" #suffix, &JvSYU::Sei_Turf_##suffix}});
    HOOFLINE_CENTRAL_COURSES(HOOFLINE_BIND_COURSE)
#undef HOOFLINE_BIND_COURSE
    bindTwoIndexes<JvSYU>(c, {{"ChakuKyoriSiba", &JvSYU::ChakuKyoriSiba},
                              {"ChakuKyoriDirt", &JvSYU::ChakuKyoriDirt},
                              {"ChakuJyoSiba", &JvSYU::ChakuJyoSiba},
                              {"ChakuJyoDirt", &JvSYU::ChakuJyoDirt},
                              {"ChakuJyoJump", &JvSYU::ChakuJyoJump}});
    bindText<JvSYU>(c, {{"Sei_Kyori", &JvSYU::Sei_Kyori}});
    c.member("Sei_Kyori_Siba", 2,
             [](const JvSYU& r, const Args& a) { return r.Sei_Kyori_Siba(argText(a, 0), argInt(a, 1)); })
        .member("Sei_Kyori_Dirt", 2,
                [](const JvSYU& r, const Args& a) { return r.Sei_Kyori_Dirt(argText(a, 0), argInt(a, 1)); })
        .member("Sei_Jyo", 3,
                [](const JvSYU& r, const Args& a) { return r.Sei_Jyo(argText(a, 0), argText(a, 1), argInt(a, 2)); })
        .member("Seiseki_Chaku", 4,
                [](const JvSYU& r, const Args& a) {
                    return r.Seiseki_Chaku(argText(a, 0), argText(a, 1), argText(a, 2), argText(a, 3));
                })
        .member("Seiseki_Chaku_Track", 3, [](const JvSYU& r, const Args& a) {
            return r.Seiseki_Chaku_Track(argText(a, 0), argText(a, 1), argText(a, 2));
        });
    return c;
}

} // namespace

HOOFLINE_REGISTER_READER(JvUma, jvUmaClass())
HOOFLINE_REGISTER_READER(JvSYU, jvSyuClass())

} // namespace hoofline
