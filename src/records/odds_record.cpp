#include "records/odds_record.h"

#include "base/weekday_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

#include "base/sjis.h"
#include "base/text_ops.h"
#include "base/whole_file.h"
#include "records/code_tables.h"
#include "records/field.h"
#include "records/race_day_record.h"
#include "records/record_file.h"

namespace hoofline {

namespace {

bool allOf(std::string_view text, char c)
{
    return !text.empty() && text.find_first_not_of(c) == std::string_view::npos;
}

} // namespace

std::string announcedMoment(std::string_view record)
{
    std::string key(fieldBytes(record, 12, 4));
    key.resize(4, ' ');
    std::string time(fieldBytes(record, 28, 8));
    time.resize(8, ' ');
    return key + time;
}

namespace {

// Lines of a file, read in large blocks: a trifecta line is 83 KB and a series holds hundreds.
// The file is opened once; a folder or anything else that is no regular file reads as missing.
// A file held in memory is one block.
class LineReader {
public:
    LineReader(const std::string& path, const MemoryFiles* memory)
    {
        if (memory) {
            held_ = memory->find(path);
            open_ = held_ != nullptr;
            return;
        }
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        open_ = fd_ >= 0;
    }
    ~LineReader()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool isOpen() const { return open_; }
    // The next line without its CR LF (or LF); false at the end of the file. `whole` tells
    // whether the line had its line end.
    bool next(std::string& line, bool& whole)
    {
        line.clear();
        whole = false;
        if (!isOpen())
            return false;
        bool any = false;
        for (;;) {
            if (pos_ == end_ && !fill())
                break;
            any = true;
            const char* start = data_ + pos_;
            const void* lf = std::memchr(start, '\n', end_ - pos_);
            if (lf) {
                const size_t n = static_cast<size_t>(static_cast<const char*>(lf) - start);
                line.append(start, n);
                pos_ += n + 1;
                whole = true;
                break;
            }
            line.append(start, end_ - pos_);
            pos_ = end_;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return any;
    }

private:
    static constexpr size_t kBlock = 1 << 17;
    bool fill()
    {
        pos_ = 0;
        end_ = 0;
        if (held_) {
            data_ = held_->data();
            end_ = held_->size();
            held_ = nullptr; // one block, then the end
            return end_ > 0;
        }
        if (fd_ < 0)
            return false;
        if (!block_)
            block_.reset(new char[kBlock]);
        data_ = block_.get();
        ssize_t n;
        do
            n = ::read(fd_, block_.get(), kBlock);
        while (n < 0 && errno == EINTR);
        end_ = n > 0 ? static_cast<size_t>(n) : 0;
        return end_ > 0;
    }
    int fd_ = -1;
    bool open_ = false;
    const std::string* held_ = nullptr; // a file in memory, until its one block is taken
    std::unique_ptr<char[]> block_;
    const char* data_ = nullptr;
    size_t pos_ = 0;
    size_t end_ = 0;
};

} // namespace

std::string oddsText(std::string_view field, const OddsTextRule& rule)
{
    const std::string_view tested = rule.trimmedTests ? trimBlanks(field) : field;
    const bool blank = rule.trimmedTests ? tested.empty() : allOf(field, ' ');
    if (blank && rule.blank)
        return rule.blank;
    if (allOf(field, '0') && rule.zeros)
        return rule.zeros;
    const bool cancelled = rule.trimmedTests ? (tested == std::string(static_cast<size_t>(rule.width), '-') ||
                                                tested == std::string(static_cast<size_t>(rule.width), '*'))
                                             : (allOf(field, '-') || allOf(field, '*'));
    if (cancelled)
        return rule.cancelled;
    if (field.empty())
        return {};
    const std::string_view whole = field.substr(0, field.size() - 1);
    return FitNumber(sjisToUtf8(whole), rule.width - 1) + "." + sjisToUtf8(field.substr(field.size() - 1));
}

OddsQuote oddsQuote(std::string_view oddsField, std::string_view popularityField)
{
    OddsQuote quote;
    const std::string_view odds = trimBlanks(oddsField);
    if (allOf(odds, '-') || allOf(odds, '*')) {
        quote.cancelled = true;
    } else {
        long tenths = 0;
        bool digits = !odds.empty();
        for (char c : odds) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            tenths = tenths * 10 + (c - '0');
        }
        quote.odds = digits ? static_cast<double>(tenths) / 10.0 : 0.0;
    }
    int popularity = 0;
    for (char c : trimBlanks(popularityField)) {
        if (c < '0' || c > '9')
            return quote;
        popularity = popularity * 10 + (c - '0');
    }
    quote.popularity = popularity;
    return quote;
}

double rankingValue(std::string_view oddsText, double zeroValue)
{
    const double v = numberValue(oddsText);
    return v == 0 ? zeroValue : v;
}

std::string saleFlagText(std::string_view flag)
{
    if (flag == "0")
        return "発売なし";
    if (flag == "1")
        return "発売前取消";
    if (flag == "3")
        return "発売後取消";
    if (flag == "7")
        return "発売あり";
    return {};
}

OddsRecord::OddsRecord(const OddsFamily& family) : family_(&family) {}

// A copy holds its own record where the original did (its view then names the copy's bytes).
OddsRecord::OddsRecord(const OddsRecord& other)
    : family_(other.family_), roots_(other.roots_), memory_(other.memory_), record_(other.record_), file_(other.file_),
      runners_(other.runners_)
{
    view_ = other.view_.data() == other.record_.data() ? std::string_view(record_) : other.view_;
}

OddsRecord& OddsRecord::operator=(const OddsRecord& other)
{
    if (this != &other) {
        OddsRecord copy(other);
        *this = std::move(copy);
    }
    return *this;
}

OddsRecord::OddsRecord(OddsRecord&& other) noexcept
    : family_(other.family_), roots_(std::move(other.roots_)), memory_(other.memory_), file_(other.file_),
      runners_(other.runners_)
{
    const bool own = other.view_.data() == other.record_.data();
    record_ = std::move(other.record_);
    view_ = own ? std::string_view(record_) : other.view_;
}

OddsRecord& OddsRecord::operator=(OddsRecord&& other) noexcept
{
    if (this != &other) {
        const bool own = other.view_.data() == other.record_.data();
        family_ = other.family_;
        roots_ = std::move(other.roots_);
        memory_ = other.memory_;
        record_ = std::move(other.record_);
        view_ = own ? std::string_view(record_) : other.view_;
        file_ = other.file_;
        runners_ = other.runners_;
    }
    return *this;
}

OddsRecord::OddsRecord(const OddsFamily& family, const StoreRoots& roots) : family_(&family), roots_(roots) {}

void OddsRecord::Jv_Open(const std::string& stem)
{
    for (const auto& path : {roots().race() + stem + ".txt", roots().flash() + stem + ".odz"})
        if (loadFile(path, nullptr))
            return;
    file_ = false;
}

void OddsRecord::Jv_Open_Time(const std::string& stem, const std::string& moment)
{
    const std::string flash = roots().flash() + stem;
    const std::string race = roots().race() + stem + ".txt";
    if (family_->timeSeriesFile && loadFile(flash + ".jra", &moment))
        return;
    for (const auto& path : {flash + ".odz", race})
        if (loadFile(path, &moment))
            return;
    file_ = false;
}

// False when there is no such file; otherwise hands its records to `take` in file order
// until it answers false (only the last record, when `lastOnly`), and reports true even when
// the file held no record. The file is opened once; only when that fails is it asked whether
// it is there at all (a file that is there but cannot be read holds nothing).
bool OddsRecord::readRecords(const std::string& path, ReadMode mode,
                             const std::function<bool(std::string&)>& take) const
{
    const bool lastOnly = mode == ReadMode::Last;
    const bool seriesFile = path.ends_with(".odz") || path.ends_with(".jra");
    if (family_->form == OddsFileForm::FixedRecords) {
        FixedRecordFile file;
        if (!file.open(path, family_->recordLength, memory_))
            return recordFileExists(path, memory_);
        // A series file's cut last line is no snapshot: the one before it is the latest.
        if (seriesFile)
            file.ignoreCutLastRecord();
        const long count = file.count();
        for (long k = lastOnly ? count : 1; k >= 1 && k <= count; ++k) {
            std::string record = file.read(k);
            if (!take(record))
                break;
        }
        return true;
    }
    LineReader lines(path, memory_);
    if (!lines.isOpen())
        return recordFileExists(path, memory_);
    std::string line;
    std::string last;
    bool whole = true;
    for (long lineNo = 0; lines.next(line, whole); ++lineNo) {
        if (line.empty())
            continue; // a blank line holds no record
        if (seriesFile && !whole && lineNo > 0)
            break; // the same for a series of text lines
        if (lastOnly)
            last.swap(line);
        else if (!take(line))
            break;
    }
    if (lastOnly && !last.empty())
        take(last);
    return true;
}

// False when there is no such file; otherwise loads the latest record, or the one in force
// at *moment, and reports true even when the file held no record.
bool OddsRecord::loadFile(const std::string& path, const std::string* moment)
{
    std::string chosen;
    // Takes the next record in file order; false once the scan has found its record.
    auto take = [&](std::string& record) {
        if (moment && announcedMoment(record) > *moment) {
            if (chosen.empty())
                chosen.swap(record);
            return false;
        }
        chosen.swap(record);
        return true;
    };
    if (!readRecords(path, moment ? ReadMode::Scan : ReadMode::Last, take))
        return false;
    setRecord(std::move(chosen));
    return true;
}

bool OddsRecord::readSeriesFile(const std::string& path, OddsSeriesBytes& out) const
{
    std::unique_ptr<char[]> buffer;
    std::string_view bytes;
    if (memory_) {
        // A file held in memory outlives the series: its records are views of it.
        const std::string* held = memory_->find(path);
        if (!held)
            return false;
        bytes = *held;
    } else {
        std::size_t size = 0;
        const int fd = openRegularFile(path.c_str(), &size);
        if (fd < 0)
            return recordFileExists(path);
        // Not zero-filled: every byte is read over.
        buffer.reset(new char[size > 0 ? size : 1]);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, buffer.get() + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        bytes = std::string_view(buffer.get(), got);
    }
    const bool seriesFile = path.ends_with(".odz") || path.ends_with(".jra");
    if (family_->form == OddsFileForm::FixedRecords) {
        const auto length = static_cast<std::size_t>(family_->recordLength);
        long count = recordCountFor(bytes.size(), family_->recordLength);
        // A series file's cut last record is no snapshot (the only record of a file still counts).
        if (seriesFile && count > 1 && !bytes.substr((count - 1) * length, length).ends_with("\r\n"))
            --count;
        for (long k = 0; k < count; ++k)
            out.records.push_back(bytes.substr(static_cast<std::size_t>(k) * length, length));
    } else {
        std::size_t pos = 0;
        for (long lineNo = 0; pos < bytes.size(); ++lineNo) {
            const char* start = bytes.data() + pos;
            const void* lf = std::memchr(start, '\n', bytes.size() - pos);
            const std::size_t n =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : bytes.size() - pos;
            pos += n + (lf ? 1 : 0);
            std::string_view line(start, n);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.empty())
                continue; // a blank line holds no record
            if (seriesFile && !lf && lineNo > 0)
                break; // a series file's cut last line is no snapshot
            out.records.push_back(line);
        }
    }
    if (buffer)
        out.files.push_back(std::move(buffer));
    return true;
}

