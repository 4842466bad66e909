#pragma once
// Helpers of the *_bindings.cpp files: bind a const member with int arguments under its name
// and arity, its result shown as text (booleans "True"/"False", colours "r,g,b").
#include <string>
#include <utility>

#include "records/brackets.h"
#include "records/reader_registry.h"

namespace hoofline::binding {

inline std::string show(std::string text) { return text; }
inline std::string show(bool value) { return value ? "True" : "False"; }
inline std::string show(int value) { return std::to_string(value); }
inline std::string show(const RgbColor& color) { return colorText(color); }

template <class R, class C, class Ret, class... P, size_t... I>
std::string callWith(const R& r, Ret (C::*fn)(P...) const, const Args& a, std::index_sequence<I...>)
{
    return show((r.*fn)(argInt(a, I)...));
}

template <class R, class C, class Ret, class... P>
void add(ReaderClass<R>& cls, const std::string& name, Ret (C::*fn)(P...) const)
{
    cls.member(name, static_cast<int>(sizeof...(P)),
               [fn](const R& r, const Args& a) { return callWith(r, fn, a, std::index_sequence_for<P...>{}); });
}

// The open members taking a path.
template <class R, class C>
void addOpen(ReaderClass<R>& cls, const std::string& name, void (C::*fn)(const std::string&))
{
    cls.open(name, [fn](R& r, const OpenArgs& a) { (r.*fn)(a.path); });
}

} // namespace hoofline::binding
