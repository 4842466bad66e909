#pragma once
// The export that ends a download (setup, update, week fetch, flash fetch, notices update,
// from a window or the command line) when the settings say [Database] Export=1: the database
// brought in step with what the download changed in the store.
#include <functional>
#include <string>

#include "base/download_settings.h"
#include "base/ui_host.h"
#include "db/store_export.h"

namespace hoofline::db {

struct ExportAfterDownload {
    bool ran = false; // Export=1: an export was tried
    DbStatus status;  // how it went
    ExportResult result;
    std::string line; // what the status bar (or the terminal) says at the end
};

// With Export=1: opens the [Database] target (empty: Hoofline.db in appHome), exports, and
// says how it went on status panel 1 ("データベース出力: N files exported, ..." or
// "データベース出力に失敗しました: why"); with showProgress, the files done on panel 1 and the
// files bar meanwhile. Without Export=1, nothing. A failure is only reported: the download's
// own result stands.
ExportAfterDownload exportAfterDownload(const DownloadSettings& settings, const std::string& appHome, UiHost& host,
                                        bool showProgress, const std::function<bool()>& stopRequested = {});

// "N files exported, M rows written, K files removed".
std::string exportSummary(const ExportResult& result);

} // namespace hoofline::db
