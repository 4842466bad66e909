#pragma once
// Picture ids of the race views' grids. The window has three image lists (sex icons, course
// records, finishing positions) numbered from 1 each; in a grid they share one id space, and
// owners' silks bitmaps, which are files of the master store, get ids of their own per row.
#include <map>
#include <string>

namespace hoofline {

inline constexpr int kSexPictures = 3;       // 1 colt or horse, 2 filly or mare, 3 gelding
inline constexpr int kCoursePictures = 11;   // 1 ... 10 course records, 11 the statistics mark
inline constexpr int kPositionPictures = 28; // finishing positions 1 ... 28

inline constexpr int sexPicture(int index) { return 100 + index; }      // ImageUma
inline constexpr int coursePicture(int index) { return 200 + index; }   // ImageTURF
inline constexpr int positionPicture(int index) { return 300 + index; } // ImageList1
inline constexpr int silksPicture(int horseNumber) { return 1000 + horseNumber; }

// The silks pictures a grid names: picture id -> bitmap file.
using PictureFiles = std::map<int, std::string>;

// The ImageUma index of a sex text ("牡" 1, "牝" 2, "セ" 3); 0 for anything else.
int sexPictureIndex(const std::string& sex);

} // namespace hoofline
