/*
 * Describes each race of a meeting from its slot: the month, its race number, the course index and
 * whether it is a Saturday or jump day. raceOfCard fixes age group, class, surface and flags per
 * race number. gradeOfMain picks the main race's grade from the week of the month. cardSpec joins
 * the two and marks some top-grade main races as fillies only.
 */
#include "jvgen/season_cards.h"

namespace hoofline::jvgen {

namespace {

// Race 11 of each card is the main race, the only one whose grade cardSpec overrides.
constexpr int kMainRace = 11;

// The races of a card by race number; the main race's grade comes from gradeOfMain.
RaceSpec raceOfCard(int month, int raceNo, int courseIdx, bool saturday, bool jumpDay)
{
    RaceSpec r;
    // June and later count as summer, when 2-year-olds race and 3-year-olds meet older horses.
    bool summer = month >= 6;
    switch (raceNo) {
    case 1:
        r.ageKind = summer && month >= 7 ? 2 : 3;
        r.level = 0;
        r.dirt = true;
        break;
    case 2:
        r.ageKind = month >= 10 ? 2 : 3;
        r.level = 0;
        r.dirt = false;
        break;
    case 3:
        r.ageKind = 3;
        r.level = 0;
        r.dirt = true;
        break;
    case 4:
        if (jumpDay) {
            r.jump = true;
            r.ageKind = summer ? 33 : 44;
            r.level = 0;
        } else {
            r.ageKind = 3;
            r.level = 0;
        }
        break;
    case 5:
        r.ageKind = summer ? 2 : 3;
        r.level = 0;
        r.debut = month <= 3 || summer;
        r.fieldSize = 14;
        break;
    case 6:
        r.ageKind = summer ? 2 : 3;
        r.level = 0;
        r.debut = summer;
        r.dirt = !summer;
        break;
    case 7:
        r.ageKind = summer ? 33 : 44;
        r.level = 1;
        r.dirt = true;
        break;
    case 8:
        if (jumpDay && saturday) {
            r.jump = true;
            r.ageKind = summer ? 33 : 44;
            r.level = 4;
            // A jump grade goes only to the first course, in months 3, 6, 9 and 12.
            r.grade = courseIdx == 0 && month % 3 == 0 ? 'H' : ' ';
            r.special = true;
        } else {
            r.ageKind = summer ? 33 : 44;
            r.level = 1;
        }
        break;
    case 9:
        r.ageKind = summer ? 2 : 3;
        r.level = 1;
        r.special = true;
        r.fillies = courseIdx == 1;
        break;
    case 10:
        r.ageKind = summer ? 33 : 44;
        r.level = 2;
        r.special = true;
        r.dirt = courseIdx == 2;
        break;
    case kMainRace:
        r.ageKind = 33;
        r.level = 4;
        r.special = true;
        r.fieldSize = 18;
        r.handicap = courseIdx == 2;
        break;
    default:
        r.ageKind = summer ? 33 : 44;
        // Race 12 (and any number outside 1..11) is a dirt race at level 3 on the first course and
        // level 2 on the others.
        r.level = courseIdx == 0 ? 3 : 2;
        r.dirt = true;
        break;
    }
    // Before June the groups move up one: 3yo-and-up becomes 4yo-and-up and 2yo becomes 3yo, so
    // race 11 in March ends as 44.
    if (r.ageKind == 33 && !summer)
        r.ageKind = 44;
    if (r.ageKind == 2 && !summer)
        r.ageKind = 3;
    return r;
}

// The grade of a meeting's main race: the first course has the graded races, the G1 in the
// third week of the spring and autumn months.
char gradeOfMain(int month, int sundayOfMonth, int courseIdx, bool saturday)
{
    // The months whose third week holds a top-grade race on the first course.
    bool g1Month = month == 4 || month == 5 || month == 6 || month == 10 || month == 11 || month == 12;
    // On Saturdays only the first course has a graded main race, alternating C in odd weeks and B
    // in even ones.
    if (saturday)
        return courseIdx == 0 ? (sundayOfMonth % 2 ? 'C' : 'B') : ' ';
    // Example: May, week 3, course 0, Sunday gives 'A'; week 2 of the same month gives 'B'.
    if (courseIdx == 0)
        return sundayOfMonth == 3 && g1Month ? 'A' : (sundayOfMonth % 2 ? 'C' : 'B');
    // The second course gets a 'C' main race only in even weeks; the third course never has a
    // graded one.
    if (courseIdx == 1)
        return sundayOfMonth % 2 == 0 ? 'C' : ' ';
    return ' ';
}

} // namespace

RaceSpec cardSpec(const CardSlot& slot)
{
    RaceSpec spec = raceOfCard(slot.month, slot.raceNo, slot.courseIndex, slot.saturday, slot.jumpDay);
    if (slot.raceNo == kMainRace)
        spec.grade = gradeOfMain(slot.month, slot.weekOfMonth, slot.courseIndex, slot.saturday);
    // An 'A' main race in April or November is for fillies.
    if (slot.raceNo == kMainRace && spec.grade == 'A')
        spec.fillies = slot.month == 4 || slot.month == 11;
    return spec;
}

} // namespace hoofline::jvgen
