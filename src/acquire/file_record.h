#pragma once
// Filing of received records into the store. One RecordStore serves one request of a
// download engine (or one window): it remembers the key of the group file being built and
// the folders it has already made.
//
// The four profiles differ in which ids they file, when a stored record is replaced and
// which extra files they write:
//   Accumulated   replace when later; RA/SE of data kind "1" not filed; SE per-horse copy,
//                 UM and RC dated copies, BN silks bitmap
//   RealTimeRace  replace when later; RA/SE of data kind "1" not filed; SE per-horse copy
//   Flash         replace when the same or later; group files (weather, .odz, .jra)
//   Owner         KS, CH, BR, BN only; replace when later
// A record of data kind "0" deletes its file instead. Before each file written the host
// may process pending events; nothing sleeps (a window's host paces the events to a time
// slice, see PacedHost).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "acquire/store_files.h"
#include "acquire/store_naming.h"
#include "base/store_error.h"

namespace hoofline {

class JvLink;
class UiHost;

// What filing needs to know of the settings. Roots end with "/" (added when missing).
struct FilingConfig {
    std::string raceRoot;
    std::string masterRoot;
    std::string flashRoot;
    int MasterUM = 0; // 1: no dated UM copies ("古い競走馬マスタ削除")
    int MasterRC = 0; // 1: no dated RC copies ("古いレコードマスタ削除")
    int OdzSave = 0;  // 1: an .odz file keeps only the latest request's records ("最新オッズのみ保存")
};

enum class FilingOutcome {
    Created,  // a new file
    Replaced, // the stored record was older
    Kept,     // the stored record was as new or newer
    Appended, // a line added to a group file
    Deleted,  // data kind "0"
    Skipped,  // a record the rules leave out (RA/SE of data kind "1", odds not on sale)
    NotFiled, // the profile does not file this id
    Rejected, // the record is malformed: it is left out (the message says why)
    Failed,   // a file operation failed: what was stored stays (the message says what failed)
};

struct FilingResult {
    FilingResult() = default;
    FilingResult(FilingOutcome o) : outcome(o) {} // NOLINT: an outcome alone is a result
    FilingResult(FilingOutcome o, StoreError e, std::string text)
        : outcome(o), error(std::move(e)), message(std::move(text))
    {
    }

    FilingOutcome outcome = FilingOutcome::NotFiled;
    StoreError error;    // set when Failed
    std::string message; // the text shown when Rejected or Failed

    bool failed() const { return outcome == FilingOutcome::Rejected || outcome == FilingOutcome::Failed; }
    // A malformed record: the caller reports it and goes on with the next one.
    bool refused() const { return outcome == FilingOutcome::Rejected; }
    // A store file could not be written: the caller reports it and stops its request.
    bool writeFailed() const { return outcome == FilingOutcome::Failed; }
};

class RecordStore {
public:
    // The host processes pending events before each write (a window's host on a time
    // slice, see PacedHost); the store
    // shows nothing itself: a result's message is for its caller to show. jvLink is used for
    // silks bitmaps only and may be null (then none are made).
    // `io`: the store's system calls, from the sweep of a killed run's leftovers on (tests hand
    // in failing ones); the real ones when null.
    RecordStore(FilingConfig config, UiHost& host, JvLink* jvLink = nullptr, std::unique_ptr<StoreIo> io = nullptr);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Files one record (its bytes, up to the first CR LF) with a profile. On failure nothing
    // outside the roots is written and what was stored stays; the result says what failed.
    FilingResult FileRecord(std::string_view record, FilingProfile profile);

    // Weather group file (flash store, data spec "0B14"): a WE record whose course and day
    // differ from the remembered ones starts that file afresh; then every record of the key
    // (data kind other than "0") is appended.
    FilingResult fileWeatherGroup(std::string_view record);
    // .odz odds series (data specs "0B30" to "0B36"): records on sale (byte 40 "7") only; the
    // first record of a race in a request rebuilds the file (keeping the older snapshots whose
    // order is below the new record's, at most 9999, or none with OdzSave 1).
    FilingResult fileOddsSeries(std::string_view record);
    // .jra time series (data specs "0B41", "0B42"): records on sale only; the first record
    // of a race in a request starts the file afresh.
    FilingResult fileTimeSeries(std::string_view record);
    // A record of a real-time data spec, to the file its spec asks for (single file with
    // the flash profile, weather group, .odz or .jra); other specs file nothing.
    FilingResult fileRealTimeRecord(std::string_view record, std::string_view dataSpec);
    // JV-Link began the next file (read result -1): the next record of any key rebuilds its
    // group file.
    void forgetGroupKeys();

    // Owner's silks: when a BN record has a silks description and an owner code and the
    // bitmap "BN/BN" + code + ".bmp" of the master store does not exist yet, JV-Link draws it.
    void fileSilksBitmap(std::string_view record);

    // Full path of a named store file.
    std::string pathOf(const StorePath& path) const;
    const FilingConfig& config() const { return config_; }
    // The file layer (tests inject faults through it).
    StoreFiles& files() { return files_; }

private:
    struct Target;

    FilingResult fileSingle(const Target& target, std::string_view record, bool replaceOnEqual);
    FilingResult deleteFile(const Target& target);
    FilingResult startGroupFile(const Target& target, std::string_view content);
    FilingResult appendGroupLine(const Target& target, std::string_view record);
    bool nameTarget(StoreFileKind kind, std::string_view record, FilingProfile profile, Target& target,
                    FilingResult& rejection);
    std::optional<FilingResult> seriesFilter(std::string_view& record, StoreFileKind kind, Target& target);
    FilingResult reject(std::string text);
    FilingResult fail(std::string_view where, const StoreError& error);
    // A store whose killed run's leftovers could not be swept (a folder that cannot be looked
    // through) files nothing: the failure names the folder, and what the dead run left stays
    // for the next run to sweep.
    std::optional<FilingResult> sweepFailure();
    const std::string& rootOf(StoreRoot root) const;
    void pause();

    FilingConfig config_;
    UiHost& host_;
    JvLink* jvLink_;
    StoreFiles files_;
    std::string weatherKey_; // remembered group keys of the request (full paths)
    std::string seriesKey_;
    std::unique_ptr<Target[]> targets_; // the files of the record being filed (reused)
    std::string line_;                  // reused buffer
};

} // namespace hoofline
