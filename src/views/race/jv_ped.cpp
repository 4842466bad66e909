/*
 * Builds the five-generation pedigree grid of one horse from its master record. Ketto_VIEW takes
 * the horse and the names and breeding numbers of its first 14 ancestors from that record, then
 * completes each one from its breeding record and its own master record. Ancestors after the 14th
 * get their breeding numbers from their children's breeding records. Entries use heap indexing:
 * entry 0 is the horse, and entry k's parents are 2k+1 and 2k+2. Conception-age values, cells,
 * inbreeding colours, emphasis, heading, notes and labels follow in that order. buildPedigree adds
 * the race line to the print heading.
 */
#include "views/race/jv_ped.h"

#include "base/text_ops.h"
#include "records/breeding_reader.h"
#include "records/horse_reader.h"
#include "records/market_reader.h"
#include "records/master_paths.h"
#include "records/master_record.h"
#include "views/race/conception_age.h"
#include "views/race/race_grids.h"
#include "views/race/race_store_paths.h"

namespace hoofline {

namespace {

std::string trimmed(const std::string& s) { return std::string(trimBlanks(s)); }

// A breeding number counts only when it is non-empty and isEmptyBreedingNo does not call it empty.
bool hasBreedingNo(const std::string& no) { return !no.empty() && !isEmptyBreedingNo(no); }

void takeCareer(const JvUma& uma, PedigreeEntry& e)
{
    e.seiChuo = uma.Sei_Chuo();
    e.seiTotal = uma.Sei_Total();
    e.seiSiba = uma.Sei_Siba();
    e.seiDirt = uma.Sei_Dirt();
    e.seiJump = uma.Sei_Jump();
    // Distance lines are filled only for a horse with a non-zero total finish count, so one that
    // has not run keeps them blank.
    if (integerValue(uma.ChakuSogo_Total()) != 0)
        e.distanceLines = {"短 " + uma.Sei_T1600(), "中 " + uma.Sei_T2200(), "長 " + uma.Sei_T2201()};
}

void put(GridModel& grid, const CellPlace& place, const std::string& text)
{
    // An invalid place drops the text, so a field that has no cell for entry k is not shown.
    if (place.valid())
        grid.cell(place.row, place.column).text = text;
}

std::string fullWidthDigit(int n) { return ToWide(std::to_string(n)); }

// "主催：", "市場：", "取引：" lines of the horse's market sale, each after a line break.
std::string marketBlock(const std::string& masterRoot, const std::string& kettoNo)
{
    const std::string path = marketSalePath(masterRoot, kettoNo);
    // An empty sale path or a file that fails to open gives an empty block, and the notes then end
    // after the owner line.
    if (path.empty())
        return {};
    vMarket market;
    market.Jv_Open(path);
    if (!market.File())
        return {};
    // Age and price are widened together, with the age suffix between them.
    return "\n主催：" + trimmed(market.Syusai()) + "\n市場：" + trimmed(market.Sijyo()) + "\n取引：" +
           ToWide(numberText(market.GetUmaAge()) + "才時" + " " + market.GetMoney());
}

} // namespace

JvPED::JvPED(StoreRoots roots) : roots_(std::move(roots)) {}

void JvPED::fillFromBreeding(int k)
{
    PedigreeEntry& e = entries_[static_cast<size_t>(k)];
    const std::string path = breedingHorsePath(roots_.master(), e.breedingNo);
    JvHan han;
    if (!path.empty())
        han.Jv_Open(path);
    // When no breeding record opens, ancestors of generation 4 or later show their breeding number
    // as the name. Earlier ones keep the name taken from the horse's record.
    if (path.empty() || !han.File()) {
        if (generationOf(k) >= 4)
            e.name = e.breedingNo;
        return;
    }
    e.name = han.Bamei();
    e.coat = han.Keiro();
    e.origin = trimmed(han.Sanchi());
    e.birthYear = han.BirthYear();
    e.kettoNo = han.KettoNo();
    // breedingNo is replaced by the record's own trimmed number.
    e.breedingNo = trimmed(han.HansyokuNo());
    // Seeds the breeding numbers of this entry's parents at 2k+1 and 2k+2 for the later loop to
    // read; k = 30 gives entries 61 and 62.
    if (k <= 30 && generationOf(k) >= 3) {
        entries_[static_cast<size_t>(2 * k + 1)].breedingNo = trimmed(han.HansyokuNumF());
        entries_[static_cast<size_t>(2 * k + 2)].breedingNo = trimmed(han.HansyokuNumM());
    }
}

void JvPED::fillFromOwnMaster(int k)
{
    PedigreeEntry& e = entries_[static_cast<size_t>(k)];
    // This needs the kettoNo that fillFromBreeding sets, so it must run after it. An invalid or
    // all-zero number is skipped.
    if (!isKettoNo(e.kettoNo) || e.kettoNo == "0000000000")
        return;
    JvUma uma;
    uma.Jv_Open(horseMasterPath(roots_.master(), e.kettoNo));
    // A record that carries another horse's number is ignored.
    if (!uma.File() || uma.KettoNo() != e.kettoNo)
        return;
    e.birthDate = uma.BirthDay();
    e.breeder = trimmed(uma.Breeder());
    e.mark = uma.UmaKigo();
    takeCareer(uma, e);
}

void JvPED::writeEntries(GridModel& grid) const
{
    // Starts at 1, so the horse itself (entry 0) gets no pedigree cells.
    for (int k = 1; k < kPedigreeEntries; ++k) {
        const PedigreeEntry& e = entries_[static_cast<size_t>(k)];
        put(grid, nameCell(k), e.name);
        // The year line is written only when the birth year or coat is known. It joins the year,
        // the parent's conception-age text against its child's birth year, the value and the coat.
        if (!e.birthYear.empty() || !e.coat.empty()) {
            const std::string& childYear = entries_[static_cast<size_t>(childOf(k))].birthYear;
            const CellPlace year = yearLineCell(k);
            put(grid, year,
                e.birthYear + " " + conceptionAgeText(childYear, e.birthYear) + " " + e.value + " " + e.coat);
            // A value of exactly "0.00" turns the year line green.
            if (e.value == "0.00")
                grid.cell(year.row, year.column).foreColour = kConceptionGreen;
        }
        put(grid, birthDateCell(k), e.birthDate);
        for (int line = 0; line < 3; ++line)
            put(grid, distanceCell(k, line), e.distanceLines[static_cast<size_t>(line)]);
        put(grid, originCell(k), e.origin);
        put(grid, breederCell(k), e.breeder);
    }
}

void JvPED::markInbreeding(GridModel& grid)
{
    crosses_.clear();
    for (int i = 2; i < kPedigreeEntries; ++i) {
        for (int j = 1; j < i; ++j) {
            const std::string& no = entries_[static_cast<size_t>(i)].breedingNo;
            // Compares each later entry i with every earlier entry j that has the same valid
            // breeding number.
            if (!hasBreedingNo(no) || no != entries_[static_cast<size_t>(j)].breedingNo)
                continue;
            // A repeated branch counts once: its ancestors are met again only because their
            // child is.
            if (entries_[static_cast<size_t>(childOf(i))].breedingNo ==
                entries_[static_cast<size_t>(childOf(j))].breedingNo)
                continue;
            // Same side of the pedigree gives red; one on each side gives blue.
            const bool across = onSireSide(i) != onSireSide(j);
            // A cell already blue stays blue; a pair lists its cross only when both of its cells
            // took their colour from it, so an ancestor met again is listed once per new meeting.
            bool bothColoured = true;
            // Blue is never overwritten, but a red cell can later turn blue.
            for (int k : {i, j}) {
                const CellPlace place = nameCell(k);
                GridCell& cell = grid.cell(place.row, place.column);
                if (cell.foreColour != kInbreedingBlue)
                    cell.foreColour = across ? kInbreedingBlue : kInbreedingRed;
                else
                    bothColoured = false;
            }
            // Only blue pairs are listed, sire side first. An ancestor in generation 3 on the sire
            // side and generation 4 on the dam side gives "３×４" followed by two blanks and its
            // name.
            if (across && bothColoured) {
                const int sireSide = onSireSide(j) ? j : i;
                const int damSide = onSireSide(j) ? i : j;
                crosses_.push_back(fullWidthDigit(generationOf(sireSide)) + "×" +
                                   fullWidthDigit(generationOf(damSide)) + "  " +
                                   trimmed(entries_[static_cast<size_t>(i)].name));
            }
        }
    }
}

void JvPED::markEmphasis(GridModel& grid) const
{
    // A parent whose conception-age value equals one of its own parents': both names bold.
    const std::pair<int, int> pairs[] = {{1, 3}, {1, 4}, {2, 5}, {2, 6}};
    // Parent 1 is checked against its parents 3 and 4, and parent 2 against 5 and 6. A blank value
    // never matches.
    for (const auto& [parent, grandparent] : pairs) {
        const std::string& a = entries_[static_cast<size_t>(parent)].value;
        const std::string& b = entries_[static_cast<size_t>(grandparent)].value;
        if (trimBlanks(a).empty() || a != b)
            continue;
        for (int k : {parent, grandparent}) {
            const CellPlace place = nameCell(k);
            grid.cell(place.row, place.column).bold = true;
        }
    }
}

bool JvPED::Ketto_VIEW(const std::string& kettoNo, GridModel& grid)
{
    // The grid is reset to the empty template and the entries and crosses are cleared first, so a
    // failure leaves a cleared grid. The heading, notes and labels then keep their earlier values.
    GridModel g = pedigreeGrid();
    grid = g;
    entries_ = {};
    crosses_.clear();
    if (!isKettoNo(kettoNo))
        return false;

    const std::string market = marketBlock(roots_.master(), kettoNo);
    JvUma uma;
    uma.Jv_Open(horseMasterPath(roots_.master(), kettoNo));
    if (!uma.File())
        return false;

    PedigreeEntry& horse = entries_[0];
    horse.name = uma.Bamei();
    horse.coat = uma.Keiro();
    horse.mark = uma.UmaKigo();
    horse.origin = trimmed(uma.Sanchi());
    horse.breeder = trimmed(uma.Breeder());
    horse.birthYear = uma.BirthDateYear();
    horse.birthDate = uma.BirthDay();
    horse.kettoNo = uma.KettoNo();
    takeCareer(uma, horse);

    // Fills the first 14 ancestors from the horse's record before any breeding record is read;
    // fillFromBreeding may then overwrite their names and numbers.
    for (int k = 1; k <= 14; ++k) {
        entries_[static_cast<size_t>(k)].breedingNo = trimmed(uma.KettoHansyokuNo(k));
        entries_[static_cast<size_t>(k)].name = uma.KettoBamei(k);
    }
    for (int k = 1; k <= 14; ++k) {
        fillFromBreeding(k);
        fillFromOwnMaster(k);
    }
    // Entries 15 to 30 are filled before 31 to 62 are reached, so the numbers they seed are
    // present in time.
    for (int k = 15; k < kPedigreeEntries; ++k)
        if (hasBreedingNo(entries_[static_cast<size_t>(k)].breedingNo))
            fillFromBreeding(k);
    // Runs only after every birth year is known, since each value compares an ancestor with its
    // child.
    for (int k = 1; k < kPedigreeEntries; ++k)
        entries_[static_cast<size_t>(k)].value = ConceptionAgeValue(entries_[static_cast<size_t>(childOf(k))].birthYear,
                                                                    entries_[static_cast<size_t>(k)].birthYear);

    writeEntries(g);
    markInbreeding(g);
    markEmphasis(g);

    const std::string sex = uma.Sex();
    // Falls back to the birth year when the date is empty or its first four characters are blank.
    const std::string birth =
        trimBlanks(horse.birthDate.substr(0, 4)).empty() || horse.birthDate.empty() ? horse.birthYear : horse.birthDate;
    heading_ = trimmed(horse.name) + "  " + sex + " " + horse.coat + " " + horse.mark + " " + birth;

    std::string notes =
        "産地：" + horse.origin + "\n生産：" + horse.breeder + "\n馬主：" + trimmed(uma.Banusi()) + market;
    // The career block is added only for a horse with a non-zero total finish count. Only then is
    // the whole notes text widened, origin and owner lines included.
    if (integerValue(uma.ChakuSogo_Total()) != 0) {
        notes +=
            "\n\n" + joinLines({horse.seiTotal + " 全成績（１２３着外）", horse.seiChuo + " 中央成績",
                                horse.seiSiba + " 芝", horse.seiDirt + " ダ", horse.seiJump + " 障害",
                                uma.Sei_T1600() + " 短～1600", uma.Sei_T2200() + " 中～2200", uma.Sei_T2201() + " 長"});
        notes = ToWide(notes);
    }
    std::string crossText;
    for (const auto& line : crosses_)
        crossText += (crossText.empty() ? "" : "\n") + line;
    if (!crossText.empty())
        notes += "\n\n" + crossText;
    notes_ = notes;
    label1_ =
        trimmed(horse.name) + "  " + sex + " " + horse.coat + " " + horse.mark + " " + horse.birthDate + "\n" + notes_;
    label2_ = crossText;

    // label1_ always holds a newline before the notes, so the title is the horse's own line.
    g.texts.title = label1_.substr(0, label1_.find('\n'));
    // The heading built here has no race line; buildPedigree replaces it on success.
    g.texts.heading = pedigreePrintHeading(heading_, std::string());
    g.texts.notes = notes_;
    g.texts.notesOffsetTwips = kPedigreeNotesOffsetTwips;
    grid = std::move(g);
    return true;
}

std::string pedigreePrintHeading(const std::string& heading, const std::string& raceLine)
{
    const std::string six(6, ' ');
    return six + heading + six + raceLine;
}

PedigreeView buildPedigree(const StoreRoots& roots, const std::string& kettoNo, const std::string& raceLine)
{
    PedigreeView view;
    JvPED ped(roots);
    view.built = ped.Ketto_VIEW(kettoNo, view.grid);
    // Only a built view gets the heading with raceLine and the label texts.
    if (view.built) {
        view.grid.texts.heading = pedigreePrintHeading(ped.pedigreeHeading(), raceLine);
        view.label1 = ped.Label1();
        view.label2 = ped.Label2();
    }
    return view;
}

} // namespace hoofline
