#pragma once
// The record builders of the master side, one per record type, and the writers that send a
// whole kind of records of the season to the feed. Each record comes out at the exact length
// of its edition, as Shift-JIS bytes ending with CR LF.
#include <array>
#include <string>

#include "jvgen/master_context.h"
#include "jvgen/master_fields.h"
#include "jvgen/master_ledger.h"

namespace hoofline::jvgen {

// Breeding-horse indexes of the pedigree entries 0..14 (0 unused; k's parents are 2k+1, 2k+2);
// -1 where the line ends.
std::array<int, 15> threeGenerations(const SeasonModel& model, int sire, int dam);

std::string umRecord(const MasterContext& ctx, int horse, const CareerTally& career, char dataKind,
                     const std::string& makeDate);
// The master record of a breeding horse that raced in Japan before the season (a retired
// career made up from its own seed).
std::string umRecordOfBreedingHorse(const MasterContext& ctx, int breedingHorse);
std::string ckRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, RunRef entry, const std::string& makeDate);
std::string skRecord(const MasterContext& ctx, int horse, const std::string& makeDate);
std::string hsRecord(const MasterContext& ctx, int horse, const std::string& makeDate);
std::string hyRecord(const MasterContext& ctx, int horse, char dataKind, const std::string& makeDate,
                     const std::string& meaning);
std::string hnRecord(const MasterContext& ctx, int breedingHorse, char dataKind, const std::string& makeDate);
std::string brRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int breeder, const std::string& makeDate);
std::string bnRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int owner, const std::string& makeDate);
std::string ksRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int jockey, const std::string& makeDate);
std::string chRecord(const MasterContext& ctx, const PeopleLedgers& ledgers, int trainer, const std::string& makeDate);

// The creation date of a horse's latest master record: its last result, or its registration.
std::string umMakeDate(const MasterContext& ctx, int horse);
// Horses registered by today (or already raced): the others have no master records yet.
bool isRegistered(const MasterContext& ctx, int horse);
// The race days whose runners get race-day statistics and slope-training records: the last
// weeks of the accumulated season and the current week.
bool inStatisticsWindow(const MasterContext& ctx, const Race& race);

void writeHorseRecords(const MasterContext& ctx, const PeopleLedgers& ledgers, MasterSink& sink);  // UM, CK, SK, HS, HY
void writeBreedingRecords(const MasterContext& ctx, MasterSink& sink);                             // HN, stud UMs
void writePeopleRecords(const MasterContext& ctx, const PeopleLedgers& ledgers, MasterSink& sink); // BR, BN, KS, CH
void writeCourseRecords(const MasterContext& ctx, MasterSink& sink);                               // RC, HC
void writeWeekSupplements(const MasterContext& ctx, const PeopleLedgers& ledgers, MasterSink& sink); // TCVN, RCVN

} // namespace hoofline::jvgen
