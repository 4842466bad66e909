#pragma once
// Checks the master side of a feed folder against its race side, as a store would hold them
// after filing (per key the record with the latest creation date; data kind "0" deletes):
//  - every master record is one of its data spec's ids, at the length of the feed's edition,
//    clean Shift-JIS, with digits in its key fields;
//  - every horse master (UM) and race-day statistics record (CK) holds the placing counts,
//    running styles, race count and prize money of the runner's results (SE with RA) up to
//    its creation date (UM) or before its race (CK), block by block;
//  - pedigrees reach their ancestors: every breeding number of a horse master and of the
//    breeding records (HN) of its first four generations has its breeding record, and a
//    master's third generation agrees with its parents' breeding records. Numbers without a
//    record from the fifth generation on are only counted: the data service does not send
//    every old ancestor.
// hoofline-cli gen --check (checkFeed) can add these findings to its report.
#include <cstdint>
#include <string>
#include <vector>

namespace hoofline::jvgen {

struct MasterCheckResult {
    std::vector<std::string> checks; // what was checked, one line each
    std::vector<std::string> errors; // the first errors (at most 200 kept)
    std::uint64_t errorCount = 0;
    bool ok() const { return errorCount == 0; }
};

// edition 1 or 2 (the feed's edition).
MasterCheckResult checkMasterFeed(const std::string& feedFolder, int edition);

} // namespace hoofline::jvgen
