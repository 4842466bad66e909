/*
 * Builds the folder path of the selected data kind from the store roots, the kind table, the year
 * and the course, then lists that path's sub-folders or `.txt` files as rows. For a chosen folder
 * it lists the folder's regular files whose names fit the kind's patterns. The setters for kind,
 * year and course must run before `listKind`. `listKind` clears both row lists and all panels.
 * `chooseFolder` then replaces only the file list and panel 2. The free helpers do case-blind glob
 * matching, grouped counts and caret panel texts, and read Shift-JIS files into UTF-8 lines.
 */
#include "views/viewer/store_viewer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/sjis.h"
#include "base/store_error.h"
#include "base/text_ops.h"

namespace hoofline {
namespace {

namespace fs = std::filesystem;

constexpr ViewerListing kFolders = ViewerListing::Folders;
constexpr ViewerListing kFiles = ViewerListing::Files;

// Only ASCII 'A'..'Z' are folded; every other byte, including bytes of multibyte characters,
// passes through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "?" one character, "*" any run of characters; the rest literally (ASCII case-blind).
bool globMatch(std::string_view pattern, std::string_view name)
{
    // `starP` and `starN` remember the last '*' and the name position it has swallowed up to, so a
    // mismatch can backtrack. For example, "RA*.txt" against "RA01.txt": the '*' at pattern
    // position 2 first takes nothing, '.' fails against '0' and then '1', and the star grows each
    // time. When the star has swallowed "01", '.' meets '.' and the rest matches.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            // No star to fall back on, so the name cannot match.
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool equalsCaseBlind(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Treats the error code's value as an errno number, so the text has the same form as other store
// errors.
std::string errorText(const std::error_code& ec) { return StoreError::fromErrno(ec.value()).text(); }

} // namespace

const std::array<ViewerKind, kViewerKindCount>& viewerKinds()
{
    // Columns: caption, root, folder below the root, byYear, byCourse, listing, and two file
    // patterns. The position in this array is the `kind_` value. The rows that list files have no
    // patterns because `listKind` lists their files directly.
    static const std::array<ViewerKind, kViewerKindCount> kinds{{
        {"レース詳細", StoreRoot::Race, "", true, false, kFolders, {"RA{}*.txt", "TK{}*.txt"}},
        {"馬毎レース成績", StoreRoot::Race, "", true, false, kFolders, {"SE{}*.txt", nullptr}},
        {"払戻", StoreRoot::Race, "", true, false, kFolders, {"HR{}*.txt", nullptr}},
        {"票数", StoreRoot::Race, "", true, false, kFolders, {"HY{}*.txt", "HQ{}*.txt"}},
        {"オッズ", StoreRoot::Race, "", true, false, kFolders, {"?O{}*.txt", nullptr}},
        {"競走馬", StoreRoot::Master, "UM/", true, false, kFolders, {"UM{}*.txt", "SE{}*.txt"}},
        {"騎手", StoreRoot::Master, "KS/", false, false, kFiles, {nullptr, nullptr}},
        {"調教師", StoreRoot::Master, "CH/", false, false, kFiles, {nullptr, nullptr}},
        {"生産者", StoreRoot::Master, "BR/", false, false, kFiles, {nullptr, nullptr}},
        {"馬主", StoreRoot::Master, "BN/", false, false, kFiles, {nullptr, nullptr}},
        {"レコード", StoreRoot::Master, "RC/", false, true, kFolders, {"RC*.txt", nullptr}},
        {"繁殖馬", StoreRoot::Master, "HN/", false, false, kFolders, {"HN{}*.txt", nullptr}},
        {"産駒", StoreRoot::Master, "SK/", false, false, kFolders, {"SK{}*.txt", nullptr}},
        {"坂路調教情報", StoreRoot::Master, "UM/", true, false, kFolders, {"HC{}*.txt", nullptr}},
        {"開催スケジュール", StoreRoot::Master, "YS/", false, false, kFolders, {"YS{}*.txt", nullptr}},
        {"速報情報", StoreRoot::Flash, "", true, false, kFolders, {"??{}*.???", nullptr}},
    }};
    return kinds;
}

const std::array<const char*, 11>& viewerCourses()
{
    // `kindPath` writes the chosen index itself as two digits, so index 0 gives "00" and index 10
    // gives "10".
    static const std::array<const char*, 11> courses{"馬場", "札幌", "函館", "福島", "新潟", "東京",
                                                     "中山", "中京", "京都", "阪神", "小倉"};
    return courses;
}

bool matchesPattern(const std::string& pattern, const std::string& folder, const std::string& name)
{
    // Without "{}" the whole name is globbed and the folder plays no part.
    const std::size_t at = pattern.find("{}");
    if (at == std::string::npos)
        return globMatch(pattern, name);
    // The parts before the folder hold no "*", so the folder's place in the name is fixed.
    const std::string_view before(pattern.data(), at);
    const std::string_view after(pattern.data() + at + 2, pattern.size() - at - 2);
    // Because the part before "{}" spans exactly `at` name characters, the folder must start at
    // `at`. For example, "SE{}*.txt" with folder "20240113" and name "SE20240113061101.txt": "SE"
    // matches "SE", the next 8 characters equal the folder, and "*.txt" matches "061101.txt".
    // Names too short for prefix and folder are rejected here.
    if (name.size() < at + folder.size())
        return false;
    const std::string_view n(name);
    return globMatch(before, n.substr(0, at)) && equalsCaseBlind(n.substr(at, folder.size()), folder) &&
           globMatch(after, n.substr(at + folder.size()));
}

std::string groupedCount(long long count)
{
    // Zero gives an empty text, as the "#,###" format shows.
    if (count == 0)
        return {};
    std::string digits = std::to_string(count < 0 ? -count : count);
    // Commas are inserted from the right so that earlier insert positions stay valid. For example,
    // "1234567" gets a comma at 4 ("1234,567") and then at 1 ("1,234,567").
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return count < 0 ? "-" + digits : digits;
}

std::array<std::string, 2> caretTexts(long long before, long long selected)
{
    // The caret position is shown counting from 1, grouped. The selection length uses plain
    // `to_string`, so an empty selection shows "0" rather than nothing.
    return {"現在桁 : " + groupedCount(before + 1), "計 : " + std::to_string(selected)};
}

bool readFileLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                   std::vector<std::string>* sjisLines)
{
    // Both outputs are emptied first. A read failure midway still leaves the lines read before it.
    lines.clear();
    if (sjisLines)
        sjisLines->clear();
    // Binary mode keeps CR bytes, so line ends are trimmed by hand below and the stored bytes stay
    // exact.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A failed open may leave errno at 0; ENOENT is then reported instead.
        error = StoreError::fromErrno(errno ? errno : ENOENT).text();
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Drops the CR of a CR LF end; lines ending in LF alone are kept as they are.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Both vectors grow together, so index i names the same line in each.
        lines.push_back(sjisToUtf8(line));
        if (sjisLines)
            sjisLines->push_back(line);
    }
    // End of file sets only eof and fail; `bad` marks a real read error.
    if (in.bad()) {
        error = StoreError::fromErrno(EIO).text();
        return false;
    }
    return true;
}

StoreViewer::StoreViewer(StoreRoots roots) : roots_(std::move(roots)) {}

std::string StoreViewer::kindPath() const
{
    // `kind_` indexes the table unchecked, so it must lie in 0..kViewerKindCount-1.
    const ViewerKind& k = viewerKinds()[static_cast<std::size_t>(kind_)];
    std::string path = roots_[k.root] + k.folder;
    if (k.byYear)
        path += std::to_string(year_) + "/";
    if (k.byCourse) {
        char course[3];
        // Clamping to 0..99 keeps the text to two digits plus the terminator in the 3-byte buffer;
        // course 9 becomes "09/".
        std::snprintf(course, sizeof course, "%02d", std::clamp(course_, 0, 99));
        path += std::string(course) + "/";
    }
    return path;
}

bool StoreViewer::listEntries(const std::string& path, bool wantFolders, std::vector<Row>& rows)
{
    std::error_code ec;
    // A missing path, or one whose type cannot be read, gives an empty list and success.
    if (!fs::is_directory(path, ec))
        return true; // nothing stored there yet: an empty list
    // The `error_code` overloads end the loop on an error instead of throwing; the error is
    // reported after sorting.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.'))
            continue;
        std::error_code typeError;
        // An entry whose type cannot be read is left out. File rows must be regular files ending
        // in ".txt" in any letter case.
        if (wantFolders ? it->is_directory(typeError) : (it->is_regular_file(typeError) && globMatch("*.txt", name)))
            rows.push_back({std::move(name), path});
    }
    // The order a directory listing gives here is arbitrary: by name, as the users' systems list.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    // Rows gathered before an error stay, already sorted, while false is returned.
    if (ec) {
        error_ = errorText(ec);
        return false;
    }
    return true;
}

