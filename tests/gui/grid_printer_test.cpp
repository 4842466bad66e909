// The grid printer: the grid painted at a scale (colours, spans, pictures, separator rows,
// monochrome), the page plan applied (fit by width or height, margins, zoom) and one-page PDFs
// of the paper size asked for, with the Japanese fonts embedded.
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "grid_test_support.h"
#include "ui/fonts.h"
#include "ui/grid_printer.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

// Left edges of the sample grid's columns and top edges of its rows, in twips.
int columnLeft(const GridModel& g, int c)
{
    int x = 0;
    for (int i = 0; i < c; ++i)
        x += g.column(i).widthTwips;
    return x;
}

int rowTop(const GridModel& g, int r)
{
    int y = 0;
    for (int i = 0; i < r; ++i)
        y += g.rowHeightTwips(i);
    return y;
}

// A five-generation table: 33 rows, the generations' cells spanning 16, 8, 4, 2 and 1 rows.
GridModel pedigreeGrid()
{
    GridModel g(33, 6);
    g.style.gridLines = false;
    g.style.rowHeightMinTwips = 345;
    for (int c = 0; c < 6; ++c)
        g.setColumnWidth(c, c < 5 ? 2200 : 2100);
    const char* headers[] = {"父母", "２代父母", "３代父母", "４代父母", "５代父母", "年度 受胎年齢値"};
    for (int c = 0; c < 6; ++c) {
        g.setText(0, c, headers[c]);
        g.cell(0, c).alignment = Alignment{HAlign::Centre, VAlign::Centre};
        g.cell(0, c).fontPointSize = 10;
    }
    for (int gen = 0; gen < 5; ++gen) {
        const int height = 16 >> gen;
        for (int r = 1, k = 0; r <= 32; r += height, ++k) {
            g.merge(r, gen, height, 1);
            const std::string name = (k % 2 == 0 ? "父" : "母") + std::to_string(gen + 1) + "-" + std::to_string(k + 1);
            g.setText(r, gen, gen < 4 ? name + "\n2001 12才 1.00 鹿毛" : name);
            if (gen == 4)
                g.setText(r, 5, "1986 12才 0.75 黒鹿毛");
            if (k % 2 == 1)
                g.cell(r, gen).backColour = Rgb{255, 215, 255};
        }
    }
    g.cell(1, 0).bold = true;
    g.cell(17, 1).foreColour = Rgb{0, 0, 255};
    g.texts.heading = "      ディープインパクト  牡 鹿毛  2002/03/25";
    g.texts.notes = "産地：早来町\n生産：ノーザンファーム\n馬主：金子真人ホールディングス";
    g.texts.notesOffsetTwips = 10800;
    return g;
}

