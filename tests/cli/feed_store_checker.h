#pragma once
// Walks a feed's accumulated files the way a setup delivers them and the store they were
// filed into: every wanted record's single file must hold the record that the store's rule
// (later creation date wins, data kind 0 deletes, races and runners of data kind 1 are not
// kept) leaves there, and the race store must hold no other files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "acquire/store_naming.h"

namespace hoofline::testing {

struct StoreCheck {
    long long records = 0; // wanted records of the feed
    std::size_t keys = 0;  // store files expected
    std::vector<std::string> errors;
};

inline std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// specs: in the order the setup ran them. Roots end with "/".
inline StoreCheck checkFeedAgainstStore(const std::filesystem::path& feed, const std::vector<std::string>& specs,
                                        const std::string& raceRoot, const std::string& masterRoot)
{
    namespace fs = std::filesystem;
    static const std::set<std::string> kWanted{"TK", "RA", "SE", "HR", "WF", "H1", "H6", "O1", "O2",
                                               "O3", "O4", "O5", "O6", "UM", "KS", "CH", "BR", "BN",
                                               "RC", "HN", "SK", "HC", "YS", "HS", "HY", "CK"};
    StoreCheck check;
    std::map<std::string, std::optional<std::string>> expected; // full path -> record (none: deleted)
    for (const std::string& spec : specs) {
        std::vector<fs::path> files;
        if (fs::is_directory(feed / spec))
            for (const auto& e : fs::directory_iterator(feed / spec))
                if (e.is_regular_file())
                    files.push_back(e.path());
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
            const std::string na = a.filename().string(), nb = b.filename().string();
            const std::string ta = na.substr(12, 14), tb = nb.substr(12, 14);
            return ta != tb ? ta < tb : na < nb;
        });
        for (const fs::path& file : files) {
            const std::string bytes = readAll(file);
            for (std::size_t begin = 0; begin < bytes.size();) {
                std::size_t end = bytes.find("\r\n", begin);
                if (end == std::string::npos)
                    end = bytes.size();
                const std::string record = bytes.substr(begin, end - begin);
                begin = end + 2;
                const std::string id = record.substr(0, 2);
                if (!kWanted.count(id))
                    continue;
                StorePath path;
                if (nameStoreFile(StoreFileKind::Single, record, FilingProfile::Accumulated, path).status !=
                    NamingStatus::Ok)
                    continue;
                ++check.records;
                const char kind = record[2];
                if ((id == "RA" || id == "SE") && kind == '1')
                    continue;
                const std::string full =
                    (path.root == StoreRoot::Race ? raceRoot : masterRoot) + path.folder + path.name;
                auto& slot = expected[full];
                if (kind == '0')
                    slot.reset();
                else if (!slot || record.substr(3, 8) > slot->substr(3, 8))
                    slot = record;
            }
        }
    }
    std::size_t raceFiles = 0;
    for (const auto& [path, record] : expected) {
        const bool present = fs::exists(path);
        if (record) {
            ++check.keys;
            if (path.rfind(raceRoot, 0) == 0)
                ++raceFiles;
            if (!present)
                check.errors.push_back("missing: " + path);
            else if (readAll(path) != *record + "\r\n")
                check.errors.push_back("not the latest record: " + path);
        } else if (present) {
            check.errors.push_back("not deleted: " + path);
        }
        if (check.errors.size() > 20)
            break;
    }
    std::size_t stored = 0;
    if (fs::is_directory(raceRoot))
        for (const auto& e : fs::recursive_directory_iterator(raceRoot))
            stored += e.is_regular_file() ? 1 : 0;
    if (stored != raceFiles)
        check.errors.push_back("race store holds " + std::to_string(stored) + " files, expected " +
                               std::to_string(raceFiles));
    return check;
}

} // namespace hoofline::testing
