// GridModel: cells kept through resizing and row insertion, spans checked against the grid and
// each other and carried along when rows come and go, and the sizes the painters draw with.
#include <gtest/gtest.h>

#include <stdexcept>

#include "views/grid/grid_model.h"

namespace hoofline {
namespace {

TEST(GridModel, ResizeKeepsTheCellsInsideBothSizes)
{
    GridModel g(3, 3);
    g.setText(0, 0, "左上").setText(1, 2, "右").setText(2, 1, "下");
    g.cell(1, 2).bold = true;
    g.cell(1, 2).backColour = Rgb{255, 215, 255};
    g.setColumnWidth(2, 2200).setRowHeight(1, 345);

    g.resize(4, 5);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.columnCount(), 5);
    EXPECT_EQ(g.cell(0, 0).text, "左上");
    EXPECT_EQ(g.cell(1, 2).text, "右");
    EXPECT_TRUE(g.cell(1, 2).bold);
    EXPECT_EQ(g.cell(1, 2).backColour, (Rgb{255, 215, 255}));
    EXPECT_EQ(g.cell(2, 1).text, "下");
    EXPECT_EQ(g.cell(1, 3).text, ""); // a new column does not take a neighbour's cell
    EXPECT_EQ(g.cell(3, 0).text, "");
    EXPECT_EQ(g.column(2).widthTwips, 2200);
    EXPECT_EQ(g.row(1).heightTwips, 345);

    // Shrinking drops what falls outside; growing again brings back empty cells, not old ones.
    g.resize(2, 2);
    EXPECT_EQ(g.cell(0, 0).text, "左上");
    EXPECT_THROW(g.cell(1, 2), std::out_of_range);
    g.resize(3, 3);
    EXPECT_EQ(g.cell(1, 2).text, "");
    EXPECT_FALSE(g.cell(1, 2).bold);
    EXPECT_EQ(g.cell(2, 1).text, "");
    EXPECT_EQ(g.column(2).widthTwips, GridColumn{}.widthTwips);

    g.resize(0, 0);
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(g.columnCount(), 0);
    EXPECT_THROW(g.cell(0, 0), std::out_of_range);
}

TEST(GridModel, CellsOutsideTheGridThrow)
{
    GridModel g(2, 3);
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 3}, {2, 3}}) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        EXPECT_THROW(g.cell(r, c), std::out_of_range);
        EXPECT_THROW(g.setText(r, c, "x"), std::out_of_range);
    }
    EXPECT_THROW(g.row(2), std::out_of_range);
    EXPECT_THROW(g.column(3), std::out_of_range);
    EXPECT_THROW(g.insertRow(3), std::out_of_range);
    EXPECT_THROW(g.insertRow(-1), std::out_of_range);
}

