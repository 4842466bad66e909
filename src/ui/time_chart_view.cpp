/*
 * Draws a TimeChart on a Qt Charts QChart: a date-time x axis snapped to whole local hours, a
 * linear or base-2 logarithmic value axis, one line per curve, a dotted vertical line per marker
 * and one shared scatter series of marks. showTimeChart clears the chart first, so it can redraw
 * the same chart. makeTimeChartView wraps a new chart in a view, and timeChartImage renders such a
 * view to an image. Moments are "yyyyMMddHHmm" strings read as milliseconds since the epoch.
 */
#include "ui/time_chart_view.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hoofline {
namespace {

QColor colourOf(const Rgb& c) { return QColor(c.r, c.g, c.b); }

qreal msecsOf(const std::string& moment)
{
    const QDateTime t = QDateTime::fromString(QString::fromStdString(moment), QStringLiteral("yyyyMMddHHmm"));
    // NaN marks a moment that does not parse.
    return t.isValid() ? static_cast<qreal>(t.toMSecsSinceEpoch()) : std::numeric_limits<qreal>::quiet_NaN();
}

} // namespace

void showTimeChart(QChart* chart, const TimeChart& data)
{
    chart->removeAllSeries();
    // Axes are removed and deleted by hand after removeAllSeries has removed and deleted the
    // series.
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis), delete axis;
    chart->setTitle(QString::fromStdString(data.title));
    chart->legend()->setAlignment(Qt::AlignBottom);

    qreal low = std::numeric_limits<qreal>::max(), high = 0;
    qreal first = std::numeric_limits<qreal>::max(), last = std::numeric_limits<qreal>::lowest();
    auto take = [&](const std::string& moment) {
        const qreal t = msecsOf(moment);
        if (!std::isnan(t))
            first = std::min(first, t), last = std::max(last, t);
    };
    for (const TimeCurve& curve : data.curves)
        for (const TimePoint& p : curve.points) {
            take(p.moment);
            // On a logarithmic axis, zero and negative values are left out of the value range,
            // since the axis cannot show them.
            if (p.value > 0 || !data.logarithmic)
                low = std::min(low, p.value), high = std::max(high, p.value);
        }
    for (const TimeMarker& m : data.markers)
        take(m.moment);
    // With no readable moment, or no usable value, the chart keeps only its title and legend
    // alignment.
    if (first > last || low > high)
        return;

    auto* x = new QDateTimeAxis;
    const bool manyDays = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)).date() !=
                          QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last)).date();
    x->setFormat(manyDays ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("HH:mm"));
    x->setTitleText(QStringLiteral("時刻"));
    // Ticks on whole hours (every second hour over a long day).
    constexpr qreal kHour = 3600000;
    // The margin is 2% of the span on each side, but at least one minute.
    const qreal margin = std::max<qreal>(60000, (last - first) * 0.02);
    // The local UTC offset moves the flooring to local whole hours: first 10:20 local with a
    // one-minute margin starts the axis at 10:00 local.
    const qreal offset =
        static_cast<qreal>(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)).offsetFromUtc()) * 1000;
    const qreal start = std::floor((first - margin + offset) / kHour) * kHour - offset;
    // This counts whole hours from start to past the last moment plus the margin: a start of 10:00
    // and an end of 13:05 give 4.
    int hours = std::max(1, static_cast<int>(std::ceil((last + margin - start) / kHour)));
    // Over 12 hours the ticks fall every second hour, and the count is rounded up to an even
    // number so the range ends on a tick: 13 becomes 14, which gives 8 ticks.
    const int step = hours > 12 ? 2 : 1;
    hours = (hours + step - 1) / step * step;
    x->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(start)),
                QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(start + hours * kHour)));
    x->setTickCount(hours / step + 1);
    chart->addAxis(x, Qt::AlignBottom);

    QAbstractAxis* y = nullptr;
    qreal bottom = low, top = high;
    if (data.logarithmic) {
        // Base 2: a label at every doubling (1, 2, 4 ... 64), as odds are read.
        auto* axis = new QLogValueAxis;
        axis->setBase(2);
        axis->setLabelFormat(QStringLiteral("%g"));
        axis->setMinorTickCount(1);
        // The range widens outward to powers of two: low 3 and high 20 give 2 to 32.
        bottom = std::pow(2.0, std::floor(std::log2(low)));
        top = std::pow(2.0, std::ceil(std::log2(high)));
        // A single power-of-two value, such as all 4, would give an empty range, so the top is
        // doubled to 8.
        if (top <= bottom)
            top = bottom * 2;
        axis->setRange(bottom, top);
        y = axis;
    } else {
        auto* axis = new QValueAxis;
        // Each side is padded by 5% of the span, but at least 1, so a flat curve still gets a
        // range: values all 10 give 9 to 11.
        const qreal pad = std::max<qreal>(1, (high - low) * 0.05);
        bottom = low - pad, top = high + pad;
        axis->setRange(bottom, top);
        y = axis;
    }
    y->setTitleText(QString::fromStdString(data.valueCaption));
    chart->addAxis(y, Qt::AlignLeft);

    // Each series is added to the chart before being attached to the chart's axes.
    auto attach = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    auto* marks = new QScatterSeries;
    marks->setName(QString::fromStdString(data.marksName));
    marks->setObjectName(QStringLiteral("SeriesMarks"));
    marks->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    marks->setMarkerSize(11);
    marks->setColor(QColor(255, 0, 0, 150));
    marks->setBorderColor(QColor(160, 0, 0));
    for (const TimeCurve& curve : data.curves) {
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(curve.name));
        QPen pen(colourOf(curve.colour));
        pen.setWidthF(2);
        if (curve.dashed)
            pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        // Point markers are drawn only on curves with fewer than 60 points.
        line->setPointsVisible(curve.points.size() < 60);
        for (const TimePoint& p : curve.points)
            if (!data.logarithmic || p.value > 0)
                line->append(msecsOf(p.moment), p.value);
        attach(line);
        for (const TimePoint& p : curve.marks)
            marks->append(msecsOf(p.moment), p.value);
    }
    for (const TimeMarker& m : data.markers) {
        const qreal t = msecsOf(m.moment);
        if (std::isnan(t))
            continue;
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(m.name));
        QPen pen(colourOf(m.colour));
        pen.setWidthF(1.5);
        pen.setStyle(Qt::DotLine);
        line->setPen(pen);
        // A marker spans the value axis's full range, from bottom to top as computed above.
        line->append(t, bottom);
        line->append(t, top);
        attach(line);
    }
    // The marks series joins the chart only when it has points and a name; otherwise nothing owns
    // it, so it is deleted here.
    if (marks->count() > 0 && !data.marksName.empty())
        attach(marks);
    else
        delete marks;
}

QChartView* makeTimeChartView(const TimeChart& data, const QString& objectName)
{
    auto* chart = new QChart;
    auto* view = new QChartView(chart);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    showTimeChart(chart, data);
    return view;
}

QImage timeChartImage(const TimeChart& data, QSize size)
{
    QChartView* view = makeTimeChartView(data, QStringLiteral("TimeChartPicture"));
    // The size is set before events are processed, so the layout is computed for it.
    view->resize(size);
    // The chart lays out its axes, labels and legend once events are processed.
    QCoreApplication::processEvents();
    const QImage image = view->grab().toImage();
    // Deleting the view also deletes the chart it owns, and the grabbed image stays valid.
    delete view;
    return image;
}

} // namespace hoofline
