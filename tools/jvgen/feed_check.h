#pragma once
// Validates a feed folder: every file holds whole CR LF records of one known id at that id's
// exact length (for the feed's edition), in valid Shift-JIS; and the records agree with each
// other: every runner (SE) has its race (RA), brackets follow the bracket rule, arrival order
// and times agree, win odds and popularity of the runners agree with O1, payouts (HR) agree
// with the placings and the odds, meetings (YS) and races match, and the horse masters (UM)
// count the placings of the runners' history.
//
// Cross-record rules are applied to the state a store would hold after filing: per key the
// record with the latest creation date, withdrawn keys (data kind 0) removed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hoofline::jvgen {

struct CheckReport {
    int edition = 0; // detected (or given) edition
    std::uint64_t files = 0, records = 0, bytes = 0;
    std::map<std::string, std::uint64_t> recordsById;
    std::vector<std::string> checks; // what was checked, one line each
    std::vector<std::string> errors; // the first errors found (at most 200 kept)
    std::uint64_t errorCount = 0;
    bool ok() const { return errorCount == 0; }
};

// edition 0: take the edition from the first record whose length tells it.
CheckReport checkFeed(const std::string& feedFolder, int edition = 0);

// The record length (CR LF included) of an id in an edition, 0 for an unknown id. O6 records
// have their fixed length too.
int expectedRecordLength(const std::string& id, int edition);

// True when the bytes are valid CP932 text without control characters.
bool isValidSjis(const char* data, std::size_t size);

} // namespace hoofline::jvgen
