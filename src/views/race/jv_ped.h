#pragma once
// The five-generation pedigree of one horse: 62 ancestors found through the breeding numbers,
// each with birth year, the parent's age at conception, its conception-age value and coat
// (and, for the first three generations, birth date and career figures); ancestors met twice
// are coloured (red on one side, blue across both sides) and the crosses listed; the heading
// and notes go with the printout.
#include <array>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/race/pedigree_places.h"
#include "views/race/race_view.h"

namespace hoofline {

struct PedigreeEntry {
    std::string name;
    std::string coat;
    std::string mark;
    std::string origin;  // trimmed
    std::string breeder; // trimmed
    std::string birthYear;
    std::string birthDate;
    std::string kettoNo;
    std::string breedingNo;
    std::string value; // conception-age value against its child
    std::string seiChuo;
    std::string seiTotal;
    std::string seiSiba;
    std::string seiDirt;
    std::string seiJump;
    std::array<std::string, 3> distanceLines; // "短 ...", "中 ...", "長 ..." when it has run
};

inline constexpr Rgb kInbreedingRed{255, 0, 0};
inline constexpr Rgb kInbreedingBlue{0, 0, 255};
inline constexpr Rgb kConceptionGreen{0, 213, 53};

class JvPED {
public:
    explicit JvPED(StoreRoots roots);

    // True when the horse's master record was found and the table built; otherwise the grid is
    // left cleared. Sets the heading, the notes and the two label texts.
    bool Ketto_VIEW(const std::string& kettoNo, GridModel& grid);

    const std::string& pedigreeHeading() const { return heading_; }
    const std::string& pedigreeNotes() const { return notes_; }
    // Label1: the horse's line and the notes; Label2: the cross lines.
    const std::string& Label1() const { return label1_; }
    const std::string& Label2() const { return label2_; }
    const std::vector<std::string>& crossLines() const { return crosses_; }
    const std::array<PedigreeEntry, kPedigreeEntries>& entries() const { return entries_; }

private:
    void fillFromBreeding(int k);
    void fillFromOwnMaster(int k);
    void writeEntries(GridModel& grid) const;
    void markInbreeding(GridModel& grid);
    void markEmphasis(GridModel& grid) const;

    StoreRoots roots_;
    std::array<PedigreeEntry, kPedigreeEntries> entries_;
    std::vector<std::string> crosses_;
    std::string heading_;
    std::string notes_;
    std::string label1_;
    std::string label2_;
};

// The printout's heading: six blanks, the pedigree heading, six blanks and the race line.
std::string pedigreePrintHeading(const std::string& heading, const std::string& raceLine);

struct PedigreeView : RaceView {
    std::string label1;
    std::string label2;
};

// The pedigree of a horse; raceLine names the race it was chosen from ("" for none). The
// grid's title is the horse's line, its heading and notes those of the printout.
PedigreeView buildPedigree(const StoreRoots& roots, const std::string& kettoNo, const std::string& raceLine = {});

} // namespace hoofline
