#pragma once
// How a record field becomes a column value: the conversions of the schema's columns, and the
// Shift-JIS check that tells a damaged record by the position of its first bad byte.
#include <cstdint>
#include <string_view>

#include "db/db_schema.h"

namespace hoofline::db {

enum class Conversion : std::uint8_t {
    Text,    // decoded, trailing half- and full-width blanks removed; empty -> NULL
    Code,    // the same for a code (its leading blanks stay: " 12" is not "12")
    Integer, // an optional sign and digits; anything else -> NULL
    Tenths,  // digits with one decimal place: "565" -> 56.5
    Hundredths,
    SignedTenths,     // sign byte then digits with one decimal place: "-012" -> -1.2
    MinSecTenths,     // m ss t: "1345" -> 94.5 seconds
    MinSecHundredths, // m ss tt: "13452" -> 94.52 seconds
    Date,             // yyyymmdd -> "yyyy-mm-dd"; zeros, blanks or an impossible date -> NULL
};

ColumnType columnTypeOf(Conversion conversion);

// The value of `len` bytes at 1-based `pos` of a record (clipped to the record).
Value fieldValue(std::string_view record, int pos, int len, Conversion conversion);

// 0 when every byte of the record is valid Shift-JIS (CP932) text without control bytes;
// otherwise the 1-based position of the first byte that is not.
int firstNonSjisByte(std::string_view record);

} // namespace hoofline::db
