/*
 * Tests the undecoded bytes for blanks first, so a blank field yields "" instead of a pattern of
 * lone separators; otherwise the bytes are decoded from Shift-JIS and their digits are filled into
 * the pattern by digitPattern.
 */
#include "records/patterned_field.h"

#include "base/sjis.h"
#include "base/text_ops.h"
#include "records/race_day_record.h"

namespace hoofline {

std::string patternedField(std::string_view fieldBytes, std::string_view pattern)
{
    if (trimBlanks(fieldBytes).empty())
        return {};
    return digitPattern(sjisToUtf8(fieldBytes), pattern);
}

} // namespace hoofline
