#pragma once
// The settings record: options, open-form flags, race and flash kind flags and the store
// root texts, read from the settings file at start-up and changed by the windows. Each window
// saves its own keys with the save* members; the file is never rewritten as a whole.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/store_roots.h"

namespace hoofline {

// Integer settings of the record; the enumerator names are the settings keys.
enum class Setting {
    // [Option]
    DIFF,
    MasterUM,
    MasterRC,
    OdzTime,
    OdzStart,
    OdzLast,
    OdzSave,
    DataType,
    // [Open Form]
    FormDIFF,
    FormODDS,
    FormFILE,
    FormDEN,
};
inline constexpr int kSettingCount = 12;

inline constexpr int kRaceKindCount = 18;  // [RACE] 0SIKI..17SIKI
inline constexpr int kFlashKindCount = 14; // [Odds] 0SIKI..13SIKI

// Section names as the code writes them.
inline constexpr std::string_view kSectionApp = "Hoofline";
inline constexpr std::string_view kSectionDir = "Dir Directory";
inline constexpr std::string_view kSectionOption = "Option";
inline constexpr std::string_view kSectionRace = "RACE";
inline constexpr std::string_view kSectionOdds = "Odds"; // same section as the skeleton's [ODDS]
inline constexpr std::string_view kSectionOpenForm = "Open Form";
inline constexpr std::string_view kSectionPrinter = "Printer";
inline constexpr std::string_view kSectionNewsPed = "NewsPED";
inline constexpr std::string_view kSectionWindow = "Preview Window";
inline constexpr std::string_view kSectionDatabase = "Database";

// [Database]: Export=1 brings the SQL database in step with the store after every download;
// Target= where it is (sqlite:PATH or postgres:CONNINFO; empty: Hoofline.db in the program
// folder).
struct DatabaseSettings {
    bool exportOn = false;
    std::string target;
    bool operator==(const DatabaseSettings&) const = default;
};

std::string_view settingSection(Setting setting);
std::string_view settingKey(Setting setting);
// "0SIKI" .. "17SIKI".
std::string kindKey(int index);

// The 16 lines a missing settings file is created with, each ended by CR LF.
std::string_view settingsSkeleton();

// Captions of the kind check boxes (download window, flash window).
std::string_view raceKindCaption(int index18);
std::string_view flashKindCaption(int index14);

class Settings {
public:
    // An empty record (everything 0, roots empty) bound to the settings file `file`.
    explicit Settings(std::filesystem::path file);

    // Start-up: reads an existing file; when there is none, creates the skeleton and sets
    // the first-run flags (every flash kind; race kinds 0-7, 11 and 17), which are not
    // written to the file. A file that cannot be read behaves as an empty one.
    // Returns false only when a missing file could not be created.
    bool load();
    // True when load() found no settings file.
    bool firstRun() const { return firstRun_; }

    const std::filesystem::path& file() const { return file_; }

    std::int16_t value(Setting setting) const;
    void setValue(Setting setting, std::int16_t value);
    bool raceKind(int index18) const;
    void setRaceKind(int index18, bool wanted);
    bool flashKind(int index14) const;
    void setFlashKind(int index14, bool wanted);

    // Store roots: as read from the file until completeRoots() runs, then completed.
    const std::string& root(StoreRoot root) const { return roots_[root]; }
    void setRoot(StoreRoot root, std::string path) { roots_[root] = std::move(path); }
    const StoreRoots& roots() const { return roots_; }
    // Completes the three roots (default roots under `userHome`).
    void completeRoots(const std::filesystem::path& userHome);

    const DatabaseSettings& database() const { return database_; }
    void setDatabase(DatabaseSettings database) { database_ = std::move(database); }

    // Writes one key (or all kind flags of one kind) to the file. False on I/O failure.
    bool save(Setting setting) const;
    bool saveRaceKinds() const;
    bool saveFlashKinds() const;
    bool saveRoot(StoreRoot root) const;
    bool saveDatabase() const; // both [Database] keys in one file replacement

private:
    std::filesystem::path file_;
    bool firstRun_ = false;
    std::array<std::int16_t, kSettingCount> values_{};
    std::array<std::int16_t, kRaceKindCount> raceKinds_{};
    std::array<std::int16_t, kFlashKindCount> flashKinds_{};
    StoreRoots roots_;
    DatabaseSettings database_;
};

} // namespace hoofline
