#pragma once
// A checker of an accumulated store that shares no code with the store: it names files from
// the filing tables itself (folders and names from key bytes, dated copies, per-horse copies,
// silks bitmaps), replays the feed in the order a setup reads it (later creation date wins,
// data kind "0" deletes, races and runners of data kind "1" are not kept) and compares every
// file of the store with the record it must hold: nothing missing, nothing cut short, no empty
// or temporary file, no file that no record asks for.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hoofline::testing {

struct IndependentCheck {
    long long records = 0; // wanted records of the feed
    std::size_t files = 0; // store files expected
    std::vector<std::string> errors;
};

namespace independent {

inline std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// b(p, n): n bytes from position p (1-based).
inline std::string b(const std::string& r, std::size_t p, std::size_t n)
{
    return r.size() >= p - 1 + n ? r.substr(p - 1, n) : std::string();
}

inline bool blank(const std::string& sjis)
{
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        if (sjis[i] == ' ')
            continue;
        if (static_cast<unsigned char>(sjis[i]) == 0x81 && i + 1 < sjis.size() &&
            static_cast<unsigned char>(sjis[i + 1]) == 0x40) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

struct Names {
    std::string single;    // relative to the root, with the root's letter first: "R" race, "M" master
    std::string horseCopy; // SE per-horse copy
    std::string datedCopy; // UM and RC dated copies
    std::string bitmap;    // BN silks bitmap
};

// File names of an accumulated record, from the filing tables.
inline std::optional<Names> namesOf(const std::string& r)
{
    const std::string id = b(r, 1, 2);
    const std::string y = b(r, 12, 4), d = b(r, 12, 8), c = b(r, 20, 2), n = b(r, 26, 2);
    static const std::map<std::string, std::string> renamed{{"O1", "ZO"}, {"O2", "UO"}, {"O3", "WO"}, {"O4", "SO"},
                                                            {"O5", "YO"}, {"O6", "QO"}, {"H1", "HY"}, {"H6", "HQ"}};
    Names out;
    const std::string race = "R" + y + "/" + d + "/";
    if (id == "RA" || id == "TK" || id == "HR" || renamed.count(id))
        out.single = race + (renamed.count(id) ? renamed.at(id) : id) + d + c + n + ".txt";
    else if (id == "SE") {
        out.single = race + "SE" + d + c + n + b(r, 29, 2) + ".txt";
        out.horseCopy =
            "MUM/" + b(r, 31, 4) + "/" + b(r, 31, 10) + "/SE" + b(r, 31, 10) + d + c + n + b(r, 29, 2) + ".txt";
    } else if (id == "WF")
        out.single = race + "WF" + d + ".txt";
    else if (id == "UM" || id == "HS" || id == "HY") {
        out.single = "MUM/" + b(r, 12, 4) + "/" + b(r, 12, 10) + "/" + id + b(r, 12, 10) + ".txt";
        if (id == "UM")
            out.datedCopy = "MUM/" + b(r, 12, 4) + "/" + b(r, 12, 10) + "/UM" + b(r, 12, 10) + b(r, 4, 8) + ".txt";
    } else if (id == "HC")
        out.single = "MUM/" + b(r, 25, 4) + "/" + b(r, 25, 10) + "/HC" + b(r, 25, 10) + b(r, 13, 12) + ".txt";
    else if (id == "CK")
        out.single = "MUM/" + b(r, 28, 4) + "/" + b(r, 28, 10) + "/CK" + b(r, 28, 10) + d + c + n + ".txt";
    else if (id == "KS" || id == "CH")
        out.single = "M" + id + "/" + id + b(r, 12, 5) + ".txt";
    else if (id == "BR" || id == "BN") {
        out.single = "M" + id + "/" + id + b(r, 12, 6) + ".txt";
        if (id == "BN" && !blank(b(r, 296, 60)) && !blank(b(r, 12, 6)))
            out.bitmap = "MBN/BN" + b(r, 12, 6) + ".bmp";
    } else if (id == "HN")
        out.single = "MHN/" + b(r, 12, 4) + "/HN" + b(r, 12, 8) + ".txt";
    else if (id == "SK")
        out.single = "MSK/" + b(r, 12, 4) + "/SK" + b(r, 12, 10) + ".txt";
    else if (id == "RC") {
        const std::string folder = "MRC/" + b(r, 21, 2) + "/" + b(r, 96, 4) + "/";
        out.single = folder + "RC" + b(r, 21, 2) + b(r, 96, 4) + b(r, 100, 2) + ".txt";
        out.datedCopy = folder + "RC" + b(r, 21, 2) + b(r, 96, 4) + b(r, 100, 2) + b(r, 13, 8) + ".txt";
    } else if (id == "YS")
        out.single = "MYS/" + b(r, 12, 4) + "/YS" + d + b(r, 20, 6) + ".txt";
    else
        return std::nullopt;
    return out;
}

} // namespace independent

// specs in the order the setup reads them; roots end with "/"; the store holds no flash root.
inline IndependentCheck checkStoreIndependently(const std::filesystem::path& feed,
                                                const std::vector<std::string>& specs, const std::string& raceRoot,
                                                const std::string& masterRoot)
{
    namespace fs = std::filesystem;
    using namespace independent;
    IndependentCheck check;
    std::map<std::string, std::optional<std::string>> expected; // "R…"/"M…" -> record, or deleted
    std::set<std::string> bitmaps;
    auto file = [&](const std::string& name, const std::string& r, bool deleted) {
        auto& slot = expected[name];
        if (deleted)
            slot.reset();
        else if (!slot || b(r, 4, 8) > b(*slot, 4, 8))
            slot = r;
    };
    for (const std::string& spec : specs) {
        std::vector<fs::path> files;
        if (fs::is_directory(feed / spec))
            for (const auto& e : fs::directory_iterator(feed / spec))
                files.push_back(e.path());
        std::sort(files.begin(), files.end(), [](const fs::path& x, const fs::path& y) {
            const std::string a = x.filename().string(), c = y.filename().string();
            return a.substr(12, 14) != c.substr(12, 14) ? a.substr(12, 14) < c.substr(12, 14) : a < c;
        });
        for (const fs::path& path : files) {
            const std::string bytes = bytesOf(path);
            for (std::size_t at = 0; at < bytes.size();) {
                std::size_t end = bytes.find("\r\n", at);
                if (end == std::string::npos)
                    end = bytes.size();
                const std::string r = bytes.substr(at, end - at);
                at = end + 2;
                const auto names = namesOf(r);
                if (!names)
                    continue;
                ++check.records;
                const char kind = r[2];
                const std::string id = r.substr(0, 2);
                if ((id == "RA" || id == "SE") && kind == '1')
                    continue;
                file(names->single, r, kind == '0');
                if (!names->horseCopy.empty() && std::string("079AB").find(kind) != std::string::npos)
                    file(names->horseCopy, r, kind == '0');
                if (!names->datedCopy.empty())
                    file(names->datedCopy, r, kind == '0');
                if (!names->bitmap.empty() && kind != '0')
                    bitmaps.insert(names->bitmap);
            }
        }
    }
    auto full = [&](const std::string& name) { return (name[0] == 'R' ? raceRoot : masterRoot) + name.substr(1); };
    std::set<std::string> wanted;
    for (const auto& [name, record] : expected) {
        if (!record)
            continue;
        wanted.insert(full(name));
        if (bytesOf(full(name)) != *record + "\r\n")
            check.errors.push_back((fs::exists(full(name)) ? "not the latest whole record: " : "missing: ") +
                                   full(name));
    }
    for (const std::string& name : bitmaps) {
        wanted.insert(full(name));
        const std::string bmp = bytesOf(full(name));
        // A whole bitmap: "BM" and the file size its header gives.
        const bool whole =
            bmp.size() > 6 && bmp.substr(0, 2) == "BM" &&
            static_cast<std::size_t>(static_cast<unsigned char>(bmp[2]) | static_cast<unsigned char>(bmp[3]) << 8 |
                                     static_cast<unsigned char>(bmp[4]) << 16) == bmp.size();
        if (!whole)
            check.errors.push_back("no whole bitmap: " + full(name));
    }
    check.files = wanted.size();
    for (const std::string& root : {raceRoot, masterRoot}) {
        if (!fs::is_directory(root))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (!e.is_directory() && !wanted.count(e.path().string()))
                check.errors.push_back("a file no record asks for: " + e.path().string() + " (" +
                                       std::to_string(e.is_regular_file() ? e.file_size() : 0) + " bytes)");
    }
    if (check.errors.size() > 30)
        check.errors.resize(30);
    return check;
}

} // namespace hoofline::testing
