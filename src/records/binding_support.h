#pragma once
// Helpers of the *_bindings.cpp files: bind a const member under its name and arity, its
// arguments taken from the text arguments (numbers for int parameters, the text itself for
// text parameters) and its result shown as text (booleans "True"/"False", colours "r,g,b",
// odds figures as "%g").
#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "records/brackets.h"
#include "records/race_day_record.h"
#include "records/reader_registry.h"

namespace hoofline::binding {

inline std::string show(std::string text) { return text; }
inline std::string show(bool value) { return value ? "True" : "False"; }
inline std::string show(int value) { return std::to_string(value); }
inline std::string show(float value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}
inline std::string show(const RgbColor& color) { return colorText(color); }

// Argument i in the form parameter type P takes.
template <class P>
decltype(auto) arg(const Args& a, size_t i)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<P>, std::string>)
        return argText(a, i);
    else
        return argInt(a, i);
}

template <class R, class C, class Ret, class... P, size_t... I>
std::string callWith(const R& r, Ret (C::*fn)(P...) const, const Args& a, std::index_sequence<I...>)
{
    return show((r.*fn)(arg<P>(a, I)...));
}

template <class R, class C, class Ret, class... P>
void add(ReaderClass<R>& cls, const std::string& name, Ret (C::*fn)(P...) const)
{
    cls.member(name, static_cast<int>(sizeof...(P)),
               [fn](const R& r, const Args& a) { return callWith(r, fn, a, std::index_sequence_for<P...>{}); });
}

// Member kinds for lists of members of one signature (a list names them so that members
// inherited from a base bind beside the class's own).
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
using ColourByIndex = RgbColor (R::*)(int) const;

// Binds each member of the list in its order, e.g. addEach<Plain<R>>(c, {{"Year", &R::Year}}).
template <class Fn, class R>
void addEach(ReaderClass<R>& cls, std::initializer_list<std::pair<const char*, Fn>> members)
{
    for (const auto& [name, fn] : members)
        add(cls, name, fn);
}

// The open members taking a path.
template <class R, class C>
void addOpen(ReaderClass<R>& cls, const std::string& name, void (C::*fn)(const std::string&))
{
    cls.open(name, [fn](R& r, const OpenArgs& a) { (r.*fn)(a.path); });
}

// The key fields every race-day record starts with, from the record id to the meeting day.
template <class R>
void addRaceDayKeys(ReaderClass<R>& cls)
{
    addEach<Plain<R>>(cls, {{"id", &RaceDayRecord::id},
                            {"DataKubun", &RaceDayRecord::DataKubun},
                            {"MakeDate", &RaceDayRecord::MakeDate},
                            {"Year", &RaceDayRecord::Year},
                            {"Month", &RaceDayRecord::Month},
                            {"Day", &RaceDayRecord::Day},
                            {"BabaNo", &RaceDayRecord::BabaNo},
                            {"Baba", &RaceDayRecord::Baba},
                            {"Kaiji", &RaceDayRecord::Kaiji},
                            {"Nichi", &RaceDayRecord::Nichi}});
}

} // namespace hoofline::binding