TEST(GridModel, MergesAreCheckedAgainstTheGridAndEachOther)
{
    struct Case {
        const char* what;
        GridSpan span;
        bool accepted;
    };
    // Grid 6 x 4 holding one span: rows 1-2, columns 1-2.
    const Case cases[] = {
        {"inside, beside the span", {1, 3, 3, 1}, true},
        {"below the span", {3, 1, 3, 2}, true},
        {"whole first row", {0, 0, 1, 4}, true},
        {"one cell", {5, 3, 1, 1}, true},
        {"one past the last row", {4, 0, 3, 1}, false},
        {"one past the last column", {0, 2, 1, 3}, false},
        {"negative row", {-1, 0, 2, 1}, false},
        {"negative column", {0, -1, 1, 2}, false},
        {"no rows", {4, 0, 0, 2}, false},
        {"negative size", {4, 0, 2, -1}, false},
        {"same as the span", {1, 1, 2, 2}, false},
        {"overlaps one corner", {2, 2, 2, 2}, false},
        {"holds the span", {0, 0, 4, 4}, false},
        {"inside the span", {2, 2, 1, 1}, false},
        {"crosses the span's column", {0, 2, 4, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridModel g(6, 4);
        ASSERT_TRUE(g.merge(1, 1, 2, 2));
        EXPECT_EQ(g.merge(c.span), c.accepted);
        const bool kept = c.accepted && c.span.rows * c.span.cols > 1;
        EXPECT_EQ(g.merges().size(), kept ? 2u : 1u);
        EXPECT_EQ(g.merges().front(), (GridSpan{1, 1, 2, 2}));
    }
}

TEST(GridModel, SpansCoverAllButTheirFirstCell)
{
    GridModel g(4, 3);
    ASSERT_TRUE(g.merge(0, 1, 3, 2));
    EXPECT_FALSE(g.isCovered(0, 1));
    EXPECT_TRUE(g.isCovered(0, 2));
    EXPECT_TRUE(g.isCovered(2, 1));
    EXPECT_TRUE(g.isCovered(2, 2));
    EXPECT_FALSE(g.isCovered(3, 1));
    EXPECT_FALSE(g.isCovered(0, 0));
    EXPECT_EQ(g.spanAt(2, 2), (GridSpan{0, 1, 3, 2}));
    EXPECT_FALSE(g.spanAt(3, 2).has_value());

    g.unmerge(1, 2); // any cell of the span removes it
    EXPECT_TRUE(g.merges().empty());
    EXPECT_FALSE(g.isCovered(2, 2));
}

// The five-generation table: each generation's cells span half the rows of the one before.
TEST(GridModel, PedigreeBlocksOfSixteenEightFourTwoAndOneRowsFitTogether)
{
    GridModel g(33, 6);
    for (int gen = 0; gen < 5; ++gen) {
        const int height = 16 >> gen;
        for (int r = 1; r <= 32; r += height)
            ASSERT_TRUE(g.merge(r, gen, height, 1)) << "generation " << gen + 1 << " row " << r;
    }
    EXPECT_EQ(g.merges().size(), 2u + 4u + 8u + 16u); // the fifth generation's cells are single
    EXPECT_EQ(g.spanAt(20, 0), (GridSpan{17, 0, 16, 1}));
    EXPECT_EQ(g.spanAt(20, 2), (GridSpan{17, 2, 4, 1}));
    EXPECT_FALSE(g.merge(2, 0, 2, 2)); // would cut into two blocks
}

TEST(GridModel, ResizeCutsSpansToTheNewSize)
{
    GridModel g(6, 4);
    ASSERT_TRUE(g.merge(0, 0, 4, 1)); // cut to rows 0-2
    ASSERT_TRUE(g.merge(1, 1, 1, 3)); // cut to columns 1-2
    ASSERT_TRUE(g.merge(2, 3, 2, 1)); // loses its column
    ASSERT_TRUE(g.merge(4, 1, 2, 2)); // loses its first row
    ASSERT_TRUE(g.merge(2, 2, 2, 1)); // left with its first cell only
    g.resize(3, 3);
    const std::vector<GridSpan> expected{{0, 0, 3, 1}, {1, 1, 1, 2}};
    EXPECT_EQ(g.merges(), expected);
    EXPECT_TRUE(g.merge(2, 1, 1, 2)); // what was dropped no longer blocks
}

TEST(GridModel, InsertedRowsMoveCellsAndSpans)
{
    GridModel g(5, 2);
    for (int r = 0; r < 5; ++r)
        g.setText(r, 0, std::to_string(r));
    g.setRowHeight(3, 1330);
    ASSERT_TRUE(g.merge(0, 1, 2, 1)); // above: stays
    ASSERT_TRUE(g.merge(2, 1, 2, 1)); // across row 3: grows
    ASSERT_TRUE(g.merge(3, 0, 2, 1)); // from row 3 on: moves down

    g.insertSeparatorRow(3, 40);
    ASSERT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.cell(2, 0).text, "2");
    EXPECT_EQ(g.cell(3, 0).text, "");
    EXPECT_EQ(g.cell(4, 0).text, "3");
    EXPECT_EQ(g.cell(5, 0).text, "4");
    EXPECT_TRUE(g.row(3).separator);
    EXPECT_EQ(g.row(3).heightTwips, 40);
    EXPECT_FALSE(g.row(4).separator);
    EXPECT_EQ(g.row(4).heightTwips, 1330);
    const std::vector<GridSpan> expected{{0, 1, 2, 1}, {2, 1, 3, 1}, {4, 0, 2, 1}};
    EXPECT_EQ(g.merges(), expected);

    EXPECT_EQ(g.addRow(), 6);
    EXPECT_EQ(g.cell(6, 1).text, "");
    EXPECT_EQ(g.merges(), expected);
}

TEST(GridModel, SizesFollowRowsColumnsAndTheirDefaults)
{
    GridModel g(3, 2);
    g.setColumnWidth(0, 300).setColumnWidth(1, 3000);
    g.setRowHeight(0, 1200);
    const int line = g.rowHeightTwips(1);
    EXPECT_GT(line, 210); // at least the 10.5-point font itself
    g.style.rowHeightMinTwips = 345;
    EXPECT_EQ(g.rowHeightTwips(1), std::max(line, 345));
    g.style.rowHeightMinTwips = 2000;
    EXPECT_EQ(g.rowHeightTwips(2), 2000);
    EXPECT_EQ(g.rowHeightTwips(0), 1200); // set by the builder
    EXPECT_EQ(g.widthTwips(), 3300);
    EXPECT_EQ(g.heightTwips(), 1200 + 2000 + 2000);

    g.setColumnAlignment(1, {HAlign::Centre, VAlign::Bottom});
    g.cell(2, 1).alignment = Alignment{HAlign::Right, VAlign::Top};
    EXPECT_EQ(g.alignmentOf(0, 1), (Alignment{HAlign::Centre, VAlign::Bottom}));
    EXPECT_EQ(g.alignmentOf(2, 1), (Alignment{HAlign::Right, VAlign::Top}));
    EXPECT_EQ(g.alignmentOf(0, 0), Alignment{});

    g.style.fixedRows = 1;
    EXPECT_TRUE(g.isFixed(0, 1));
    EXPECT_FALSE(g.isFixed(1, 0));
}

} // namespace
} // namespace hoofline
