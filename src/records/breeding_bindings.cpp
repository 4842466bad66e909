// Breeding-horse, market-sale, breeder and name-origin readers by name, for `hoofline-cli
// read`: every open member and every member with its arity. Booleans read "True"/"False".
#include "records/binding_support.h"
#include "records/breeder_reader.h"
#include "records/breeding_reader.h"
#include "records/market_reader.h"
#include "records/name_origin_reader.h"

namespace hoofline {
namespace {

using namespace binding;

// Builds a reader class with the parts all four share: its record id, Jv_Open, File, edition, then
// the plain members in list order. Callers may add more members to the returned class.
template <class R>
ReaderClass<R> masterClass(const char* name, const char* recordId,
                           std::initializer_list<std::pair<const char*, Plain<R>>> plain)
{
    ReaderClass<R> c(name, {recordId});
    addOpen(c, "Jv_Open", &R::Jv_Open);
    // add takes the member's own class apart from R, so a member declared in a base class still
    // binds.
    add(c, "File", &R::File);
    add(c, "edition", &R::edition);
    // The list's type fixes Fn as Plain<R>, so base-class pointers in it convert to members of R.
    addEach(c, plain);
    return c;
}

ReaderClass<JvHan> jvHanClass()
{
    return masterClass<JvHan>("JvHan", "HN",
                              {{"head", &JvHan::head},
                               {"DataKubun", &JvHan::DataKubun},
                               {"MakeYear", &JvHan::MakeYear},
                               {"MakeMonth", &JvHan::MakeMonth},
                               {"MakeDay", &JvHan::MakeDay},
                               {"HansyokuNo", &JvHan::HansyokuNo},
                               {"KettoNo", &JvHan::KettoNo},
                               {"Bamei", &JvHan::Bamei},
                               {"BameiKana", &JvHan::BameiKana},
                               {"BameiEng", &JvHan::BameiEng},
                               {"BirthYear", &JvHan::BirthYear},
                               {"Sex", &JvHan::Sex},
                               {"Hinsyu", &JvHan::Hinsyu},
                               {"Keiro", &JvHan::Keiro},
                               {"HansyokuMochiKomi", &JvHan::HansyokuMochiKomi},
                               {"ImportYear", &JvHan::ImportYear},
                               {"Sanchi", &JvHan::Sanchi},
                               {"HansyokuNumF", &JvHan::HansyokuNumF},
                               {"HansyokuNumM", &JvHan::HansyokuNumM}});
}

ReaderClass<vMarket> vMarketClass()
{
    return masterClass<vMarket>("vMarket", "HS",
                                {{"head", &vMarket::head},
                                 {"DataKubun", &vMarket::DataKubun},
                                 {"MakeYear", &vMarket::MakeYear},
                                 {"MakeMonth", &vMarket::MakeMonth},
                                 {"MakeDay", &vMarket::MakeDay},
                                 {"KettoNo", &vMarket::KettoNo},
                                 {"HansyokuFNum", &vMarket::HansyokuFNum},
                                 {"HansyokuMNum", &vMarket::HansyokuMNum},
                                 {"BirthYear", &vMarket::BirthYear},
                                 {"Code", &vMarket::Code},
                                 {"Syusai", &vMarket::Syusai},
                                 {"Sijyo", &vMarket::Sijyo},
                                 {"SijyoKaisi", &vMarket::SijyoKaisi},
                                 {"SijyoSyuryo", &vMarket::SijyoSyuryo},
                                 {"GetUmaAge", &vMarket::GetUmaAge},
                                 {"GetMoney", &vMarket::GetMoney}});
}

ReaderClass<JvBreeder> jvBreederClass()
{
    // The breeder class adds a second open member and indexed members beyond the shared ones.
    ReaderClass<JvBreeder> c = masterClass<JvBreeder>("JvBreeder", "BR",
                                                      {{"id", &JvBreeder::id},
                                                       {"DataKubun", &JvBreeder::DataKubun},
                                                       {"Year", &JvBreeder::Year},
                                                       {"Month", &JvBreeder::Month},
                                                       {"Day", &JvBreeder::Day},
                                                       {"MakeDate", &JvBreeder::MakeDate},
                                                       {"JvDate", &JvBreeder::JvDate},
                                                       {"xDate", &JvBreeder::xDate},
                                                       {"Week", &JvBreeder::Week},
                                                       {"BreederCode", &JvBreeder::BreederCode},
                                                       {"BreederName_Company", &JvBreeder::BreederName_Company},
                                                       {"BreederName", &JvBreeder::BreederName},
                                                       {"BreederNameKana", &JvBreeder::BreederNameKana},
                                                       {"BreederNameEng", &JvBreeder::BreederNameEng},
                                                       {"Address", &JvBreeder::Address}});
    // Bound after Jv_Open, so both open members are listed.
    addOpen(c, "Jv_Open_Loop", &JvBreeder::Jv_Open_Loop);
    // Each takes one argument, read as a number by arg.
    addEach<ByIndex<JvBreeder>>(c, {{"SetYear", &JvBreeder::SetYear},
                                    {"HonSyokinTotal", &JvBreeder::HonSyokinTotal},
                                    {"Fukasyokin", &JvBreeder::Fukasyokin}});
    // A lone member of its signature binds directly; add deduces arity 2 from its two int
    // parameters.
    add(c, "Chakukaisu", &JvBreeder::Chakukaisu);
    return c;
}

ReaderClass<vOrigin> vOriginClass()
{
    return masterClass<vOrigin>("vOrigin", "HY",
                                {{"head", &vOrigin::head},
                                 {"DataKubun", &vOrigin::DataKubun},
                                 {"MakeYear", &vOrigin::MakeYear},
                                 {"MakeMonth", &vOrigin::MakeMonth},
                                 {"MakeDay", &vOrigin::MakeDay},
                                 {"KettoNo", &vOrigin::KettoNo},
                                 {"Bamei", &vOrigin::Bamei},
                                 {"Yurai", &vOrigin::Yurai}});
}

} // namespace

// Registers the four classes in the given table in this order.
void addBreedingReaders(ReaderTable& table)
{
    table.add(jvHanClass());
    table.add(vMarketClass());
    table.add(jvBreederClass());
    table.add(vOriginClass());
}

} // namespace hoofline
