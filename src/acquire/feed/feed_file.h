#pragma once
// The files of a feed: their names and their content.
//
// A feed file is named like the component's files: four letters or digits, an eight-digit data
// date (or a year and "9999"), a fourteen-digit timestamp and ".jvd", for example
// "RAVM2024011320240115093000.jvd". It holds whole Shift-JIS records, each ended by CR LF,
// each starting with a record id the system knows.
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

bool isFeedFileName(std::string_view name);

// Characters 13-26 of the name (the file's timestamp); empty when the name is shorter.
std::string feedFileTimestamp(std::string_view name);

// True for the two-letter ids of the records the system files or reads.
bool isKnownRecordId(std::string_view id);

// Splits a downloaded file into its records (each with its CR LF). Returns 0, or -402 when
// the bytes are not whole CR LF records (a cut-off file, a bare CR or LF, no record at all),
// or -403 when a record does not start with a known record id.
int splitFeedRecords(std::string_view bytes, std::vector<std::string_view>& records);

} // namespace hoofline