// Columns and rows of `image` holding anything but white.
QRect inked(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A white page of the given twips at `dpi` with what printGrid puts on it.
QImage page(QSizeF twips, double dpi, const GridModel& grid, const GridPrintOptions& options)
{
    QImage image((twips * dpi / 1440).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    paintGridPage(p, twips, dpi / 1440, grid, sampleImages(), options);
    return image;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void keepForLooking(const QString& pdf, const QString& name)
{
    const QString dir = qEnvironmentVariable("HOOFLINE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QFile::remove(dir + "/" + name + ".pdf");
        QFile::copy(pdf, dir + "/" + name + ".pdf");
    }
}

} // namespace

class GridPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void paintsCellsSpansAndPicturesAtAnyScale()
    {
        const GridModel g = sampleGrid();
        for (const double dpi : {96.0, 192.0}) {
            const QImage image = gridImage(g, sampleImages(), dpi);
            const double px = dpi / 1440; // pixels per twip
            QCOMPARE(image.width(), qCeil(g.widthTwips() * px));
            QCOMPARE(image.height(), qCeil(g.heightTwips() * px));
            auto at = [&](int twipsX, int twipsY, int dx, int dy) {
                return image.pixelColor(qRound(twipsX * px) + dx, qRound(twipsY * px) + dy);
            };
            const int k = qRound(dpi / 96); // picture pixels scale with the dpi

            QCOMPARE(at(columnLeft(g, 0), rowTop(g, kRunnerRow), 3 * k, 3 * k), QColor(255, 0, 0));
            QCOMPARE(at(columnLeft(g, 0), rowTop(g, kHeaderRow), 3 * k, 3 * k), QColor(240, 240, 240));
            QCOMPARE(at(columnLeft(g, 2), rowTop(g, kRunnerRow), 3 * k, 3 * k), QColor(255, 225, 210));
            // The separator bar runs under every column.
            for (int c = 0; c < 4; ++c)
                QCOMPARE(at(columnLeft(g, c) + 150, rowTop(g, kSeparatorRow) + 20, 0, 0), QColor(15, 15, 15));
            // The merged row's colour reaches into the last column (a single cell's would not).
            QCOMPARE(at(columnLeft(g, 3) + 2000, rowTop(g, kMergedRow), 0, 5 * k), QColor(255, 215, 255));
            // The picture at the top right of its cell, 16 pixels at 96 dpi, clear of the bottom.
            const int right = columnLeft(g, 4);
            QCOMPARE(at(right, rowTop(g, kRunnerRow), -10 * k, 10 * k), QColor(0, 160, 0));
            QVERIFY(at(right, rowTop(g, kRunnerRow), -10 * k, 25 * k) != QColor(0, 160, 0));
            QVERIFY(at(right, rowTop(g, kRunnerRow), -25 * k, 10 * k) != QColor(0, 160, 0));
            // Text was drawn: the white name cell holds dark-red pixels of the bold red name.
            const QRect nameCell(qRound(columnLeft(g, 1) * px), qRound(rowTop(g, kRunnerRow) * px), qRound(3000 * px),
                                 qRound(1330 * px));
            bool red = false;
            for (int y = nameCell.top(); y < nameCell.bottom() && !red; ++y)
                for (int x = nameCell.left(); x < nameCell.right() && !red; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
                }
            QVERIFY(red);
        }
    }

    void monochromePaintsGreys()
    {
        const GridModel g = sampleGrid();
        QImage image(qCeil(g.widthTwips() / 15.0), qCeil(g.heightTwips() / 15.0), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        paintGrid(p, g, sampleImages(), QPointF(0, 0), 1 / 15.0, true);
        p.end();
        const QColor bracket = image.pixelColor(3, qRound(rowTop(g, kRunnerRow) / 15.0) + 3);
        QCOMPARE(bracket, QColor(qGray(255, 0, 0), qGray(255, 0, 0), qGray(255, 0, 0)));
        const QColor picture =
            image.pixelColor(qRound(columnLeft(g, 4) / 15.0) - 10, qRound(rowTop(g, kRunnerRow) / 15.0) + 10);
        QCOMPARE(picture.red(), picture.green());
        QCOMPARE(picture.green(), picture.blue());
        QVERIFY(picture != QColor(Qt::white));
    }

    // The page plan on a page picture: A4 portrait at 48 dpi (397 x 561 pixels).
    void fitsTheGridToThePageByWidthOrHeight()
    {
        const QSizeF a4(11906, 16838);
        const double dpi = 48;
        const double px = dpi / 1440;

        // The sample grid is wider than the page's shape: it reaches from the left margin to
        // the right edge; the heading sits above it.
        GridPrintOptions options;
        options.leftMarginTwips = 567;
        options.topMarginTwips = 1134;
        GridModel wide = sampleGrid();
        wide.texts.notes.clear();
        QImage image = page(a4, dpi, wide, options);
        QRect box = inked(image);
        QVERIFY(qAbs(box.left() - 567 * px) <= 2);
        QVERIFY(box.right() >= image.width() - 2);
        QVERIFY(qAbs(box.top() - 1134 * px) <= 3); // the heading's first line
        const double gridHeight = wide.heightTwips() * (a4.width() - 567) / wide.widthTwips();
        QVERIFY(qAbs(box.bottom() - (1134 + 450 + gridHeight) * px) <= 2);

        // At 50 % everything is half as large from the page's corner.
        options.zoomPercent = 50;
        box = inked(page(a4, dpi, wide, options));
        QVERIFY(qAbs(box.right() - image.width() / 2) <= 2);
        QVERIFY(qAbs(box.left() - 567 * px / 2) <= 1);

        // A tall grid: the height below the heading band limits, and it ends short of the
        // right edge.
        GridModel tall(40, 3);
        for (int c = 0; c < 3; ++c)
            tall.setColumnWidth(c, 2000);
        image = page(a4, dpi, tall, {});
        box = inked(image);
        const double scale = (a4.height() - 450) / tall.heightTwips();
        QVERIFY(qAbs(box.bottom() - (image.height() - 1)) <= 2);
        QVERIFY(qAbs(box.right() - 6000 * scale * px) <= 2);
        QVERIFY(qAbs(box.top() - 450 * px) <= 2);

        // With notes the grid leaves them room: the pedigree on A4 landscape is limited by the
        // height, its notes end at the page's bottom.
        image = page(QSizeF(a4.height(), a4.width()), dpi, pedigreeGrid(), {});
        box = inked(image);
        QVERIFY(box.bottom() >= image.height() - 4);
        QVERIFY(box.right() < image.width() * 3 / 4);
    }

    void printsOnePdfPageOfThePaperAsked_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("pedigree");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("heightMm");
        QTest::newRow("newspaper A4 landscape") << int(PaperSize::A4) << true << false << 297.0 << 210.0;
        QTest::newRow("pedigree A4 portrait") << int(PaperSize::A4) << false << true << 210.0 << 297.0;
        QTest::newRow("JIS B5 portrait") << int(PaperSize::B5) << false << false << 182.0 << 257.0;
        QTest::newRow("JIS B4 landscape") << int(PaperSize::B4) << true << true << 364.0 << 257.0;
        QTest::newRow("A5 portrait") << int(PaperSize::A5) << false << false << 148.0 << 210.0;
    }

    void printsOnePdfPageOfThePaperAsked()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(bool, pedigree);
        QFETCH(double, widthMm);
        QFETCH(double, heightMm);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath("grid.pdf");
        GridPrintOptions options;
        options.paper = PaperSize(paper);
        options.landscape = landscape;
        options.leftMarginTwips = 567;
        const PrintOutcome outcome =
            printGridToPdf(pdf, pedigree ? pedigreeGrid() : sampleGrid(), sampleImages(), options);
        QVERIFY2(outcome.printed, qPrintable(outcome.error));
        keepForLooking(pdf, QString("grid_print_%1").arg(QTest::currentDataTag()).replace(' ', '_'));

        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        // One page object ("/Type /Pages" is the page tree).
        const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        QCOMPARE(QString::fromLatin1(bytes).count(pageObject), 1);
        const auto box =
            QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"))
                .match(QString::fromLatin1(bytes));
        QVERIFY(box.hasMatch());
        const double pointsPerMm = 72 / 25.4;
        QVERIFY2(qAbs(box.captured(1).toDouble() - widthMm * pointsPerMm) < 1.5, qPrintable(box.captured(0)));
        QVERIFY2(qAbs(box.captured(2).toDouble() - heightMm * pointsPerMm) < 1.5, qPrintable(box.captured(0)));
        // The grid's and the heading's Japanese fonts are embedded, not a Latin stand-in.
        QVERIFY(bytes.contains("IPAGothic"));
        QVERIFY(bytes.contains("IPAPGothic"));
    }

    // Above 100 % the enlarged page goes on as many sheets as it needs; the sheet to the right
    // holds the part that one sheet would cut off.
    void anEnlargedPrintoutGoesOnFurtherSheets()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("zoom.pdf");
        GridPrintOptions options;
        options.landscape = true;
        options.zoomPercent = 200;
        const PrintOutcome outcome = printGridToPdf(pdf, sampleGrid(), sampleImages(), options);
        QVERIFY2(outcome.printed, qPrintable(outcome.error));
        const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        const int sheets = QString::fromLatin1(readAll(pdf)).count(pageObject);
        QVERIFY2(sheets >= 2, qPrintable(QString::number(sheets)));

        const QSizeF a4Landscape(16838, 11906);
        const PageTiles tiles = gridPageTiles(a4Landscape, sampleGrid(), options);
        QCOMPARE(sheets, tiles.across * tiles.down);
        QCOMPARE(tiles.across, 2);
        QImage right(QSize(842, 595), QImage::Format_ARGB32_Premultiplied);
        right.fill(Qt::white);
        QPainter p(&right);
        paintGridPage(p, a4Landscape, 72.0 / 1440, sampleGrid(), sampleImages(), options, QPoint(1, 0));
        p.end();
        QVERIFY(!inked(right).isEmpty());

        options.zoomPercent = 100;
        QCOMPARE(gridPageTiles(a4Landscape, sampleGrid(), options).across, 1);
        QCOMPARE(gridPageTiles(a4Landscape, sampleGrid(), options).down, 1);
    }

    void aPrintoutThatCannotStartSaysWhy()
    {
        // No printer and no file (what a machine without printers gives): said so.
        QPrinter none;
        none.setPrinterName(QString());
        none.setOutputFileName(QString());
        QCOMPARE(printGrid(none, sampleGrid(), sampleImages(), {}).error,
                 QString("cannot start printing: no printer is set up"));
    }

    void aPdfThatCannotBeWrittenIsReported()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("no such folder/grid.pdf");
        const PrintOutcome outcome = printGridToPdf(pdf, sampleGrid(), sampleImages(), {});
        QVERIFY(!outcome.printed);
        QVERIFY(outcome.error.contains(pdf));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(GridPrinterTest)
#include "grid_printer_test.moc"
