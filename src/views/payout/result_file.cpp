/*
 * Formats result rows into fixed-width lines according to kResultColumns and writes them, as
 * Shift-JIS, to a part file that finish renames over the target. open first removes stale part
 * files, then creates its own part file, locks it and writes the header. writeRow adds lines only
 * while a part file is open, and finish appends the summary and renames. discard, also run by the
 * destructor, removes an unfinished part file, and the flock held on it is how
 * removeAbandonedParts tells a running save from a killed one.
 */
#include "views/payout/result_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/folder_walk.h"
#include "base/sjis.h"
#include "base/text_ops.h"

namespace hoofline {
namespace fs = std::filesystem;

// Entries follow the ResultColumn order, because resultLine pairs cell i with entry i; widths are
// Shift-JIS bytes, and only the last five amount columns are right-aligned.
const std::array<ResultColumnInfo, kResultColumnCount> kResultColumns{{
    {"No", "No", 8, false},
    {"開催日", "日付", 8, false},
    {"馬場", "馬場", 4, false},
    {"芝ダ", "芝ダ", 4, false},
    {"距離", "距離", 4, false},
    {"条件", "条件", 6, false},
    {"発走", "発走", 4, false},
    {"出走", "出走", 4, false},
    {"頭数", "頭数", 4, false},
    {"人①", "人気①", 6, false},
    {"人②", "人気②", 6, false},
    {"人③", "人気③", 6, false},
    {"結①", "結果①", 6, false},
    {"結②", "結果②", 6, false},
    {"結③", "結果③", 6, false},
    {"払戻人気", "払戻人気", 8, false},
    {"１着", "１着", 4, false},
    {"２着", "２着", 4, false},
    {"３着", "３着", 4, false},
    {"オッズ", "オッズ", 8, true},
    {"払戻", "払戻", 10, true},
    {"ＭＧ購入", "ＭＧ購入", 20, true},
    {"ＭＧ払戻", "ＭＧ払戻", 20, true},
    {"ＭＧ利益", "ＭＧ利益", 20, true},
}};

std::string resultHeaderLine()
{
    std::string line;
    for (const auto& c : kResultColumns)
        line += FitLeft(c.fileHeading, c.width) + ", ";
    return line;
}

std::string resultLine(const ResultCells& cells)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& c = kResultColumns[i];
        line += (c.right ? FitRight(cells[i], c.width) : FitLeft(cells[i], c.width)) + ", ";
    }
    return line;
}

fs::path resultFolder(const fs::path& programFolder, ResultForm form)
{
    return programFolder / (form == ResultForm::Txt ? "TXT" : "CSV");
}

std::string resultFileName(const std::string& year, ResultForm form)
{
    return "HR" + year + (form == ResultForm::Txt ? ".txt" : ".csv");
}

namespace {

// name + ".part" + digits: the part file of a save of `target`.
bool isPartFileOf(const std::string& name, const std::string& target)
{
    const std::string prefix = target + ".part";
    // Example for target "a.txt": "a.txt.part123" matches; "a.txt.part" (no digits) and
    // "a.txt.part12x" do not.
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Removes the part files of earlier saves of `file` that no running save holds.
void removeAbandonedParts(const fs::path& file)
{
    const std::string target = file.filename().string();
    std::vector<fs::path> parts;
    forEachEntry(file.parent_path(), [&](const fs::directory_entry& entry) {
        if (isPartFileOf(entry.path().filename().string(), target))
            parts.push_back(entry.path());
    });
    for (const fs::path& part : parts) {
        // O_NOFOLLOW leaves symbolic links alone, and a part file that cannot be opened is
        // skipped.
        const int fd = ::open(part.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        struct stat st {};
        // A running save holds LOCK_EX on its part file, so the non-blocking flock fails and that
        // file stays; closing the descriptor releases any lock taken here.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(part.c_str());
        ::close(fd);
    }
}

} // namespace

ResultFileWriter::~ResultFileWriter() { discard(); }

void ResultFileWriter::unlock()
{
    if (partialLock_ >= 0)
        ::close(partialLock_);
    partialLock_ = -1;
}

void ResultFileWriter::discard()
{
    if (partial_.empty())
        return;
    out_.close();
    std::error_code ec;
    // A failure to remove the part file is ignored through ec.
    fs::remove(partial_, ec);
    partial_.clear();
    unlock();
}

bool ResultFileWriter::open(const fs::path& file)
{
    // Reopening first drops any unfinished part file of an earlier open.
    discard();
    error_.clear();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Stale part files are removed before this save creates its own, so its own file is never
    // among them.
    removeAbandonedParts(file);
    target_ = file;
    partial_ = file;
    // The process id keeps the part-file names of different processes apart.
    partial_ += ".part" + std::to_string(::getpid());
    out_.open(partial_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error_ = "cannot write " + partial_.string();
        partial_.clear();
        return false;
    }
    // Held while the file is written: a later save knows it from a killed one's leftover.
    partialLock_ = ::open(partial_.c_str(), O_RDONLY | O_CLOEXEC);
    if (partialLock_ >= 0 && ::flock(partialLock_, LOCK_EX | LOCK_NB) != 0)
        unlock();
    writeLine(resultHeaderLine());
    return true;
}

void ResultFileWriter::writeLine(const std::string& utf8) { out_ << utf8ToSjis(utf8) << "\r\n"; }

void ResultFileWriter::writeRow(const ResultCells& cells)
{
    // Rows are dropped when open failed or after finish or discard.
    if (!partial_.empty())
        writeLine(resultLine(cells));
}

bool ResultFileWriter::finish(const std::string& summary)
{
    if (partial_.empty())
        return false;
    std::string text;
    // Removing every CR lets both CR LF and LF split the text at LF; a summary that ends in LF
    // therefore gets one more empty line.
    for (char ch : summary)
        if (ch != '\r')
            text += ch;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out_ << utf8ToSjis(text.substr(start, end - start)) << "\r\n";
    writeLine(text.substr(start));
    out_.flush();
    // The stream state is read after the flush and before the close, so a failed write is caught.
    const bool written = static_cast<bool>(out_);
    out_.close();
    std::error_code ec;
    // In the comma expression, the rename runs only when the writes succeeded, and ec then holds
    // any rename error.
    if (!written || (fs::rename(partial_, target_, ec), ec)) {
        error_ = "cannot write " + target_.string() + (ec ? ": " + ec.message() : std::string());
        discard();
        return false;
    }
    // Clearing partial_ before unlocking keeps the destructor's discard from removing the renamed
    // file.
    partial_.clear();
    unlock();
    return true;
}

} // namespace hoofline
