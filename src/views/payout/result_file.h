#pragma once
// The result list's columns, and the result file: "HR" + year + ".txt" (or ".csv") in the
// program folder's TXT (or CSV) folder, a header line, one line per row with every column
// fitted to its width, then the summary. The file is Shift-JIS with CR LF line ends; widths
// count the bytes of the Shift-JIS form.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "views/payout/result_row.h"

namespace hoofline {

struct ResultColumnInfo {
    const char* heading;     // in the result list
    const char* fileHeading; // in the result file
    int width;               // in the result file, bytes
    bool right;              // right-aligned in the result file
};
extern const std::array<ResultColumnInfo, kResultColumnCount> kResultColumns;

// The header line (no line end): every file heading padded to its width, each followed by ", ".
std::string resultHeaderLine();
// A row's line (no line end): every column fitted to its width, each followed by ", ".
std::string resultLine(const ResultCells& cells);

enum class ResultForm { Txt, Csv };
// <programFolder>/TXT/ or /CSV/.
std::filesystem::path resultFolder(const std::filesystem::path& programFolder, ResultForm form);
// "HR" + year + ".txt" / ".csv".
std::string resultFileName(const std::string& year, ResultForm form);

// Writes a result file line by line: the header at open, rows, and the summary at finish.
// The file is written beside the target (name + ".part" + process id, held locked while it is
// written) and renamed over it at finish, so a failed or abandoned save leaves an earlier file
// as it was. A save that was killed leaves its part file: the next save of the same file
// removes every part file that no running save holds.
class ResultFileWriter {
public:
    ~ResultFileWriter();
    // Creates the folder when missing; false (error set) when the file cannot be made.
    bool open(const std::filesystem::path& file);
    void writeRow(const ResultCells& cells);
    // The summary text (lines split at CR LF or LF) and a line end; false (error set) when
    // writing or replacing the file failed.
    bool finish(const std::string& summary);
    const std::string& error() const { return error_; }

private:
    void writeLine(const std::string& utf8);
    void discard();
    void unlock();

    std::filesystem::path target_;
    std::filesystem::path partial_;
    int partialLock_ = -1; // a descriptor of the part file that holds its lock
    std::ofstream out_;
    std::string error_;
};

} // namespace hoofline
