/*
 * Chooses a colour or look for each coloured part of a newspaper row. Each function tests plain
 * cell texts and returns an empty look or nullopt when no rule applies, so the cell keeps its
 * default.
 */
#include "views/race/news_colours.h"

#include "base/text_ops.h"

namespace hoofline {

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMagenta{255, 0, 255};

} // namespace

TextLook horseNumberLook(const std::string& sex, const std::string& raceCondition)
{
    // A filly race's condition holds "牝", and every runner there is female, so no number is
    // marked.
    if (raceCondition.find("牝") != std::string::npos)
        return {};
    if (sex == "牝")
        return {kRed, true};
    if (sex == "セ")
        return {kBlue, true};
    return {};
}

std::optional<Rgb> handicapColour(const std::string& weightType, const std::string& weightKg)
{
    if (weightType != "ハンデ")
        return std::nullopt;
    const std::string_view w = trimBlanks(weightKg);
    const double kg = numberValue(w);
    std::optional<Rgb> colour;
    // The rules are checked in order, and each match overwrites the colour. "50.5" first gets
    // light blue, then light red. "52.5" stays light blue because 52.5 is above 52. "57.5" ends
    // light cyan.
    if (w.size() >= 2 && w.substr(w.size() - 2) == ".5")
        colour = Rgb{225, 225, 255};
    if (kg >= 40.5 && kg <= 52)
        colour = Rgb{255, 215, 215};
    if (kg >= 56.9)
        colour = Rgb{225, 255, 255};
    return colour;
}

std::optional<Rgb> affiliationColour(const std::string& eastWest, const std::string& courseCode)
{
    // A code that does not parse to 3 ... 10 matches neither side rule, but local and foreign
    // runners are still coloured.
    const long long course = integerValue(courseCode);
    if (eastWest == "西" && course >= 3 && course <= 6)
        return Rgb{255, 255, 215};
    if (eastWest == "東" && course >= 7 && course <= 10)
        return Rgb{215, 255, 215};
    if (eastWest == "地")
        return Rgb{255, 223, 191};
    if (eastWest == "外")
        return Rgb{255, 200, 255};
    return std::nullopt;
}

TextLook intervalLook(const Interval& interval, bool latest)
{
    switch (interval.kind) {
    case IntervalKind::Consecutive: return latest ? TextLook{kMagenta, false} : TextLook{};
    case IntervalKind::Months:
        // Latest: 6 months is above 5, so red and bold; 3 to 5 months is blue; 0 to 2 months is
        // plain.
        if (latest) {
            if (interval.months > 5)
                return {kRed, true};
            if (interval.months >= 3)
                return {kBlue, false};
            return {};
        }
        return interval.months > 2 ? TextLook{kBlue, false} : TextLook{};
    case IntervalKind::Years: return latest ? TextLook{kRed, true} : TextLook{kBlue, false};
    case IntervalKind::None:
    case IntervalKind::Weeks: return {};
    }
    // Reached only for a kind outside the listed enumerators.
    return {};
}

} // namespace hoofline
