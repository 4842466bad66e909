/*
 * Builds the text blocks of one runner's pedigree-newspaper row from its NewsRunner fields.
 * Ancestors are addressed by an index k whose parents sit at 2k + 1 and 2k + 2. ancestorValue
 * feeds each ancestor's year and its child's year to ConceptionAgeValue, and the block, mark and
 * female-line functions print or compare these values.
 */
#include "views/race/pedigree_news_texts.h"

#include "base/text_ops.h"
#include "views/race/conception_age.h"
#include "views/race/news_runner.h"
#include "views/race/race_grids.h"

namespace hoofline {

namespace {

bool present(const std::string& value) { return !trimBlanks(value).empty(); }

// Index 0 takes the runner's birth year, and any other index reads ancestorYears directly, so that
// array must reach index kBlockAncestors.
const std::string& yearOf(const NewsRunner& r, int k) { return k == 0 ? r.birthYear : r.ancestorYears[k]; }

std::string grandparentLine(const NewsRunner& r, int k)
{
    return "   " + FitLeft(r.ancestorNames[k], 20) + " " + ancestorValue(r, k);
}

std::string parentLine(const NewsRunner& r, int k, const std::string& mark)
{
    return " " + FitLeft(r.ancestorNames[k], 22) + " " + ancestorValue(r, k) + mark;
}

} // namespace

std::string ancestorValue(const NewsRunner& r, int k)
{
    // Outside 1 ... 14 the value is four blanks. Inside, k = 5 pairs the year of its child,
    // ancestor 2, with the year of ancestor 5.
    if (k < 1 || k > kBlockAncestors)
        return std::string(4, ' ');
    return ConceptionAgeValue(yearOf(r, (k - 1) / 2), yearOf(r, k));
}

std::array<std::string, 2> parentMarks(const std::string& sireValue, const std::string& damValue)
{
    if (!present(sireValue) || !present(damValue))
        return {"", ""};
    if (numberValue(damValue) >= numberValue(sireValue))
        return {"-", "+"};
    return {"+", "-"};
}

std::string pedigreeBlock(const NewsRunner& r, int focus)
{
    // For focus 1 the sire is 3 and the dam 4, so the grandparent lines show 7, 8, 9 and 10; focus
    // 2 reaches 11 ... 14.
    const int sire = 2 * focus + 1;
    const int dam = 2 * focus + 2;
    const auto marks = parentMarks(ancestorValue(r, sire), ancestorValue(r, dam));
    return joinLines({grandparentLine(r, 2 * sire + 1), parentLine(r, sire, marks[0]), grandparentLine(r, 2 * sire + 2),
                      grandparentLine(r, 2 * dam + 1), parentLine(r, dam, marks[1]), grandparentLine(r, 2 * dam + 2)});
}

std::string femaleLineMarker(const NewsRunner& r)
{
    const std::string dam = ancestorValue(r, 2);
    const std::string damsSire = ancestorValue(r, 5);
    const std::string damsDam = ancestorValue(r, 6);
    if (!present(dam) || !present(damsSire) || !present(damsDam))
        return {};
    // A dam whose value matches her own dam's value marks a female line; the checks against 14
    // (dam's dam's dam) and 13 (dam's dam's sire) come first so that the longer marker wins.
    if (dam == damsDam) {
        if (dam == ancestorValue(r, 14))
            return "<母母母>";
        if (dam == ancestorValue(r, 13))
            return "<母母父>";
        return "<母母>";
    }
    // Otherwise a match with the dam's sire gives the marker, extended when ancestor 12 (the dam's
    // sire's dam) matches as well.
    if (damsSire == dam)
        return dam == ancestorValue(r, 12) ? "<母父母>" : "<母父>";
    return {};
}

std::string pedigreeNewsHorseBlock(const NewsRunner& r)
{
    // The sire line is trimmed after padding, so unlike the other lines it loses its padding
    // blanks.
    return joinLines({"   " + FitLeft(r.horseMark, 12) + "      " + femaleLineMarker(r),
                      "    " + std::string(trimBlanks(FitLeft(r.ancestorNames[1], 22))), FitLeft(r.name, 22),
                      "    " + FitLeft(r.ancestorNames[2], 22), "    " + FitLeft(r.owner, 18),
                      "    " + FitLeft(r.breeder, 16) + " " + FitRight(r.origin, 8)});
}

} // namespace hoofline
