/*
 * Keeps a searchable index of horse names in memory, backed by a tab-separated file under the
 * master root. load reads the file after its header; when that fails, rebuild walks the
 * UM/<yyyy>/<ten digits> folders, reads each horse master through JvUma and writes the file anew.
 * add stores each entry, marks any earlier entry of the same registration number as superseded,
 * and appends its folded names to one block, with starts_ holding each entry's offset. The static
 * append adds a line to an existing file without touching any index in memory, and refresh reads
 * only what grew since the last read. search makes one pass over the block and maps each hit back
 * to its entry through starts_.
 */
#include "acquire/horse_name_index.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "base/atomic_file.h"
#include "base/folder_walk.h"
#include "base/text_ops.h"
#include "records/horse_reader.h"

namespace hoofline {
namespace {

// The first line of every index file. load keeps a file only when its bytes begin with exactly
// this text, so a file in another format or with a cut header is rebuilt.
constexpr std::string_view kHeader = "HooflineBamei 1\n";
// Fields per line, in the order lineOf writes them: registration number, birth year, name, kana,
// Latin name, sire, dam.
constexpr std::size_t kFields = 7;

// True only when s has exactly n characters and all of them are ASCII digits: for n = 4, "2019"
// passes, while "201" and "20a9" fail.
bool isDigits(std::string_view s, std::size_t n)
{
    return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name as one field of a line: no tab or line end inside it.
std::string fieldText(std::string text)
{
    // A tab or line end inside a name would split it into extra fields or lines when parseLine
    // reads it back, so each becomes a space before the blanks at the ends are trimmed.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return std::string(trimBlanks(text));
}

std::optional<HorseNameEntry> entryOf(const JvUma& uma)
{
    // A master that is not open, of another record kind, or without a ten-digit registration
    // number gives no entry, so the index holds no key that parseLine would reject.
    if (!uma.File() || uma.head() != "UM" || !isDigits(uma.KettoNo(), 10))
        return std::nullopt;
    return HorseNameEntry{uma.KettoNo(),
                          fieldText(uma.BirthDateYear()),
                          fieldText(uma.Bamei()),
                          fieldText(uma.BameiKana()),
                          fieldText(uma.BameiEng()),
                          fieldText(uma.KettoBamei(1)),
                          fieldText(uma.KettoBamei(2))};
}

std::string lineOf(const HorseNameEntry& e)
{
    std::string line;
    // Fields are joined by single tabs and end with "\n". For example, the fields "2019100001",
    // "2017", "A", "", "", "B", "C" give "2019100001\t2017\tA\t\t\tB\tC\n"; the empty fields keep
    // their tabs, so the line still splits into seven.
    for (const std::string* f : {&e.kettoNo, &e.birthYear, &e.bamei, &e.bameiKana, &e.bameiEng, &e.sire, &e.dam}) {
        if (!line.empty())
            line += '\t';
        line += *f;
    }
    line += '\n';
    return line;
}

std::optional<HorseNameEntry> parseLine(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    // Splits at tabs until seven fields are taken or no tab is left. A line of six fields stops at
    // npos with six and is rejected below.
    while (fields.size() < kFields) {
        const std::size_t tab = line.find('\t', from);
        fields.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos)
            break;
        from = tab + 1;
    }
    // Also rejected when the first field is not ten digits, since it becomes the key of byKetto_.
    if (fields.size() != kFields || line.find('\t', from) != std::string_view::npos || !isDigits(fields[0], 10))
        return std::nullopt;
    return HorseNameEntry{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
                          std::move(fields[4]), std::move(fields[5]), std::move(fields[6])};
}

std::uintmax_t fileSizeOf(const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A missing or unreadable file reads as size 0 rather than as an error, and refresh compares
    // that like any other size.
    return ec ? 0 : size;
}

} // namespace

std::optional<HorseNameEntry> horseNameEntryOf(std::string_view umRecord)
{
    // Records of other kinds never reach JvUma; entryOf applies the remaining checks to the loaded
    // record.
    if (!umRecord.starts_with("UM"))
        return std::nullopt;
    JvUma uma;
    uma.loadRecord(umRecord);
    return entryOf(uma);
}

// Plain concatenation, so the root must already end with "/": "/data/master/" gives
// "/data/master/UM/Bamei.idx".
std::string HorseNameIndex::filePath(const std::string& masterRoot) { return masterRoot + "UM/Bamei.idx"; }

bool HorseNameIndex::append(const std::string& masterRoot, const HorseNameEntry& entry)
{
    // Only to an index that exists: a missing one is built from the store, filed record and all.
    const int fd = ::open(filePath(masterRoot).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // Without O_CREAT, a missing file fails with ENOENT. That counts as success, because the next
    // load builds the file from the store anyway; any other open error returns false.
    if (fd < 0)
        return errno == ENOENT;
    // One write of the whole line, so that appends of two programs never interleave.
    const std::string line = lineOf(entry);
    const ssize_t written = ::write(fd, line.data(), line.size());
    const bool closed = ::close(fd) == 0;
    // True only when the single write took the whole line and close succeeded. A short write
    // returns false, and the caller then discards the file.
    return written == static_cast<ssize_t>(line.size()) && closed;
}

// The result of unlink is ignored: a file that is already gone needs nothing more.
void HorseNameIndex::discard(const std::string& masterRoot) { ::unlink(filePath(masterRoot).c_str()); }

// Resets everything except masterRoot_ and built_. With fileSize_ at 0, the next refresh reloads
// unless the file is also empty or missing.
void HorseNameIndex::clear()
{
    entries_.clear();
    current_.clear();
    starts_.clear();
    names_.clear();
    byKetto_.clear();
    fileSize_ = 0;
}

void HorseNameIndex::add(HorseNameEntry entry)
{
    const std::size_t i = entries_.size();
    // A registration number seen before keeps only its newest index in byKetto_. The old entry
    // stays in entries_ and names_ but is marked not current, so size() counts the horse once and
    // search passes over the old entry.
    auto [it, added] = byKetto_.try_emplace(entry.kettoNo, i);
    if (!added) {
        current_[it->second] = false;
        it->second = i;
    }
    // starts_[i] is the offset of the "\n" that opens entry i's folded names: with names_ at 30
    // bytes, the new entry starts at 30.
    starts_.push_back(static_cast<std::uint32_t>(names_.size()));
    names_ += '\n';
    names_ += foldForSearch(entry.bamei);
    names_ += '\t';
    names_ += foldForSearch(entry.bameiKana);
    names_ += '\t';
    names_ += foldForSearch(entry.bameiEng);
    entries_.push_back(std::move(entry));
    current_.push_back(true);
}

// Adds each line from `from` on as it parses it. Entries added before a bad line stay in memory;
// load and refresh answer a false result by reloading, and load clears first.
bool HorseNameIndex::readFile(const std::string& bytes, std::size_t from)
{
    std::size_t pos = from;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            return false; // a line cut off by a program that died while appending it
        std::optional<HorseNameEntry> entry = parseLine(std::string_view(bytes).substr(pos, end - pos));
        if (!entry)
            return false;
        add(std::move(*entry));
        pos = end + 1;
    }
    // For a tail passed in by refresh this is only the tail's length; refresh sets the true file
    // size afterwards.
    fileSize_ = bytes.size();
    return true;
}

bool HorseNameIndex::load(const std::string& masterRoot, std::string* error)
{
    masterRoot_ = masterRoot;
    clear();
    built_ = false;
    std::string bytes;
    // The file is kept only when readWholeFile returns false, the bytes begin with kHeader and
    // readFile accepts every line after it; in any other case the index is rebuilt from the store.
    if (!readWholeFile(filePath(masterRoot), bytes) && bytes.starts_with(kHeader) && readFile(bytes, kHeader.size()))
        return true;
    return rebuild(error);
}

// Returns false only when UM is not a folder, and horse masters that do not open are skipped.
// Years (four-digit folders) and horses (ten-digit folders) are both sorted, so the entries and
// file lines follow year, then registration number. One JvUma is reused for every file.
bool HorseNameIndex::rebuild(std::string* error)
{
    clear();
    built_ = true;
    const std::filesystem::path um = std::filesystem::path(masterRoot_) / "UM";
    std::error_code ec;
    if (!std::filesystem::is_directory(um, ec)) {
        if (error)
            *error = um.string() + " がありません";
        return false;
    }
    std::vector<std::filesystem::path> years;
    forEachEntry(um, [&](const std::filesystem::directory_entry& e) {
        const std::string name = e.path().filename().string();
        std::error_code dirEc;
        if (isDigits(name, 4) && e.is_directory(dirEc))
            years.push_back(e.path());
    });
    std::sort(years.begin(), years.end());
    std::string file(kHeader);
    JvUma uma;
    for (const std::filesystem::path& year : years) {
        std::vector<std::string> horses;
        forEachEntry(year, [&](const std::filesystem::directory_entry& e) {
            const std::string name = e.path().filename().string();
            if (isDigits(name, 10))
                horses.push_back(name);
        });
        std::sort(horses.begin(), horses.end());
        for (const std::string& ketto : horses) {
            uma.Jv_Open((year / ketto / ("UM" + ketto + ".txt")).string());
            if (!uma.File())
                continue;
            if (std::optional<HorseNameEntry> entry = entryOf(uma)) {
                file += lineOf(*entry);
                add(std::move(*entry));
            }
        }
    }
    // The index stays usable in memory when the file cannot be written (a read-only store).
    if (!writeFileAtomically(filePath(masterRoot_), file, WriteDurability::Renamed))
        fileSize_ = file.size();
    return true;
}

void HorseNameIndex::refresh()
{
    if (masterRoot_.empty())
        return;
    const std::string path = filePath(masterRoot_);
    const std::uintmax_t size = fileSizeOf(path);
    if (size == fileSize_)
        return; // unchanged (or still missing, the index built in memory)
    // A smaller size means the file was replaced, and fileSize_ 0 means nothing was read into it
    // yet: both cases reload everything. A larger size reads only the new bytes; for example, with
    // fileSize_ 1000 and a size of 1080, it reads 80 bytes and ends with fileSize_ 1080.
    if (size < fileSize_ || fileSize_ == 0) {
        load(masterRoot_);
        return;
    }
    // Only the lines appended since the last read.
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(fileSize_));
    std::string tail(static_cast<std::size_t>(size - fileSize_), '\0');
    if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) {
        load(masterRoot_);
        return;
    }
    // readFile sets fileSize_ to the tail's length, so the total is rebuilt from the size before
    // the read.
    const std::uintmax_t before = fileSize_;
    if (!readFile(tail, 0)) {
        load(masterRoot_);
        return;
    }
    fileSize_ = before + tail.size();
}

