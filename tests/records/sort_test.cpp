#include <gtest/gtest.h>

#include <functional>

#include "records/sort.h"
#include "support/scripted_host.h"

namespace hoofline {
namespace {

// Rows as (key, tag); the tag shows where equal keys end up.
struct Row {
    double key;
    std::string tag;
};
using Rows = std::vector<Row>;

std::string tags(const Rows& rows)
{
    std::string out;
    for (const auto& r : rows)
        out += r.tag;
    return out;
}

// Runs one two-column variant or text sort over the rows, whatever the array's layout.
using Sorter = std::function<Rows(const Rows&, bool descending)>;

Rows fromColumnRow(const VariantArray2D& a, int n)
{
    Rows out;
    for (int r = 1; r <= n; ++r)
        out.push_back({std::get<double>(a(1, r)), std::get<std::string>(a(2, r))});
    return out;
}

Sorter columnRow(bool lng)
{
    return [lng](const Rows& rows, bool descending) {
        const int n = static_cast<int>(rows.size());
        VariantArray2D a(2, n);
        for (int r = 1; r <= n; ++r) {
            a(1, r) = rows[r - 1].key;
            a(2, r) = rows[r - 1].tag;
        }
        Sort sort;
        if (lng)
            descending ? sort.Sort_Max_Lng(a, n, 1, 2) : sort.Sort_Min_Lng(a, n, 1, 2);
        else
            descending ? sort.Sort_Max(a, static_cast<std::int16_t>(n), 1, 2)
                       : sort.Sort_Min(a, static_cast<std::int16_t>(n), 1, 2);
        return fromColumnRow(a, n);
    };
}

Sorter rowColumnVariant()
{
    return [](const Rows& rows, bool descending) {
        const int n = static_cast<int>(rows.size());
        VariantArray2D a(n, 2);
        for (int r = 1; r <= n; ++r) {
            a(r, 1) = rows[r - 1].tag; // key in column 2 this time
            a(r, 2) = rows[r - 1].key;
        }
        Sort sort;
        descending ? sort.Sort_Max_Preserve(a, n, 2, 2) : sort.Sort_Min_Preserve(a, n, 2, 2);
        Rows out;
        for (int r = 1; r <= n; ++r)
            out.push_back({std::get<double>(a(r, 2)), std::get<std::string>(a(r, 1))});
        return out;
    };
}

// Text keys: single digits compare as the numbers would.
Sorter rowColumnText()
{
    return [](const Rows& rows, bool descending) {
        const int n = static_cast<int>(rows.size());
        TextArray2D a(n, 2);
        for (int r = 1; r <= n; ++r) {
            a(r, 1) = std::to_string(static_cast<int>(rows[r - 1].key));
            a(r, 2) = rows[r - 1].tag;
        }
        Sort sort;
        descending ? sort.Sort_Max_Preserve_Text(a, n, 1, 2) : sort.Sort_Min_Preserve_Text(a, n, 1, 2);
        Rows out;
        for (int r = 1; r <= n; ++r)
            out.push_back({std::stod(a(r, 1)), a(r, 2)});
        return out;
    };
}

TEST(Sort, SelectionOrderAmongEqualKeys)
{
    // Worked by hand through the selection sort: the first of equal keys stays the extreme and
    // the swap carries a twin behind its partner.
    struct Case {
        const char* name;
        Rows rows;
        bool descending;
        const char* expected;
    };
    const Case cases[] = {
        {"ascending: 2a 1b 2c 1d", {{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}}, false, "bdca"},
        {"descending: 1a 2b 1c 2d", {{1, "a"}, {2, "b"}, {1, "c"}, {2, "d"}}, true, "bdca"},
        {"ascending: all equal stay", {{5, "a"}, {5, "b"}, {5, "c"}}, false, "abc"},
        {"ascending: 3a 3b 1c", {{3, "a"}, {3, "b"}, {1, "c"}}, false, "cba"},
        {"descending: 1a 1b 3c", {{1, "a"}, {1, "b"}, {3, "c"}}, true, "cba"},
        {"ascending: distinct", {{4, "a"}, {2, "b"}, {3, "c"}, {1, "d"}}, false, "dbca"},
        {"single row", {{7, "a"}}, false, "a"},
    };
    const std::pair<const char*, Sorter> sorters[] = {
        {"Sort_Min/Max", columnRow(false)},
        {"Sort_Min/Max_Lng", columnRow(true)},
        {"Sort_Min/Max_Preserve", rowColumnVariant()},
        {"Sort_Min/Max_Preserve_Text", rowColumnText()},
    };
    for (const auto& [sorterName, sorter] : sorters)
        for (const auto& c : cases)
            EXPECT_EQ(tags(sorter(c.rows, c.descending)), c.expected) << sorterName << ": " << c.name;
}

TEST(Sort, OneDimensionalArrays)
{
    Sort sort;
    std::vector<SortValue> v{3.0, 10.0, 1.5, -2.0, 10.0};
    sort.Sort_Min_Single(v, 5);
    EXPECT_EQ(v, (std::vector<SortValue>{-2.0, 1.5, 3.0, 10.0, 10.0}));
    sort.Sort_Max_Single(v, 5);
    EXPECT_EQ(v, (std::vector<SortValue>{10.0, 10.0, 3.0, 1.5, -2.0}));

    // Only the first count elements take part.
    std::vector<std::string> t{"b", "ﾄﾘｹｼ", "a", "10", "9", "0"};
    sort.Sort_Min_Text(t, 5);
    EXPECT_EQ(t, (std::vector<std::string>{"10", "9", "a", "b", "ﾄﾘｹｼ", "0"}));
    sort.Sort_Max_Text(t, 3);
    EXPECT_EQ(t, (std::vector<std::string>{"a", "9", "10", "b", "ﾄﾘｹｼ", "0"}));
}

TEST(Sort, VariantComparison)
{
    struct Case {
        SortValue a, b;
        bool less;
    };
    const Case cases[] = {
        {9.0, 10.0, true},                            // numbers by value
        {std::string("10"), std::string("9"), true},  // texts by character code
        {std::string("ｱ"), std::string("ア"), false}, // half-width kana sort after kanji/kana
        {2.0, std::string("1"), true},                // a number is below any text
        {std::string("1"), 2.0, false},
        {SortValue{}, 1.0, true}, // empty counts as 0 ...
        {SortValue{}, -1.0, false},
        {SortValue{}, std::string(""), false}, // ... or as "" against a text
        {SortValue{}, std::string("a"), true},
        {SortValue{}, SortValue{}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(sortLess(cases[i].a, cases[i].b), cases[i].less) << "case " << i;

    // Mixed array through a sort: numbers first, then texts.
    std::vector<SortValue> v{std::string("b"), 3.0, std::string("a"), 1.0};
    Sort().Sort_Min_Single(v, 4);
    EXPECT_EQ(v, (std::vector<SortValue>{1.0, 3.0, std::string("a"), std::string("b")}));
}

TEST(Sort, CountsAndMovedColumns)
{
    auto make = [] {
        VariantArray2D a(3, 4); // (column, row)
        const double keys[] = {4, 3, 2, 1};
        for (int r = 1; r <= 4; ++r) {
            a(1, r) = keys[r - 1];
            a(2, r) = std::string(1, static_cast<char>('a' + r - 1));
            a(3, r) = static_cast<double>(r * 100);
        }
        return a;
    };
    Sort sort;

    // A count of 0 or less leaves the array alone.
    for (std::int16_t count : {std::int16_t{0}, std::int16_t{-3}}) {
        auto a = make();
        sort.Sort_Min(a, count, 1, 3);
        EXPECT_EQ(std::get<double>(a(1, 1)), 4.0);
    }

    // Only rows 1..count are sorted.
    {
        auto a = make();
        sort.Sort_Min(a, 2, 1, 3);
        EXPECT_EQ(std::get<double>(a(1, 1)), 3.0);
        EXPECT_EQ(std::get<double>(a(1, 2)), 4.0);
        EXPECT_EQ(std::get<double>(a(1, 3)), 2.0);
    }

    // Columns beyond the moved ones stay where they were.
    {
        auto a = make();
        sort.Sort_Min(a, 4, 1, 2);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(std::get<double>(a(1, r)), static_cast<double>(r));
            EXPECT_EQ(std::get<std::string>(a(2, r)), std::string(1, static_cast<char>('a' + 4 - r)));
            EXPECT_EQ(std::get<double>(a(3, r)), static_cast<double>(r * 100));
        }
    }

    // Arguments beyond the array are refused before anything moves.
    {
        auto a = make();
        EXPECT_THROW(sort.Sort_Min(a, 5, 1, 3), std::out_of_range);
        EXPECT_THROW(sort.Sort_Min(a, 4, 4, 3), std::out_of_range);
        EXPECT_THROW(sort.Sort_Min(a, 4, 1, 4), std::out_of_range);
        EXPECT_THROW(sort.Sort_Min(a, 4, 0, 3), std::out_of_range);
        EXPECT_EQ(std::get<double>(a(1, 1)), 4.0);
        std::vector<std::string> t{"b", "a"};
        EXPECT_THROW(sort.Sort_Min_Text(t, 3), std::out_of_range);
        EXPECT_EQ(t[0], "b");
    }
}

TEST(Sort, YieldsToTheWindowSystem)
{
    // Four rows in reverse: 6 comparisons and two row swaps (1-4, then 2-3) of two columns each.
    testing::ScriptedHost host;
    Sort sort(&host);

    VariantArray2D cr(2, 4);
    for (int r = 1; r <= 4; ++r)
        cr(1, r) = static_cast<double>(5 - r), cr(2, r) = static_cast<double>(r);
    sort.Sort_Min(cr, 4, 1, 2);
    EXPECT_EQ(host.processEventsCalls, 6);

    host.processEventsCalls = 0;
    VariantArray2D rc(4, 2);
    for (int r = 1; r <= 4; ++r)
        rc(r, 1) = static_cast<double>(5 - r), rc(r, 2) = static_cast<double>(r);
    sort.Sort_Min_Preserve(rc, 4, 1, 2);
    EXPECT_EQ(host.processEventsCalls, 6 + 2 * 2);

    host.processEventsCalls = 0;
    TextArray2D text(4, 1);
    for (int r = 1; r <= 4; ++r)
        text(r, 1) = std::to_string(5 - r);
    sort.Sort_Min_Preserve_Text(text, 4, 1, 1);
    std::vector<std::string> single{"c", "b", "a"};
    sort.Sort_Min_Text(single, 3);
    EXPECT_EQ(host.processEventsCalls, 0);
    EXPECT_EQ(text(1, 1), "1");
    EXPECT_EQ(single[0], "a");
}

} // namespace
} // namespace hoofline
