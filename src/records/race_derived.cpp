// The race-detail reader's derived texts: weekday and PAT keys, class texts, lucky number,
// pace, and the newspaper's short name and labels.
#include <array>

#include "base/text_ops.h"
#include "base/weekday_name.h"
#include "records/race_layout.h"
#include "records/race_reader.h"

namespace hoofline {

namespace {
// Characters (not bytes) of a UTF-8 text.
size_t charCount(std::string_view text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once; "特別" is six bytes and gives 2.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The first `count` characters of a UTF-8 text.
std::string firstChars(std::string_view text, size_t count)
{
    // end stops on the lead byte of character count + 1, so the cut never splits a character. For
    // "東京" with count 1, end stops at byte 3, giving "東"; count 0 gives "", and a shorter text
    // comes back whole.
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            if (seen == count)
                break;
            ++seen;
        }
    }
    return std::string(text.substr(0, end));
}

// The weekday index of the race date (0 = Sunday ... 6 = Saturday), or -1 when the date
// fields make no date in years 1 to 9999.
int weekdayOf(long long year, long long month, long long day)
{
    // Only the ranges are checked before the fields are narrowed and passed on.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return -1;
    return weekdayIndex(static_cast<int>(year), static_cast<unsigned>(month), static_cast<unsigned>(day));
}

// Pace thresholds in tenths of a second over the first laps: up to `fast` is "H", up to
// `middle` is "M", slower is "S".
struct PaceBand {
    long long minDistance;
    long long maxDistance;
    int fast;
    int middle;
};
// Bands are matched by distance, from 400 up to 9999 m. Example: 1600 m with a sum of 470 falls in
// the second band; 470 is above 460 and at most 480, so it gives "M".
constexpr std::array<PaceBand, 4> kGoodGoingPace{{
    {400, 1200, 340, 359},
    {1201, 1600, 460, 480},
    {1601, 2200, 580, 600},
    {2201, 9999, 591, 610},
}};
// Each fast and middle limit is as high as the good-going one or higher, so a heavy track can run
// slower and still be marked the same.
constexpr std::array<PaceBand, 4> kHeavyGoingPace{{
    {400, 1200, 350, 365},
    {1201, 1600, 469, 490},
    {1601, 2200, 589, 610},
    {2201, 9999, 594, 615},
}};

std::string paceMark(const std::array<PaceBand, 4>& bands, long long distance, int tenths)
{
    // The bands do not overlap, so at most one matches. A distance outside all of them yields a
    // single blank.
    for (const PaceBand& band : bands) {
        if (distance < band.minDistance || distance > band.maxDistance)
            continue;
        if (tenths <= band.fast)
            return "H";
        if (tenths <= band.middle)
            return "M";
        return "S";
    }
    return " ";
}

// How many laps from the start the pace looks at, by distance.
int paceLaps(long long distance)
{
    // Distances under 600 m give 0 laps, so firstLapsSum is 0 for them.
    if (distance >= 600 && distance <= 1200)
        return 3;
    if (distance >= 1201 && distance <= 1600)
        return 4;
    if (distance >= 1601 && distance <= 9999)
        return 5;
    return 0;
}
} // namespace

// --- dates and keys ------------------------------------------------------------------------

std::string vDen::Week() const
{
    // An invalid date passes -1 to weekdayKanjiOf.
    return weekdayKanjiOf(weekdayOf(integerValue(Year()), integerValue(Month()), integerValue(Day())));
}

std::string vDen::PAT_KAISAI() const
{
    // The key gets its weekday digit only for a valid date, so an invalid date leaves it one
    // character shorter.
    const int day = weekdayOf(integerValue(Year()), integerValue(Month()), integerValue(Day()));
    std::string out = BabaNo() + Year() + Kaiji() + Nichi();
    if (day >= 0)
        out += std::to_string(day + 1); // 1 = Sunday ... 7 = Saturday
    return out;
}

std::string vDen::PatFile() const
{
    // The course, day and race numbers each pass through hexOfNumberText, between the "DE-" prefix
    // and the ".JRA" suffix.
    return "DE-" + hexOfNumberText(BabaNo()) + hexOfNumberText(Nichi()) + hexOfNumberText(Race()) + ".JRA";
}

std::string vDen::PAT_Data() const
{
    // Builds one fixed-column line: the variable texts are fitted to widths 2, 2, 28, 14 and 14,
    // so the following fields stay in place.
    return xDate() + Baba() + Year() + Kaiji() + Nichi() + Race() + HassoTime() + FitLeft(TrackRyaku(), 2) +
           FitLeft(TrackRL(), 2) + Kyori() + FitLeft(Kai() + " " + Ryakusyo10(), 28) + FitLeft(Sara(), 14) +
           FitLeft(ToWide(Class()), 14) + Tosu();
}

