#pragma once
// The texts of one runner's row of the race newspaper: the horse block (pedigree line, names,
// owner, running style), the weight block, the connections block, the past-race texts, the
// one-line summaries of the compact form and the pedigree block of a runner without past races.
// Widths are Shift-JIS bytes, which is what lines the columns up in the grid's fixed-pitch font.
#include <string>

namespace hoofline {

struct NewsRunner;
struct PastRace;

// odds + " (" + the popularity in full-width digits + ")"; the odds alone without a
// popularity; "" without odds.
std::string popularityText(const NewsRunner& r);
// The sire line (ancestor 7, or 3 when 7 is empty, in half-width characters) cut so that the
// horse mark after it ends at the same place whatever its length.
std::string sireLine(const NewsRunner& r);
// Two blanks when the latest past race's jockey is missing or is today's; "替" when today's
// jockey rode the horse in one of its counted past races; else "初".
std::string jockeyNote(const NewsRunner& r);

// Column 2: six lines (sire line and popularity; sire; name; dam and blinkers; dam's sire and
// running style; owner and running-style counts).
std::string horseBlock(const NewsRunner& r);
// Column 4: weight carried and jockey note; jockey; sex and age; coat; earned prize; the mark
// (no line without one).
std::string weightBlock(const NewsRunner& r, const std::string& jockeyNote, const std::string& earnedPrize,
                        const std::string& mark);
// Column 5: trainer; affiliation; birth date "yy,mm,dd"; lucky mark; main prize; the index
// (no line without one).
std::string connectionsBlock(const NewsRunner& r, const std::string& luckyMark, const std::string& mainPrize,
                             const std::string& index);
// "yy,mm,dd" of "yyyy/mm/dd" ("" when the date is not there).
std::string shortBirthDate(const std::string& birthDay);

// Six lines of one past race (course, date, race; condition, going, runners, horse number,
// popularity; distance, jockey, odds; time, weight, body weight; last three furlongs,
// corners, inner/outer, blinkers; pace, time difference, winner or runner-up and arrival).
std::string pastRaceText(const PastRace& p);
// One line of the compact form for past race `number` (3 ... 8).
std::string compactLine(int number, const PastRace& p);

// A runner without a first past race: four lines of birth, origin, breeder and owner ...
std::string pedigreePersonalLines(const NewsRunner& r);
// ... and six lines of parents and grandparents with their conception-age values.
std::string pedigreeAncestorLines(const NewsRunner& r);

// The first `count` characters (not bytes) of a UTF-8 text.
std::string firstCharacters(const std::string& text, int count);

} // namespace hoofline
