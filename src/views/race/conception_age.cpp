/*
 * Parses two birth-year texts and takes child minus parent minus one as the conception age. It
 * prints that age either as its quarter step in an eight-year cycle or as a right-fitted number of
 * years followed by 才.
 */
#include "views/race/conception_age.h"

#include <cstdio>

#include "base/text_ops.h"

namespace hoofline {

namespace {

const std::string kFourBlanks(4, ' ');

std::optional<int> yearOf(std::string_view text)
{
    const std::string_view t = trimBlanks(text);
    // The trimmed text must be exactly four characters; "0000" counts as no year.
    if (t.size() != 4 || t == "0000")
        return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9')
            return std::nullopt;
    return static_cast<int>(integerValue(t));
}

} // namespace

std::optional<int> conceptionAge(std::string_view childYear, std::string_view parentYear)
{
    const auto child = yearOf(childYear);
    const auto parent = yearOf(parentYear);
    if (!child || !parent)
        return std::nullopt;
    // Example: child "2020" and parent "2010" give 2020 - 2010 - 1 = 9.
    return *child - *parent - 1;
}

std::string ConceptionAgeValue(std::string_view childYear, std::string_view parentYear)
{
    const auto n = conceptionAge(childYear, parentYear);
    if (!n || *n < 0 || *n > 47)
        return kFourBlanks;
    char text[32];
    // Example: n = 9 gives 9 % 8 = 1, times 0.25, printed "0.25"; n = 47 gives 7 x 0.25, "1.75".
    std::snprintf(text, sizeof text, "%.2f", (*n % 8) * 0.25);
    return text;
}

std::string conceptionAgeText(std::string_view childYear, std::string_view parentYear)
{
    const auto n = conceptionAge(childYear, parentYear);
    if (!n || *n < 0 || *n > 48)
        return kFourBlanks;
    return FitRight(static_cast<long long>(*n), 2) + "才";
}

} // namespace hoofline
