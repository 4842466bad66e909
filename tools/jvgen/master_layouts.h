#pragma once
// Positions of the master records that differ between the two JV-Data editions: the first
// edition (8-digit breeding numbers, 6-character breeder codes) and the current one (10 and 8).
// Positions are 1-based bytes; lengths include the closing CR LF.
#include <string>

namespace hoofline::jvgen {

struct UmLayout {
    int length, engLen, inStable;                   // inStable 0: the edition has no in-stable flag
    int ancestorNo0, ancestorName0, ancestorStride; // entry i (1..14) at base + stride * i
    int tozai, chokCode, chok, syotai, breederCode, breeder, breederLen, sanchi, banusiCode, banusi;
    int money; // six 9-digit fields
    int countsAll, countsCentral, byTrack, byGoing, byDistance, styles, raceCount;
};

struct HnLayout {
    int length, hansyokuNo, reserved, kettoNo, bamei, kana, eng, birthYear, sex, hinsyu, keiro;
    int mochiKomi, importYear, sanchi, numF, numM;
};

struct HsLayout {
    int length, numF, numM, birthYear, code, syusai, sijyo, kaisi, syuryo, age, price;
};

struct BrLayout {
    int length, company, name, kana, nameLen, eng, address, periods; // periods: two 60-byte blocks
};

// The race-day statistics record: bytes 1-1384 are the same in both editions; the tail of
// connections and their statistics is laid out per edition.
struct CkLayout {
    int length;
    int jockeyCode, jockeyName, jockeyStats, jockeyStatsLen;
    int trainerCode, trainerName, trainerStats; // trainer periods 1052 bytes each
    int ownerCode, ownerNames, ownerStats;      // owner names 2 x 64
    int breederCode, breederNames, breederNameLen, breederStats;
};

struct EditionLayout {
    int edition;
    int breedingNoLen;  // 8 or 10
    int breederCodeLen; // 6 or 8
    UmLayout um;
    HnLayout hn;
    HsLayout hs;
    BrLayout br;
    CkLayout ck;
};

// Edition 1 or 2; anything else is treated as 2 (today's data).
const EditionLayout& editionLayout(int edition);

// A breeding registration number as the edition writes it: edition 1 the eight digits of
// the model, edition 2 "00" before them. An empty number is all zeros of the edition's width.
std::string editionBreedingNo(const std::string& hansyokuNo, int edition);
// A breeder code as the edition writes it: six characters, or "00" and the six.
std::string editionBreederCode(const std::string& code, int edition);

} // namespace hoofline::jvgen
