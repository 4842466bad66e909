/*
 * Maps each Setting to its section and key through a table indexed by the enumerator, and
 * implements Settings. load() reads every key from one snapshot of the file; the getters and
 * setters touch only memory. The save members write one key, or a whole group in one file
 * replacement, so windows sharing the file keep one another's keys.
 */
#include "base/settings.h"

#include <system_error>

#include "base/atomic_file.h"
#include "base/ini_file.h"
#include "base/settings_file.h"

namespace hoofline {
namespace {

// Where one Setting is stored; both views point at literals or constants, so the table can be
// constexpr.
struct SettingEntry {
    std::string_view section;
    std::string_view key;
};

// Indexed by Setting.
constexpr std::array<SettingEntry, kSettingCount> kSettings{{
    {kSectionOption, "DIFF"},
    {kSectionOption, "MasterUM"},
    {kSectionOption, "MasterRC"},
    {kSectionOption, "OdzTime"},
    {kSectionOption, "OdzStart"},
    {kSectionOption, "OdzLast"},
    {kSectionOption, "OdzSave"},
    {kSectionOption, "DataType"},
    {kSectionOpenForm, "FormDIFF"},
    {kSectionOpenForm, "FormODDS"},
    {kSectionOpenForm, "FormFILE"},
    {kSectionOpenForm, "FormDEN"},
}};

// Written as the whole file when none exists; it holds sections only, so every key read right
// after is empty. Its [ODDS] header is the section kSectionOdds names, since section names match
// without ASCII case.
constexpr std::string_view kSkeleton = "[Hoofline]\r\n"
                                       "Version=\r\n"
                                       "\r\n"
                                       "[Dir Directory]\r\n"
                                       "\r\n"
                                       "[Option]\r\n"
                                       "\r\n"
                                       "[RACE]\r\n"
                                       "\r\n"
                                       "[ODDS]\r\n"
                                       "\r\n"
                                       "[Open Form]\r\n"
                                       "\r\n"
                                       "[Printer]\r\n"
                                       "\r\n"
                                       "[Preview Window]\r\n";

// Caption i labels the race flag stored as "iSIKI" in [RACE], the index used by raceKind() and
// kindKey().
constexpr std::array<std::string_view, kRaceKindCount> kRaceKindCaptions{
    "レース詳細",
    "馬毎レース成績",
    "払戻・重勝式",
    "票数",
    "オッズ",
    "競走馬",
    "騎手",
    "調教師",
    "生産者",
    "馬主",
    "レコード",
    "繁殖馬",
    "産駒",
    "坂路調教情報",
    "開催スケジュール",
    "競走馬市場取引価格",
    "馬名の意味由来情報",
    "出走別着度数",
};

constexpr std::array<std::string_view, kFlashKindCount> kFlashKindCaptions{
    "レース詳細",
    "馬毎レース成績",
    "払戻",
    "票数",
    "オッズ（単複枠馬ワ）",
    "３連複",
    "３連単",
    "馬体重",
    "天候馬場状態",
    "出走取消・競走除外",
    "騎手変更",
    "発走時刻変更",
    "コース変更",
    "データマイニング予想",
};

// Race kinds wanted on a first run: RA SE HR H1 O1-O6 UM KS CH, HN and CK.
constexpr std::array<std::int16_t, kRaceKindCount> kFirstRunRaceKinds{1, 1, 1, 1, 1, 1, 1, 1, 0,
                                                                      0, 0, 1, 0, 0, 0, 0, 0, 1};

// The enumerators run 0..11 in the order of kSettings, so an enumerator is its table index.
std::size_t at(Setting setting) { return static_cast<std::size_t>(setting); }

// Only the size N is used; a negative index fails before the cast to size_t.
template <std::size_t N>
bool inRange(const std::array<std::int16_t, N>&, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

} // namespace

std::string_view settingSection(Setting setting) { return kSettings[at(setting)].section; }
std::string_view settingKey(Setting setting) { return kSettings[at(setting)].key; }
// Index 3 gives "3SIKI"; there is no range check, so callers pass 0-17 or 0-13.
std::string kindKey(int index) { return std::to_string(index) + "SIKI"; }
std::string_view settingsSkeleton() { return kSkeleton; }

// Out-of-range indexes give an empty view instead of failing.
std::string_view raceKindCaption(int index18)
{
    return (index18 >= 0 && index18 < kRaceKindCount) ? kRaceKindCaptions[static_cast<std::size_t>(index18)]
                                                      : std::string_view();
}

std::string_view flashKindCaption(int index14)
{
    return (index14 >= 0 && index14 < kFlashKindCount) ? kFlashKindCaptions[static_cast<std::size_t>(index14)]
                                                       : std::string_view();
}

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {}

// Clears every field first, so a second load keeps nothing from the first. firstRun_ is set only
// when exists() reports no file and no error; an error counts as an existing file, which then
// reads as empty.
bool Settings::load()
{
    values_.fill(0);
    raceKinds_.fill(0);
    flashKinds_.fill(0);
    roots_ = {};
    database_ = {};

    std::error_code ec;
    firstRun_ = !std::filesystem::exists(file_, ec) && !ec;
    bool ok = true;
    IniFile ini(file_);
    if (firstRun_) {
        // ok turns false only when the skeleton could not be written; the first-run flags are set
        // in memory either way.
        ok = !writeFileAtomically(file_, kSkeleton);
        flashKinds_.fill(1);
        raceKinds_ = kFirstRunRaceKinds;
    }

    // One snapshot for every key; reading it through the same conversions as ReadIni.
    const IniDocument doc = ini.load();
    // A missing key reads as an empty string, which IniNumber turns into 0.
    auto text = [&](std::string_view section, std::string_view key) {
        return limitIniText(doc.value(section, key).value_or(std::string()));
    };
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        // On a first run the skeleton holds no keys, so every option and flag stays 0.
        values_[i] = IniNumber(text(kSettings[i].section, kSettings[i].key));
    }
    // On a first run, the kinds keep their defaults and the roots and database stay empty, since
    // the skeleton holds none of these keys.
    if (!firstRun_) {
        for (std::size_t i = 0; i < raceKinds_.size(); ++i)
            raceKinds_[i] = IniNumber(text(kSectionRace, kindKey(static_cast<int>(i))));
        for (std::size_t i = 0; i < flashKinds_.size(); ++i)
            flashKinds_[i] = IniNumber(text(kSectionOdds, kindKey(static_cast<int>(i))));
        for (StoreRoot r : kStoreRoots)
            roots_[r] = text(kSectionDir, storeRootKey(r));
        // A connection string can be longer than the other texts: read whole.
        database_.exportOn = IniNumber(text(kSectionDatabase, "Export")) == 1;
        database_.target = doc.value(kSectionDatabase, "Target").value_or(std::string());
    }
    return ok;
}

std::int16_t Settings::value(Setting setting) const { return values_[at(setting)]; }
void Settings::setValue(Setting setting, std::int16_t value) { values_[at(setting)] = value; }

bool Settings::raceKind(int index18) const
{
    return inRange(raceKinds_, index18) && raceKinds_[static_cast<std::size_t>(index18)] == 1;
}

// Stores 1 or 0, matching raceKind(), which treats only 1 as set; out-of-range indexes are
// ignored.
void Settings::setRaceKind(int index18, bool wanted)
{
    if (inRange(raceKinds_, index18))
        raceKinds_[static_cast<std::size_t>(index18)] = wanted ? 1 : 0;
}

bool Settings::flashKind(int index14) const
{
    return inRange(flashKinds_, index14) && flashKinds_[static_cast<std::size_t>(index14)] == 1;
}

void Settings::setFlashKind(int index14, bool wanted)
{
    if (inRange(flashKinds_, index14))
        flashKinds_[static_cast<std::size_t>(index14)] = wanted ? 1 : 0;
}

void Settings::completeRoots(const std::filesystem::path& userHome)
{
    for (StoreRoot r : kStoreRoots)
        roots_[r] = completeStoreRoot(roots_[r], r, userHome);
}

// Writes the value in decimal (-3 as "-3") through WriteIni, which reads the file afresh.
bool Settings::save(Setting setting) const
{
    return WriteIni(settingSection(setting), settingKey(setting), std::to_string(value(setting)), file_);
}

namespace {

// All flags of one kind in one file replacement.
template <std::size_t N>
bool saveKinds(const std::filesystem::path& file, std::string_view section, const std::array<std::int16_t, N>& flags)
{
    // The results of set() are ignored, and the edit always asks for a save, so the file is
    // rewritten even when no flag changed. The result is true only when change() reports no error.
    return !IniFile(file).change([&](IniDocument& doc) {
        for (std::size_t i = 0; i < N; ++i)
            doc.set(section, kindKey(static_cast<int>(i)), std::to_string(flags[i]));
        return true;
    });
}

} // namespace

bool Settings::saveRaceKinds() const { return saveKinds(file_, kSectionRace, raceKinds_); }
bool Settings::saveFlashKinds() const { return saveKinds(file_, kSectionOdds, flashKinds_); }

bool Settings::saveDatabase() const
{
    // Export is stored as 1 or 0, the form load() reads back through IniNumber; Target is stored
    // whole.
    return !IniFile(file_).change([&](IniDocument& doc) {
        doc.set(kSectionDatabase, "Export", database_.exportOn ? "1" : "0");
        doc.set(kSectionDatabase, "Target", database_.target);
        return true;
    });
}

bool Settings::saveRoot(StoreRoot root) const { return WriteIni(kSectionDir, storeRootKey(root), roots_[root], file_); }

} // namespace hoofline
