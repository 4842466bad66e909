/*
 * Turns an odds series into a TimeChart. Each line becomes one curve, with points only where it
 * has odds, limited to race-day moments when any exist. Sharp falls are marked, and vertical
 * markers are added at the post (or last snapshot) and at the moment some minutes before it.
 */
#include "views/odds_series/odds_chart.h"

#include <algorithm>
#include <array>
#include <map>

#include "records/brackets.h"

namespace hoofline {
namespace {

Rgb rgbOf(const RgbColor& c)
{
    return Rgb{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green), static_cast<std::uint8_t>(c.blue)};
}

// Colours for the combinations, one per rank, distinct on white.
constexpr std::array<Rgb, 10> kComboColours{{{31, 119, 180},
                                             {255, 127, 14},
                                             {44, 160, 44},
                                             {214, 39, 40},
                                             {148, 103, 189},
                                             {140, 86, 75},
                                             {227, 119, 194},
                                             {127, 127, 127},
                                             {188, 189, 34},
                                             {23, 190, 207}}};

// Bracket 1 is white: on the chart's white it is drawn in a light grey.
Rgb curveColourOfBracket(int bracket)
{
    if (bracket == 1)
        return Rgb{170, 170, 170};
    return rgbOf(bracketColor(bracket));
}

} // namespace

TimeChart oddsChart(const OddsSeries& series, int minutesBefore)
{
    TimeChart chart;
    const OddsBetInfo& info = oddsBetInfo(series.bet);
    chart.title = (series.title.empty() ? series.key : series.title) + "　" + info.caption;
    chart.valueCaption = "オッズ";
    chart.logarithmic = true;
    chart.marksName = "急落";
    // The race day's snapshots only, when there are any: a night between the day before and
    // the race day would squeeze the day's movement into a corner of the chart.
    const std::string day = series.key.substr(0, 8);
    // The key's first eight characters are the race date; if no snapshot falls on that day, every
    // moment is kept instead.
    const bool anyOnTheDay = std::any_of(series.moments.begin(), series.moments.end(),
                                         [&day](const std::string& m) { return m.starts_with(day); });
    std::map<int, int> perBracket;
    for (std::size_t l = 0; l < series.lines.size(); ++l) {
        const OddsLine& line = series.lines[l];
        TimeCurve curve;
        curve.name = line.combination;
        if (line.bracket > 0) {
            curve.colour = curveColourOfBracket(line.bracket);
            // perBracket counts the runners drawn so far in each bracket: with runners 5 and 6 in
            // bracket 3, 5 is solid and 6 dashed, and a third would be solid again.
            curve.dashed = perBracket[line.bracket]++ % 2 == 1;
        } else {
            // Combinations cycle through the ten colours; the eleventh line (l = 10) reuses the
            // first colour, dashed.
            curve.colour = kComboColours[l % kComboColours.size()];
            curve.dashed = l >= kComboColours.size();
        }
        for (std::size_t s = 0; s < series.moments.size(); ++s) {
            // A snapshot without odds leaves a gap in the curve rather than a zero point.
            if (!line.odds[s] || (anyOnTheDay && !series.moments[s].starts_with(day)))
                continue;
            curve.points.push_back({series.moments[s], *line.odds[s]});
            if (line.sharpFall[s])
                curve.marks.push_back({series.moments[s], *line.odds[s]});
        }
        chart.curves.push_back(std::move(curve));
    }
    const std::string post = series.postOrLast();
    if (!post.empty()) {
        // Labelled 発走 when the post time is known; otherwise the line sits at the last snapshot
        // and reads 最終.
        chart.markers.push_back({series.post.empty() ? "最終" : "発走", post, Rgb{200, 0, 0}});
        if (minutesBefore > 0)
            chart.markers.push_back(
                {std::to_string(minutesBefore) + "分前", shiftedMoment(post, -minutesBefore), Rgb{0, 120, 0}});
    }
    return chart;
}

} // namespace hoofline