// --- class texts ---------------------------------------------------------------------------

std::string vDen::classText(ClassForm form) const
{
    const std::string grade = Grade();
    // A grade text other than "特別" decides the class. An empty grade or "特別" falls through to the
    // youngest-age condition code.
    if (!grade.empty() && grade != "特別") {
        switch (form) {
        case ClassForm::Plain: return grade;
        case ClassForm::Wide: return ToWide(grade);
        case ClassForm::Short: {
            const size_t chars = charCount(grade);
            // In the short form only grades of one to three characters are widened; longer grades
            // are returned as they are.
            return (chars >= 1 && chars <= 3) ? ToWide(grade) : grade;
        }
        }
    }
    // Codes 1–99 are multiplied by 100. Code 5, for example, gives "500" in the plain form and
    // "500万" in the others. Codes 100, 701–703 and 999 have fixed texts, and any other value, 0
    // included, gives an empty text.
    const long long value = integerValue(bytes(ra::Joken.at(ra::kYoungestAgeJoken)));
    if (value >= 1 && value <= 99)
        return std::to_string(value * 100) + (form == ClassForm::Plain ? "" : "万");
    switch (value) {
    case 100: return "１億";
    case 701: return "新馬";
    case 702: return "未出走";
    case 703: return "未勝利";
    case 999: return form == ClassForm::Plain ? "OP" : form == ClassForm::Wide ? "オープン" : "ＯＰ";
    default: return {};
    }
}

std::string vDen::Class() const { return classText(ClassForm::Plain); }
std::string vDen::JokenWide() const { return classText(ClassForm::Wide); }
std::string vDen::JokenRyaku() const { return classText(ClassForm::Short); }

namespace {
// Tests only the second byte of the symbol code; a shorter code never matches.
bool filliesOnly(std::string_view symbolCode) { return symbolCode.size() >= 2 && symbolCode[1] == '2'; }
} // namespace

std::string vDen::JokenKigo() const
{
    // On a match, a class of up to two characters is widened and fitted to 4 after "牝". Otherwise
    // the short class is fitted right to 6.
    if (filliesOnly(bytes(ra::KigoCode))) {
        std::string cls = Class();
        if (charCount(cls) <= 2)
            cls = ToWide(cls);
        return "牝" + FitLeft(cls, 4);
    }
    return FitRight(JokenRyaku(), 6);
}

// Two blanks keep the column width when the second symbol byte is not '2'.
std::string vDen::Kigo2() const { return filliesOnly(bytes(ra::KigoCode)) ? "牝" + Class() : "  "; }

std::string vDen::Juryo2() const
{
    const std::string_view code = bytes(ra::JuryoCode);
    // Code "0" gives four blanks, which keep the column. Codes 2–4 give the decoded text, and any
    // other code gives an empty text.
    if (code == "0")
        return "    ";
    if (code == "1")
        return "Ｈ　";
    if (code == "2" || code == "3" || code == "4")
        return Juryo();
    return {};
}

// Joins year, month and day as one text before digitRoot.
std::string vDen::LuckeyNumber() const { return std::to_string(digitRoot(Year() + Month() + Day())); }

// --- pace ----------------------------------------------------------------------------------

int vDen::firstLapsSum() const
{
    // LapTime blocks are 1-based. For 1600 m the first four laps are summed, for example 120 + 110
    // + 115 + 118 = 463 tenths.
    const int laps = paceLaps(distance());
    int sum = 0;
    for (int i = 1; i <= laps; ++i)
        sum += static_cast<int>(integerValue(bytes(ra::LapTime.at(i))));
    return sum;
}

std::string vDen::Pace_LapTime() const
{
    const int sum = firstLapsSum();
    // A zero sum shows as empty, so a race with no lap data shows nothing.
    return sum == 0 ? std::string() : std::to_string(sum);
}

std::string vDen::Pace_Ryo(int pTime) const { return paceMark(kGoodGoingPace, distance(), pTime); }
std::string vDen::Pace_Omo(int pTime) const { return paceMark(kHeavyGoingPace, distance(), pTime); }

