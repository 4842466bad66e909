#pragma once
// The race window's image lists as grid pictures: sex icons, course-record pictures and
// finishing-position pictures under the ids of views/race/race_pictures.h, and the owners'
// silks bitmaps a race view names.
#include "ui/grid_cell_painter.h"
#include "views/race/race_pictures.h"

namespace hoofline {

// The three image lists (drawn at three times their size: sharp on paper).
GridImages raceImages();
// The image lists and the silks bitmaps of `files`; a bitmap that cannot be read is left out.
GridImages raceImages(const PictureFiles& files);

} // namespace hoofline
