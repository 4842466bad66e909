/*
 * Sums a run history into career figures. surfaceOf and directionOf classify a track code, and the
 * two band functions map a distance to a table column. CareerTally::add files each RunFact into
 * the matching PlacingCounts tables using those helpers, and adds its prize money to flat or jump
 * totals. PlacingCounts keeps six bins and can be summed with +=, so per-horse tallies can be
 * combined into larger ones.
 */
#include "jvgen/master_tally.h"

namespace hoofline::jvgen {

Surface surfaceOf(int trackCode)
{
    if (trackCode >= 10 && trackCode <= 22)
        return Surface::Turf;
    // Codes 23 to 29 fall in the Dirt bin, so the dirt tables also receive sand runs.
    if (trackCode >= 23 && trackCode <= 29) // sand courses count with dirt
        return Surface::Dirt;
    if (trackCode >= 51 && trackCode <= 59)
        return Surface::Jump;
    return Surface::Other;
}

int directionOf(int trackCode)
{
    if (trackCode == 10 || trackCode == 29)
        return 0;
    // Every turf and dirt code from 10 to 29 gets direction 0, 1 or 2 here. So the byTrack index
    // built from it in add never goes negative.
    if ((trackCode >= 17 && trackCode <= 22) || trackCode == 24 || trackCode == 26 || trackCode == 28)
        return 1;
    if ((trackCode >= 11 && trackCode <= 16) || trackCode == 23 || trackCode == 25 || trackCode == 27)
        return 2;
    return -1;
}

// Returns the first band whose upper bound covers m. For example, 1200 gives 0, 1201 gives 1, 2800
// gives 7, and 3000 gives 8.
int fineDistanceBand(int m)
{
    static constexpr int upper[] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2800};
    for (int i = 0; i < 8; ++i)
        if (m <= upper[i])
            return i;
    return 8;
}

// 1600 gives 0, 1601 gives 1, 2200 gives 1, and 2201 gives 2.
int coarseDistanceBand(int m) { return m <= 1600 ? 0 : m <= 2200 ? 1 : 2; }

// Placings 1 to 5 go to bins 0 to 4. Anything else, including 0 for a non-finisher, goes to bin 5.
void PlacingCounts::add(int placing) { ++n[static_cast<size_t>(placing >= 1 && placing <= 5 ? placing - 1 : 5)]; }

int PlacingCounts::starts() const
{
    int s = 0;
    for (int v : n)
        s += v;
    return s;
}

PlacingCounts& PlacingCounts::operator+=(const PlacingCounts& o)
{
    for (size_t i = 0; i < n.size(); ++i)
        n[i] += o.n[i];
    return *this;
}

void CareerTally::add(const RunFact& run)
{
    ++races;
    all.add(run.placing);
    bool centralCourse = run.course >= 1 && run.course <= 10;
    if (centralCourse)
        central.add(run.placing);
    if (run.style >= 1 && run.style <= 4)
        ++styles[static_cast<size_t>(run.style - 1)];

    Surface s = surfaceOf(run.trackCode);
    // Example: with prizeMain 1001, a win earns 1001 and a second earns 500 (integer division).
    // Any other placing earns 0.
    long long earned = run.placing == 1 ? run.prizeMain : run.placing == 2 ? run.prizeMain / 2 : 0;
    if (s == Surface::Jump) {
        prizeJump += run.prizeMain;
        addedJump += run.prizeAdded;
        earnedJump += earned;
    } else {
        prizeFlat += run.prizeMain;
        addedFlat += run.prizeAdded;
        earnedFlat += earned;
    }

    // course and going are computed even when out of range, but they are only used behind the
    // centralCourse and knownGoing checks.
    size_t course = static_cast<size_t>(run.course - 1);
    bool knownGoing = run.going >= 1 && run.going <= 4;
    size_t going = static_cast<size_t>(run.going - 1);
    switch (s) {
    case Surface::Turf:
    case Surface::Dirt: {
        bool turf = s == Surface::Turf;
        int dir = directionOf(run.trackCode);
        // Turf directions use indices 0 to 2 and dirt uses 3 to 5. Jump uses 6 below.
        byTrack[static_cast<size_t>((turf ? 0 : 3) + dir)].add(run.placing);
        if (knownGoing)
            byGoing[(turf ? 0 : 4) + going].add(run.placing);
        byDistance[static_cast<size_t>((turf ? 0 : 3) + coarseDistanceBand(run.distance))].add(run.placing);
        (turf ? turfBand : dirtBand)[static_cast<size_t>(fineDistanceBand(run.distance))].add(run.placing);
        if (centralCourse)
            (turf ? turfCourse : dirtCourse)[course].add(run.placing);
        break;
    }
    case Surface::Jump:
        byTrack[6].add(run.placing);
        if (knownGoing)
            byGoing[8 + going].add(run.placing);
        if (centralCourse)
            jumpCourse[course].add(run.placing);
        break;
    // Runs on other surfaces still count in all, central, styles and money, but in none of the
    // surface tables.
    case Surface::Other: break;
    }
}

} // namespace hoofline::jvgen
