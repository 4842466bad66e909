/*
 * Maps a horse number to its bracket for a given field size, and each bracket to its display
 * colours, with colorText writing a colour as "r,g,b".
 */
#include "records/brackets.h"

#include <array>

namespace hoofline {

int bracketOfHorse(int runners, int horseNumber)
{
    if (runners <= 8)
        return horseNumber;
    // Wide arithmetic: a horse number far outside the field must not overflow.
    const long long n = runners;
    const long long horse = horseNumber;
    const long long perBracket = n / 8;
    const long long extra = n % 8;
    // The first 8 - extra brackets hold perBracket horses, the last ones perBracket + 1.
    if ((8 - extra) * perBracket < horse)
        return static_cast<int>(8 - (n - horse) / (perBracket + 1));
    return static_cast<int>((horse - 1) / perBracket + 1);
}

namespace {
constexpr std::array<RgbColor, 9> kBracketColors{{
    {255, 192, 192},
    {255, 255, 255},
    {64, 64, 64},
    {255, 0, 0},
    {0, 0, 255},
    {255, 255, 0},
    {0, 255, 0},
    {255, 128, 0},
    {255, 192, 192},
}};
constexpr RgbColor kBlack{0, 0, 0};
constexpr RgbColor kWhite{255, 255, 255};

bool inRange(int bracket) { return bracket >= 0 && bracket <= 8; }
} // namespace

// The table is indexed directly by bracket, 0 through 8.
RgbColor bracketColor(int bracket) { return inRange(bracket) ? kBracketColors[static_cast<size_t>(bracket)] : kBlack; }

RgbColor bracketQuinellaColor(int bracket)
{
    if (bracket == 8)
        return {255, 128, 255};
    return bracketColor(bracket);
}

RgbColor bracketTextColor(int bracket) { return (bracket >= 2 && bracket <= 4) ? kWhite : kBlack; }

std::string colorText(const RgbColor& color)
{
    return std::to_string(color.red) + "," + std::to_string(color.green) + "," + std::to_string(color.blue);
}

} // namespace hoofline
