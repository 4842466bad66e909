#pragma once
// The exporter: brings a database in step with the record store. Incremental by default (new
// and changed files exported, rows of files gone from the store removed); every batch of files
// is one transaction with its state rows, so a run cut short leaves the database as it was
// after its last batch and the next run completes it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "db/database.h"

namespace hoofline::db {

struct ExportProgress {
    std::int64_t filesDone = 0;
    std::int64_t filesToDo = 0;
};

struct ExportOptions {
    bool full = false; // rebuild from nothing
    std::function<void(const ExportProgress&)> progress;
    std::function<bool()> stopRequested; // checked between files
};

struct ExportResult {
    std::int64_t filesExported = 0;
    std::int64_t rowsWritten = 0;
    std::int64_t filesRemoved = 0;
    std::int64_t recordsSkipped = 0;
    std::vector<std::string> skipped; // "path: position: what" of each damaged record
};

DbStatus exportStore(const StoreRoots& roots, Database& database, const ExportOptions& options, ExportResult& result);

} // namespace hoofline::db
