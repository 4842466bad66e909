#pragma once
// A small grid for the grid widget and grid printer tests: a grey header row, a runner row
// with bracket colours, a bold red name and a picture at its top right, a separator row, a
// row merged across the grid and a cell spanning two rows.
#include <QColor>
#include <QPixmap>

#include "ui/grid_cell_painter.h"
#include "views/grid/grid_model.h"

namespace hoofline::testing {

inline constexpr Rgb kBracketRed{255, 0, 0};
inline constexpr Rgb kPeach{255, 225, 210};
inline constexpr Rgb kPink{255, 215, 255};
inline constexpr int kPictureId = 3;
inline constexpr int kMissingPictureId = 7;

// Row layout of sampleGrid.
inline constexpr int kHeaderRow = 0;
inline constexpr int kRunnerRow = 1;
inline constexpr int kSeparatorRow = 2;
inline constexpr int kMergedRow = 3; // one cell across all four columns
inline constexpr int kTallRow = 4;   // column 0 spans rows 4 and 5

inline GridModel sampleGrid()
{
    GridModel g(6, 4);
    g.style.fixedRows = 1;
    g.style.selectionColour = Rgb{255, 0, 255};
    const int widths[] = {300, 3000, 1000, 2630};
    for (int c = 0; c < 4; ++c)
        g.setColumnWidth(c, widths[c]);
    g.setColumnAlignment(0, {HAlign::Centre, VAlign::Centre});
    g.setColumnAlignment(2, {HAlign::Centre, VAlign::Bottom});

    g.setRowHeight(kHeaderRow, 600);
    g.setText(kHeaderRow, 0, "枠").setText(kHeaderRow, 1, "馬　名").setText(kHeaderRow, 2, "斤量\n騎手");
    g.setText(kHeaderRow, 3, "前　走");
    g.cell(kHeaderRow, 3).alignment = Alignment{HAlign::Right, VAlign::Centre};

    g.setRowHeight(kRunnerRow, 1330);
    g.setText(kRunnerRow, 0, "3");
    g.cell(kRunnerRow, 0).backColour = kBracketRed;
    g.cell(kRunnerRow, 0).foreColour = Rgb{255, 255, 255};
    g.setText(kRunnerRow, 1, "　　父系統\nサクラノハナ\n　　母");
    g.cell(kRunnerRow, 1).bold = true;
    g.cell(kRunnerRow, 1).foreColour = Rgb{255, 0, 0};
    g.setText(kRunnerRow, 2, "57.0\n武豊");
    g.cell(kRunnerRow, 2).fontPointSize = 9;
    g.cell(kRunnerRow, 2).backColour = kPeach;
    g.setText(kRunnerRow, 3, "中山 240113\n芝1600 良");
    g.cell(kRunnerRow, 3).pictureId = kPictureId;
    g.cell(kRunnerRow, 3).pictureAlignment = Alignment{HAlign::Right, VAlign::Top};
    g.cell(kHeaderRow, 1).pictureId = kMissingPictureId;

    g.insertSeparatorRow(kSeparatorRow, 40);

    g.setText(kMergedRow, 0, "血統　サンデーサイレンス系");
    g.cell(kMergedRow, 0).alignment = Alignment{HAlign::Left, VAlign::Centre};
    g.cell(kMergedRow, 0).backColour = kPink;
    g.merge(kMergedRow, 0, 1, 4);
    g.setText(kTallRow, 0, "父");
    g.merge(kTallRow, 0, 2, 1);
    g.setText(kTallRow, 1, "ディープインパクト");
    g.setText(kTallRow + 1, 1, "ウインドインハーヘア");

    g.texts.title = "2024/01/13 中山 11R 京成杯";
    g.texts.heading = "      2024/01/13 [3] 中山 11R　京成杯 ＧⅢ 芝2000";
    g.texts.notes = "産地：新ひだか町\n生産：ノーザンファーム";
    g.texts.notesOffsetTwips = 0;
    return g;
}

// A 16 x 16 green square.
inline GridImages sampleImages()
{
    QPixmap picture(16, 16);
    picture.fill(QColor(0, 160, 0));
    return GridImages{{kPictureId, picture}};
}

} // namespace hoofline::testing
