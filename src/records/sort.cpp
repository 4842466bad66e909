/*
 * Sorts the Array2D and vector work arrays in place with one selection sort, which each member
 * feeds with a key accessor, a comparison, a row swap and a yield callback. sortLess orders the
 * variant cells. sortColumnRow, sortRowColumn and sortSingle fit the sort to the a(column, row),
 * a(row, column) and one-dimensional layouts, and they check the bounds before any cell moves. The
 * public members only choose the layout, the order, the comparison and whether the host's events
 * run during the sort.
 */
#include "records/sort.h"

#include "base/ui_host.h"

namespace hoofline {

bool sortLess(const SortValue& a, const SortValue& b)
{
    // Empty takes the kind of the other side: 0 against a number, "" against a text.
    static const SortValue zero{0.0};
    static const SortValue emptyText{std::string()};
    const SortValue* x = &a;
    const SortValue* y = &b;
    // x is replaced first, so when both sides are empty, y then sees x as the number zero; both
    // become 0 and compare as equal.
    if (std::holds_alternative<std::monostate>(*x))
        x = std::holds_alternative<std::string>(*y) ? &emptyText : &zero;
    if (std::holds_alternative<std::monostate>(*y))
        y = std::holds_alternative<std::string>(*x) ? &emptyText : &zero;

    const bool xText = std::holds_alternative<std::string>(*x);
    const bool yText = std::holds_alternative<std::string>(*y);
    if (xText && yText)
        return std::get<std::string>(*x) < std::get<std::string>(*y); // UTF-8 bytes: code point order
    if (!xText && !yText)
        return std::get<double>(*x) < std::get<double>(*y);
    // The kinds are still mixed after the replacement, and the result is true only when x is the
    // number.
    return !xText; // a number is below any text
}

namespace {

enum class Order { Ascending, Descending };

// The one selection sort behind every member: for each row the first strictly smaller (or
// larger) key met later becomes the extreme, then the two rows swap.
template <class KeyAt, class Less, class SwapRows, class OnCompare>
void selectionSort(int count, Order order, KeyAt keyAt, Less less, SwapRows swapRows, OnCompare onCompare)
{
    // Rows run 1..count as in the public interface, and the accessors map row 1 to the first
    // element.
    for (int r = 1; r <= count; ++r) {
        int position = r;
        for (int s = r + 1; s <= count; ++s) {
            onCompare();
            const auto& extreme = keyAt(position);
            const auto& candidate = keyAt(s);
            // Descending swaps the arguments, and the strict comparison keeps the first of equal
            // keys. For example, ascending keys 2, 2, 1 swap rows 1 and 3 to give 1, 2, 2, with
            // the two 2s now in reverse of their first order.
            const bool better = order == Order::Ascending ? less(candidate, extreme) : less(extreme, candidate);
            if (better)
                position = s;
        }
        // Each row gets at most one swap, made only when a later row beat it.
        if (position != r)
            swapRows(r, position);
    }
}

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::out_of_range(what);
}

void checkTable(int count, int keyColumn, int columns, int rowsAvailable, int columnsAvailable)
{
    // A non-positive count returns before the bounds checks, whatever the other arguments are.
    if (count <= 0)
        return;
    check(count <= rowsAvailable, "Sort: count beyond the array's rows");
    check(keyColumn >= 1 && keyColumn <= columnsAvailable, "Sort: key column outside the array");
    check(columns >= 0 && columns <= columnsAvailable, "Sort: moved columns beyond the array");
}

// a(column, row).
template <class T, class OnCompare>
void sortColumnRow(Array2D<T>& a, int count, int keyColumn, int columns, Order order, OnCompare onCompare)
{
    // For a(column, row), the rows are the second extent and the columns the first.
    checkTable(count, keyColumn, columns, a.extent2(), a.extent1());
    selectionSort(
        count, order, [&](int row) -> const T& { return a(keyColumn, row); },
        [](const T& x, const T& y) { return sortLess(x, y); },
        [&](int r, int p) {
            // Only columns 1..columns move, and in this layout yielding happens only at
            // comparisons.
            for (int c = 1; c <= columns; ++c)
                std::swap(a(c, r), a(c, p));
        },
        onCompare);
}

// a(row, column).
template <class T, class Less, class OnCompare, class OnMove>
void sortRowColumn(Array2D<T>& a, int count, int keyColumn, int columns, Order order, Less less, OnCompare onCompare,
                   OnMove onMove)
{
    checkTable(count, keyColumn, columns, a.extent1(), a.extent2());
    selectionSort(
        count, order, [&](int row) -> const T& { return a(row, keyColumn); }, less,
        [&](int r, int p) {
            for (int c = 1; c <= columns; ++c) {
                std::swap(a(r, c), a(p, c));
                // Yields once per swapped cell, in addition to each comparison, when the caller
                // passes a yielding callback.
                onMove();
            }
        },
        onCompare);
}

template <class T, class Less, class OnCompare>
void sortSingle(std::vector<T>& a, int count, Order order, Less less, OnCompare onCompare)
{
    if (count <= 0)
        return;
    // Only the count is checked, since a vector has no key column.
    check(static_cast<size_t>(count) <= a.size(), "Sort: count beyond the array");
    selectionSort(
        count, order, [&](int row) -> const T& { return a[static_cast<size_t>(row - 1)]; }, less,
        [&](int r, int p) { std::swap(a[static_cast<size_t>(r - 1)], a[static_cast<size_t>(p - 1)]); }, onCompare);
}

const auto variantLess = [](const SortValue& x, const SortValue& y) { return sortLess(x, y); };
const auto textLess = [](const std::string& x, const std::string& y) { return x < y; };
const auto noYield = [] {};

// Lets window messages run, for the sorts that keep the window alive.
auto yieldTo(UiHost* host)
{
    return [host] {
        // A null host makes the yield a no-op, so the sorts work without a window.
        if (host)
            host->processEvents();
    };
}

} // namespace

