/*
 * Fixes where each field of the RA record sits, by 1-based byte position and length. codedField
 * pairs bytes with the code table that turns them into text, and trimmedField marks texts read
 * without their padding. A RepeatedField is a run of equal blocks given as start, step, length and
 * count, so block k starts at start + (k - 1) × step. The blocks sit end to end: Joken ends where
 * JokenName starts, and the four corner blocks end at RecordUp.
 */
#pragma once
// Byte layout of the RA record (1272 bytes with CR LF), shared by the race-detail reader's
// source files. The key bytes 1-27 are RaceDayRecord's.
#include "records/code_tables.h"
#include "records/race_day_record.h"

namespace hoofline::ra {

constexpr FieldLayout Youbi = codedField(28, 1, weekdayText);
constexpr FieldLayout G1_Number{29, 4};
constexpr FieldLayout Hondai = trimmedField(33, 60);
constexpr FieldLayout Fukudai = trimmedField(93, 60);
constexpr FieldLayout KakkoRaceName = trimmedField(153, 60);
constexpr FieldLayout HondaiEng{213, 120};
constexpr FieldLayout FukudaiEng{333, 120};
constexpr FieldLayout KakkoEngRaceName{453, 120};
constexpr FieldLayout Ryakusyo10 = trimmedField(573, 20);
constexpr FieldLayout Ryakusyo6{593, 12};
constexpr FieldLayout Ryakusyo3{605, 6};
constexpr FieldLayout Kubun{611, 1};
constexpr FieldLayout Nkai{612, 3};
constexpr FieldLayout GradeCD{615, 1};
// Byte 615 is read twice: raw as GradeCD and decoded as Grade.
constexpr FieldLayout Grade = codedField(615, 1, gradeText);
constexpr FieldLayout GradeBefore = codedField(616, 1, gradeText);
constexpr FieldLayout Sara = codedField(617, 2, raceKindText);
constexpr FieldLayout KigoCode{619, 3};
constexpr FieldLayout Kigo = codedField(619, 3, raceSymbolText);
constexpr FieldLayout JuryoCode{622, 1};
constexpr FieldLayout Juryo = codedField(622, 1, weightTypeText);
constexpr FieldLayout JokenName = trimmedField(638, 60);
constexpr FieldLayout Kyori{698, 4};
constexpr FieldLayout KyoriBefore{702, 4};
constexpr FieldLayout TrackCode{706, 2};
// The two track bytes at 706 are decoded four ways: full text, surface, direction and inner/outer.
constexpr FieldLayout Track = codedField(706, 2, trackText);
constexpr FieldLayout TrackRyaku = codedField(706, 2, surfaceText);
constexpr FieldLayout TrackRL = codedField(706, 2, directionText);
constexpr FieldLayout TrackUchiSoto = codedField(706, 2, innerOuterText);
constexpr FieldLayout TrackBefore = codedField(708, 2, trackText);
constexpr FieldLayout Course{710, 2};
constexpr FieldLayout CourseBefore{712, 2};
constexpr FieldLayout HassoTime{874, 4};
constexpr FieldLayout HassoTimeBefore{878, 4};
constexpr FieldLayout TosuToroku{882, 2};
constexpr FieldLayout TosuSyusso{884, 2};
constexpr FieldLayout TosuNyusen{886, 2};
constexpr FieldLayout Tenki = codedField(888, 1, weatherText);
constexpr FieldLayout JotaiSibaCode{889, 1};
constexpr FieldLayout JotaiSiba = codedField(889, 1, goingText);
constexpr FieldLayout JotaiDirtCode{890, 1};
constexpr FieldLayout JotaiDirt = codedField(890, 1, goingText);
constexpr FieldLayout SyogaiMileTime{966, 4};
constexpr FieldLayout HaronTimeS3{970, 3};
constexpr FieldLayout HaronTimeS4{973, 3};
constexpr FieldLayout HaronTimeL3{976, 3};
constexpr FieldLayout HaronTimeL4{979, 3};
constexpr FieldLayout RecordUp = codedField(1270, 1, recordUpdateText);

// Five three-byte condition codes at 623, 626, … 635; the fifth is the youngest-age code.
constexpr RepeatedField Joken{623, 3, 3, 5}; // two-year-olds ... youngest age
constexpr int kYoungestAgeJoken = 5;         // feeds the class texts
// Seven prizes of eight bytes each: 714 + 7 × 8 = 770, where HonsyokinBefore begins.
constexpr RepeatedField Honsyokin{714, 8, 8, 7};
constexpr RepeatedField HonsyokinBefore{770, 8, 8, 5};
constexpr RepeatedField Fukasyokin{810, 8, 8, 5};
constexpr RepeatedField FukasyokinBefore{850, 8, 8, 3};
// Twenty-five three-byte laps run from 891 to 965, just before SyogaiMileTime at 966.
constexpr RepeatedField LapTime{891, 3, 3, 25};
// Corner blocks of 72 bytes: corner number 1, lap count 1, passing order 70.
constexpr RepeatedField Corner{982, 72, 1, 4};
// Offsets inside each 72-byte corner block: byte 1 is the corner number, byte 2 the lap count and
// bytes 3–72 the passing order.
constexpr RepeatedField CornerSyukaisu{983, 72, 1, 4};
constexpr RepeatedField CornerTuka{984, 72, 70, 4};

} // namespace hoofline::ra
