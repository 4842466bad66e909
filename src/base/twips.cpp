/*
 * Scales between twips and pixels by dpi over 1440, rounding to nearest; a dpi of zero or below
 * counts as 96.
 */
#include "base/twips.h"

#include <cmath>

namespace hoofline {

int twipsToPixels(int twips, double dpi)
{
    if (dpi <= 0)
        dpi = 96.0;
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int pixelsToTwips(int pixels, double dpi)
{
    if (dpi <= 0)
        dpi = 96.0;
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

} // namespace hoofline
