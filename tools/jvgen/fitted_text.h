#pragma once
// Names and other texts put into a record field that may be shorter than the text.
#include <string_view>

#include "jvgen/record_builder.h"

namespace hoofline::jvgen {

// UTF-8 text put as Shift-JIS, cut at a character boundary when longer than the field and
// padded with half-width blanks (never throws for a long text).
void putFitted(RecordBuilder& r, int pos, int len, std::string_view text);

} // namespace hoofline::jvgen