OddsSeriesBytes OddsRecord::seriesRecords(const std::string& stem) const
{
    OddsSeriesBytes series;
    const std::string flash = roots().flash() + stem;
    if (family_->timeSeriesFile)
        readSeriesFile(flash + ".jra", series);
    readSeriesFile(flash + ".odz", series);
    readSeriesFile(roots().race() + stem + ".txt", series);
    return series;
}

void OddsRecord::loadRecord(std::string record) { setRecord(std::move(record)); }

void OddsRecord::loadRecordView(std::string_view record)
{
    record_.clear();
    view_ = record;
    file_ = !view_.empty();
    runners_ = static_cast<int>(integerValue(bytes(36, 2)));
}

void OddsRecord::setRecord(std::string record)
{
    record_ = std::move(record);
    view_ = record_;
    file_ = !view_.empty();
    runners_ = static_cast<int>(integerValue(bytes(36, 2)));
}

std::string OddsRecord::bytes(int pos, int len) const
{
    std::string out(fieldBytes(view_, pos, len));
    if (len > 0)
        out.resize(static_cast<size_t>(len), ' ');
    return out;
}

std::string OddsRecord::raw(int pos, int len) const { return sjisToUtf8(bytes(pos, len)); }

std::string OddsRecord::Year() const { return raw(12, 4); }
std::string OddsRecord::Month() const { return raw(16, 2); }
std::string OddsRecord::Day() const { return raw(18, 2); }
std::string OddsRecord::BabaNo() const { return raw(20, 2); }
std::string OddsRecord::Baba() const { return courseName(BabaNo()); }
std::string OddsRecord::Kaiji() const { return raw(22, 2); }
std::string OddsRecord::Nichi() const { return raw(24, 2); }
std::string OddsRecord::Race() const { return raw(26, 2); }
std::string OddsRecord::Tosu() const { return raw(36, 2); }
std::string OddsRecord::SyussoTosu() const { return raw(38, 2); }
std::string OddsRecord::xDate() const { return Year() + Month() + Day(); }
std::string OddsRecord::JvDate() const { return Year() + "/" + Month() + "/" + Day(); }

