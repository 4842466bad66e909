#pragma once
// The checks every received record passes before the store looks at its key, and the texts
// that tell the user why a record was not filed.
#include <optional>
#include <string>
#include <string_view>

#include "acquire/store_naming.h"

namespace hoofline {

// The record part of a received buffer: the bytes before the first CR LF.
std::string_view recordLine(std::string_view buffer);

// Why a record cannot be a JV-Data record at all (no plausible id, a line break inside), or
// nothing.
std::optional<std::string> recordShapeProblem(std::string_view record);

// Both of the above in one pass over a received buffer: `record` is set to its record part,
// and the result says what is wrong with its shape, as recordShapeProblem does.
std::optional<std::string> receivedRecord(std::string_view buffer, std::string_view& record);

// The message for a record whose key cannot name a file.
std::string keyProblemText(std::string_view record, const NamingResult& naming);

// The length (without CR LF) of a record of this id as the data service delivers it: the
// shortest of its editions; 0 for an id whose length varies or is not known.
std::size_t deliveredRecordLength(std::string_view id);

// Why a record read from a file cannot be filed as a whole record: it has no line end (the
// file was cut short), or it is shorter than its id's length. Nothing when it is whole.
std::optional<std::string> wholeRecordProblem(std::string_view record, bool hasLineEnd);

// Bytes shown to the user: printable ASCII as it is, anything else as \xHH.
std::string printableBytes(std::string_view bytes);

} // namespace hoofline
