#pragma once
// A JvLink for tests: answers opens and reads from a script and records every call.
// Reads are delivered in order; skipFile() drops the rest of the current file (up to the
// next -1 or the end). The silks-bitmap operation records its requests and writes a small
// marker file at the path it is given.
#include <deque>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "acquire/jv_link.h"

namespace hoofline::testing {

class ScriptedJvLink : public JvLink {
public:
    struct Read {
        int result;         // > 0: a record (the length is recomputed), 0, -1, -3, -402 ...
        std::string record; // bytes including CR LF
        std::string fileName;
    };

    // A record read (result = its length).
    static Read record(std::string bytes, std::string fileName = "TESTFILE.jvd")
    {
        const int n = static_cast<int>(bytes.size());
        return {n, std::move(bytes), std::move(fileName)};
    }
    static Read result(int code, std::string fileName = "TESTFILE.jvd") { return {code, {}, std::move(fileName)}; }

    int initResult = 0;
    int openResult = 0;
    int readCount = 0;
    int downloadCount = 0;
    std::string lastFileTimestamp;
    std::deque<int> statusResults; // JVStatus answers; downloadCount when empty
    std::deque<Read> reads;        // the stream; 0 when it runs out
    std::string fileTimestamp;
    int silksResult = 0;

    std::vector<std::string> calls;                                 // operation names in call order
    std::vector<std::pair<std::string, std::string>> silksRequests; // description, path
    std::vector<std::string> deletedFiles;

    int JvInit(const std::string&) override { return note("JvInit", initResult); }
    int JVOpen(const std::string&, const std::string&, int, int& rc, int& dc, std::string& last) override
    {
        rc = readCount;
        dc = downloadCount;
        last = lastFileTimestamp;
        return note("JVOpen", openResult);
    }
    int JVRTOpen(const std::string&, const std::string&) override { return note("JVRTOpen", openResult); }
    int JVStatus() override
    {
        calls.push_back("JVStatus");
        if (statusResults.empty())
            return downloadCount;
        const int s = statusResults.front();
        statusResults.pop_front();
        return s;
    }
    int JvRead(std::string& rec, int& size, std::string& fileName) override
    {
        calls.push_back("JvRead");
        return next(rec, size, fileName);
    }
    int readBytes(std::string& rec, int& size, std::string& fileName) override
    {
        calls.push_back("readBytes");
        return next(rec, size, fileName);
    }
    int skipFile() override
    {
        calls.push_back("skipFile");
        while (!reads.empty() && reads.front().result > 0)
            reads.pop_front();
        return 0;
    }
    std::string currentFileTimestamp() const override { return fileTimestamp; }
    int JVFileDelete(const std::string& fileName) override
    {
        deletedFiles.push_back(fileName);
        return note("JVFileDelete", 0);
    }
    int JVClose() override { return note("JVClose", 0); }
    int settingsDialog() override { return note("settingsDialog", 0); }
    std::string savePath() const override { return {}; }
    int saveFlag() const override { return 0; }
    std::string version() const override { return "0400"; }
    int silksBitmap(const std::string& description, const std::string& bitmapPath) override
    {
        calls.push_back("silksBitmap");
        silksRequests.emplace_back(description, bitmapPath);
        if (silksResult == 0)
            std::ofstream(bitmapPath, std::ios::binary) << "BM";
        return silksResult;
    }

private:
    int note(const char* name, int value)
    {
        calls.push_back(name);
        return value;
    }
    int next(std::string& rec, int& size, std::string& fileName)
    {
        rec.clear();
        if (reads.empty())
            return 0;
        Read r = std::move(reads.front());
        reads.pop_front();
        fileName = r.fileName;
        if (r.result > 0) {
            rec = std::move(r.record);
            size = static_cast<int>(rec.size());
            return size;
        }
        return r.result;
    }
};

} // namespace hoofline::testing
