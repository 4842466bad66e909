#pragma once
// Cells both newspapers write alike for a runner: the bracket on its colours, the horse
// number, and the owner's silks picture.
#include <string>

#include "views/grid/grid_model.h"
#include "views/race/race_pictures.h"

namespace hoofline {

struct NewsRunner;

// Column 0: the bracket on the bracket colour in the bracket's text colour; column 1: the
// horse number, coloured by sex unless `raceCondition` is empty or is a fillies' race.
void writeBracketAndNumber(GridModel& grid, int row, const NewsRunner& r, const std::string& raceCondition,
                           bool colourBySex = true);

// Puts the owner's silks bitmap (master root + "BN/BN" + owner code + ".bmp") at the top
// centre of the cell when `masterRoot` is not empty and the bitmap exists, and records it in
// `pictures` under the horse number's silks id.
void placeSilks(GridCell& cell, int horseNumber, const NewsRunner& r, const std::string& masterRoot,
                PictureFiles& pictures);

// Six lines of the grids' 10.5-point font are taller than a newspaper row (1330 or 1300
// twips) with the IPA fonts' line spacing; cells of six lines or more are written in this
// size so that no line is cut.
inline constexpr double kSixLinePoints = 9.5;
// Sets that size on every cell of the row that holds six lines or more and has no size of
// its own.
void fitSixLineCells(GridModel& grid, int row);

// The narrow columns 3 of the newspapers (1000 and 1100 twips) hold lines of ten to twelve
// bytes: written this size they fit between the cell's margins.
inline constexpr double kNarrowColumnPoints = 8.5;

// Newspaper column 3: breeder (first 10 bytes) and origin (10 bytes), with the silks.
void writeBreederAndSilks(GridCell& cell, int horseNumber, const NewsRunner& r, const std::string& masterRoot,
                          PictureFiles& pictures);

} // namespace hoofline
