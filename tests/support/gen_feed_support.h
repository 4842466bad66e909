#pragma once
// Test helpers for generated feeds: a temporary folder that removes itself, and the records of
// a feed read back file by file in the order the feed serves them (oldest timestamp first).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace hoofline::jvgen::testing {

using hoofline::testing::TempFolder;

inline std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct FeedRecord {
    std::string file;  // path relative to the feed
    std::string bytes; // the record with its CR LF
    std::string id() const { return bytes.substr(0, 2); }
    char kind() const { return bytes[2]; }
    // b(pos, len) of the record, 1-based
    std::string at(int pos, int len) const
    {
        return bytes.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len));
    }
    int num(int pos, int len) const
    {
        int v = 0;
        for (char c : at(pos, len))
            if (c >= '0' && c <= '9')
                v = v * 10 + (c - '0');
        return v;
    }
};

// Every record of the files below `sub` (relative folder, "" for the whole feed).
inline std::vector<FeedRecord> feedRecords(const std::filesystem::path& feed, const std::string& sub)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    fs::path root = sub.empty() ? feed : feed / sub;
    if (!fs::exists(root))
        return {};
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files.push_back(e.path());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        std::string ta = a.filename().string().substr(12, 14), tb = b.filename().string().substr(12, 14);
        return ta != tb ? ta < tb : a < b;
    });
    std::vector<FeedRecord> out;
    for (const fs::path& p : files) {
        std::string data = readFile(p);
        size_t pos = 0;
        while (pos < data.size()) {
            size_t end = data.find("\r\n", pos);
            size_t stop = end == std::string::npos ? data.size() : end + 2;
            out.push_back({fs::relative(p, feed).generic_string(), data.substr(pos, stop - pos)});
            pos = stop;
        }
    }
    return out;
}

// The latest record per key (RA, HR, O1..: date + course + race; SE: + horse number), as a
// store holds them after filing every record in order; data kind 0 removes the key.
inline std::map<std::string, FeedRecord> latestByKey(const std::vector<FeedRecord>& records, const std::string& id)
{
    std::map<std::string, FeedRecord> state;
    for (const FeedRecord& r : records) {
        if (r.id() != id)
            continue;
        if ((id == "RA" || id == "SE") && r.kind() == '1')
            continue;
        std::string key = r.at(12, 8) + r.at(20, 2) + r.at(26, 2) + (id == "SE" ? r.at(29, 2) : "");
        if (r.kind() == '0') {
            state.erase(key);
            continue;
        }
        auto it = state.find(key);
        if (it == state.end() || r.at(4, 8) > it->second.at(4, 8))
            state[key] = r;
    }
    return state;
}

} // namespace hoofline::jvgen::testing
