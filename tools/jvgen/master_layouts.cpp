/*
 * Holds one fixed table of record positions per JV-Data edition, selected by edition number. The
 * two helpers widen breeding numbers and breeder codes to that edition's width. Each table lists
 * its values in the order of the struct fields.
 */
#include "jvgen/master_layouts.h"

namespace hoofline::jvgen {

namespace {

constexpr EditionLayout first{
    1,
    8,
    6,
    {1577, 80,  0,   161, 169,  44,   821,  822,  827,  835,  855,  861,
     70,   931, 951, 957, 1021, 1075, 1093, 1111, 1237, 1453, 1561, 1573},
    {245, 12, 20, 28, 39, 75, 115, 195, 199, 200, 201, 203, 204, 208, 228, 236},
    {196, 22, 30, 38, 42, 48, 88, 168, 176, 184, 185},
    {537, 18, 88, 158, 70, 228, 396, 416},
    {7368, 1385, 1390, 1424, 1640, 4704, 4709, 4743, 6847, 6853, 6981, 7101, 7107, 70, 7247},
};

constexpr EditionLayout current{
    2,
    10,
    8,
    {1609, 60,  179, 159, 169,  46,   849,  850,  855,  863,  883,  891,
     72,   963, 983, 989, 1053, 1107, 1125, 1143, 1269, 1485, 1593, 1605},
    {251, 12, 22, 30, 41, 77, 117, 197, 201, 202, 203, 205, 206, 210, 230, 240},
    {200, 22, 32, 42, 46, 52, 92, 172, 180, 188, 189},
    {545, 20, 92, 164, 72, 236, 404, 424},
    {6870, 1385, 1390, 1424, 1388, 4200, 4205, 4239, 6343, 6349, 6477, 6597, 6605, 72, 6749},
};

} // namespace

// Any value other than 1, such as 0 or 3, selects the current layout.
const EditionLayout& editionLayout(int edition) { return edition == 1 ? first : current; }

std::string editionBreedingNo(const std::string& hansyokuNo, int edition)
{
    // This matches empty, all-blank and all-zero numbers alike. For example, "  0 " gives
    // "00000000" in edition 1 and "0000000000" otherwise.
    if (hansyokuNo.find_first_not_of(" 0") == std::string::npos)
        return std::string(edition == 1 ? 8 : 10, '0');
    // Any edition other than 1 gets the "00" prefix, so "12345678" becomes "0012345678".
    return (edition == 1 ? "" : "00") + hansyokuNo;
}

std::string editionBreederCode(const std::string& code, int edition) { return (edition == 1 ? "" : "00") + code; }

} // namespace hoofline::jvgen
