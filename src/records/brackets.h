#pragma once
// Brackets (waku) of a race: which bracket a horse number falls in for a field of n runners,
// and the colours a bracket is shown in.
#include <string>

namespace hoofline {

struct RgbColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RgbColor&) const = default;
};

// Bracket of horse `horseNumber` among `runners`: up to eight runners each horse has its own
// bracket; beyond that the brackets hold runners / 8 horses each and the last runners % 8
// brackets one horse more.
int bracketOfHorse(int runners, int horseNumber);

// Colours by bracket 0 ... 8; a bracket outside 0 ... 8 gives black.
RgbColor bracketColor(int bracket);         // WakColor
RgbColor bracketQuinellaColor(int bracket); // WkRenColor: bracket 8 is magenta there
// The text colour on a bracket colour: white on brackets 2, 3 and 4, black on all others.
RgbColor bracketTextColor(int bracket);

// "r,g,b", for texts that show a colour (the command line's read).
std::string colorText(const RgbColor& color);

} // namespace hoofline
