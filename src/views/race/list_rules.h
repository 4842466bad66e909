#pragma once
// The rules of the race information window's lists that are not loading: sort directions of
// header clicks, the previous/next row of the view tabs, the walk of a bulk print over the
// check marks, and the texts made of a row (the race line printed with a pedigree, tooltips).
#include <functional>
#include <string>
#include <vector>

#include "views/race/list_columns.h"

namespace hoofline {

// One direction per column; a click sorts by that column's direction and then flips it.
// Reset (all ascending) when the list is loaded again.
class ColumnSortState {
public:
    explicit ColumnSortState(int columns) : descending_(static_cast<std::size_t>(columns), false) {}
    // The direction to sort the clicked column in (true: descending); flips it for next time.
    bool click(int column);
    void reset() { std::fill(descending_.begin(), descending_.end(), false); }

private:
    std::vector<bool> descending_;
};

// One direction for the whole list, flipped by a click on any column.
class ListSortToggle {
public:
    bool click()
    {
        const bool d = descending_;
        descending_ = !descending_;
        return d;
    }

private:
    bool descending_ = false;
};

// Previous (-1) or next (+1) from a current row (1-based; 0 before any double-click), kept
// within 1 ... rows. 0 when the list is empty.
int stepRow(int current, int step, int rows);

// A bulk print: for each ticked row from the first, `printRow(row)` builds and prints its view;
// the row's check mark is cleared when it was printed and kept otherwise (a horse without
// master record, a race that does not read, a printout that failed). Returns the rows printed.
int printTicked(std::vector<bool>& ticks, const std::function<bool(int row)>& printRow);

// The race line printed beside a pedigree. From a runner row of ListViewRA3: course, " ",
// race + "R ", bracket + "枠 ", number + "番 ", condition, " ", race name, " ", date.
std::string raceLineOfRunner(const ListRow& ra3Cells);
// The same from a row of ListView1.
std::string raceLineOfPedigreeRow(const ListRow& view1Cells);
// From a row of ListViewTK2: course, " ", race + "R ", condition, " ", distance, " ", race
// name, " ", date.
std::string raceLineOfRegistration(const ListRow& tk2Cells);

// Tooltips of the selected row.
// ListViewRA1: "yyyy/mm/dd (曜)" of an eight-character date; "" otherwise.
std::string dateTooltip(const std::string& yyyymmdd);
// ListView2: course, " ", race + "R ", condition, " ", race name.
std::string raceTooltip(const ListRow& view2Cells);
// ListView3: as ListView2, then " ", distance + "m ", runners + "頭".
std::string pedigreeNewsTooltip(const ListRow& view3Cells, const std::string& kyori);
// ListView1: course, " ", race + "R ", condition, " ", race name, " ", bracket + "枠 ",
// number + "番 ", horse name, all in full-width characters.
std::string runnerTooltip(const ListRow& view1Cells);

} // namespace hoofline
