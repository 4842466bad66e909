// The one list of reader families reachable by name (`hoofline-cli read`, the fuzz target,
// the reader tests). Within a family the first class added for a record id is its default.
#include "records/reader_registry.h"

namespace hoofline {

void addRaceReaders(ReaderTable& table);
void addRunnerReaders(ReaderTable& table);
void addPayoutReaders(ReaderTable& table);
void addOddsReaders(ReaderTable& table);
void addSpecialRegistrationReaders(ReaderTable& table);
void addHorseReaders(ReaderTable& table);
void addNoticeReaders(ReaderTable& table);
void addBreedingReaders(ReaderTable& table);
void addHorseWeightReaders(ReaderTable& table);
void addOwnerReaders(ReaderTable& table);

namespace {

ReaderTable makeReaderTable()
{
    ReaderTable table;
    addRaceReaders(table);
    addRunnerReaders(table);
    addPayoutReaders(table);
    addOddsReaders(table);
    addSpecialRegistrationReaders(table);
    addHorseReaders(table);
    addNoticeReaders(table);
    addBreedingReaders(table);
    addHorseWeightReaders(table);
    addOwnerReaders(table);
    return table;
}

} // namespace

const ReaderTable& readerTable()
{
    static const ReaderTable table = makeReaderTable();
    return table;
}

} // namespace hoofline
