/*
 * Turns the owner records in the BN folder of the master store into grid rows and then into a
 * GridModel. buildOwnerList reads each BN*.txt with vBanusi into an OwnerRow: twelve cell texts,
 * the raw silks bytes and the bitmap path. ownerRowsHolding picks the rows a filter lets through,
 * and ownerGrid lays them out using the ownerColumns table. Cells keep "\r\n" breaks, which become
 * "\n" only when the grid is built. toggleMark and sortOwnerRows change rows in place, so the grid
 * has to be built again to show the change.
 */
#include "views/silks/owner_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/text_ops.h"
#include "base/ui_host.h"
#include "records/owner_reader.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFullWidthBlank = "　";

// Trimmed of half-width and full-width blanks at both ends.
std::string trimmed(std::string_view text)
{
    for (;;) {
        const std::string_view before = text;
        text = trimBlanks(text);
        while (text.starts_with(kFullWidthBlank))
            text.remove_prefix(kFullWidthBlank.size());
        while (text.ends_with(kFullWidthBlank))
            text.remove_suffix(kFullWidthBlank.size());
        if (text == before)
            return std::string(text);
    }
}

std::string placings(const vBanusi& owner, int set, const char* thirdLine)
{
    const auto c = [&](int i) { return owner.Chakukaisu(set, i); };
    // Each line pairs two placing counts: 1st with 4th, 2nd with 5th, and 3rd with the sixth
    // count. The caller supplies the label of the third line.
    return "1着 4着　" + c(1) + "-" + c(4) + "\r\n" + "2着 5着　" + c(2) + "-" + c(5) + "\r\n" + thirdLine + c(3) +
           "-" + c(6);
}

bool startsWithNumber(const std::string& text)
{
    const std::string_view t = trimBlanks(text);
    // A minus counts only when a digit follows it, so a lone "-" sorts as text.
    return !t.empty() && ((t[0] >= '0' && t[0] <= '9') || (t.size() > 1 && t[0] == '-' && t[1] >= '0' && t[1] <= '9'));
}

std::string gridText(const std::string& text)
{
    std::string out = text;
    // Each search starts again from the front; the "\n" put in holds no "\r\n", so the loop ends.
    for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;)
        out.replace(at, 2, "\n");
    return out;
}

} // namespace

const std::array<OwnerColumn, kOwnerColumns>& ownerColumns()
{
    // The order must match the cell indexes and the kOwner*Column constants (3 picture, 10 silks
    // description, 11 mark). Widths are in twips.
    static const std::array<OwnerColumn, kOwnerColumns> columns{{
        {"No", 400, HAlign::Centre},
        {"CODE", 700, HAlign::Centre},
        {"馬主", 2500, HAlign::Left},
        {"服", 800, HAlign::Centre},
        {"本年本賞金", 1200, HAlign::Right},
        {"付加賞金", 1000, HAlign::Right},
        {"着回数", 2800, HAlign::Right},
        {"累計本賞金", 1200, HAlign::Right},
        {"付加賞金", 1000, HAlign::Right},
        {"着回数", 2500, HAlign::Right},
        {"服色表示", 3000, HAlign::Centre},
        {"取得", 600, HAlign::Centre},
    }};
    return columns;
}

std::string prizeText(const std::string& firstEightDigits) { return numberText(firstEightDigits) + "万"; }

