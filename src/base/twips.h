#pragma once
// Window geometry in the settings file is kept in twips: 1440 per logical inch, so 15 per
// pixel at 96 dpi. The conversions scale with the screen's logical dpi and round to nearest.
namespace hoofline {

inline constexpr int kTwipsPerInch = 1440;

int twipsToPixels(int twips, double dpi = 96.0);
int pixelsToTwips(int pixels, double dpi = 96.0);

} // namespace hoofline
