#pragma once
// What every PAT file must be, checked from its bytes alone: one line of valid Shift-JIS
// ending in CR LF, of the length its layout gives; and that length per file kind and layout,
// counted here from the layout tables of the PAT files (not taken from the writers).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "base/store_roots.h"
#include "base/text_ops.h"
#include "records/odds_readers.h"
#include "records/race_reader.h"
#include "support/temp_folder.h"

namespace hoofline::testing {

// "" when the file is one line of valid Shift-JIS of `length` bytes before its CR LF; else
// what is wrong.
inline std::string patFileProblem(const std::filesystem::path& path, long long length)
{
    const std::string bytes = readBytes(path);
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        return path.filename().string() + ": does not end in CR LF";
    const std::string line = bytes.substr(0, bytes.size() - 2);
    if (line.find_first_of("\r\n") != std::string::npos)
        return path.filename().string() + ": more than one line";
    const std::string text = sjisToUtf8(line);
    if (text.find("\xEF\xBF\xBD") != std::string::npos || utf8ToSjis(text) != line)
        return path.filename().string() + ": not valid Shift-JIS";
    if (static_cast<long long>(line.size()) != length)
        return path.filename().string() + ": " + std::to_string(line.size()) + " bytes, the layout gives " +
               std::to_string(length);
    return {};
}

// Layout index: 0 PAT95, 1 PAT98, 2 PAT50, 3 PAT60.
// Bytes of each line before its CR LF, for the combination files with `missing` of the
// runners' combinations left out (no odds): header, blocks and fillers, totals, "z".
inline long long patLineLength(const std::string& prefix, int layout, long long missing = 0)
{
    const bool pat60 = layout == 3;
    const long long oddsHeader = 28 + 4 + 10 + 2 + 4 + 92 + 2; // 142
    if (prefix == "UY")
        return layout <= 1 ? 652 : layout == 2 ? 666 : 679;
    if (prefix == "DE")
        return 92 + 18 * 48 + 1;
    if (prefix == "UT")
        return 88 + 18 * 10 + 2;
    if (prefix == "ZO")
        return oddsHeader + 18 * 18 + 36 * (pat60 ? 11 : 10) + (layout >= 2 ? 33 : 0) + 1;
    if (prefix == "UO") {
        const long long block = layout == 0 ? 12 : pat60 ? 26 : 25;
        return oddsHeader + (layout >= 1 ? 2 : 0) + (153 - missing) * block + (layout >= 2 ? 22 : 0) + 1;
    }
    if (prefix == "SO")
        return oddsHeader + (306 - missing) * (pat60 ? 13 : 12) + 11 + 1;
    if (prefix == "YO")
        return oddsHeader + (816 - missing) * (pat60 ? 16 : 15) + 11 + 1;
    if (prefix == "QO")
        return oddsHeader + (4896 - missing) * 17 + 11 + 1;
    if (prefix == "KS") {
        const long long header = 22 + 12 + 28 + 14 + 14;
        const long long placings = 7 * 40;
        const long long payouts[] = {30 + 50 + 36 + 1 + 42 + 14, 30 + 50 + 36 + 1 + 42 + 6 * 14 + 14,
                                     30 + 50 + 36 + 1 + 42 + 7 * 14 + 42 + 6 * 14 + 3 * 17 + 17,
                                     33 + 55 + 39 + 1 + 45 + 7 * 15 + 45 + 6 * 15 + 3 * 18 + 6 * 18 + 17};
        const long long marks[] = {4, 5, 7, 8};
        const long long trailers[] = {23, 78, 19, 20};
        return header + placings + marks[layout] + payouts[layout] + trailers[layout] + 1;
    }
    return -1;
}

// Combinations of the registered runners without odds in the stored combination record
// (found with the readers, as the store holds it).
template <class Reader>
long long patMissingCombos(const StoreRoots& roots, const std::string& stem, long long (*combos)(long long),
                           int entries)
{
    Reader odds(roots);
    odds.Jv_Open(stem);
    long long priced = 0;
    for (int k = 1; k <= entries; ++k)
        priced += !trimBlanks(odds.zOdds(k)).empty();
    return combos(integerValue(odds.Tosu())) - priced;
}

// Problems of the PAT files in `folder` written in `layout` for the races of `day` (yyyymmdd)
// of the store: each file checked by patFileProblem against its layout's length. Empty when
// all are right (and there is at least one file).
inline std::vector<std::string> patFolderProblems(const std::filesystem::path& folder, int layout,
                                                  const StoreRoots& roots, const std::string& day)
{
    std::vector<std::string> problems;
    const std::string dayFolder = roots.race() + day.substr(0, 4) + "/" + day + "/";
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        ++files;
        const std::string name = e.path().filename().string();
        const std::string prefix = name.substr(0, 2);
        long long missing = 0;
        if (prefix == "UO" || prefix == "SO" || prefix == "YO" || prefix == "QO") {
            // The race whose race file name ends as this one ("-63B.JRA").
            std::string key;
            for (const auto& f : std::filesystem::directory_iterator(dayFolder))
                if (f.path().filename().string().starts_with("RA")) {
                    vDen race;
                    race.Jv_Open(f.path().string());
                    if (race.PatFile().substr(2) == name.substr(2))
                        key = race.DateBabaRace();
                }
            if (key.empty()) {
                problems.push_back(name + ": no race of the day");
                continue;
            }
            const std::string stem = day.substr(0, 4) + "/" + day + "/" + prefix + key;
            if (prefix == "UO")
                missing = patMissingCombos<vUma>(
                    roots, stem, [](long long t) { return t * (t - 1) / 2; }, 153);
            else if (prefix == "SO")
                missing = patMissingCombos<vTan>(
                    roots, stem, [](long long t) { return t * (t - 1); }, 306);
            else if (prefix == "YO")
                missing = patMissingCombos<vFuk>(
                    roots, stem, [](long long t) { return t * (t - 1) * (t - 2) / 6; }, 816);
            else
                missing = patMissingCombos<vTan3>(
                    roots, stem, [](long long t) { return t * (t - 1) * (t - 2); }, 4896);
        }
        const std::string problem = patFileProblem(e.path(), patLineLength(prefix, layout, missing));
        if (!problem.empty())
            problems.push_back(problem);
    }
    if (files == 0)
        problems.push_back(folder.string() + ": no files");
    return problems;
}

