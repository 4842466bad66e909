// The long-list grid: a GridModel shown with the grid widget's looks, cells asked for only
// when drawn, pictures fetched for the rows in view and kept in a bounded cache.
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <set>

#include "grid_test_support.h"
#include "ui/fonts.h"
#include "ui/grid_view.h"
#include "ui/grid_widget.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

// A list of `rows` rows after a header, each with a picture of its own.
GridModel longList(int rows)
{
    GridModel grid(rows + 1, 3);
    grid.style.fixedRows = 1;
    grid.setText(0, 0, "No").setText(0, 1, "服").setText(0, 2, "馬主");
    for (int r = 1; r <= rows; ++r) {
        grid.setRowHeight(r, 780);
        grid.setText(r, 0, std::to_string(r)).setText(r, 2, "馬主" + std::to_string(r) + "\nバヌシ");
        grid.cell(r, 1).pictureId = r;
    }
    return grid;
}

QPixmap square(QColor colour)
{
    QPixmap p(20, 20);
    p.fill(colour);
    return p;
}

} // namespace

class GridViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // The same cells as the grid widget shows for the same model.
    void looksAsTheGridWidgetDoes()
    {
        GridView view;
        view.setGrid(sampleGrid());
        GridWidget widget;
        widget.setImages(sampleImages());
        widget.setGrid(sampleGrid());
        QCOMPARE(view.rowCount(), widget.rowCount());
        for (int r = 0; r < widget.rowCount(); ++r) {
            QCOMPARE(view.rowHeight(r), widget.rowHeight(r));
            for (int c = 0; c < widget.columnCount(); ++c) {
                QCOMPARE(view.columnWidth(c), widget.columnWidth(c));
                const QTableWidgetItem* item = widget.item(r, c);
                const QModelIndex i = view.model()->index(r, c);
                if (!item)
                    continue; // covered by a span
                QCOMPARE(view.text(r, c), item->text());
                for (int role : {int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole),
                                 int(Qt::TextAlignmentRole), kPictureAlignmentRole})
                    QCOMPARE(i.data(role), item->data(role));
            }
        }
        QCOMPARE(view.rowSpan(kTallRow, 0), widget.rowSpan(kTallRow, 0));
    }

    void fetchesThePicturesOfTheRowsInViewAndKeepsABoundedNumber()
    {
        std::multiset<int> asked;
        GridView view;
        view.resize(400, 300);
        view.setPictureSource(
            [&](int id) {
                asked.insert(id);
                return square(id % 2 ? Qt::red : Qt::blue);
            },
            30);
        view.setGrid(longList(5000));
        view.show();
        view.grab();
        const int inView = view.rowAt(view.viewport()->height() - 1);
        QVERIFY(inView > 2 && inView < 20);
        QVERIFY(!asked.empty());
        QVERIFY(*asked.rbegin() <= inView); // none below the rows in view
        QCOMPARE(int(asked.size()), int(std::set<int>(asked.begin(), asked.end()).size())); // each once

        // Paging through the whole list: every picture fetched when its row shows, never
        // more than 30 held.
        while (view.verticalScrollBar()->value() < view.verticalScrollBar()->maximum()) {
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + view.viewport()->height());
            view.grab();
            QVERIFY(view.picturesHeld() <= 30);
        }
        QVERIFY(asked.count(5000) == 1);
        QCOMPARE(view.picture(5000, 1).toImage().pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(view.picture(4999, 1).toImage().pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(view.picture(10, 0).isNull()); // a cell without a picture

        // A new grid asks for its pictures again (bitmaps may have been drawn meanwhile).
        asked.clear();
        view.setGrid(longList(10));
        view.grab();
        QVERIFY(asked.count(1) == 1);
    }

    void clicksAndChangedTextsReachTheWindow()
    {
        GridView view;
        view.resize(400, 300);
        view.setGrid(longList(50));
        view.show();
        QSignalSpy clicked(&view, &GridView::cellClicked);
        const QModelIndex cell = view.model()->index(2, 2);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].toInt(), 2);
        QCOMPARE(clicked[0][1].toInt(), 2);
        view.setCellText(2, 0, "○");
        QCOMPARE(view.text(2, 0), QStringLiteral("○"));
        QCOMPARE(view.grid().cell(2, 0).text, "○");
    }
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
