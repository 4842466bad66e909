/*
 * Writes the runner cells both newspapers share into a GridModel: bracket and horse number at a
 * row's columns 0 and 1, column 3's breeder and origin, and the silks picture, whose file goes
 * into the caller's PictureFiles under the horse's silks id so the window can load it.
 * fitSixLineCells belongs after a row's cells are written, since it reads their final texts.
 */
#include "views/race/runner_cells.h"

#include <algorithm>
#include <filesystem>

#include "base/text_ops.h"
#include "views/race/news_colours.h"
#include "views/race/news_runner.h"
#include "views/race/race_store_paths.h"

namespace hoofline {

namespace {

Rgb rgbOf(const RgbColor& c)
{
    return Rgb{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green), static_cast<std::uint8_t>(c.blue)};
}

} // namespace

void writeBracketAndNumber(GridModel& grid, int row, const NewsRunner& r, const std::string& raceCondition,
                           bool colourBySex)
{
    GridCell& bracket = grid.cell(row, 0);
    bracket.text = r.bracket;
    bracket.backColour = rgbOf(r.bracketColour);
    bracket.foreColour = rgbOf(r.bracketTextColour);

    GridCell& number = grid.cell(row, 1);
    number.text = r.horseNumber;
    // Without colourBySex the number keeps the cell's existing colour and weight.
    if (colourBySex) {
        const TextLook look = horseNumberLook(r.sex, raceCondition);
        number.foreColour = look.fore;
        number.bold = look.bold;
    }
}

void placeSilks(GridCell& cell, int horseNumber, const NewsRunner& r, const std::string& masterRoot,
                PictureFiles& pictures)
{
    if (masterRoot.empty())
        return;
    const std::string file = silksBitmapPath(masterRoot, r.ownerCode);
    std::error_code ec;
    // A missing bitmap or a failed status check leaves the cell without a picture and adds nothing
    // to pictures.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return;
    cell.pictureId = silksPicture(horseNumber);
    cell.pictureAlignment = Alignment{HAlign::Centre, VAlign::Top};
    // Horse 5 gets id 1005; writing the same horse again replaces its file instead of adding an
    // entry.
    pictures[cell.pictureId] = file;
}

void fitSixLineCells(GridModel& grid, int row)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        GridCell& cell = grid.cell(row, c);
        // Five newlines make six lines; a size already set on the cell is kept.
        if (!cell.fontPointSize && std::count(cell.text.begin(), cell.text.end(), '\n') >= 5)
            cell.fontPointSize = kSixLinePoints;
    }
}

void writeBreederAndSilks(GridCell& cell, int horseNumber, const NewsRunner& r, const std::string& masterRoot,
                          PictureFiles& pictures)
{
    // ByteMid counts bytes, so a multibyte name can be cut at 10 bytes; only the breeder part is
    // trimmed.
    cell.text = std::string(trimBlanks(ByteMid(r.breeder, 1, 10))) + "\n" + ByteMid(r.origin, 1, 10);
    cell.fontPointSize = kNarrowColumnPoints;
    placeSilks(cell, horseNumber, r, masterRoot, pictures);
}

} // namespace hoofline
