/*
 * Paints a GridModel in twips on any paint device. paintGrid walks the cells through cellLook and
 * paintCellContent. layOutPage measures the heading and notes and asks planGridPage where they and
 * the grid go. paintGridPage draws one sheet of that plan. printGrid applies the options to a
 * QPrinter, asks gridPageTiles how many sheets the zoom needs and paints each one; printGridToPdf
 * and gridImage reuse the same path.
 */
#include "ui/grid_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <vector>

namespace hoofline {

namespace {

constexpr double kTwipsPerPoint = 20;
// 1440 twips an inch over 96 pixels an inch gives 15 twips a picture pixel.
constexpr double kTwipsPerPicturePixel = 1440.0 / 96;
constexpr double kCellPaddingTwips = 30;
constexpr double kGridLineTwips = 10;
const QColor kGridLineColour(192, 192, 192);

constexpr double kHeadingPoints = 11;
constexpr double kNotesPoints = 9;
const char* const kPrintFont = "ＭＳ Ｐゴシック";

// A font sized in twips, for a painter that draws in twips on any device.
QFont inTwips(QFont font, double points)
{
    // A pixel size is used because one painter unit is a twip here; 11 points become 220 units,
    // and the painter's scale turns them into the right size on any device.
    font.setPixelSize(static_cast<int>(std::lround(points * kTwipsPerPoint)));
    return font;
}

QPixmap greyPixmap(const QPixmap& p)
{
    if (p.isNull())
        return p;
    // The 8-bit grey image drops the alpha, so the original's alpha is put back separately below.
    QImage grey = p.toImage().convertToFormat(QImage::Format_Grayscale8);
    QPixmap out;
    if (p.hasAlphaChannel()) { // keep transparent parts transparent
        QImage withAlpha = grey.convertToFormat(QImage::Format_ARGB32);
        withAlpha.setAlphaChannel(p.toImage().convertToFormat(QImage::Format_Alpha8));
        out = QPixmap::fromImage(withAlpha);
    } else {
        out = QPixmap::fromImage(grey);
    }
    // Keeping the device pixel ratio keeps the grey picture at the same drawn size as the colour
    // one.
    out.setDevicePixelRatio(p.devicePixelRatio());
    return out;
}

// The edges of columns and rows, in twips from the grid's top-left corner.
std::vector<double> columnEdges(const GridModel& g)
{
    std::vector<double> x(static_cast<size_t>(g.columnCount()) + 1, 0);
    for (int c = 0; c < g.columnCount(); ++c)
        x[c + 1] = x[c] + std::max(g.column(c).widthTwips, 0);
    return x;
}

std::vector<double> rowEdges(const GridModel& g)
{
    std::vector<double> y(static_cast<size_t>(g.rowCount()) + 1, 0);
    for (int r = 0; r < g.rowCount(); ++r)
        y[r + 1] = y[r] + g.rowHeightTwips(r);
    return y;
}

QPageSize::PageSizeId pageSizeId(PaperSize paper)
{
    switch (paper) {
    case PaperSize::A4: return QPageSize::A4;
    case PaperSize::B5: return QPageSize::JisB5;
    case PaperSize::A3: return QPageSize::A3;
    case PaperSize::B4: return QPageSize::JisB4;
    case PaperSize::A5: return QPageSize::A5;
    }
    return QPageSize::A4;
}

} // namespace

void paintGrid(QPainter& painter, const GridModel& grid, const GridImages& images, QPointF origin, double unitsPerTwip,
               bool monochrome)
{
    const auto x = columnEdges(grid);
    const auto y = rowEdges(grid);
    painter.save();
    painter.translate(origin);
    // The translate comes before the scale, so a cell at (x, y) twips lands at origin + (x, y) *
    // unitsPerTwip.
    painter.scale(unitsPerTwip, unitsPerTwip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    std::vector<QRectF> drawn;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            // Cells covered by a merge are skipped; the span's top-left cell draws the whole
            // merged rectangle, reaching span.cols and span.rows edges further on.
            if (grid.isCovered(r, c))
                continue;
            const GridSpan span = grid.spanAt(r, c).value_or(GridSpan{r, c, 1, 1});
            const QRectF rect(QPointF(x[c], y[r]), QPointF(x[c + span.cols], y[r + span.rows]));
            CellLook look = cellLook(grid, r, c, images);
            // cellLook sizes the font in points; this painter draws in twips, so the size becomes
            // points * 20 units.
            look.font = inTwips(look.font, look.font.pointSizeF());
            if (monochrome) {
                look.fore = toGrey(look.fore);
                look.back = toGrey(look.back);
                look.picture = greyPixmap(look.picture);
            }
            painter.fillRect(rect, look.back);
            paintCellContent(painter, rect, look, kCellPaddingTwips, kTwipsPerPicturePixel);
            // Separator rows get no frame, so they print as plain coloured strips.
            if (!grid.row(r).separator)
                drawn.push_back(rect);
        }
    }
    // Lines are drawn after every cell so that no neighbouring fill covers them; the pen width is
    // in twips and scales with the painter.
    if (grid.style.gridLines) {
        painter.setPen(QPen(monochrome ? toGrey(kGridLineColour) : kGridLineColour, kGridLineTwips));
        painter.setBrush(Qt::NoBrush);
        for (const QRectF& rect : drawn)
            painter.drawRect(rect);
    }
    painter.restore();
}

