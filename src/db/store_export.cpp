#include "db/store_export.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <unordered_map>

#include "base/whole_file.h"
#include "db/store_files_walk.h"

namespace hoofline::db {
namespace {

// A batch ends after this many files or rows, whichever comes first: large enough that the
// commits cost little, small enough that a killed run loses little.
constexpr std::size_t kBatchFiles = 4000;
constexpr std::int64_t kBatchRows = 100000;

// The rows of one record, held until the whole record is known to be good.
class HeldRows : public RowSink {
public:
    void row(const Table& table, std::vector<Value>&& values) override
    {
        if (count_ == rows_.size())
            rows_.emplace_back();
        rows_[count_].table = &table;
        rows_[count_].values = std::move(values);
        ++count_;
    }
    void clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    const Table& table(std::size_t i) const { return *rows_[i].table; }
    const std::vector<Value>& values(std::size_t i) const { return rows_[i].values; }

private:
    struct Row {
        const Table* table = nullptr;
        std::vector<Value> values;
    };
    std::vector<Row> rows_; // kept from record to record: their vectors keep their room
    std::size_t count_ = 0;
};

std::string isoNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Where a damaged record lies: "path: record 3, byte 120: what".
std::string faultText(const std::string& path, long record, std::size_t recordStart, const RecordFault& fault)
{
    std::string text = path + ": record " + std::to_string(record);
    if (fault.position > 0)
        text += ", byte " + std::to_string(recordStart + std::size_t(fault.position));
    return text + ": " + fault.what;
}

class Exporter {
public:
    Exporter(Database& database, const ExportOptions& options, ExportResult& result)
        : db_(database), options_(options), result_(result)
    {
    }

    DbStatus run(const StoreRoots& roots);

private:
    // The file's rows, replacing what an earlier export of it wrote.
    DbStatus exportFile(const StoreFile& file, bool known);
    // Gives every record of the bytes to the database; damaged records are counted and named.
    DbStatus exportRecords(const std::string& path, std::string_view bytes);
    void skip(std::string text)
    {
        ++result_.recordsSkipped;
        result_.skipped.push_back(std::move(text));
    }

    Database& db_;
    const ExportOptions& options_;
    ExportResult& result_;
    WholeFileReader reader_;
    HeldRows rows_;
    std::int64_t batchRows_ = 0;
};

DbStatus Exporter::exportRecords(const std::string& path, std::string_view bytes)
{
    if (bytes.empty()) {
        skip(path + ": empty file");
        return DbStatus::ok();
    }
    long number = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        ++number;
        const std::size_t end = bytes.find("\r\n", start);
        const std::string_view record =
            bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) {
            skip(faultText(path, number, start, RecordFault{"cut short (no line end)", 0}));
            break;
        }
        rows_.clear();
        RecordFault fault;
        if (!rowsOfRecord(record, rows_, fault)) {
            skip(faultText(path, number, start, fault));
        } else {
            for (std::size_t i = 0; i < rows_.size(); ++i)
                if (DbStatus st = db_.addRow(rows_.table(i), rows_.values(i)); !st)
                    return st;
            result_.rowsWritten += std::int64_t(rows_.size());
            batchRows_ += std::int64_t(rows_.size());
        }
        start = end + 2;
    }
    return DbStatus::ok();
}

DbStatus Exporter::exportFile(const StoreFile& file, bool known)
{
    std::string_view bytes;
    const int error = reader_.read(file.fullPath.c_str(), bytes);
    if (error == ENOENT) {
        // Removed since the walk (a download deleting a record): its rows go.
        if (known) {
            if (DbStatus st = db_.removeFile(file.path); !st)
                return st;
            ++result_.filesRemoved;
        }
        return DbStatus::ok();
    }
    if (error != 0)
        return DbStatus::failed("cannot read the store file " + file.fullPath + ": " + std::strerror(error));
    // Also when the state knew nothing of it: another run may have exported it since.
    if (DbStatus st = db_.removeFile(file.path); !st)
        return st;
    if (DbStatus st = db_.addFile({file.path, file.size, file.mtimeNs}); !st)
        return st;
    if (DbStatus st = exportRecords(file.path, bytes); !st)
        return st;
    ++result_.filesExported;
    return DbStatus::ok();
}

DbStatus Exporter::run(const StoreRoots& roots)
{
    // The store first: a store that cannot be read leaves the database untouched.
    std::vector<StoreFile> files;
    std::string walkError;
    if (!walkStoreFiles(roots, files, walkError))
        return DbStatus::failed("cannot read the store folder " + walkError);
    if (DbStatus st = db_.prepare(options_.full); !st)
        return st;
    std::vector<ExportedFile> exported;
    if (DbStatus st = db_.exportedFiles(exported); !st)
        return st;

    // What changed: files new or of another size or time, and files gone from the store.
    std::unordered_map<std::string, const ExportedFile*> before;
    before.reserve(exported.size());
    for (const ExportedFile& file : exported)
        before.emplace(file.path, &file);
    std::vector<std::pair<const StoreFile*, bool>> changed; // the file, and whether it was exported before
    for (const StoreFile& file : files) {
        const auto it = before.find(file.path);
        if (it == before.end()) {
            changed.emplace_back(&file, false);
            continue;
        }
        if (it->second->size != file.size || it->second->mtimeNs != file.mtimeNs)
            changed.emplace_back(&file, true);
        before.erase(it);
    }
    std::vector<std::string> gone;
    for (const auto& [path, file] : before)
        gone.push_back(path);
    std::sort(gone.begin(), gone.end());

    ExportProgress progress{0, std::int64_t(gone.size() + changed.size())};
    if (options_.progress)
        options_.progress(progress);
    std::size_t nextGone = 0, nextChanged = 0;
    bool stopped = false;
    // One batch after the other, until every change is done; the last one (even when there is
    // nothing to do) records the time of the export.
    for (;;) {
        if (DbStatus st = db_.begin(); !st)
            return st;
        batchRows_ = 0;
        std::size_t batchFiles = 0;
        DbStatus st = DbStatus::ok();
        while (st && batchFiles < kBatchFiles && batchRows_ < kBatchRows && !stopped) {
            if (options_.stopRequested && options_.stopRequested()) {
                stopped = true;
                break;
            }
            if (nextGone < gone.size()) {
                st = db_.removeFile(gone[nextGone++]);
                ++result_.filesRemoved;
            } else if (nextChanged < changed.size()) {
                const auto& [file, known] = changed[nextChanged++];
                st = exportFile(*file, known);
            } else {
                break;
            }
            ++batchFiles;
            ++progress.filesDone;
            if (options_.progress)
                options_.progress(progress);
        }
        const bool last = nextGone == gone.size() && nextChanged == changed.size();
        if (st && last)
            st = db_.setLastExport(isoNow());
        if (st)
            st = db_.commit();
        if (!st) {
            db_.rollback();
            return st;
        }
        if (last || stopped)
            return DbStatus::ok();
    }
}

} // namespace

DbStatus exportStore(const StoreRoots& roots, Database& database, const ExportOptions& options, ExportResult& result)
{
    result = ExportResult{};
    return Exporter(database, options, result).run(roots);
}

} // namespace hoofline::db
