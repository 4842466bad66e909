// Horse master and race-day statistics readers by name, for `hoofline-cli read`: the open
// member and every member with its arity. Index arguments are numbers; surfaces, directions,
// goings, distance classes, course codes and distances are texts. Booleans read "True"/"False".
#include "records/binding_support.h"
#include "records/horse_reader.h"
#include "records/race_day_stats_reader.h"

namespace hoofline {
namespace {

using namespace binding;

// The members both readers have: File and the career texts of CareerStats.
template <class R>
void bindCareer(ReaderClass<R>& c)
{
    // File and edition are bound next to the career texts, so both reader classes expose them
    // under the same names. Each add pairs a command-line name with a member pointer.
    add(c, "File", &R::File);
    add(c, "edition", &R::edition);
    // addEach registers a list of members that share one signature, given by the wrapper type.
    // Every pointer in a list must fit that shape, here members read with no argument.
    addEach<Plain<R>>(c, {{"Total_ALL", &R::Total_ALL},
                          {"ChakuSogo_Total", &R::ChakuSogo_Total},
                          {"Total_Heichi", &R::Total_Heichi},
                          {"Total_Jump", &R::Total_Jump},
                          {"Sei_Total", &R::Sei_Total},
                          {"Sei_Chuo", &R::Sei_Chuo},
                          {"Sei_Siba", &R::Sei_Siba},
                          {"Sei_Dirt", &R::Sei_Dirt},
                          {"Sei_Jump", &R::Sei_Jump},
                          {"KyakusituText", &R::KyakusituText}});
    // These take one index argument, given as a number. The next group takes two numbers, as in
    // ChakuKyori(Kyori6, Chaku6).
    addEach<ByIndex<R>>(c, {{"ChakuSogo", &R::ChakuSogo}, {"ChakuChuo", &R::ChakuChuo}, {"Kyakusitu", &R::Kyakusitu}});
    addEach<ByTwoIndexes<R>>(c, {{"ChakuBaba", &R::ChakuBaba}, {"ChakuJotai", &R::ChakuJotai}});
    // These take one text argument, such as a surface, direction or going, passed as text rather
    // than as a number.
    addEach<ByText<R>>(c, {{"Sei_Baba", &R::Sei_Baba},
                           {"Sei_Chok_Right_Left", &R::Sei_Chok_Right_Left},
                           {"Sei_Baba_OmoFuryo", &R::Sei_Baba_OmoFuryo}});
    // These take two texts, as in Sei_Chok_RL_TURF("芝", direction), which JvUma::Seiseki_Chaku
    // calls this way.
    addEach<ByTwoTexts<R>>(
        c, {{"Sei_Chok_RL_TURF", &R::Sei_Chok_RL_TURF}, {"Sei_Baba_Yaya_OmoFuryo", &R::Sei_Baba_Yaya_OmoFuryo}});
}

// Describes JvUma for the command line under the name "JvUma" with the UM record kind. It lists
// the open member first, then the shared career members, then the master-record fields. The
// finished class is returned by value for ReaderTable::add.
ReaderClass<JvUma> jvUmaClass()
{
    ReaderClass<JvUma> c("JvUma", {"UM"});
    // Jv_Open goes through addOpen rather than add, keeping the open member apart from the field
    // readers.
    addOpen(c, "Jv_Open", &JvUma::Jv_Open);
    bindCareer(c);
    // No-argument members, including BirthDay and LuckeyNumber, which JvUma builds from the
    // birth-date fields rather than from a byte range of their own.
    addEach<Plain<JvUma>>(c, {{"head", &JvUma::head},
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
    // Ancestor members take Index14 from 1 to 14 and read within the loaded edition's own layout.
    addEach<ByIndex<JvUma>>(c, {{"KettoHansyokuNo", &JvUma::KettoHansyokuNo}, {"KettoBamei", &JvUma::KettoBamei}});
    // JvUma's distance table has six blocks: turf bands 1-3, then dirt bands 4-6.
    addEach<ByTwoIndexes<JvUma>>(c, {{"ChakuKyori", &JvUma::ChakuKyori}});
    // These take a distance class as text. Only "短", "中" and "長" give a record; any other text
    // gives the no-record text.
    addEach<ByText<JvUma>>(c, {{"Sei_Kyori", &JvUma::Sei_Kyori},
                               {"Sei_Kyori_Siba", &JvUma::Sei_Kyori_Siba},
                               {"Sei_Kyori_Dirt", &JvUma::Sei_Kyori_Dirt}});
    // Seiseki_Chaku takes three texts (surface, direction and distance class), a shape none of the
    // groups above has, so it is bound on its own.
    add(c, "Seiseki_Chaku", &JvUma::Seiseki_Chaku);
    return c;
}

// Describes JvSYU under the CK record kind. It has the same open member and shared career members
// as JvUma, but its own fields and per-course tables.
ReaderClass<JvSYU> jvSyuClass()
{
    ReaderClass<JvSYU> c("JvSYU", {"CK"});
    addOpen(c, "Jv_Open", &JvSYU::Jv_Open);
    bindCareer(c);
    addEach<Plain<JvSYU>>(c, {{"head", &JvSYU::head},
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
    addEach<ByIndex<JvSYU>>(c, {{"Sei_Turf_Chaku", &JvSYU::Sei_Turf_Chaku},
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
// For one central course, binds four index-taking members. #suffix builds the name string and ##
// pastes the identifier, so suffix X gives "Sei_Siba_X" bound to &JvSYU::Sei_Siba_X.
#define HOOFLINE_BIND_COURSE(suffix, block)                                                                            \
    addEach<ByIndex<JvSYU>>(c, {{"Sei_Siba_" #suffix, &JvSYU::Sei_Siba_##suffix},                                      \
                                {"Sei_Dirt_" #suffix, &JvSYU::Sei_Dirt_##suffix},                                      \
                                {"Sei_Jump_" #suffix, &JvSYU::Sei_Jump_##suffix},                                      \
                                {"Sei_Turf_" #suffix, &JvSYU::Sei_Turf_##suffix}});
    // HOOFLINE_CENTRAL_COURSES applies the helper once per central course with a suffix and a
    // block argument. The block goes unused here, and the #undef keeps the helper out of later
    // code.
    HOOFLINE_CENTRAL_COURSES(HOOFLINE_BIND_COURSE)
#undef HOOFLINE_BIND_COURSE
    addEach<ByTwoIndexes<JvSYU>>(c, {{"ChakuKyoriSiba", &JvSYU::ChakuKyoriSiba},
                                     {"ChakuKyoriDirt", &JvSYU::ChakuKyoriDirt},
                                     {"ChakuJyoSiba", &JvSYU::ChakuJyoSiba},
                                     {"ChakuJyoDirt", &JvSYU::ChakuJyoDirt},
                                     {"ChakuJyoJump", &JvSYU::ChakuJyoJump}});
    // Only Sei_Kyori takes the one-text shape here. The members below are bound singly with add,
    // whose parameter lists need not match any group.
    addEach<ByText<JvSYU>>(c, {{"Sei_Kyori", &JvSYU::Sei_Kyori}});
    add(c, "Sei_Kyori_Siba", &JvSYU::Sei_Kyori_Siba);
    add(c, "Sei_Kyori_Dirt", &JvSYU::Sei_Kyori_Dirt);
    add(c, "Sei_Jyo", &JvSYU::Sei_Jyo);
    add(c, "Seiseki_Chaku", &JvSYU::Seiseki_Chaku);
    add(c, "Seiseki_Chaku_Track", &JvSYU::Seiseki_Chaku_Track);
    return c;
}

} // namespace

// Registers both reader classes. Each builder runs on every call, and the table receives the
// finished description.
void addHorseReaders(ReaderTable& table)
{
    table.add(jvUmaClass());
    table.add(jvSyuClass());
}

} // namespace hoofline
