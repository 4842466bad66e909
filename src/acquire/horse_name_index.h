#pragma once
// The names of the horses of the master store, kept in one file so that a search need not
// read every horse master: "UM/Bamei.idx" under the master root, one line per horse master
// filed (registration number, birth year, name, name in kana, name in Latin letters, sire,
// dam; tab-separated UTF-8 after a header line). It is built from the store once, when it is
// missing or damaged, and the filing of a horse master appends a line to it; a later line of
// a horse supersedes the earlier ones.
//
// A search folds the typed text and the names alike (foldForSearch: width, kana and case do
// not matter) and finds the horses one of whose three names holds it, those whose name starts
// with it first. The names are held folded in one block of memory, so that a search is one
// pass over it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hoofline {

struct HorseNameEntry {
    std::string kettoNo;   // registration number, ten digits
    std::string birthYear; // yyyy
    std::string bamei;
    std::string bameiKana;
    std::string bameiEng;
    std::string sire;
    std::string dam;
    bool operator==(const HorseNameEntry&) const = default;
};

// The entry of a horse master record (either edition, with or without CR LF); none when the
// record is not a UM record with a registration number of ten digits.
std::optional<HorseNameEntry> horseNameEntryOf(std::string_view umRecord);

class HorseNameIndex {
public:
    // <master root>UM/Bamei.idx (the root ends with "/").
    static std::string filePath(const std::string& masterRoot);

    // Appends one entry to the file of the store (only to one that exists). False when it
    // cannot be written: the caller then discards the file, which would lack the horse.
    static bool append(const std::string& masterRoot, const HorseNameEntry& entry);
    // Removes the store's file, so that the next load builds it from the horse masters: for an
    // append that failed, or a filing run that ended between a master and its line.
    static void discard(const std::string& masterRoot);

    // Reads the store's file; when it is missing or damaged (no header, a malformed or cut-off
    // line), builds the index from the horse masters of the store (UM/<yyyy>/<number>/
    // UM<number>.txt) and writes the file anew. False with `error` set only when the store
    // cannot be read at all; a file that cannot be written leaves the index built in memory.
    bool load(const std::string& masterRoot, std::string* error = nullptr);
    // After load: reads what filing appended to the file since (nothing when it is unchanged);
    // a file that was replaced or damaged meanwhile is loaded again. Cheap when nothing changed.
    void refresh();
    // Whether load() had to build the index from the store (tests, benchmarks).
    bool builtFromStore() const { return built_; }

    // Adds (or supersedes) an entry in memory only.
    void add(HorseNameEntry entry);
    void clear();
    // Horses known (superseded entries not counted).
    std::size_t size() const { return byKetto_.size(); }

    // Up to `limit` horses whose name, kana name or Latin name holds the query (folded):
    // those whose name begins with it first, each group in the order the horses were added.
    // An empty query (after folding) finds nothing.
    std::vector<const HorseNameEntry*> search(std::string_view query, std::size_t limit = 200) const;

    // Bytes held (entries and the folded names), for the benchmark.
    std::size_t memoryBytes() const;

private:
    bool readFile(const std::string& bytes, std::size_t from);
    bool rebuild(std::string* error);

    std::vector<HorseNameEntry> entries_;
    std::vector<bool> current_;         // false: superseded by a later entry of the horse
    std::vector<std::uint32_t> starts_; // where entry i's folded names begin in names_
    std::string names_;                 // "\n" + name + "\t" + kana + "\t" + latin, per entry
    std::unordered_map<std::string, std::size_t> byKetto_;
    std::string masterRoot_;
    std::uintmax_t fileSize_ = 0; // bytes of the file read so far
    bool built_ = false;
};

} // namespace hoofline
