#pragma once
// A digit field shown through a pattern, with a blank field showing nothing.
#include <string>
#include <string_view>

namespace hoofline {

// The field's bytes (Shift-JIS) put into a pattern as digitPattern does ("0915", "##:##" ->
// "09:15"); "" when the field is blank or absent, so no lone separator is shown.
std::string patternedField(std::string_view fieldBytes, std::string_view pattern);

} // namespace hoofline