void Sort::Sort_Min(VariantArray2D& a, std::int16_t count, std::int16_t keyColumn, std::int16_t columns)
{
    // The 16-bit and 32-bit members behave alike apart from the range of their arguments.
    sortColumnRow(a, count, keyColumn, columns, Order::Ascending, yieldTo(host_));
}
void Sort::Sort_Max(VariantArray2D& a, std::int16_t count, std::int16_t keyColumn, std::int16_t columns)
{
    sortColumnRow(a, count, keyColumn, columns, Order::Descending, yieldTo(host_));
}
void Sort::Sort_Min_Lng(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns)
{
    sortColumnRow(a, count, keyColumn, columns, Order::Ascending, yieldTo(host_));
}
void Sort::Sort_Max_Lng(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns)
{
    sortColumnRow(a, count, keyColumn, columns, Order::Descending, yieldTo(host_));
}
void Sort::Sort_Min_Preserve(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns)
{
    // The same yielding callback is passed for both comparisons and moved cells.
    sortRowColumn(a, count, keyColumn, columns, Order::Ascending, variantLess, yieldTo(host_), yieldTo(host_));
}
void Sort::Sort_Max_Preserve(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns)
{
    sortRowColumn(a, count, keyColumn, columns, Order::Descending, variantLess, yieldTo(host_), yieldTo(host_));
}
void Sort::Sort_Min_Preserve_Text(TextArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns)
{
    // Text arrays compare by plain string order and never yield.
    sortRowColumn(a, count, keyColumn, columns, Order::Ascending, textLess, noYield, noYield);
}
void Sort::Sort_Max_Preserve_Text(TextArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns)
{
    sortRowColumn(a, count, keyColumn, columns, Order::Descending, textLess, noYield, noYield);
}
void Sort::Sort_Min_Single(std::vector<SortValue>& a, std::int32_t count)
{
    sortSingle(a, count, Order::Ascending, variantLess, yieldTo(host_));
}
void Sort::Sort_Max_Single(std::vector<SortValue>& a, std::int32_t count)
{
    sortSingle(a, count, Order::Descending, variantLess, yieldTo(host_));
}
void Sort::Sort_Min_Text(std::vector<std::string>& a, std::int32_t count)
{
    sortSingle(a, count, Order::Ascending, textLess, noYield);
}
void Sort::Sort_Max_Text(std::vector<std::string>& a, std::int32_t count)
{
    sortSingle(a, count, Order::Descending, textLess, noYield);
}

} // namespace hoofline
