#pragma once
// Selection sorts in place over the work arrays of the odds rankings, the payout window, the
// PAT dialog, the notices window and the race newspaper. They keep the first of equal keys as
// the extreme and swap rows, so equal keys do not keep their order; callers rely on exactly
// this order, which is why no library sort stands in for them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace hoofline {

class UiHost;

// A cell of a variant array: empty, a number or a text. Numbers compare as numbers, texts in
// character-code order; an empty cell counts as 0 against a number and as "" against a text;
// a number is below any text.
using SortValue = std::variant<std::monostate, double, std::string>;
bool sortLess(const SortValue& a, const SortValue& b);

// A two-dimensional array indexed (i, j) with both indexes 1-based. Which index is the row
// depends on the sort that receives it (see Sort).
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int extent1, int extent2) { resize(extent1, extent2); }

    void resize(int extent1, int extent2)
    {
        if (extent1 < 0 || extent2 < 0)
            throw std::out_of_range("Array2D: negative extent");
        e1_ = extent1;
        e2_ = extent2;
        cells_.assign(static_cast<size_t>(extent1) * static_cast<size_t>(extent2), T{});
    }
    // Every cell back to its empty value.
    void clear() { cells_.assign(cells_.size(), T{}); }
    int extent1() const { return e1_; }
    int extent2() const { return e2_; }

    T& operator()(int i, int j) { return cells_[offset(i, j)]; }
    const T& operator()(int i, int j) const { return cells_[offset(i, j)]; }

private:
    size_t offset(int i, int j) const
    {
        if (i < 1 || i > e1_ || j < 1 || j > e2_)
            throw std::out_of_range("Array2D: index out of range");
        return static_cast<size_t>(i - 1) * static_cast<size_t>(e2_) + static_cast<size_t>(j - 1);
    }
    int e1_ = 0;
    int e2_ = 0;
    std::vector<T> cells_;
};

using VariantArray2D = Array2D<SortValue>;
using TextArray2D = Array2D<std::string>;

// Rows 1..count are sorted on the key column; columns 1..columns move with their row. A count
// of 0 or less does nothing. A count beyond the array's rows, or a key column or column count
// beyond its columns, throws std::out_of_range before anything moves. One-dimensional arrays
// are std::vector, row r being element r - 1.
class Sort {
public:
    // host (may be null) lets window messages run while a long sort works.
    explicit Sort(UiHost* host = nullptr) : host_(host) {}

    // a(column, row); yield at every comparison.
    void Sort_Min(VariantArray2D& a, std::int16_t count, std::int16_t keyColumn, std::int16_t columns);
    void Sort_Max(VariantArray2D& a, std::int16_t count, std::int16_t keyColumn, std::int16_t columns);
    void Sort_Min_Lng(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns);
    void Sort_Max_Lng(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns);

    // a(row, column); yield at every comparison and every moved cell.
    void Sort_Min_Preserve(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns);
    void Sort_Max_Preserve(VariantArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns);

    // a(row, column) of texts; no yielding.
    void Sort_Min_Preserve_Text(TextArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns);
    void Sort_Max_Preserve_Text(TextArray2D& a, std::int32_t count, std::int32_t keyColumn, std::int32_t columns);

    // One-dimensional variants (yield at every comparison) and texts (no yielding).
    void Sort_Min_Single(std::vector<SortValue>& a, std::int32_t count);
    void Sort_Max_Single(std::vector<SortValue>& a, std::int32_t count);
    void Sort_Min_Text(std::vector<std::string>& a, std::int32_t count);
    void Sort_Max_Text(std::vector<std::string>& a, std::int32_t count);

private:
    UiHost* host_;
};

} // namespace hoofline
