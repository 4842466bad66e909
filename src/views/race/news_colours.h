#pragma once
// The colours that make a newspaper readable at a glance: fillies and geldings by their horse
// number, handicap weights, runners away from their home side, and long rests before a race.
#include <optional>
#include <string>

#include "views/grid/grid_model.h"
#include "views/race/interval_text.h"

namespace hoofline {

struct TextLook {
    std::optional<Rgb> fore;
    bool bold = false;
};

// Horse number: fillies and mares bold red, geldings bold blue, unless the race is for
// fillies (its condition column holds "牝").
TextLook horseNumberLook(const std::string& sex, const std::string& raceCondition);

// Weight block in a handicap race ("ハンデ"): light blue for weights ending ".5", light red
// for 40.5 to 52 kg, light cyan for 56.9 kg and above (the later rule wins).
std::optional<Rgb> handicapColour(const std::string& weightType, const std::string& weightKg);

// Connections block: light yellow for western runners at courses 3 to 6, light green for
// eastern runners at courses 7 to 10, orange for local and pink for foreign runners.
std::optional<Rgb> affiliationColour(const std::string& eastWest, const std::string& courseCode);

// Interval before past race 1 (latest) or an older one: "連闘" before the latest magenta;
// months before the latest blue for 3 to 5, red and bold above 5; older ones blue above 2
// months; years red and bold before the latest, blue otherwise.
TextLook intervalLook(const Interval& interval, bool latest);

} // namespace hoofline
