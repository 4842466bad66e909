#pragma once
// Time charts on the screen and in pictures: a TimeChart drawn with Qt Charts (a date-time
// axis, a linear or logarithmic value axis, the curves, their marked points and vertical
// marker lines, a legend below).
#include <QImage>
#include <QSize>

#include "views/chart/time_chart.h"

class QChart;
class QChartView;

namespace hoofline {

// Replaces what the chart shows by `data`.
void showTimeChart(QChart* chart, const TimeChart& data);
// A chart view showing `data`, named `objectName`.
QChartView* makeTimeChartView(const TimeChart& data, const QString& objectName);
// `data` drawn into a picture of `size` pixels, as a chart view of that size shows it (needs a
// QApplication).
QImage timeChartImage(const TimeChart& data, QSize size);

} // namespace hoofline