std::string OddsRecord::Week() const { return withWeekday(JvDate(), Year(), Month(), Day()); }

std::string OddsRecord::MakeDate() const { return raw(4, 4) + "/" + raw(8, 2) + "/" + raw(10, 2); }
std::string OddsRecord::OddsDATE() const { return raw(28, 2) + "/" + raw(30, 2); }
std::string OddsRecord::OddsTime() const { return raw(32, 2) + ":" + raw(34, 2); }
std::string OddsRecord::GetOdds() const { return raw(32, 4); }
std::string OddsRecord::GetOddsDate() const { return Year() + raw(28, 8); }

std::string OddsRecord::Kakutei() const
{
    const std::string kind = bytes(3, 1);
    if (kind == "1")
        return OddsTime();
    if (kind == "2")
        return "前日売最終";
    if (kind == "3")
        return "最終";
    if (kind == "4")
        return "確定";
    if (kind == "5")
        return "確定(月曜)";
    if (kind == "9")
        return "レース中止";
    if (kind == "0")
        return "レコード削除";
    return {};
}

bool OddsRecord::OddsLast() const
{
    const std::string kind = bytes(3, 1);
    return kind == "2" || kind == "4" || kind == "5" || kind == "9";
}

std::string OddsRecord::PatFile() const
{
    return std::string(family_->patPrefix) + "-" + hexOfNumberText(BabaNo()) + hexOfNumberText(Nichi()) +
           hexOfNumberText(Race()) + ".JRA";
}

} // namespace hoofline