// How many files of each kind ("DE", "ZO", ...) a run over every race of `day` writes in
// `layout`, from what the store holds: race and odds files for every race, weight files
// where weights were announced, results files where the race has results and payouts.
inline std::map<std::string, int> patExpectedFiles(const StoreRoots& roots, const std::string& day, int layout)
{
    const std::string date = day.substr(0, 4) + "/" + day + "/";
    int races = 0, weighed = 0, results = 0;
    for (const auto& f : std::filesystem::directory_iterator(roots.race() + date)) {
        const std::string name = f.path().filename().string();
        if (!name.starts_with("RA"))
            continue;
        const std::string key = name.substr(2, 12);
        vDen race;
        race.Jv_Open(f.path().string());
        ++races;
        weighed += std::filesystem::exists(roots.flash() + date + "WH" + key + ".txt");
        results += race.DataKubunSei() && std::filesystem::exists(roots.race() + date + "HR" + key + ".txt");
    }
    return {{"DE", races},
            {"ZO", races},
            {"UO", races},
            {"SO", layout >= 2 ? races : 0},
            {"YO", layout >= 2 ? races : 0},
            {"QO", layout == 3 ? races : 0},
            {"UT", weighed},
            {"KS", results}};
}

// The files of the folder counted by kind, meeting files left out.
inline std::map<std::string, int> patFilesByKind(const std::filesystem::path& folder)
{
    std::map<std::string, int> kinds{{"DE", 0}, {"ZO", 0}, {"UO", 0}, {"SO", 0},
                                     {"YO", 0}, {"QO", 0}, {"UT", 0}, {"KS", 0}};
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string prefix = e.path().filename().string().substr(0, 2);
        if (prefix != "UY")
            ++kinds[prefix];
    }
    return kinds;
}

} // namespace hoofline::testing
