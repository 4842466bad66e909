#pragma once
// A feed cut in two at a time: the data service's files up to it (what a setup had fetched)
// and those from it on (what the next update brings). Free of GoogleTest: the export benchmark
// uses it too.
#include <filesystem>
#include <string>

namespace hoofline::testing {

// Copies the accumulated data specs' files of `feed` (not this week's or the real-time ones)
// whose timestamp (characters 13 to 26 of the name) lies before `from` into `before`, and
// those from `from` up to (not including) `to` into `after`.
inline void splitFeed(const std::filesystem::path& feed, const std::string& from, const std::string& to,
                      const std::filesystem::path& before, const std::filesystem::path& after)
{
    namespace fs = std::filesystem;
    for (const auto& spec : fs::directory_iterator(feed)) {
        const std::string name = spec.path().filename().string();
        if (!spec.is_directory() || name == "week" || name == "rt")
            continue;
        for (const auto& file : fs::directory_iterator(spec.path())) {
            const std::string fileName = file.path().filename().string();
            if (fileName.size() < 26)
                continue;
            const std::string stamp = fileName.substr(12, 14);
            const fs::path target = stamp < from ? before : stamp < to ? after : fs::path();
            if (target.empty())
                continue;
            fs::create_directories(target / name);
            fs::copy_file(file.path(), target / name / fileName, fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace hoofline::testing
