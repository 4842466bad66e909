#pragma once
// The PAT writers: for one race, the one-line files of a PAT layout, read from the stored
// records and written into the output folder. One PatWriter serves every layout; what a
// layout changes comes from its row of kPatLayouts, and PAT95 ... PAT60 only pick the row.
//
// Every file is one line of Shift-JIS text followed by CR LF, replacing a file of the same
// name. Arguments are texts as the PAT dialog hands them over: `folder` is the output folder
// ending in "/", a stem is a store-relative path without extension ("2024/20240302/ZO..."),
// the moment is yyyymmddhhmm or empty (the latest record). A writer whose record is missing
// writes nothing and returns false; so does one whose file cannot be written (see error()).
#include <memory>
#include <string>
#include <vector>

#include "base/store_roots.h"
#include "views/pat/pat_layout.h"

namespace hoofline {

class UiHost;

class PatWriter {
public:
    // host (may be null) lets window messages run while the results are read and sorted.
    PatWriter(const PatLayout& layout, const StoreRoots& roots, UiHost* host = nullptr);
    virtual ~PatWriter() = default;

    const PatLayout& layout() const { return layout_; }

    // Win, place and bracket quinella odds (O1).
    bool PAT_WAK(const std::string& folder, const std::string& stem, const std::string& moment,
                 const std::string& raceName, const std::string& breed, const std::string& cls,
                 const std::string& postTime);
    // Quinella odds (O2), with the wide odds of the O3 stem where the layout carries them.
    bool PAT_UMA(const std::string& folder, const std::string& stem, const std::string& moment,
                 const std::string& raceName, const std::string& breed, const std::string& cls,
                 const std::string& postTime, const std::string& wideStem);
    // Exacta (O4), trio (O5) and trifecta (O6) odds; nothing where the layout lacks the bet.
    bool PAT_TAN(const std::string& folder, const std::string& stem, const std::string& moment,
                 const std::string& raceName, const std::string& breed, const std::string& cls,
                 const std::string& postTime);
    bool PAT_FUK(const std::string& folder, const std::string& stem, const std::string& moment,
                 const std::string& raceName, const std::string& breed, const std::string& cls,
                 const std::string& postTime);
    bool PAT_TAN3(const std::string& folder, const std::string& stem, const std::string& moment,
                  const std::string& raceName, const std::string& breed, const std::string& cls,
                  const std::string& postTime);
    // Horse weights of the WH file at the full path `weightFile`.
    bool PAT_TKG(const std::string& folder, const std::string& weightFile, const std::string& raceName,
                 const std::string& breed, const std::string& cls);
    // Placings and payouts: `runnerPath` is the runner files' full path without the two-digit
    // horse number and ".txt", `payoutPath` the payout file's without ".txt".
    bool PAT_SEI(const std::string& folder, const std::string& runnerPath, const std::string& raceName,
                 const std::string& breed, const std::string& cls, const std::string& payoutPath);

    // The race file of race `key` (12 digits) from the RA and SE files of its day folder
    // (race store root + year + "/" + date + "/").
    bool raceFile(const std::string& folder, const std::string& dayFolder, const std::string& key);
    // The meeting file "UY-" + group letter + ".JRA" of course group `group` (1 ...) of a day.
    bool meetingFile(const std::string& folder, int group, const std::string& date, const std::string& patInfo);

    // Names of the files written so far, in order.
    const std::vector<std::string>& written() const { return written_; }
    // The first file that could not be written, with the reason; empty while all went well.
    // After a failure the writer writes nothing more.
    const std::string& error() const { return error_; }

private:
    // Writes the line (UTF-8) as Shift-JIS + CR LF to folder + name; false with error() set.
    bool write(const std::string& folder, const std::string& name, const std::string& line);

    const PatLayout& layout_;
    StoreRoots roots_;
    UiHost* host_;
    std::vector<std::string> written_;
    std::string error_;
};

class PAT95 : public PatWriter {
public:
    explicit PAT95(const StoreRoots& roots, UiHost* host = nullptr) : PatWriter(patLayout(PatType::PAT95), roots, host)
    {
    }
};
class PAT98 : public PatWriter {
public:
    explicit PAT98(const StoreRoots& roots, UiHost* host = nullptr) : PatWriter(patLayout(PatType::PAT98), roots, host)
    {
    }
};
class PAT50 : public PatWriter {
public:
    explicit PAT50(const StoreRoots& roots, UiHost* host = nullptr) : PatWriter(patLayout(PatType::PAT50), roots, host)
    {
    }
};
class PAT60 : public PatWriter {
public:
    explicit PAT60(const StoreRoots& roots, UiHost* host = nullptr) : PatWriter(patLayout(PatType::PAT60), roots, host)
    {
    }
};

// The layout object of a PatType.
std::unique_ptr<PatWriter> makePatWriter(PatType type, const StoreRoots& roots, UiHost* host = nullptr);

// "UY-" + the group's letter of "ABCDEFGHIJK" + ".JRA"; a group beyond K gets no letter.
std::string meetingFileName(int group);

// True for a race key: yyyymmdd + course + race, twelve digits (a key that builds paths).
bool isRaceKey(const std::string& key);

// Text helpers of the PAT lines (widths are bytes of the Shift-JIS form).
// The odds part of a combination block: the last n characters of the odds text, or of the
// cap (n - 2 nines, ".9") when the odds exceed it; right-aligned in n when shorter.
std::string patOddsPart(const std::string& oddsText, int n);
// The text in exactly `width` bytes as it stands: blanks added at the end, or cut.
std::string patFixed(const std::string& text, int width);

} // namespace hoofline
