#pragma once
// Results of the people of the season (jockeys, trainers, owners, breeders) over any period,
// answered from running sums in date order.
#include <string>
#include <string_view>
#include <vector>

#include "jvgen/master_context.h"
#include "jvgen/master_fields.h"

namespace hoofline::jvgen {

class ResultLedger {
public:
    explicit ResultLedger(size_t people) : dates_(people), sums_(people) {}
    // Runs must come in date order per person.
    void add(int person, const RunFact& run);
    // Results of runs dated from `from` (inclusive, empty: the beginning) to before `before`
    // (exclusive, empty: the end), labelled with `year`.
    PeriodResult period(int person, std::string_view from, std::string_view before, int year) const;

private:
    std::vector<std::vector<std::string>> dates_;
    std::vector<std::vector<PeriodResult>> sums_; // running sums after each run
};

struct PeopleLedgers {
    ResultLedger jockeys, trainers, owners, breeders;
};

PeopleLedgers buildLedgers(const MasterContext& ctx);

// The two periods that owners' and breeders' records carry: the year of `asOf` up to it, and
// the whole career up to it (year 0).
PeriodResult yearToDate(const ResultLedger& l, int person, std::string_view asOf);
PeriodResult careerToDate(const ResultLedger& l, int person, std::string_view asOf);
// Both periods as two blocks from pos, `stride` bytes apart, each written by `put`
// (putShortPeriod or putLongPeriod).
using PutPeriod = void (*)(RecordBuilder&, int, const PeriodResult&);
void putYearAndCareer(RecordBuilder& r, int pos, int stride, PutPeriod put, const ResultLedger& l, int person,
                      std::string_view asOf);

} // namespace hoofline::jvgen
