/*
 * Decides the non-loading behaviour of the race window's lists: the sort direction a header click
 * gives, the row the previous/next tabs move to, a bulk print over the check marks, and the texts
 * built from a row's cells. ColumnSortState keeps one flag per column, and printTicked clears the
 * caller's tick vector in place. The row-text builders read cells by fixed index and return ""
 * when the row is too short for the highest index they read.
 */
#include "views/race/list_rules.h"

#include <algorithm>

#include "base/text_ops.h"
#include "base/weekday_name.h"

namespace hoofline {

// Returns the stored direction, then flips it, so the first click on a column sorts ascending. A
// column outside the vector returns false and leaves every flag unchanged.
bool ColumnSortState::click(int column)
{
    if (column < 0 || column >= static_cast<int>(descending_.size()))
        return false;
    const bool d = descending_[static_cast<std::size_t>(column)];
    descending_[static_cast<std::size_t>(column)] = !d;
    return d;
}

int stepRow(int current, int step, int rows)
{
    // With an empty list, 0 means no row. Otherwise the step is clamped: from 0 with -1 on five
    // rows, -1 is clamped to 1; from 5 with +1, 6 is clamped to 5.
    if (rows <= 0)
        return 0;
    return std::clamp(current + step, 1, rows);
}

int printTicked(std::vector<bool>& ticks, const std::function<bool(int row)>& printRow)
{
    int printed = 0;
    // Rows are passed 0-based, as indexes of ticks. A row whose print fails keeps its tick, so the
    // next bulk print tries it again.
    for (std::size_t row = 0; row < ticks.size(); ++row) {
        if (!ticks[row])
            continue;
        if (printRow(static_cast<int>(row))) {
            ticks[row] = false;
            ++printed;
        }
    }
    return printed;
}

std::string raceLineOfRunner(const ListRow& c)
{
    // Index 38 (the date) is the highest cell read, hence the 39-cell minimum.
    if (c.size() < 39)
        return {};
    return c[0] + " " + c[1] + "R " + c[5] + "枠 " + c[6] + "番 " + c[2] + " " + c[3] + " " + c[38];
}

std::string raceLineOfPedigreeRow(const ListRow& c)
{
    if (c.size() < 9)
        return {};
    return c[0] + " " + c[1] + "R " + c[5] + "枠 " + c[6] + "番 " + c[3] + " " + c[4] + " " + c[8];
}

std::string raceLineOfRegistration(const ListRow& c)
{
    if (c.size() < 17)
        return {};
    return c[1] + " " + c[2] + "R " + c[3] + " " + c[4] + " " + std::string(trimBlanks(c[5])) + " " + c[16];
}

std::string dateTooltip(const std::string& d)
{
    if (d.size() != 8)
        return {};
    return d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2) + " (" +
           weekdayKanji(d.substr(0, 4), d.substr(4, 2), d.substr(6, 2)) + ")";
}

std::string raceTooltip(const ListRow& c)
{
    if (c.size() < 4)
        return {};
    return c[0] + " " + c[1] + "R " + c[2] + " " + c[3];
}

std::string pedigreeNewsTooltip(const ListRow& c, const std::string& kyori)
{
    if (c.size() < 7)
        return {};
    return raceTooltip(c) + " " + std::string(trimBlanks(kyori)) + "m " + c[6] + "頭";
}

std::string runnerTooltip(const ListRow& c)
{
    if (c.size() < 7)
        return {};
    // ToWide converts the whole joined line, including the separators and the numbers.
    return ToWide(c[0] + " " + c[1] + "R " + c[3] + " " + c[4] + " " + c[5] + "枠 " + c[6] + "番 " + c[2]);
}

} // namespace hoofline
