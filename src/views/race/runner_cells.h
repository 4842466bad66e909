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

// Newspaper column 3: breeder (first 10 bytes) and origin (10 bytes), with the silks.
void writeBreederAndSilks(GridCell& cell, int horseNumber, const NewsRunner& r, const std::string& masterRoot,
                          PictureFiles& pictures);

} // namespace hoofline
