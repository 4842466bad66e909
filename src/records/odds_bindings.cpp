// The odds readers by name, for `hoofline-cli read`: both open members (Jv_Open takes the
// stem, Jv_Open_Time the stem and the moment) and every member with its arity. Booleans read
// "True"/"False", colours "r,g,b". The ranking results are answered from a copy of the
// reader on which the ranking has just run, since a query leaves the reader as it is.
#include <utility>

#include "records/binding_support.h"
#include "records/odds_readers.h"

namespace hoofline {
namespace {

using binding::add;
using binding::callWith;
using binding::show;

// A ranking result: `rank` runs on a copy, then the result member answers.
template <class R, class Rank, class C, class Ret, class... P>
void addRanked(ReaderClass<R>& cls, const std::string& name, Rank rank, Ret (C::*fn)(P...) const)
{
    // The arity is the result member's own parameter count, so SrtOdds, which takes one index, is
    // declared with one argument.
    cls.member(name, static_cast<int>(sizeof...(P)), [rank, fn](const R& r, const Args& a) {
        // Every query copies the reader and reruns the ranking on the copy. The reader the caller
        // holds is never ranked, and each call pays for a full ranking.
        R copy = r;
        rank(copy);
        // callWith passes the query's arguments, by position, into fn on the ranked copy.
        return callWith(copy, fn, a, std::index_sequence_for<P...>{});
    });
}

// The axis horse of a trio ranking comes first, the result's own argument after it.
template <class R, class C, class Ret>
void addAxisRanked(ReaderClass<R>& cls, const std::string& name, Ret (C::*fn)(int) const)
{
    // A trio ranking takes two arguments: first the axis horse, then the argument of the result
    // member. A query of 3 and 1 ranks around horse 3 and answers Rank(1) on that ranking.
    cls.member(name, 2, [fn](const R& r, const Args& a) {
        R copy = r;
        copy.Odds_Ninki(argInt(a, 0));
        return show((copy.*fn)(argInt(a, 1)));
    });
}

template <class R>
void addCommon(ReaderClass<R>& c)
{
    // Both opens set the store roots from the open arguments before the open itself runs.
    c.open("Jv_Open", [](R& r, const OpenArgs& a) {
        r.setRoots(a.roots);
        r.Jv_Open(a.path);
    });
    // Jv_Open_Time also passes on the moment from the open arguments.
    c.open("Jv_Open_Time", [](R& r, const OpenArgs& a) {
        r.setRoots(a.roots);
        r.Jv_Open_Time(a.path, a.moment);
    });
    add(c, "File", &R::File);
    // Every entry must share &R::Year's member-pointer type, since one std::pair type is deduced
    // for the whole list.
    for (auto [name, fn] : {std::pair{"Year", &R::Year},
                            {"Month", &R::Month},
                            {"Day", &R::Day},
                            {"BabaNo", &R::BabaNo},
                            {"Baba", &R::Baba},
                            {"Kaiji", &R::Kaiji},
                            {"Nichi", &R::Nichi},
                            {"Race", &R::Race},
                            {"Tosu", &R::Tosu},
                            {"SyussoTosu", &R::SyussoTosu},
                            {"xDate", &R::xDate},
                            {"JvDate", &R::JvDate},
                            {"Week", &R::Week},
                            {"MakeDate", &R::MakeDate},
                            {"OddsDATE", &R::OddsDATE},
                            {"OddsTime", &R::OddsTime},
                            {"GetOdds", &R::GetOdds},
                            {"GetOddsDate", &R::GetOddsDate},
                            {"Kakutei", &R::Kakutei},
                            {"PatFile", &R::PatFile}})
        add(c, name, fn);
    add(c, "OddsLast", &R::OddsLast);
}

// Members of every combination reader (O2 to O6).
template <class R>
void addCombo(ReaderClass<R>& c)
{
    // Combination readers start from the common members and add the per-entry accessors.
    addCommon(c);
    add(c, "UmaFlag", &R::UmaFlag);
    add(c, "HyoUma", &R::HyoUma);
    add(c, "zOdds", &R::zOdds);
    add(c, "zNinki", &R::zNinki);
    add(c, "zUma1", &R::zUma1);
    add(c, "zUma2", &R::zUma2);
    add(c, "zUma", &R::zUma);
    add(c, "Odds", &R::Odds);
    add(c, "Ninki", &R::Ninki);
    add(c, "Uma1", &R::Uma1);
    add(c, "Uma2", &R::Uma2);
    add(c, "Uma", &R::Uma);
    // sortAll is shared by the three Srt members, so each runs the same full sort on its copy
    // before answering.
    const auto sortAll = [](R& r) { r.Odds_Ninki_Sort(); };
    addRanked(c, "SrtOdds", sortAll, &R::SrtOdds);
    addRanked(c, "SrtUma1", sortAll, &R::SrtUma1);
    addRanked(c, "SrtUma2", sortAll, &R::SrtUma2);
}

template <class R>
ReaderClass<R> pairReader(const char* name, const char* id)
{
    ReaderClass<R> c(name, {id});
    addCombo(c);
    // Pair readers rank with Odds_Ninki and no axis, so Rank and RankUma take only the result's
    // own argument.
    const auto rank = [](R& r) { r.Odds_Ninki(); };
    addRanked(c, "Rank", rank, &R::Rank);
    addRanked(c, "RankUma", rank, &R::RankUma);
    return c;
}

template <class R>
ReaderClass<R> trioReader(const char* name, const char* id)
{
    // Trio readers add the third-horse members; SrtUma3 uses the same full sort as SrtOdds.
    ReaderClass<R> c(name, {id});
    addCombo(c);
    add(c, "Uma3", &R::Uma3);
    add(c, "zUma3", &R::zUma3);
    addRanked(
        c, "SrtUma3", [](R& r) { r.Odds_Ninki_Sort(); }, &R::SrtUma3);
    // Here Rank and RankUma go through Odds_Ninki with an axis horse, so each takes two arguments.
    addAxisRanked(c, "Rank", &R::Rank);
    addAxisRanked(c, "RankUma", &R::RankUma);
    return c;
}

ReaderClass<vWak> winPlaceReader()
{
    // vWak answers O1 and has no combination base, so its members are bound in lists, each list
    // sharing one member-pointer type.
    ReaderClass<vWak> c("vWak", {"O1"});
    addCommon(c);
    for (auto [name, fn] : {std::pair{"TanFlag", &vWak::TanFlag},
                            {"FukFlag", &vWak::FukFlag},
                            {"WakFlag", &vWak::WakFlag},
                            {"FukFlagKey", &vWak::FukFlagKey},
                            {"HyoTan", &vWak::HyoTan},
                            {"HyoFuk", &vWak::HyoFuk},
                            {"HyoWak", &vWak::HyoWak}})
        add(c, name, fn);
    for (auto [name, fn] : {std::pair{"Uma", &vWak::Uma},
                            {"Fuk", &vWak::Fuk},
                            {"Tan", &vWak::Tan},
                            {"FukL", &vWak::FukL},
                            {"FukH", &vWak::FukH},
                            {"TanNinki", &vWak::TanNinki},
                            {"FukNinki", &vWak::FukNinki},
                            {"zOdds", &vWak::zOdds},
                            {"zNinki", &vWak::zNinki},
                            {"zWak1", &vWak::zWak1},
                            {"zWak2", &vWak::zWak2},
                            {"zWak", &vWak::zWak},
                            {"Wakjun", &vWak::Wakjun}})
        add(c, name, fn);
    for (auto [name, fn] : {std::pair{"Odds", &vWak::Odds},
                            {"Ninki", &vWak::Ninki},
                            {"Wak1", &vWak::Wak1},
                            {"Wak2", &vWak::Wak2},
                            {"Wak", &vWak::Wak}})
        add(c, name, fn);
    for (auto [name, fn] : {std::pair{"WakColor", &vWak::WakColor},
                            {"WkRenColor", &vWak::WkRenColor},
                            {"Wkcfont", &vWak::Wkcfont},
                            {"WkRenfont", &vWak::WkRenfont}})
        add(c, name, fn);
    for (auto [name, fn] : {std::pair{"UmaOdds", &vWak::UmaOdds},
                            {"UmaTan", &vWak::UmaTan},
                            {"SanFuk", &vWak::SanFuk},
                            {"SanTan", &vWak::SanTan}})
        add(c, name, fn);

    // Three rankings feed different results: Odds_Ninki for WakNinki and RankUma, Odds_Ninki_Sort
    // for the horse-sorted Srt lists, and Odds_Ninki_Sort_Wak for SrtOdds, SrtWak1 and SrtWak2.
    const auto rank = [](vWak& r) { r.Odds_Ninki(); };
    addRanked(c, "WakNinki", rank, &vWak::WakNinki);
    addRanked(c, "RankUma", rank, &vWak::RankUma);
    const auto sortHorses = [](vWak& r) { r.Odds_Ninki_Sort(); };
    for (auto [name, fn] :
         {std::pair{"SrtTan", &vWak::SrtTan}, {"SrtFukL", &vWak::SrtFukL}, {"SrtFukH", &vWak::SrtFukH}})
        addRanked(c, name, sortHorses, fn);
    for (auto [name, fn] : {std::pair{"SrtTanUma", &vWak::SrtTanUma},
                            {"SrtTanWak", &vWak::SrtTanWak},
                            {"SrtFukLUma", &vWak::SrtFukLUma},
                            {"SrtFukLWak", &vWak::SrtFukLWak},
                            {"SrtFukHUma", &vWak::SrtFukHUma},
                            {"SrtFukHWak", &vWak::SrtFukHWak}})
        addRanked(c, name, sortHorses, fn);
    const auto sortPairs = [](vWak& r) { r.Odds_Ninki_Sort_Wak(); };
    addRanked(c, "SrtOdds", sortPairs, &vWak::SrtOdds);
    addRanked(c, "SrtWak1", sortPairs, &vWak::SrtWak1);
    addRanked(c, "SrtWak2", sortPairs, &vWak::SrtWak2);
    return c;
}

ReaderClass<vWide> quinellaPlaceReader()
{
    // vWide is first built as an O3 pair reader, then gains its four Wide members.
    auto c = pairReader<vWide>("vWide", "O3");
    add(c, "WideL", &vWide::WideL);
    add(c, "WideH", &vWide::WideH);
    add(c, "zWideL", &vWide::zWideL);
    add(c, "zWideH", &vWide::zWideH);
    return c;
}

ReaderClass<vFuk> trioOddsReader()
{
    auto c = trioReader<vFuk>("vFuk", "O5");
    add(c, "RenStr3", &vFuk::RenStr3);
    return c;
}

} // namespace

// Registers the six odds readers, O1 to O6. Pair and trio types with no extra members come
// straight from pairReader and trioReader.
void addOddsReaders(ReaderTable& table)
{
    table.add(::hoofline::winPlaceReader());
    table.add(::hoofline::pairReader<::hoofline::vUma>("vUma", "O2"));
    table.add(::hoofline::quinellaPlaceReader());
    table.add(::hoofline::pairReader<::hoofline::vTan>("vTan", "O4"));
    table.add(::hoofline::trioOddsReader());
    table.add(::hoofline::trioReader<::hoofline::vTan3>("vTan3", "O6"));
}

} // namespace hoofline