std::vector<const HorseNameEntry*> HorseNameIndex::search(std::string_view query, std::size_t limit) const
{
    std::string folded = foldForSearch(query);
    // Tabs and line ends are removed from the query so that it cannot match across two names or
    // two entries of the block.
    std::erase_if(folded, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    std::vector<const HorseNameEntry*> out;
    if (folded.empty() || limit == 0 || entries_.empty())
        return out;
    std::vector<std::size_t> starting;
    std::vector<std::size_t> holding;
    const std::boyer_moore_horspool_searcher searcher(folded.begin(), folded.end());
    auto pos = names_.begin();
    while (true) {
        const auto hit = std::search(pos, names_.end(), searcher);
        if (hit == names_.end())
            break;
        const auto offset = static_cast<std::uint32_t>(hit - names_.begin());
        // The entry of a hit is the last start at or before it: with starts_ {0, 30, 55}, a hit at
        // offset 40 gives e = 1, whose names end at 55.
        const std::size_t e =
            static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
        const std::size_t end = e + 1 < starts_.size() ? starts_[e + 1] : names_.size();
        if (current_[e]) {
            // Whether one of its three names begins with the query.
            const std::string_view names = std::string_view(names_).substr(starts_[e] + 1, end - starts_[e] - 1);
            bool begins = false;
            std::size_t from = 0;
            // Tries the start of the name, then the text after each tab (the kana and the Latin
            // name); a match at any of these puts the entry in the starting group.
            while (!begins) {
                begins = names.substr(from).starts_with(folded);
                const std::size_t tab = names.find('\t', from);
                if (tab == std::string_view::npos)
                    break;
                from = tab + 1;
            }
            std::vector<std::size_t>& group = begins ? starting : holding;
            // Each group keeps its first `limit` hits in block order and is sorted only after the
            // scan.
            if (group.size() < limit)
                group.push_back(e);
        }
        // The scan resumes at the entry's end, so each entry counts at most once; superseded
        // entries are skipped but still passed over here.
        pos = names_.begin() + static_cast<std::ptrdiff_t>(end);
    }
    // Order within a group is by the unfolded name, with ties broken by the order of adding; the
    // starting group fills `out` first.
    auto byName = [this](std::size_t a, std::size_t b) {
        return std::tie(entries_[a].bamei, a) < std::tie(entries_[b].bamei, b);
    };
    std::sort(starting.begin(), starting.end(), byName);
    std::sort(holding.begin(), holding.end(), byName);
    for (const std::vector<std::size_t>* group : {&starting, &holding})
        for (std::size_t e : *group)
            if (out.size() < limit)
                out.push_back(&entries_[e]);
    return out;
}

std::size_t HorseNameIndex::memoryBytes() const
{
    // An estimate built from container capacities. A vector<bool> is counted at one bit per
    // element.
    std::size_t bytes = names_.capacity() + starts_.capacity() * sizeof(std::uint32_t) + current_.capacity() / 8 +
                        entries_.capacity() * sizeof(HorseNameEntry);
    for (const HorseNameEntry& e : entries_)
        for (const std::string* f : {&e.kettoNo, &e.birthYear, &e.bamei, &e.bameiKana, &e.bameiEng, &e.sire, &e.dam})
            if (f->capacity() > 15)
                bytes += f->capacity() + 1;
    // The map from registration number to entry: a node per horse.
    bytes += byKetto_.size() * (sizeof(std::string) + sizeof(std::size_t) + 2 * sizeof(void*)) +
             byKetto_.bucket_count() * sizeof(void*);
    return bytes;
}

} // namespace hoofline
