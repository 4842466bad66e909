/*
 * Reads and writes the download log as an INI document: the sections are FileName, FileTime and
 * ReadCode, and the keys are the data specs. Each read loads the whole file again. Each write is
 * one change of the file through IniFile. copyCompletedLogEntries carries the entries of finished
 * specs into a second file.
 */
#include "acquire/download_log.h"

#include "base/ini_file.h"
#include "base/settings_file.h"

namespace hoofline {
namespace {

constexpr std::string_view kFileName = "FileName";
constexpr std::string_view kFileTime = "FileTime";
constexpr std::string_view kReadCode = "ReadCode";

// Empty text, or text of only spaces, tabs, CR and LF, counts as blank; writeEntry then leaves the
// old value of that key as it was.
bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

DownloadLogEntry entryOf(const IniDocument& doc, std::string_view spec)
{
    // A missing key reads as empty text, which is then passed through limitIniText.
    auto text = [&](std::string_view section) { return limitIniText(doc.value(section, spec).value_or("")); };
    return {text(kFileName), text(kFileTime), text(kReadCode)};
}

} // namespace

DownloadLog::DownloadLog(std::filesystem::path file) : file_(std::move(file)) {}

bool DownloadLog::exists() const { return IniFile(file_).exists(); }

DownloadLogEntry DownloadLog::entry(std::string_view dataSpec) const
{
    return entryOf(IniFile(file_).load(), dataSpec);
}

StoreError DownloadLog::writeEntry(std::string_view dataSpec, std::string_view fileName, std::string_view fileTime,
                                   int readCode, WriteDurability durability) const
{
    return IniFile(file_, durability).change([&](IniDocument& doc) {
        if (!blank(fileName))
            doc.set(kFileName, dataSpec, fileName);
        if (!blank(fileTime))
            doc.set(kFileTime, dataSpec, fileTime);
        // ReadCode is written on every call, even when the name and time are skipped as blank.
        doc.set(kReadCode, dataSpec, std::to_string(readCode));
        return true;
    });
}

StoreError copyCompletedLogEntries(const std::filesystem::path& logFile, const std::filesystem::path& copyFile)
{
    IniFile log(logFile);
    if (!log.exists())
        return {};
    const IniDocument source = log.load();
    return IniFile(copyFile).change([&](IniDocument& copy) {
        bool changed = false;
        for (std::string_view spec : kLogDataSpecs) {
            const DownloadLogEntry e = entryOf(source, spec);
            // A spec is copied only when its ReadCode reads as 0. A spec with no entries reads as
            // 0 too, so it is copied with empty values.
            if (IniNumber(e.readCode) != 0)
                continue;
            copy.set(kFileName, spec, e.fileName);
            copy.set(kFileTime, spec, e.fileTime);
            copy.set(kReadCode, spec, e.readCode);
            changed = true;
        }
        // Reports whether at least one spec was copied.
        return changed;
    });
}

} // namespace hoofline
