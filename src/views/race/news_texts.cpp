/*
 * Builds the multi-line texts of one runner's newspaper row from a NewsRunner and its PastRace
 * entries. Blocks are joined with "\n" and aligned by padding with FitLeft and FitRight to byte
 * widths. The jockey note, lucky mark, prizes and index are built by the caller and passed into
 * the weight and connections blocks. The pedigree line pair is used for a runner with no first
 * past race. Ancestor slots are read by fixed index: 1 and 2 are parents, 3 to 6 grandparents, and
 * 7 is a sire line name.
 */
#include "views/race/news_texts.h"

#include <algorithm>

#include "base/text_ops.h"
#include "views/race/conception_age.h"
#include "views/race/news_runner.h"

namespace hoofline {

namespace {

// Width of the sire line with the horse mark: the popularity after it starts under "オッズ".
constexpr int kSireLineBytes = 16;

// Puts newlines only between parts, never at the end, so an empty last part still adds a final
// empty line.
std::string lines(std::initializer_list<std::string> parts)
{
    std::string out;
    bool first = true;
    for (const auto& p : parts) {
        if (!first)
            out += '\n';
        out += p;
        first = false;
    }
    return out;
}

std::string trimmed(const std::string& s) { return std::string(trimBlanks(s)); }

// The condition symbol keeps its own alignment (it is six bytes already); missing: blanks.
std::string conditionColumn(const std::string& symbol) { return ByteLen(symbol) == 6 ? symbol : FitLeft(symbol, 6); }

// value(a, b): the conception-age value of ancestor b against its child a (0: the runner).
std::string valueOf(const NewsRunner& r, int child, int parent)
{
    // Child 0 is the runner itself, whose year is in birthYear rather than in the ancestor arrays.
    const std::string& childYear = child == 0 ? r.birthYear : r.ancestorYears[child];
    return ConceptionAgeValue(childYear, r.ancestorYears[parent]);
}

} // namespace

std::string firstCharacters(const std::string& text, int count)
{
    size_t i = 0;
    // Each step moves past one lead byte and then past its continuation bytes (10xxxxxx). For "東京"
    // with count 1, that takes 3 bytes. A count of 0 gives "".
    for (int n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return text.substr(0, i);
}

std::string popularityText(const NewsRunner& r)
{
    if (trimBlanks(r.odds).empty())
        return {};
    if (trimBlanks(r.popularity).empty())
        return r.odds;
    // The popularity is normalised by numberText before it is widened.
    return r.odds + " (" + ToWide(numberText(r.popularity)) + ")";
}

std::string sireLine(const NewsRunner& r)
{
    // The reference binds to whichever array element the condition picks, so nothing is copied.
    const std::string& line = trimBlanks(r.ancestorNames[7]).empty() ? r.ancestorNames[3] : r.ancestorNames[7];
    const std::string mark = trimmed(r.horseMark);
    // With a 4-byte mark, the line gets 12 bytes, so the mark ends at byte 16. A mark longer than
    // 16 bytes leaves no room for the line.
    const int room = std::max(kSireLineBytes - ByteLen(mark), 0);
    return FitLeft(ToNarrow(trimmed(line)), room) + mark;
}

std::string jockeyNote(const NewsRunner& r)
{
    if (r.pastRaces.empty())
        return "  ";
    const std::string latest = trimmed(r.pastRaces.front().jockeyCode);
    const std::string today = trimmed(r.jockeyCode);
    // The latest race's jockey differing from today's is the only case that gets a mark.
    if (latest.empty() || latest == today)
        return "  ";
    // The latest race cannot match here, so only older races can turn the note into "替".
    for (const PastRace& p : r.pastRaces)
        if (trimmed(p.jockeyCode) == today)
            return "替";
    return "初";
}

std::string horseBlock(const NewsRunner& r)
{
    return lines({sireLine(r) + " " + popularityText(r), "    " + FitLeft(r.ancestorNames[1], 22), FitLeft(r.name, 26),
                  "    " + FitLeft(r.ancestorNames[2], 20) + " " + ToWide(trimmed(r.blinker)),
                  "    " + FitLeft(r.ancestorNames[5], 18) + " " + r.runningStyleText,
                  "    " + FitLeft(r.owner, 12) + r.runningStyleCounts});
}

std::string weightBlock(const NewsRunner& r, const std::string& note, const std::string& earnedPrize,
                        const std::string& mark)
{
    // A blank age stays empty instead of being widened, and FitRight still pads it to 4 bytes.
    const std::string age = trimBlanks(r.age).empty() ? std::string() : ToWide(r.age);
    std::string block =
        lines({r.apprentice + r.weight + note, r.jockey, "  " + r.sex + FitRight(age, 4), r.coat, earnedPrize});
    return mark.empty() ? block : block + "\n" + mark;
}

std::string shortBirthDate(const std::string& birthDay)
{
    if (birthDay.size() != 10 || trimBlanks(birthDay.substr(0, 4)).empty())
        return {};
    // Takes the characters at 2-3, 5-6 and 8-9 of "yyyy/mm/dd" to give "yy,mm,dd". A blank year
    // gives "" even when the string has 10 characters.
    return birthDay.substr(2, 2) + "," + birthDay.substr(5, 2) + "," + birthDay.substr(8, 2);
}

std::string connectionsBlock(const NewsRunner& r, const std::string& luckyMark, const std::string& mainPrize,
                             const std::string& index)
{
    const std::string block = lines({r.trainer, r.affiliation, shortBirthDate(r.birthDate), luckyMark, mainPrize});
    return index.empty() ? block : block + "\n" + index;
}

std::string pastRaceText(const PastRace& p)
{
    // Six blanks stand in for a missing date, so the race name stays in its column.
    const std::string yymmdd = p.xDate.size() == 8 ? p.xDate.substr(2) : std::string(6, ' ');
    std::string second = conditionColumn(p.conditionSymbol) + " " + FitLeft(p.going, 4) + " ";
    // Without a runner count, the second line ends after the going, with no runners, number or
    // popularity.
    if (!trimBlanks(p.runnerCount).empty()) {
        second += FitRight(numberText(p.runnerCount), 2) + "ﾄ " + FitRight(p.horseNumber, 2) + "ﾜ ";
        if (!trimBlanks(p.popularity).empty())
            second += FitRight(p.popularity, 2) + "人";
        else
            second += p.finish.empty() ? "　" : "着";
    }
    const std::string winner = trimmed(p.winnerName);
    std::string note;
    // When the arrival is itself the abnormal result, it is shown once, and the winner gets the 12
    // bytes. Otherwise the winner is cut to 10 bytes to leave room for the widened arrival.
    if (p.arrival == p.abnormalShort && !p.abnormalShort.empty())
        note = FitLeft(winner, 12) + " " + p.abnormalShort;
    else
        note = FitLeft(winner, 10) + " " + ToWide(p.arrival) + p.abnormalShort;
    return lines({p.course + " " + yymmdd + " " + p.raceShortName, second,
                  FitLeft(p.surfaceDistance, 6) + " " + FitLeft(p.jockey, 8) + FitLeft(p.apprentice, 2) + p.odds,
                  FitLeft(p.time, 6) + " " + p.weight + p.weightType + " " + p.bodyWeight,
                  "  " + p.last3f + " " + p.corners + " " + p.innerOuter + p.blinker,
                  FitLeft(p.pace, 1) + p.timeDiff + " " + note});
}

std::string compactLine(int number, const PastRace& p)
{
    // A race with no confirmed placing shows its abnormal short text in the two-byte result field.
    const std::string result = p.finish.empty() ? FitRight(p.abnormalShort, 2) : FitRight(p.finish, 2);
    // Counts here are characters, not bytes: two of the course and three of the distance text.
    return std::to_string(number) + firstCharacters(trimmed(p.course), 2) + firstCharacters(p.surfaceDistance, 3) +
           " " + conditionColumn(p.conditionSymbol) + " " + FitRight(numberText(p.runnerCount), 2) + "-" +
           FitRight(p.popularity, 2) + "-" + result;
}

std::string pedigreePersonalLines(const NewsRunner& r)
{
    return lines({" 誕生 " + r.birthDate, " 産地 " + FitLeft(r.origin, 18), " 生産 " + FitLeft(r.breeder, 18),
                  " 馬主 " + FitLeft(r.owner, 18)});
}

std::string pedigreeAncestorLines(const NewsRunner& r)
{
    const auto& a = r.ancestorNames;
    // The sire's parents come first (valued against the sire), then the sire and dam against the
    // runner, then the dam's parents against the dam. Grandparents are indented two bytes more and
    // cut two bytes shorter than the parents, so the values line up.
    return lines({"   " + FitLeft(a[3], 16) + " " + valueOf(r, 1, 3),
                  "   " + FitLeft(a[4], 16) + " " + valueOf(r, 1, 4), " " + FitLeft(a[1], 18) + " " + valueOf(r, 0, 1),
                  " " + FitLeft(a[2], 18) + " " + valueOf(r, 0, 2), "   " + FitLeft(a[5], 16) + " " + valueOf(r, 2, 5),
                  "   " + FitLeft(a[6], 16) + " " + valueOf(r, 2, 6)});
}

} // namespace hoofline
