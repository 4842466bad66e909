#include "acquire/file_record.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "acquire/horse_name_index.h"
#include "acquire/jv_link.h"
#include "acquire/record_check.h"
#include "acquire/store_target.h"
#include "base/ui_host.h"

namespace hoofline {
namespace {

struct ProfileRules {
    bool replaceOnEqual;           // a stored record of the same creation date is replaced
    bool skipsPreliminaryRaceData; // RA and SE of data kind "1" are not filed
    bool silks;                    // BN records get their silks bitmap
};

// Indexed by FilingProfile.
constexpr ProfileRules kProfileRules[] = {
    /* Accumulated  */ {false, true, true},
    /* RealTimeRace */ {false, true, false},
    /* Flash        */ {true, false, false},
    /* Owner        */ {false, false, false},
};

constexpr std::string_view kLineEnd = "\r\n";

char dataKind(std::string_view record) { return record.size() > 2 ? record[2] : '\0'; }

// Bytes 4-11, as far as the line has them.
std::string_view creationDate(std::string_view line)
{
    return line.size() > 3 ? line.substr(3, 8) : std::string_view{};
}

// The last line of a stored file's bytes. A file holding odds can be some 80 kB: the search
// goes backwards from its end.
std::string_view lastLine(std::string_view bytes)
{
    if (bytes.ends_with(kLineEnd))
        bytes.remove_suffix(2);
    else if (bytes.ends_with('\n') || bytes.ends_with('\r'))
        bytes.remove_suffix(1);
    // The last LF, then a CR after it (a bare CR also ends a line).
    std::size_t from = 0;
    if (const void* lf = ::memrchr(bytes.data(), '\n', bytes.size()))
        from = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
    if (const void* cr = ::memrchr(bytes.data() + from, '\r', bytes.size() - from))
        from = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) + 1;
    return bytes.substr(from);
}

bool isHorseCopyKind(char kind) { return kind == '7' || kind == '9' || kind == 'A' || kind == 'B' || kind == '0'; }

// Blank after trimming half-width and full-width blanks.
bool isBlankText(std::string_view sjis)
{
    for (std::size_t i = 0; i < sjis.size();) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if (c == ' ') {
            ++i;
        } else if (c == 0x81 && i + 1 < sjis.size() && static_cast<unsigned char>(sjis[i + 1]) == 0x40) {
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

RecordStore::RecordStore(FilingConfig config, UiHost& host, JvLink* jvLink, std::unique_ptr<StoreIo> io)
    : config_(std::move(config)), host_(host), jvLink_(jvLink), files_(std::move(io)),
      targets_(std::make_unique<Target[]>(3))
{
    std::vector<std::string> roots;
    for (std::string* root : {&config_.raceRoot, &config_.masterRoot, &config_.flashRoot}) {
        if (!root->ends_with('/'))
            *root += '/';
        if (std::find(roots.begin(), roots.end(), *root) == roots.end())
            roots.push_back(*root);
    }
    // A run that was killed while writing may have left files in the making: they go first.
    // It may also have stored a horse master without its line in the name index.
    files_.useRoots(roots);
    if (files_.interruptedRunSwept(config_.masterRoot))
        HorseNameIndex::discard(config_.masterRoot);
}

RecordStore::~RecordStore() = default;

const std::string& RecordStore::rootOf(StoreRoot root) const
{
    switch (root) {
    case StoreRoot::Race: return config_.raceRoot;
    case StoreRoot::Master: return config_.masterRoot;
    case StoreRoot::Flash: break;
    }
    return config_.flashRoot;
}

std::string RecordStore::pathOf(const StorePath& path) const { return rootOf(path.root) + path.folder + path.name; }

void RecordStore::pause()
{
    // Never a sleep: a window's host processes its events here once a time slice has passed
    // (PacedHost), so that filing runs at the store's speed and the window stays usable.
    host_.processEvents();
}

FilingResult RecordStore::reject(std::string text) { return {FilingOutcome::Rejected, {}, std::move(text)}; }

FilingResult RecordStore::fail(std::string_view where, const StoreError& error)
{
    return {FilingOutcome::Failed, error, storeFailureText(where, error)};
}

bool RecordStore::nameTarget(StoreFileKind kind, std::string_view record, FilingProfile profile, Target& target,
                             FilingResult& rejection)
{
    const NamingResult naming = nameStoreFile(kind, record, profile, target.path);
    if (naming.status != NamingStatus::Ok) {
        rejection = reject(keyProblemText(record, naming));
        return false;
    }
    target.folder.assign(rootOf(target.path.root)).append(target.path.folder);
    return true;
}

std::optional<FilingResult> RecordStore::sweepFailure()
{
    const auto& failures = files_.sweepFailures();
    if (failures.empty())
        return std::nullopt;
    return fail(failures.front().first, failures.front().second);
}

FilingResult RecordStore::FileRecord(std::string_view buffer, FilingProfile profile)
{
    if (auto failure = sweepFailure())
        return *failure;
    std::string_view record;
    if (auto problem = receivedRecord(buffer, record))
        return reject(std::move(*problem));
    const std::string_view id = record.substr(0, 2);
    if (!isFiledBy(StoreFileKind::Single, id, profile))
        return {FilingOutcome::NotFiled};
    const ProfileRules& rules = kProfileRules[static_cast<int>(profile)];
    const char kind = dataKind(record);
    if (rules.skipsPreliminaryRaceData && kind == '1' && (id == "RA" || id == "SE"))
        return {FilingOutcome::Skipped};
    if (record.size() < 11)
        return reject(keyProblemText(record, {NamingStatus::TooShort, 4, 8}));

    // Every file of the record is named before anything is written: a bad key writes nothing.
    Target& single = targets_[0];
    Target& horseCopy = targets_[1];
    Target& datedCopy = targets_[2];
    FilingResult rejection;
    if (!nameTarget(StoreFileKind::Single, record, profile, single, rejection))
        return rejection;
    const bool wantsHorseCopy = isHorseCopyKind(kind) && isFiledBy(StoreFileKind::HorseCopy, id, profile);
    if (wantsHorseCopy && !nameTarget(StoreFileKind::HorseCopy, record, profile, horseCopy, rejection))
        return rejection;
    const bool datedOff = (id == "UM" && config_.MasterUM == 1) || (id == "RC" && config_.MasterRC == 1);
    const bool wantsDatedCopy = !datedOff && isFiledBy(StoreFileKind::DatedCopy, id, profile);
    if (wantsDatedCopy && !nameTarget(StoreFileKind::DatedCopy, record, profile, datedCopy, rejection))
        return rejection;

    pause();
    FilingResult result = kind == '0' ? deleteFile(single) : fileSingle(single, record, rules.replaceOnEqual);
    if (result.failed())
        return result;

    if (wantsHorseCopy) {
        FilingResult copy;
        if (kind == '0') {
            copy = deleteFile(horseCopy);
        } else {
            pause();
            copy = fileSingle(horseCopy, record, false);
        }
        if (copy.failed())
            return copy;
    }
    if (wantsDatedCopy) {
        pause();
        FilingResult copy = kind == '0' ? deleteFile(datedCopy) : fileSingle(datedCopy, record, false);
        if (copy.failed())
            return copy;
    }
    if (rules.silks && id == "BN" && kind != '0')
        fileSilksBitmap(record);
    // The search of horse names learns of a horse master that was stored.
    if (id == "UM" && (result.outcome == FilingOutcome::Created || result.outcome == FilingOutcome::Replaced))
        if (std::optional<HorseNameEntry> entry = horseNameEntryOf(record))
            if (!HorseNameIndex::append(config_.masterRoot, *entry))
                HorseNameIndex::discard(config_.masterRoot);
    return result;
}

FilingResult RecordStore::fileSingle(const Target& target, std::string_view record, bool replaceOnEqual)
{
    // Most records are new: the file is created, and the stored one is looked at only when
    // there is one.
    const FileBytes line(record, kLineEnd);
    bool existed = false;
    std::string_view stored;
    if (StoreError error = files_.createOrRead(target.folder, target.path.name, line, existed, stored))
        return fail(target.display(), error);
    if (!existed)
        return {FilingOutcome::Created};
    // A stored file whose last line has no line end was cut short by a process that died
    // while writing it: whatever its date, the record replaces it.
    if (stored.ends_with('\n')) {
        const std::string_view newDate = creationDate(record);
        const std::string_view oldDate = creationDate(lastLine(stored));
        if (!(newDate > oldDate || (replaceOnEqual && newDate == oldDate)))
            return {FilingOutcome::Kept};
    }
    if (StoreError error = files_.write(target.folder, target.path.name, line))
        return fail(target.display(), error);
    return {FilingOutcome::Replaced};
}

FilingResult RecordStore::deleteFile(const Target& target)
{
    if (StoreError error = files_.remove(target.folder, target.path.name))
        return fail(target.display(), error);
    return {FilingOutcome::Deleted};
}

void RecordStore::fileSilksBitmap(std::string_view buffer)
{
    const std::string_view record = recordLine(buffer);
    if (!jvLink_ || record.substr(0, 2) != "BN" || record.size() < 355)
        return;
    const std::string_view silks = record.substr(295, 60);
    if (isBlankText(silks) || isBlankText(record.substr(11, 6)))
        return;
    StorePath path;
    if (nameStoreFile(StoreFileKind::SilksBitmap, record, FilingProfile::Accumulated, path).status != NamingStatus::Ok)
        return;
    const std::string folder = rootOf(path.root) + path.folder;
    if (files_.exists(folder, path.name))
        return; // an existing bitmap is never replaced
    files_.ensureFolder(folder);
    jvLink_->silksBitmap(std::string(silks), folder + path.name);
}

} // namespace hoofline