std::string vDen::Pace() const
{
    enum class Set { None, Good, Heavy };
    const std::string surface = TrackRyaku();
    const bool jump = surface == "障";
    int tenths = 0;
    Set set = Set::None;
    if (!jump) {
        tenths = firstLapsSum();
        const bool turf = surface == "芝";
        // Turf races read the turf going code; all other flat races read the dirt one.
        const std::string_view going = bytes(turf ? ra::JotaiSibaCode : ra::JotaiDirtCode);
        // On turf, codes 1–2 use the good-going table and 3–4 the heavy one. On dirt, 2–3 use good
        // and 1 and 4 heavy. Any other code leaves no table, which gives a blank.
        if (going == "1")
            set = turf ? Set::Good : Set::Heavy;
        else if (going == "2")
            set = Set::Good;
        else if (going == "3")
            set = turf ? Set::Heavy : Set::Good;
        else if (going == "4")
            set = Set::Heavy;
    }
    const long long mile = integerValue(bytes(ra::SyogaiMileTime));
    // Jump races never sum laps, so for them only the mile time decides this test.
    if (mile == 0 && tenths == 0)
        return " ";
    if (jump) {
        // Jump races are marked by mile time alone: up to 1469 is "H", up to 1500 is "M", and up
        // to 1599 is "S".
        if (mile <= 1469)
            return "H";
        if (mile <= 1500)
            return "M";
        if (mile <= 1599 || mile >= 2000)
            return "S";
        return " ";
    }
    if (set == Set::Good)
        return Pace_Ryo(tenths);
    if (set == Set::Heavy)
        return Pace_Omo(tenths);
    return " ";
}

// --- newspaper members ---------------------------------------------------------------------

std::string JvDen::Ryakusyo4() const
{
    const std::string s = Ryakusyo6();
    const std::string three = Ryakusyo3();
    std::string built;
    size_t at = 0;
    // Each full-width parenthesis is three bytes in UTF-8, which is why the loop compares and
    // skips three bytes at a time.
    if (s.find("（") != std::string::npos) {
        std::string stripped;
        for (size_t i = 0; i < s.size();) {
            if (s.compare(i, 3, "（") == 0 || s.compare(i, 3, "）") == 0) {
                i += 3;
                continue;
            }
            stripped += s[i++];
        }
        built = FitLeft(stripped, 12);
    } else if (three.find("金杯") != std::string::npos) {
        const std::string course = Baba();
        // When the six-character name contains the course name, its first two characters are kept;
        // otherwise the course name is fitted to 4. Either way "金杯" follows.
        built = (s.find(course) != std::string::npos ? firstChars(s, 2) : FitLeft(course, 4)) + "金杯";
    } else if ((at = s.find("カップ")) != std::string::npos && at > 0) {
        built = s.substr(0, at) + "Ｃ";
    } else if ((at = s.find("ステークス")) != std::string::npos && at > 0) {
        built = s.substr(0, at) + "Ｓ";
    } else if (ByteMid(s, 1, 6) != three && (at = s.find(three)) != std::string::npos) {
        built = FitLeft(s.substr(at), 12);
    } else {
        built = s;
    }
    // Whatever branch ran, the result is kept to bytes 1–8.
    return ByteMid(built, 1, 8);
}

std::string JvDen::Lbl_Kyori(int Index) const
{
    struct Label {
        long long maxDistance;
        const char* chars[2];
    };
    static constexpr std::array<Label, 8> kLabels{{
        {1200, {"千", "二"}},
        {1400, {"千", "四"}},
        {1600, {"千", "六"}},
        {1800, {"千", "八"}},
        {2000, {"二", "千"}},
        {2200, {"二", "二"}},
        {2400, {"二", "四"}},
        {2800, {"二", "八"}},
    }};
    if (Index < 0 || Index > 1)
        return {};
    const long long d = distance();
    // Picks the first label whose maximum reaches the distance. For example, 1700 m matches 1800
    // and gives "千" or "八"; a distance of 0 gets the 1200 label.
    for (const Label& label : kLabels)
        if (d <= label.maxDistance)
            return label.chars[Index];
    // Beyond 2800 m the two characters are "長" and "ダ".
    return Index == 0 ? "長" : "ダ";
}

std::string JvDen::Lbl_Baba(int Index) const
{
    static constexpr std::array<std::string_view, 10> kCentral{"01", "02", "03", "04", "05",
                                                               "06", "07", "08", "09", "10"};
    // Bytes 20–21 hold the course code; only codes 01–10 get a label.
    const std::string_view code = bytes({20, 2});
    bool central = false;
    for (std::string_view c : kCentral)
        central = central || c == code;
    if (!central || Index < 0 || Index > 1)
        return {};
    const std::string name = Baba(); // the central course names are two characters
    // before is the byte length of the first Index characters. The slice of Index + 1 characters
    // minus those bytes leaves exactly one character, so Index 1 gives a name's second character.
    const size_t before = firstChars(name, static_cast<size_t>(Index)).size();
    return firstChars(name, static_cast<size_t>(Index) + 1).substr(before);
}

std::string JvDen::JokenREIWA() const
{
    // The same youngest-age code that classText renders as "500万", "1000万" and "1600万" is named
    // here by class.
    const std::string_view code = bytes(ra::Joken.at(ra::kYoungestAgeJoken));
    if (code == "005")
        return "１勝クラス";
    if (code == "010")
        return "２勝クラス";
    if (code == "016")
        return "３勝クラス";
    return {};
}

} // namespace hoofline
