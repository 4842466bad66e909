#pragma once
// FeedJvLink: the data service's client component as the program sees it, serving a feed
// folder instead of the service.
//
//   <feed>/<SPEC>/*.jvd             accumulated files (options 1, 3, 4: those whose timestamp is
//                                   the from-time or later, oldest timestamp first)
//   <feed>/week/<SPEC>/*.jvd        this week's files (option 2: all of them)
//   <feed>/rt/<SPEC>/<key>/*.jvd    real-time files for JVRTOpen(spec, key)
//
// Download: an open lists the files it serves; those that have no copy in the save folder yet
// (same relative path, same size) are "downloaded", that is linked there (hard link, on one
// file system) or copied, one every paceMs milliseconds after the open as measured by the
// clock (pace 0: all of them at once). The callers poll; nothing runs in the background, so
// the downloads happen inside JVStatus and the read calls. Records are read from the copies,
// so a removed copy is fetched again by the next open. With save flag 0 nothing is kept: a
// file arrives without a copy and is read where it lies in the feed, and copies left in the
// save folder by an earlier request are removed when the request closes.
//
// Answers beyond the plain contract: an open whose feed folder does not exist answers -503
// (a missing folder of one spec or key is just nothing to read, -1), one without a save folder
// -211 (the component's settings are unusable); a copy that cannot be
// made answers -502 from JVStatus and from the read that waits for it. The file name given
// with -1 and -3 is that of the file about to be read, and the current file timestamp follows
// the file name last given. After skipFile the next read gives the next file's first record
// (the skip was the change of file, so no -1 comes first); a skip before any record of the
// file (right after -1 or -3) does nothing.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "acquire/feed/feed_file.h"
#include "acquire/feed/feed_settings.h"
#include "acquire/jv_link.h"

namespace hoofline {

class FeedJvLink : public JvLink {
public:
    // Milliseconds on a monotonic clock; tests pass one they move by hand.
    using Clock = std::function<std::int64_t()>;
    // Shows the settings dialog on the settings given; true when the user accepted them.
    using SettingsDialog = FeedSettingsEditor;

    // settingsFolder: where FeedJvLink.ini is written when the settings dialog is accepted
    // (empty: the settings are not kept).
    explicit FeedJvLink(FeedSettings settings, std::filesystem::path settingsFolder = {}, Clock clock = {});

    // What settingsDialog() shows: the UI layer's dialog, handed in by whoever makes the
    // link (without one, the settings cannot be changed here).
    void setSettingsDialog(SettingsDialog dialog) { settingsDialog_ = std::move(dialog); }

    const FeedSettings& settings() const { return settings_; }
    // Takes effect with the next open.
    void setSettings(const FeedSettings& settings) { settings_ = settings; }

    int JvInit(const std::string& softwareId) override;
    int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount, int& downloadCount,
               std::string& lastFileTimestamp) override;
    int JVRTOpen(const std::string& dataSpec, const std::string& key) override;
    int JVStatus() override;
    int JvRead(std::string& record, int& size, std::string& fileName) override;
    int readBytes(std::string& record, int& size, std::string& fileName) override;
    int skipFile() override;
    std::string currentFileTimestamp() const override;
    int JVFileDelete(const std::string& fileName) override;
    int JVClose() override;
    int settingsDialog() override;
    std::string savePath() const override;
    int saveFlag() const override;
    std::string version() const override;
    int silksBitmap(const std::string& description, const std::string& bitmapPath) override;

private:
    // A setup serves tens of thousands of files: each keeps its name and its folder below the
    // feed (the data spec), and its paths are made when used.
    struct ServedFile {
        std::string name;
        std::string folder;
        bool needsDownload = false; // no usable copy at open time
        bool arrived = false;       // a usable copy is there
        bool copyFailed = false;
        bool sharedWithFeed = false; // the copy is the feed's own file (save folder = feed)
        bool inPlace = false;        // read from the feed (save flag 0): no copy is made
    };

    std::filesystem::path sourceOf(const ServedFile& file) const;
    std::filesystem::path copyOf(const ServedFile& file) const;
    // 0, or -211 when no save folder is set, or -503 when the feed folder is not there.
    int checkFolders() const;
    // Starts a request over the files found (name, folder below the feed); -1 when none.
    int openFiles(std::vector<std::pair<std::string, std::filesystem::path>> found);
    void advanceDownload();
    int nextRecord(std::string& record, int& size, std::string& fileName);
    // Moves on to the next file; announceNext: the next read answers -1 first.
    void finishFile(bool announceNext);
    void removeCopy(const ServedFile& file) const;

    FeedSettings settings_;
    std::filesystem::path settingsFolder_;
    Clock clock_;
    SettingsDialog settingsDialog_;
    bool initialised_ = false;
    bool open_ = false;

    // The request: its files in reading order (kept after close so that a damaged file named
    // by the last read can still be deleted), the download progress and the read position.
    std::vector<ServedFile> files_;
    std::int64_t openedAtMs_ = 0;
    std::vector<size_t> toDownload_; // files without a copy, in download order
    int downloadCount_ = 0;
    int downloaded_ = 0;
    bool downloadFailed_ = false;
    size_t current_ = 0;           // file being read
    bool loaded_ = false;          // its records are split
    FeedRecordStream records_;     // its records, read in pieces
    int damage_ = 0;               // -402/-403 when the current file is damaged
    bool switchPending_ = false;   // the next read answers -1
    bool recordDelivered_ = false; // the last read gave a record of the current file
    std::string currentName_;
};

} // namespace hoofline