QImage gridImage(const GridModel& grid, const GridImages& images, double dpi)
{
    // At 96 dpi one twip is 1/15 pixel, so a grid 1500 twips wide gives an image 100 pixels wide.
    const double unitsPerTwip = dpi / 1440;
    // ceil keeps the last partial pixel, and the minimum of 1 stops an empty grid from giving a
    // null image.
    const QSize size(std::max(1, static_cast<int>(std::ceil(grid.widthTwips() * unitsPerTwip))),
                     std::max(1, static_cast<int>(std::ceil(grid.heightTwips() * unitsPerTwip))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // There are 0.0254 metres to an inch, so 96 dpi is recorded as 3780 dots a metre.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter p(&image);
    paintGrid(p, grid, images, QPointF(0, 0), unitsPerTwip);
    return image;
}

void applyPrintOptions(QPrinter& printer, const GridPrintOptions& options)
{
    printer.setColorMode(options.monochrome ? QPrinter::GrayScale : QPrinter::Color);
    printer.setPageSize(QPageSize(pageSizeId(options.paper)));
    printer.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Zero margins with full-page mode off leave only what the device cannot print. The printout's
    // own margins come from the options through planGridPage.
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

namespace {

// A page's texts, fonts and plan at 100 % zoom, and the part of the page they use.
struct PageLayout {
    QFont headingFont;
    QFont notesFont;
    QString heading;
    QString notes;
    double textWidth = 0;
    GridPagePlan plan;
    QSizeF used;
};

PageLayout layOutPage(QSizeF pageTwips, const GridModel& grid, const GridPrintOptions& options)
{
    PageLayout page;
    const QFont printFont(QString::fromUtf8(kPrintFont));
    page.headingFont = inTwips(printFont, kHeadingPoints);
    page.notesFont = inTwips(printFont, kNotesPoints);
    page.heading = QString::fromStdString(grid.texts.heading);
    page.notes = QString::fromStdString(grid.texts.notes);
    // The heading and notes wrap within the page width less the left margin, never narrower than
    // one twip.
    page.textWidth = std::max(pageTwips.width() - options.leftMarginTwips, 1.0);
    // A box 1e7 twips tall lets boundingRect report the full wrapped height without cutting it.
    const QRectF room(0, 0, page.textWidth, 1e7);
    const QRectF headingBox =
        page.heading.isEmpty()
            ? QRectF()
            : QFontMetricsF(page.headingFont).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, page.heading);
    const QRectF notesBox =
        page.notes.isEmpty()
            ? QRectF()
            : QFontMetricsF(page.notesFont).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, page.notes);
    page.plan = planGridPage(pageTwips.width(), pageTwips.height(), grid.widthTwips(), grid.heightTwips(), options,
                             headingBox.height(), notesBox.height(), grid.texts.notesOffsetTwips);
    const GridPagePlan& plan = page.plan;
    // The used area reaches the farthest right and bottom edge of the grid, heading or notes;
    // absent notes add no height, wherever notesY lies.
    page.used = QSizeF(
        std::max({plan.grid.x + plan.grid.width, plan.headingX + headingBox.width(), plan.notesX + notesBox.width()}),
        std::max({plan.grid.y + plan.grid.height, plan.headingY + headingBox.height(),
                  notesBox.isEmpty() ? 0.0 : plan.notesY + notesBox.height()}));
    return page;
}

} // namespace

// The page is laid out at 100 %, and zoomedPageTiles counts the sheets the zoomed used area
// covers.
PageTiles gridPageTiles(QSizeF pageTwips, const GridModel& grid, const GridPrintOptions& options)
{
    const PageLayout page = layOutPage(pageTwips, grid, options);
    return zoomedPageTiles(pageTwips.width(), pageTwips.height(), page.used.width(), page.used.height(),
                           options.zoomPercent);
}

void paintGridPage(QPainter& painter, QSizeF pageTwips, double unitsPerTwip, const GridModel& grid,
                   const GridImages& images, const GridPrintOptions& options, QPoint tile)
{
    const double pageHeight = pageTwips.height();
    // A zoom below 1 % counts as 1 % (a factor of 0.01), so the scale never reaches zero.
    const double zoom = std::max(options.zoomPercent, 1) / 100.0;
    const PageLayout page = layOutPage(pageTwips, grid, options);
    const GridPagePlan& plan = page.plan;
    painter.save();
    painter.scale(unitsPerTwip * zoom, unitsPerTwip * zoom);
    // Sheet (across, down) of an enlarged printout shows the next page-sized piece.
    painter.translate(-tile.x() * pageTwips.width() / zoom, -tile.y() * pageHeight / zoom);

    painter.setPen(QColor(Qt::black));
    if (!page.heading.isEmpty()) {
        painter.setFont(page.headingFont);
        painter.drawText(QRectF(plan.headingX, plan.headingY, page.textWidth, pageHeight - plan.headingY),
                         Qt::AlignLeft | Qt::AlignTop, page.heading);
    }
    // The heading and notes are still drawn when the plan gives the grid no positive scale.
    if (plan.gridScale > 0)
        paintGrid(painter, grid, images, QPointF(plan.grid.x, plan.grid.y), plan.gridScale, options.monochrome);
    if (!page.notes.isEmpty()) {
        painter.setFont(page.notesFont);
        painter.setPen(QColor(Qt::black));
        painter.drawText(QRectF(plan.notesX, plan.notesY, page.textWidth, pageHeight - plan.notesY),
                         Qt::AlignLeft | Qt::AlignTop, page.notes);
    }
    painter.restore();
}

PrintOutcome printGrid(QPrinter& printer, const GridModel& grid, const GridImages& images,
                       const GridPrintOptions& options)
{
    applyPrintOptions(printer, options);
    QPainter painter;
    // The message names the output file first, then the printer, so a PDF run that fails to start
    // reports its file.
    if (!painter.begin(&printer)) {
        if (!printer.outputFileName().isEmpty())
            return {false, QStringLiteral("cannot start printing into the file %1").arg(printer.outputFileName())};
        if (!printer.printerName().isEmpty())
            return {false, QStringLiteral("cannot start printing on the printer %1").arg(printer.printerName())};
        return {false, QStringLiteral("cannot start printing: no printer is set up")};
    }
    // The printable area in twips; the painter's origin is its top-left corner.
    const QSizeF pageTwips = printer.pageLayout().paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
    const PageTiles tiles = gridPageTiles(pageTwips, grid, options);
    for (int down = 0; down < tiles.down; ++down) {
        for (int across = 0; across < tiles.across; ++across) {
            // The first sheet needs no newPage. If a later newPage fails, the painter is ended
            // before returning.
            if ((down > 0 || across > 0) && !printer.newPage()) {
                painter.end();
                return {false, QStringLiteral("printing did not finish")};
            }
            // Device units per twip follow the printer's logical dpi; 1200 dpi gives about 0.833
            // units a twip.
            paintGridPage(painter, pageTwips, printer.logicalDpiY() / 1440.0, grid, images, options,
                          QPoint(across, down));
        }
    }
    if (!painter.end())
        return {false, QStringLiteral("printing did not finish")};
    return {true, {}};
}

PrintOutcome printGridToPdf(const QString& file, const GridModel& grid, const GridImages& images,
                            const GridPrintOptions& options)
{
    // At high resolution the PDF's logical dpi is the printer's fine one, not the screen's, so
    // twip coordinates map onto fine device units.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return printGrid(printer, grid, images, options);
}

} // namespace hoofline
