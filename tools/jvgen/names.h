#pragma once
// Realistic Japanese names for the synthetic season: horses (katakana), people (kanji with a
// katakana reading), owners, breeders, silks and race names. Every function draws from the
// caller's Rng only, so the same seed gives the same names.
#include <string>

#include "jvgen/season_model.h"

namespace hoofline::jvgen {

struct PersonName {
    std::string name;      // "佐藤　健一" (surname, full-width space, given name)
    std::string kana;      // "サトウ　ケンイチ"
    std::string shortName; // at most 4 full-width characters ("佐藤健")
    std::string roman;     // "Sato Kenichi"
};

PersonName personName(Rng& rng);

// A katakana horse name of 2 to 9 characters, with its English form.
struct HorseName {
    std::string name;
    std::string roman;
    std::string meaning; // what the name means ("幸運＋星")
};
HorseName horseName(Rng& rng);

std::string ownerName(Rng& rng, std::string& roman);
std::string breederName(Rng& rng, std::string& company, std::string& kana, std::string& roman);
std::string breederAddress(Rng& rng);
std::string birthPlace(Rng& rng); // town in Hokkaido etc.
std::string silks(Rng& rng);      // "赤，白山形一本輪，白袖赤一本輪"

// Number of characters of a UTF-8 text.
int charCount(const std::string& utf8);
// The first n characters of a UTF-8 text.
std::string firstChars(const std::string& utf8, int n);

} // namespace hoofline::jvgen
