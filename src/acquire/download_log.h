#pragma once
// The download log Hoofline.log: per accumulated data spec, the JV-Link file most recently
// begun, its timestamp and the last read result. It is the engine's only memory of how far
// the last download got. Hoofline.txt holds a copy of the entries of completed specs.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "base/store_error.h"

namespace hoofline {

// The accumulated data specs in the order of the download window's log list.
inline constexpr std::array<std::string_view, 8> kLogDataSpecs{"RACE", "DIFN", "BLDN", "SLOP",
                                                               "YSCH", "HOSN", "HOYU", "SNPN"};

struct DownloadLogEntry {
    std::string fileName; // [FileName]
    std::string fileTime; // [FileTime]
    std::string readCode; // [ReadCode]
};

class DownloadLog {
public:
    explicit DownloadLog(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    bool exists() const;
    // The data spec's three values; empty texts when the log or a key is missing.
    DownloadLogEntry entry(std::string_view dataSpec) const;
    // One replacement of the file: FileName and FileTime only when not blank, ReadCode always.
    // The error is the one of the step that failed: a folder at the log's path says so, else
    // the system's error. A position that is only renamed into place
    // can come back older after a power cut: the next download then files the same records
    // again, which changes nothing in the store (it keeps what is as new).
    StoreError writeEntry(std::string_view dataSpec, std::string_view fileName, std::string_view fileTime, int readCode,
                          WriteDurability durability = WriteDurability::Flushed) const;

private:
    std::filesystem::path file_;
};

// Copies the three values of every spec whose ReadCode reads as 0 (empty included) from the
// log into the copy file, under the same sections and keys; other keys of the copy stay.
// Nothing happens when the log does not exist. The error of a copy that cannot be written.
StoreError copyCompletedLogEntries(const std::filesystem::path& logFile, const std::filesystem::path& copyFile);

} // namespace hoofline
