// The grid widget showing a GridModel: texts, colours, fonts, alignment, spans, sizes from twips,
// pictures where the cell puts them, separator rows, row selection and double-clicks.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "base/twips.h"
#include "grid_test_support.h"
#include "ui/fonts.h"
#include "ui/grid_widget.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

QColor pixelAt(const QImage& image, QPoint p) { return image.pixelColor(p); }

} // namespace

class GridWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // Images are given before the grid, so pictures can be found when the items are built from the
    // grid.
    void showsTextsColoursAndFonts()
    {
        GridWidget w;
        w.setImages(sampleImages());
        w.setGrid(sampleGrid());
        // The sample grid has 7 rows and 4 columns, and the row constants below index into it.
        QCOMPARE(w.rowCount(), 7);
        QCOMPARE(w.columnCount(), 4);

        // Line breaks in a cell's text stay as "\n" in the item text.
        QCOMPARE(w.item(kHeaderRow, 2)->text(), QStringLiteral("斤量\n騎手"));
        QCOMPARE(w.item(kRunnerRow, 1)->text(), QStringLiteral("　　父系統\nサクラノハナ\n　　母"));
        // Only column 0 of the tall row spans two rows (see the span checks in the next test), so
        // column 1 of the row below is a cell of its own with its own text.
        QCOMPARE(w.item(kTallRow + 1, 1)->text(), QStringLiteral("ウインドインハーヘア"));

        // Fixed row grey unless set, other cells white; fore colours black unless set.
        QCOMPARE(w.item(kHeaderRow, 0)->background().color(), QColor(240, 240, 240));
        // A plain cell outside the fixed row falls back to white, just as the fixed row falls back
        // to grey.
        QCOMPARE(w.item(kTallRow, 1)->background().color(), QColor(Qt::white));
        // The runner row's first cell sets both colours itself, so neither default applies.
        QCOMPARE(w.item(kRunnerRow, 0)->background().color(), QColor(255, 0, 0));
        QCOMPARE(w.item(kRunnerRow, 0)->foreground().color(), QColor(255, 255, 255));
        QCOMPARE(w.item(kRunnerRow, 1)->foreground().color(), QColor(255, 0, 0));
        QCOMPARE(w.item(kRunnerRow, 2)->background().color(), QColor(255, 225, 210));
        QCOMPARE(w.item(kTallRow, 1)->foreground().color(), QColor(Qt::black));
        // Every column of the separator row shares the same dark background, which the paint test
        // later reads back as the bar.
        for (int c = 0; c < 4; ++c)
            QCOMPARE(w.item(kSeparatorRow, c)->background().color(), QColor(15, 15, 15));

        // The grid's font (mapped to the IPA font), bold and a cell's own size.
        const QFont name = w.item(kRunnerRow, 1)->font();
        QVERIFY(name.bold());
        // The bold name cell keeps the grid's size of 10.5 points. The cell checked on the last
        // line of this group overrides it with 9.
        QCOMPARE(name.pointSizeF(), 10.5);
        // QFontInfo reports the family actually resolved, which depends on the substitutions
        // installed in initTestCase.
        QCOMPARE(QFontInfo(name).family(), QStringLiteral("IPAGothic"));
        QVERIFY(!w.item(kTallRow, 1)->font().bold());
        QCOMPARE(w.item(kRunnerRow, 2)->font().pointSizeF(), 9.0);

        // Column alignment, unless the cell sets its own.
        auto alignment = [&](int r, int c) { return Qt::Alignment(w.item(r, c)->textAlignment()); };
        QCOMPARE(alignment(kRunnerRow, 0), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(alignment(kRunnerRow, 2), Qt::AlignHCenter | Qt::AlignBottom);
        QCOMPARE(alignment(kHeaderRow, 3), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(alignment(kRunnerRow, 1), Qt::AlignLeft | Qt::AlignVCenter);

        // A picture in the image list is the item's decoration; an id that is not there gives none.
        const QPixmap picture = w.item(kRunnerRow, 3)->data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(picture.size(), QSize(16, 16));
        // A cell whose picture id is not in the image list gets no decoration at all, not an empty
        // pixmap.
        QVERIFY(!w.item(kHeaderRow, 1)->data(Qt::DecorationRole).isValid());
        // Where the picture goes inside the cell travels in the widget's own PictureAlignmentRole,
        // apart from the text alignment.
        QCOMPARE(Qt::Alignment(w.item(kRunnerRow, 3)->data(GridWidget::PictureAlignmentRole).toInt()),
                 Qt::AlignRight | Qt::AlignTop);
    }

    void spansAndSizesFollowTheGrid()
    {
        GridWidget w;
        w.setGrid(sampleGrid());
        // The merged row is one span across all 4 columns. The tall row spans 2 rows in column 0
        // only.
        QCOMPARE(w.columnSpan(kMergedRow, 0), 4);
        QCOMPARE(w.rowSpan(kMergedRow, 0), 1);
        QCOMPARE(w.rowSpan(kTallRow, 0), 2);
        QCOMPARE(w.columnSpan(kTallRow, 0), 1);
        QCOMPARE(w.item(kMergedRow, 0)->text(), QStringLiteral("血統　サンデーサイレンス系"));
        // Covered cells of a span return a null item, so code that walks cells must check item()
        // before dereferencing it.
        QVERIFY(!w.item(kMergedRow, 2)); // covered cells hold nothing
        QVERIFY(!w.item(kTallRow + 1, 0));
        QCOMPARE(w.rowSpan(kRunnerRow, 1), 1);

        // Expected pixel sizes use the widget's own logical DPI, so the checks hold on any screen.
        // At 96 dpi, 300 twips are 300 / 15 = 20 pixels.
        const double dpiX = w.logicalDpiX();
        const double dpiY = w.logicalDpiY();
        QCOMPARE(w.columnWidth(0), twipsToPixels(300, dpiX));
        QCOMPARE(w.columnWidth(3), twipsToPixels(2630, dpiX));
        QCOMPARE(w.rowHeight(kHeaderRow), twipsToPixels(600, dpiY));
        QCOMPARE(w.rowHeight(kRunnerRow), twipsToPixels(1330, dpiY));
        // At 96 dpi, 40 twips come to under three pixels, and the row keeps that height.
        QCOMPARE(w.rowHeight(kSeparatorRow), twipsToPixels(40, dpiY)); // not held up by a minimum
        // The tall row's expected height comes from the model itself rather than from a fixed
        // number.
        QCOMPARE(w.rowHeight(kTallRow), twipsToPixels(sampleGrid().rowHeightTwips(kTallRow), dpiY));

        // A new grid replaces the old one whole, spans included.
        GridModel plain(2, 2);
        plain.setText(1, 1, "新");
        // setGrid with a fresh 2 x 2 model must drop the old spans and texts as well as the old
        // size.
        w.setGrid(plain);
        QCOMPARE(w.rowCount(), 2);
        QCOMPARE(w.columnSpan(0, 0), 1);
        QCOMPARE(w.rowSpan(0, 0), 1);
        QCOMPARE(w.item(1, 1)->text(), QStringLiteral("新"));
        // A cell that was never set still has an item, with empty text.
        QCOMPARE(w.item(0, 0)->text(), QString());
    }

    // What the screen shows: the picture at the cell's top right, colours, separator bar.
    void paintsPicturesWhereTheCellPutsThem()
    {
        GridWidget w;
        // The size leaves room for all four columns, and showing the widget and waiting for
        // exposure ensures grab() captures real painting.
        w.resize(900, 400);
        w.setImages(sampleImages());
        w.setGrid(sampleGrid());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Only the viewport is grabbed, so visualRect coordinates, which are viewport coordinates,
        // index the image directly.
        const QImage shot = w.viewport()->grab().toImage();
        saveScreenshot(w, QStringLiteral("grid_widget"));

        const QRect cell = w.visualRect(w.model()->index(kRunnerRow, 3));
        const QColor green(0, 160, 0);
        // A point 10 pixels in from the top right corner lies inside the 16 x 16 picture. The
        // bottom-left and centre checks show the picture is neither stretched nor centred.
        QCOMPARE(pixelAt(shot, cell.topRight() + QPoint(-10, 10)), green);
        QVERIFY(pixelAt(shot, cell.bottomLeft() + QPoint(10, -10)) != green);
        QVERIFY(pixelAt(shot, cell.center()) != green);

        const QRect bracket = w.visualRect(w.model()->index(kRunnerRow, 0));
        // The point 3 pixels inside the corner avoids the grid line and lands on the cell's own
        // red background.
        QCOMPARE(pixelAt(shot, bracket.topLeft() + QPoint(3, 3)), QColor(255, 0, 0));
        const QRect separator = w.visualRect(w.model()->index(kSeparatorRow, 2));
        QCOMPARE(pixelAt(shot, separator.center()), QColor(15, 15, 15));
        const QRect merged = w.visualRect(w.model()->index(kMergedRow, 0));
        const int allColumns = w.columnWidth(0) + w.columnWidth(1) + w.columnWidth(2) + w.columnWidth(3);
        // The merged cell's rectangle covers the sum of all four column widths, to within one
        // pixel.
        QVERIFY(qAbs(merged.width() - allColumns) <= 1); // less the grid line
        // Near the merged cell's right end the cell's background is still painted, so the
        // background fills the whole span and not just column 0.
        QCOMPARE(pixelAt(shot, QPoint(merged.right() - 5, merged.center().y())), QColor(255, 215, 255));
    }

    void selectsRowsAndReportsDoubleClicks()
    {
        GridWidget w;
        w.resize(900, 400);
        w.setGrid(sampleGrid());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The selection highlight colour is set on the widget's palette.
        QCOMPARE(w.palette().color(QPalette::Highlight), QColor(255, 0, 255));

        // The click lands in the lower row of the tall span, but only that row is selected, not
        // the row the span starts in.
        const QPoint inTall = w.visualRect(w.model()->index(kTallRow + 1, 2)).center();
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, inTall);
        // QTRY_COMPARE retries until the selection settles or the default timeout runs out.
        QTRY_COMPARE(w.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(w.selectionModel()->selectedRows().front().row(), kTallRow + 1);
        for (int c = 0; c < 4; ++c)
            QVERIFY(w.selectionModel()->isSelected(w.model()->index(kTallRow + 1, c)));
        QVERIFY(!w.item(kTallRow, 1)->isSelected());
        // Items carry no editable flag, so a double-click must not open an editor.
        QVERIFY(!(w.item(kRunnerRow, 1)->flags() & Qt::ItemIsEditable));

        // The spy records each rowDoubleClicked emission and its arguments.
        QSignalSpy doubleClicked(&w, &GridWidget::rowDoubleClicked);
        const QPoint inRunner = w.visualRect(w.model()->index(kRunnerRow, 1)).center();
        // What a double-click delivers: press, release, double-click, release.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, inRunner);
        QTest::mouseDClick(w.viewport(), Qt::LeftButton, {}, inRunner);
        QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, inRunner);
        // The extra click before the double-click still yields exactly one signal. Its first
        // argument is the row index.
        QTRY_COMPARE(doubleClicked.size(), 1);
        QCOMPARE(doubleClicked.front().front().toInt(), kRunnerRow);
        // A QLineEdit under the viewport would mean an item editor had opened.
        QVERIFY(!w.viewport()->findChild<QLineEdit*>()); // read-only: no editor opened
    }

    // Grid lines dragged with the mouse: a column's right edge widens it, a row's bottom edge
    // heightens it; off (the default), the same drag only selects.
    void gridLinesDragToResizeColumnsAndRows()
    {
        // Each pass builds a fresh widget, so resizing on and off are tested from the same
        // starting sizes.
        for (bool resizing : {true, false}) {
            GridWidget w;
            w.resize(900, 400);
            w.setUserResizing(resizing);
            w.setGrid(sampleGrid());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const int width = w.columnWidth(1);
            const int height = w.rowHeight(kRunnerRow);
            const QRect cell = w.visualRect(w.model()->index(kRunnerRow, 1));

            // cell.right() is the last pixel column of the cell, where the grid line sits, so the
            // press lands on the edge.
            const QPoint rightEdge(cell.right(), cell.center().y());
            QTest::mousePress(w.viewport(), Qt::LeftButton, {}, rightEdge);
            QTest::mouseMove(w.viewport(), rightEdge + QPoint(40, 0));
            QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, rightEdge + QPoint(40, 0));
            // With resizing on, the column grows by exactly the 40 pixels dragged. With it off,
            // the drag only selects and the width stays.
            QCOMPARE(w.columnWidth(1), resizing ? width + 40 : width);

            const QPoint bottomEdge(cell.center().x(), cell.bottom());
            QTest::mousePress(w.viewport(), Qt::LeftButton, {}, bottomEdge);
            QTest::mouseMove(w.viewport(), bottomEdge + QPoint(0, 25));
            QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, bottomEdge + QPoint(0, 25));
            QCOMPARE(w.rowHeight(kRunnerRow), resizing ? height + 25 : height);
            // A column cannot be dragged to nothing.
            if (resizing) {
                // The edge is recomputed from the column's current position and width, because the
                // first drag added 40 pixels.
                const QPoint edge(w.columnViewportPosition(1) + w.columnWidth(1) - 1, cell.center().y());
                QTest::mousePress(w.viewport(), Qt::LeftButton, {}, edge);
                // The drag goes 50 pixels past the column's left side, asking for a negative
                // width. The column is kept at a small positive width, under 10 pixels.
                QTest::mouseMove(w.viewport(), edge - QPoint(w.columnWidth(1) + 50, 0));
                QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, edge - QPoint(w.columnWidth(1) + 50, 0));
                QVERIFY(w.columnWidth(1) > 0 && w.columnWidth(1) < 10);
            }
        }
    }
};

QTEST_MAIN(GridWidgetTest)
#include "grid_widget_test.moc"