bool StoreViewer::listKind()
{
    // Everything is reset first, so no rows or panel texts of an earlier kind survive. This
    // includes the caret panels.
    error_.clear();
    folders_.clear();
    files_.clear();
    panels_ = {};
    const std::string path = kindPath();
    if (viewerKinds()[static_cast<std::size_t>(kind_)].listing == ViewerListing::Folders) {
        const bool ok = listEntries(path, true, folders_);
        // The folder count goes to panel 1 and the file count to panel 2. An empty list shows the
        // label with nothing after it.
        panels_[0] = "フォルダ数：" + groupedCount(static_cast<long long>(folders_.size()));
        return ok;
    }
    const bool ok = listEntries(path, false, files_);
    panels_[1] = "ファイル数：" + groupedCount(static_cast<long long>(files_.size()));
    return ok;
}

bool StoreViewer::chooseFolder(int row)
{
    error_.clear();
    files_.clear();
    // An out-of-range row, such as -1 for no selection, leaves an empty file list and is not an
    // error.
    if (row < 0 || row >= static_cast<int>(folders_.size()))
        return true;
    const Row& chosen = folders_[static_cast<std::size_t>(row)];
    // The trailing "/" lets each file row's `path()` join folder and name directly.
    const std::string folder = chosen.path() + "/";
    std::vector<Row> all;
    bool ok = true;
    std::error_code ec;
    // Unlike `listEntries`, there is no check for a missing folder and no name filter here; only
    // the patterns decide.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            all.push_back({it->path().filename().string(), folder});
    }
    // The files gathered before the error are still matched and shown.
    if (ec) {
        error_ = errorText(ec);
        ok = false;
    }
    // Sorting once before matching keeps each pattern's matches in name order.
    std::sort(all.begin(), all.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    // The first pattern's files, then the second's.
    for (const char* pattern : viewerKinds()[static_cast<std::size_t>(kind_)].patterns) {
        if (!pattern)
            continue;
        for (const Row& r : all)
            if (matchesPattern(pattern, chosen.name, r.name))
                files_.push_back(r);
    }
    // Only panel 2 changes; panel 1 keeps the folder count from `listKind`.
    panels_[1] = "ファイル数：" + groupedCount(static_cast<long long>(files_.size()));
    return ok;
}

void StoreViewer::sortFolders(bool ascending)
{
    // A stable sort keeps rows with equal names in their current order; descending order flips the
    // comparison.
    std::stable_sort(folders_.begin(), folders_.end(),
                     [ascending](const Row& a, const Row& b) { return ascending ? a.name < b.name : b.name < a.name; });
}

void StoreViewer::sortFiles(bool ascending)
{
    std::stable_sort(files_.begin(), files_.end(),
                     [ascending](const Row& a, const Row& b) { return ascending ? a.name < b.name : b.name < a.name; });
}

bool StoreViewer::relistAfterDelete(int selectedFolderRow)
{
    // A non-empty folder list means a folder-listing kind, so only the selected folder's files are
    // read again.
    if (!folders_.empty())
        return chooseFolder(selectedFolderRow);
    return listKind();
}

std::vector<std::size_t> StoreViewer::filesHolding(std::string_view typed) const
{
    std::vector<std::size_t> out;
    // The returned indexes refer to the current `files_` order and are valid only until the next
    // listing or sort.
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (holdsTyped(files_[i].name, typed))
            out.push_back(i);
    return out;
}

} // namespace hoofline
