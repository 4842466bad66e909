/*
 * Writes the header texts of the newspaper grid's row 0 for one race: the course and distance
 * legend, the statistics legend, and the prize and title cells. Compact mode swaps the contents of
 * columns 9, 11 and 13. It also gives column 13 the compact summary width instead of the past-race
 * width.
 */
#include "views/race/newspaper_headers.h"

#include <string>
#include <vector>

#include "base/app_paths.h"
#include "base/text_ops.h"
#include "records/race_reader.h"
#include "views/grid/grid_model.h"
#include "views/race/number_formats.h"
#include "views/race/race_grids.h"

namespace hoofline {

namespace {

// Joins without a trailing newline.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}

// "１着 " ... "５着 " with the prize of each place, "#,###万円" right-aligned in 10 bytes; the
// third line names the column.
std::string prizeLines(const JvDen& race, const std::string& thirdLabel)
{
    static const char* const kPlaces[] = {"１着 ", "２着 ", "３着 ", "４着 ", "５着 "};
    std::vector<std::string> lines;
    for (int i = 1; i <= 5; ++i) {
        const std::string label = i == 3 ? thirdLabel + kPlaces[2] : kPlaces[i - 1];
        // Honsyokin(i) is parsed as an integer and grouped by thousands. With "万円" added, it is
        // right-aligned in 10 bytes so the five amounts line up. Only the third line carries the
        // column label.
        lines.push_back(label + FitRight(thousandsText(integerValue(race.Honsyokin(i))) + "万円", 10));
    }
    return joined(lines);
}

const std::vector<std::string> kJumpCourses = {"東京　　障害", "中山　　障害", "京都　　障害", "阪神　　障害"};

// The jump courses listed under a jump race's column 6, as the course block lists them.
std::vector<std::string> jumpCourseLines(const std::string& code)
{
    // These codes list all four jump courses.
    if (code == "01" || code == "02" || code == "03" || code == "04" || code == "07" || code == "10")
        return kJumpCourses;
    static const char* const kCodes[] = {"05", "06", "08", "09"};
    std::vector<std::string> lines;
    // Codes 05, 06, 08 and 09 leave out the entry at their own position in the list and add a
    // fifth line: Niigata for 05 and 06, Chukyo for 08 and 09. For "05", Tokyo is dropped, leaving
    // Nakayama, Kyoto and Hanshin, and then Niigata is added. Any other code lists no jump
    // courses.
    if (code == "05" || code == "06" || code == "08" || code == "09") {
        for (int i = 0; i < 4; ++i)
            if (code != kCodes[i])
                lines.push_back(kJumpCourses[static_cast<size_t>(i)]);
        lines.push_back(code == "05" || code == "06" ? "新潟　　障害" : "中京(名古屋)");
    }
    return lines;
}

std::string courseHeader(const JvDen& race)
{
    const std::string course = race.Baba();
    // A jump race lists flat racing and its own course's jump track first, then the other jump
    // courses.
    if (race.TrackRyaku() == "障") {
        std::vector<std::string> lines{"平地", course + "　　障害"};
        for (const auto& l : jumpCourseLines(race.BabaNo()))
            lines.push_back(l);
        return joined(lines);
    }
    // The turf and dirt distance lines share the race's distance, widened after numberText.
    const std::string distance = ToWide(numberText(race.Kyori()));
    return joined({course + "　　芝", course + "　　ダ", "芝" + distance, "ダ" + distance, "左右直芝ダ"});
}

} // namespace

void writeNewspaperHeaders(GridModel& grid, const JvDen& race, bool compact)
{
    const std::string product = productName();
    grid.cell(0, 6).text = courseHeader(race);
    grid.cell(0, 7).text = joined({"全　　成績", "芝ダ　障害", "短中長距離", race.TrackRyaku() + "　稍重不"});
    const std::string legend = joined({"", "前々走　短～１６００ｍ　", "中～２２００ｍ　", "長～３６００ｍ　"});
    if (compact) {
        grid.cell(0, 9).text = prizeLines(race, "前　走　");
        grid.cell(0, 11).text = "Canterly仔馬　　\n" + legend;
        std::vector<std::string> lines;
        // Each line is padded to 18 bytes so the block stays as wide as the column.
        for (const std::string& l : {"by " + product, std::string(), std::string("３～８走前"),
                                     std::string("馬場距離条件"), std::string("頭数人気着順")})
            lines.push_back(FitLeft(l, 18));
        grid.cell(0, 13).text = joined(lines);
        grid.setColumnWidth(13, kCompactSummaryColumnWidth);
    } else {
        grid.cell(0, 9).text =
            joinLines({"Canterly仔馬　", "", "前　走　☆：１㌔減　　", "△：２㌔減　　", "▲：３㌔減　　"});
        grid.cell(0, 11).text = "by " + product + "　\n" + legend;
        grid.cell(0, 13).text = prizeLines(race, "前々走　");
        grid.setColumnWidth(13, kPastRaceColumnWidth);
    }
}

} // namespace hoofline
