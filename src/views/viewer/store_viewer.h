#pragma once
// The data file viewer without the window: the sixteen kinds of store data, the folders or
// files a kind lists for a year (or a course), the files of a chosen folder, sorting, the
// text of a file, the status panel texts and what follows a deletion.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/store_roots.h"

namespace hoofline {

// How a kind lists: the sub-folders of its path (files then come from a chosen folder), or
// the record files of its path itself.
enum class ViewerListing { Folders, Files };

struct ViewerKind {
    const char* caption;
    StoreRoot root;
    const char* folder; // below the root, before the year or course ("", "UM/", "KS/", "RC/" ...)
    bool byYear;        // the year and "/" follow
    bool byCourse;      // the course list's index as two digits and "/" follow
    ViewerListing listing;
    // File name patterns of a chosen folder, in listing order: "?" one character, "*" any
    // characters, "{}" the folder's name (matched literally); nullptr when unused.
    std::array<const char*, 2> patterns;
};

inline constexpr int kViewerKindCount = 16;
const std::array<ViewerKind, kViewerKindCount>& viewerKinds();
// "馬場", "札幌" ... "小倉": index 0 stands for no course ("00").
const std::array<const char*, 11>& viewerCourses();

// Whether a file name matches a pattern of the table with `folder` in place of "{}" (ASCII
// letters match without regard to case, as the store's names on a case-blind system would).
bool matchesPattern(const std::string& pattern, const std::string& folder, const std::string& name);

// A count with thousands separators; nothing for 0 ("#,###").
std::string groupedCount(long long count);

// Panels 3 and 4 for a caret `before` bytes from the start of the stored text (a line end
// counts as CR LF) and a selection of `selected` bytes: "現在桁 : " + position from 1
// ("#,##0"), "計 : " + the selection's length. Bytes, not characters: the viewer is there to
// find a field's byte position in a Shift-JIS record.
std::array<std::string, 2> caretTexts(long long before, long long selected);

// The lines of a stored file, decoded from Shift-JIS (and, when asked, as stored); false
// (with the error text "Err " + number + " " + description) when it cannot be read.
bool readFileLines(const std::string& path, std::vector<std::string>& lines, std::string& error,
                   std::vector<std::string>* sjisLines = nullptr);

class StoreViewer {
public:
    struct Row {
        std::string name;
        std::string folder; // folder rows: the folder's parent path; file rows: the file's folder
        std::string path() const { return folder + name; }
    };

    explicit StoreViewer(StoreRoots roots);

    void setKind(int kind) { kind_ = kind; }
    void setYear(int year) { year_ = year; }
    void setCourse(int index) { course_ = index; }
    int kind() const { return kind_; }

    // The path a kind lists (ends with "/").
    std::string kindPath() const;

    // Clears both lists and lists the kind: its folders, or (kinds without folders) its files.
    // False with error() set when listing failed; the rows found until then stay.
    bool listKind();
    // Lists into the file list the files of folder row `row` matching the kind's patterns.
    bool chooseFolder(int row);
    void sortFolders(bool ascending);
    void sortFiles(bool ascending);

    // After the file of a row went: the selected folder's files again, or the kind again
    // when it has no folders.
    bool relistAfterDelete(int selectedFolderRow);

    const std::vector<Row>& folders() const { return folders_; }
    const std::vector<Row>& files() const { return files_; }
    // The filter field over the file list: indexes of the files whose name holds the typed
    // text (holdsTyped: width and case do not matter), in list order; all when nothing is typed.
    std::vector<std::size_t> filesHolding(std::string_view typed) const;
    // Status panels 1..5 (index 0..4).
    std::array<std::string, 5>& panels() { return panels_; }
    const std::string& error() const { return error_; }

private:
    bool listEntries(const std::string& path, bool wantFolders, std::vector<Row>& rows);

    StoreRoots roots_;
    int kind_ = 0;
    int year_ = 0;
    int course_ = 0;
    std::vector<Row> folders_;
    std::vector<Row> files_;
    std::array<std::string, 5> panels_;
    std::string error_;
};

} // namespace hoofline
