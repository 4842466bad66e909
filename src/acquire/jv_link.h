#pragma once
// The data service's client component as the program sees it. Every window that fetches data
// holds its own instance; one request is open at a time and every open ends with JVClose.
// Records travel as their exact Shift-JIS bytes (ended by CR LF): the store files bytes, and a
// caller that wants text decodes the fields it needs.
#include <functional>
#include <string>

namespace hoofline {

class JvLink {
public:
    virtual ~JvLink() = default;

    // 0 = ready; other values are error codes.
    virtual int JvInit(const std::string& softwareId) = 0;
    // dataSpec: four characters (several specs concatenated are allowed); fromTime: 14 digits;
    // option 1..4. 0 = opened, -1 = nothing to read, other negative = error.
    virtual int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
                       int& downloadCount, std::string& lastFileTimestamp) = 0;
    // key: yyyymmdd or yyyymmddccrr. 0 = opened, -1 = nothing to read, other negative = error.
    virtual int JVRTOpen(const std::string& dataSpec, const std::string& key) = 0;
    // Files downloaded so far (0..download count); negative = error.
    virtual int JVStatus() = 0;
    // > 0: one record (bytes up to and including CR LF) is in `record`, the result is its length;
    // 0 = all read; -1 = the next file begins; -3 = still downloading; -402/-403 = damaged file.
    // `size` is the caller's buffer size (the program passes 120000).
    virtual int JvRead(std::string& record, int& size, std::string& fileName) = 0;
    // The same contract, the record handed over as raw bytes.
    virtual int readBytes(std::string& record, int& size, std::string& fileName) = 0;
    // The rest of the current file is not delivered.
    virtual int skipFile() = 0;
    // Timestamp text of the file being read (compared as text with the download log).
    virtual std::string currentFileTimestamp() const = 0;
    // Removes a damaged downloaded file so that it is fetched again.
    virtual int JVFileDelete(const std::string& fileName) = 0;
    virtual int JVClose() = 0;
    // The component's own settings dialog; shown by whatever the UI layer installs.
    virtual int settingsDialog() = 0;
    virtual std::string savePath() const = 0;
    virtual int saveFlag() const = 0;
    // Four characters, e.g. "0400".
    virtual std::string version() const = 0;
    // Writes a bitmap of the racing colours described (the 60 Shift-JIS bytes of an owner
    // record's silks field) to bitmapPath.
    virtual int silksBitmap(const std::string& description, const std::string& bitmapPath) = 0;
};

} // namespace hoofline
