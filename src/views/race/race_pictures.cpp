/*
 * Maps the three sex texts to their ImageUma indices by exact match.
 */
#include "views/race/race_pictures.h"

namespace hoofline {

int sexPictureIndex(const std::string& sex)
{
    if (sex == "牡")
        return 1;
    if (sex == "牝")
        return 2;
    if (sex == "セ")
        return 3;
    return 0;
}

} // namespace hoofline
