#pragma once
// The pictures the race window's grids name: the window's image lists (sex icons, course-record
// pictures, finishing positions) and the owners' silks bitmaps a view names by file.
#include "ui/grid_cell_painter.h"
#include "views/race/race_pictures.h"

namespace hoofline {

// The image lists, then each silks bitmap of `silks` that loads.
GridImages raceGridImages(const PictureFiles& silks = {});

} // namespace hoofline
