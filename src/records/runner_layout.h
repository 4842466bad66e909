/*
 * Maps each SE field to its position and length in the record, counting the record's first byte as
 * byte 1, with coded and trimmed fields built through codedField and trimmedField and the code
 * table each one names. Several fields share a position, such as DataKubun and DataKubunTEXT at
 * byte 3, or IjoCode, Ijo and PAT_Ijo at 332. A reader can therefore take either the raw code or
 * one of its texts.
 */
#pragma once
// Byte layout of the SE record (555 bytes with CR LF), shared by the per-horse race reader and
// the field names of the data viewer. The key bytes 1-27 are RaceDayRecord's.
#include "records/code_tables.h"
#include "records/race_day_record.h"

namespace hoofline::se {

constexpr FieldLayout DataKubun{3, 1};
constexpr FieldLayout DataKubunTEXT = codedField(3, 1, dataKindText);
constexpr FieldLayout Wak{28, 1};
constexpr FieldLayout UmaNo{29, 2};
constexpr FieldLayout KettoNo{31, 10};
constexpr FieldLayout Bamei = trimmedField(41, 36);
constexpr FieldLayout UmaKigo = codedField(77, 2, horseSymbolText);
constexpr FieldLayout Sex = codedField(79, 1, sexText);
constexpr FieldLayout Hinsyu = codedField(80, 1, breedText);
constexpr FieldLayout Keiro = codedField(81, 2, coatColourText);
constexpr FieldLayout Age{83, 2};
constexpr FieldLayout TozaiCode{85, 1};
constexpr FieldLayout Tozai = codedField(85, 1, affiliationText);
constexpr FieldLayout ChokCode{86, 5};
constexpr FieldLayout Chok = trimmedField(91, 8);
constexpr FieldLayout BanusiCode{99, 6};
constexpr FieldLayout Banusi{105, 64};
constexpr FieldLayout Fukusyoku{169, 60};
constexpr FieldLayout Futan{289, 3};
constexpr FieldLayout FutanBefore{292, 3};
constexpr FieldLayout Blinker{295, 1};
constexpr FieldLayout KisiCode{297, 5};
constexpr FieldLayout KisiCodeBefore{302, 5};
constexpr FieldLayout Kisi{307, 8};
constexpr FieldLayout KisiBefore{315, 8};
constexpr FieldLayout Minarai{323, 1};
constexpr FieldLayout PAT_Minarai = codedField(323, 1, patApprenticeCode);
constexpr FieldLayout MinaraiBefore = codedField(324, 1, apprenticeMarkText);
constexpr FieldLayout Batai{325, 3};
constexpr FieldLayout ZogenFugo{328, 1};
constexpr FieldLayout ZogenSa{329, 3};
constexpr FieldLayout IjoCode{332, 1};
constexpr FieldLayout Ijo = codedField(332, 1, abnormalResultText);
constexpr FieldLayout PAT_Ijo = codedField(332, 1, patAbnormalCode);
constexpr FieldLayout ChakuNyusen{333, 2};
constexpr FieldLayout ChakuKakutei{335, 2};
constexpr FieldLayout Dochaku{337, 1};
constexpr FieldLayout DochakuTosu{338, 1};
constexpr FieldLayout Time{339, 4};
constexpr FieldLayout Chakusa = codedField(343, 3, marginText);
constexpr FieldLayout PAT_Chakusa = codedField(343, 3, marginShortText);
constexpr FieldLayout Chakusa1 = codedField(346, 3, marginText);
constexpr FieldLayout Chakusa2 = codedField(349, 3, marginText);
// A repeated field reads as start, stride, length and count: the four corner orders take bytes
// 352-353, 354-355, 356-357 and 358-359, ending where Odds starts at 360.
constexpr RepeatedField Corner{352, 2, 2, 4};
constexpr FieldLayout Odds{360, 4};
constexpr FieldLayout Ninki{364, 2};
constexpr FieldLayout Honsyokin{366, 6}; // first six of eight digits: ten-thousands of yen
// Like Honsyokin, this is an eight-byte space (374 to 381) of which only the first six bytes are
// read.
constexpr FieldLayout Fukasyokin{374, 6};
constexpr FieldLayout HaronTimeL4{388, 3};
constexpr FieldLayout HaronTimeL3{391, 3};
// Three blocks of 46 bytes, each a 10-byte number followed by a 36-byte name at 404: the third
// name starts at 404 + 2 × 46 = 496 and ends at 531, just before TimeDiff at 532.
constexpr RepeatedField ChakuWinKettoNo{394, 46, 10, 3};
constexpr RepeatedField ChakuWinName{404, 46, 36, 3};
constexpr FieldLayout TimeDiff{532, 4};
constexpr FieldLayout Record = codedField(536, 1, recordUpdateText);
constexpr FieldLayout DataMining{537, 1};
constexpr FieldLayout DataMiningTime{538, 5};
constexpr FieldLayout DataMiningGosaP{543, 4};
constexpr FieldLayout DataMiningGosaM{547, 4};
constexpr FieldLayout DataMiningRank{551, 2};
// The last field ends at byte 553, leaving bytes 554 and 555 for the CR LF of the 555-byte length.
constexpr FieldLayout Kyakusitu{553, 1};

} // namespace hoofline::se
