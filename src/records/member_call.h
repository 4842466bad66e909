#pragma once
// A reader member as typed on the command line ("Bamei", "Odds(3,1)",
// "Seiseki_Chaku(芝,05,右,1600)") and the JSON string form in which its answer is shown.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

struct MemberCall {
    std::string name;
    std::vector<std::string> args;
};

// Splits "Name" or "Name(a,b,...)": the name is letters, digits and "_"; the arguments are
// split on the half-width comma only (full-width text, the full-width comma included, stays
// inside an argument) and lose their surrounding half-width blanks. "Name()" has no argument.
// Empty when the text is not of that form.
std::optional<MemberCall> parseMemberCall(std::string_view text);

// The text as a JSON string literal, quotes included: UTF-8 stays as it is, quote and
// backslash are escaped, control characters become \b \f \n \r \t or \u00XX, and bytes that
// are not UTF-8 become U+FFFD.
std::string jsonQuoted(std::string_view text);

} // namespace hoofline
