#pragma once
// A chart of values over time as plain data: a view's builder fills a TimeChart, the window
// kit draws it on the screen or into a picture. Moments are yyyymmddhhmm texts (local time).
#include <string>
#include <vector>

#include "views/grid/grid_model.h"

namespace hoofline {

struct TimePoint {
    std::string moment; // yyyymmddhhmm
    double value = 0;
};

struct TimeCurve {
    std::string name; // the legend's text
    Rgb colour;
    bool dashed = false;
    std::vector<TimePoint> points; // joined in order
    std::vector<TimePoint> marks;  // drawn as marked points on the curve
};

// A vertical line across the chart at a moment, named in the legend.
struct TimeMarker {
    std::string name;
    std::string moment;
    Rgb colour;
};

struct TimeChart {
    std::string title;
    std::string valueCaption; // the value axis's caption
    bool logarithmic = false; // the value axis (values must then be above 0)
    std::vector<TimeCurve> curves;
    std::vector<TimeMarker> markers;
    std::string marksName; // the legend's text of the marked points ("" : no legend entry)

    bool empty() const { return curves.empty(); }
};

} // namespace hoofline