std::vector<OwnerRow> buildOwnerList(const std::string& masterRoot, UiHost& host)
{
    host.setStatus(1, "");
    host.setStatus(2, "");
    const fs::path folder = fs::path(masterRoot) / "BN";
    std::vector<std::string> names;
    std::error_code ec;
    // The directory iterator gives no order; the names are sorted below so that the numbers stay
    // the same from run to run.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with("BN") && name.ends_with(".txt"))
            names.push_back(std::move(name));
    }
    std::vector<OwnerRow> rows;
    // Without owner files, panel 1 stays empty as cleared above.
    if (names.empty()) {
        host.setStatus(2, "馬主データがありません。");
        return rows;
    }
    std::sort(names.begin(), names.end());
    host.setStatus(1, "データ：" + std::to_string(names.size()));
    rows.reserve(names.size());
    // One vBanusi is reused for each file through Jv_Open_Loop.
    vBanusi owner;
    for (std::size_t j = 0; j < names.size(); ++j) {
        owner.Jv_Open_Loop((folder / names[j]).string());
        host.setStatus(2, trimmed(owner.BanusiName()) + "　" + trimmed(owner.Fukusyoku()));
        OwnerRow row;
        // The number is the file's place in the sorted list, from 1. It stays with the row through
        // sortOwnerRows, so the picture id keeps following the owner and not the grid position.
        row.number = static_cast<int>(j + 1);
        auto& c = row.cells;
        c[0] = std::to_string(j + 1);
        c[1] = owner.BanusiCode();
        // The kana and the written name, with an empty line between them, share one cell; the
        // filter searches that cell for both.
        c[2] = trimmed(owner.BanusiNameKana()) + "\r\n\r\n" + trimmed(owner.BanusiName());
        c[4] = prizeText(owner.HonSyokinTotal(1));
        c[5] = prizeText(owner.Fukasyokin(1));
        // Set 1 fills the 本年 columns and set 2 the 累計 columns; their third-line labels differ only
        // in spacing.
        c[6] = placings(owner, 1, "3着　外　");
        c[7] = prizeText(owner.HonSyokinTotal(2));
        c[8] = prizeText(owner.Fukasyokin(2));
        c[9] = placings(owner, 2, "3着  外　");
        c[10] = owner.Fukusyoku();
        // The silks bytes are taken from byte offset 295, up to 60 bytes. A record of 295 bytes or
        // fewer leaves them empty, and a shorter tail gives fewer bytes.
        const std::string_view bytes = owner.recordBytes();
        row.silks = bytes.size() > 295 ? std::string(bytes.substr(295, 60)) : std::string();
        row.bitmapPath = silksBitmapPath(masterRoot, c[1]);
        std::error_code missing;
        // An empty path never counts as present, and an is_regular_file error counts as absent.
        row.hasBitmap = !row.bitmapPath.empty() && fs::is_regular_file(row.bitmapPath, missing);
        // Only owners whose bitmap is there get "○"; SilksFetch::drawSilks with onlyUnmarked draws
        // the rows whose mark is empty.
        if (row.hasBitmap)
            c[kOwnerMarkColumn] = "○";
        rows.push_back(std::move(row));
    }
    host.setStatus(2, "保存先：" + masterRoot);
    return rows;
}

GridModel ownerGrid(const std::vector<OwnerRow>& rows)
{
    // Every index in order, so the grid shows all rows.
    std::vector<std::size_t> all(rows.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return ownerGrid(rows, all);
}

std::vector<std::size_t> ownerRowsHolding(const std::vector<OwnerRow>& rows, std::string_view typed)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (holdsTyped(rows[i].code(), typed) || holdsTyped(rows[i].cells[2], typed))
            out.push_back(i);
    return out;
}

GridModel ownerGrid(const std::vector<OwnerRow>& all, const std::vector<std::size_t>& shown)
{
    // Row 0 is the header, so there is one more grid row than shown owners.
    GridModel grid(static_cast<int>(shown.size()) + 1, kOwnerColumns);
    grid.style.fontName = "ＭＳ ゴシック";
    grid.style.fontPointSize = 10.5;
    grid.style.fixedRows = 1;
    grid.style.selectionColour = Rgb{0, 0, 255};
    for (int c = 0; c < kOwnerColumns; ++c) {
        const OwnerColumn& col = ownerColumns()[static_cast<std::size_t>(c)];
        grid.setColumnWidth(c, col.widthTwips);
        grid.setColumnAlignment(c, Alignment{col.align, VAlign::Centre});
        GridCell& head = grid.cell(0, c);
        head.text = col.caption;
        head.fontPointSize = 10.0;
        head.alignment = Alignment{HAlign::Centre, VAlign::Centre};
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const OwnerRow& row = all[shown[i]];
        const int r = static_cast<int>(i) + 1;
        grid.setRowHeight(r, 780);
        for (int c = 0; c < kOwnerColumns; ++c)
            grid.cell(r, c).text = gridText(row.cells[static_cast<std::size_t>(c)]);
        grid.cell(r, 1).fontPointSize = 9.0;
        grid.cell(r, 9).fontPointSize = 10.0;
        // Only rows with a bitmap get a picture id; frmFUKU's picture source maps the id back to
        // bitmapPaths_[id - 1].
        if (row.hasBitmap)
            grid.cell(r, kOwnerPictureColumn).pictureId = row.number;
    }
    return grid;
}

void toggleMark(OwnerRow& row)
{
    std::string& mark = row.cells[kOwnerMarkColumn];
    mark = mark.empty() ? "○" : "";
}

void sortOwnerRows(std::vector<OwnerRow>& rows, int column)
{
    // A column outside 0 to 11 leaves the rows untouched.
    if (column < 0 || column >= kOwnerColumns)
        return;
    const auto c = static_cast<std::size_t>(column);
    std::stable_sort(rows.begin(), rows.end(), [c](const OwnerRow& a, const OwnerRow& b) {
        const std::string& x = a.cells[c];
        const std::string& y = b.cells[c];
        // Cells that begin with digits compare through numberValue instead of by bytes, where
        // "1200" would come before "980".
        if (startsWithNumber(x) && startsWithNumber(y))
            return numberValue(x) < numberValue(y);
        return x < y;
    });
}

} // namespace hoofline
