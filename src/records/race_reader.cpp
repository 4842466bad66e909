/*
 * Loads one RA record into record_, and its record count into count_, through several openers.
 * Jv_Open and Jv_OLD take a file's last record, Jv_Open_AUTO takes the first record under the race
 * root and then the flash root, and Jv_Open_INFO only opens info_ so that later Jv_Read calls fill
 * record_ one by one. file_ tells callers whether a usable record is loaded. The field getters
 * slice record_ by the RA layout.
 */
#include "records/race_reader.h"

#include "base/text_ops.h"
#include "records/field.h"
#include "records/race_layout.h"

namespace hoofline {

namespace {
// A furlong time "ss f" as "ss.f"; "000" (and an absent field) is no time.
std::string furlongTime(const std::string& field)
{
    // Example: "345" becomes "34.5" through the pattern.
    if (field == "000" || trimBlanks(field).empty())
        return {};
    return digitPattern(field, "##.#");
}

// Callers name a stored race file with or without its ".txt" (the PAT output passes the stem).
std::string existingRaceFile(const std::string& root, const std::string& yomi, const MemoryFiles* memory)
{
    const std::string path = root + yomi;
    if (recordFileExists(path, memory))
        return path;
    // ".txt" is tried only when the name does not already end with it; when neither file exists
    // the result is empty.
    if (yomi.size() < 4 || yomi.compare(yomi.size() - 4, 4, ".txt") != 0) {
        if (recordFileExists(path + ".txt", memory))
            return path + ".txt";
    }
    return {};
}
} // namespace

// --- opening -------------------------------------------------------------------------------

void vDen::load(std::string bytes, long count)
{
    record_ = std::move(bytes);
    count_ = static_cast<int>(count);
}

void vDen::Jv_Open(const std::string& Yomi)
{
    // Loaded in one open; only a missing file leaves the earlier record (one that is there but
    // cannot be read loads nothing).
    LoadedRecord loaded = loadRecord(Yomi, kRaRecordLength, WhichRecord::Last, memory_);
    // Only a file that is truly missing keeps the earlier record. A file that exists but yields
    // nothing loads empty bytes and leaves file_ false.
    if (!loaded.found && !recordFileExists(Yomi, memory_)) {
        file_ = false;
        return;
    }
    load(std::move(loaded.bytes), loaded.count);
    file_ = !record_.empty();
}

// Updates only count_; record_ and file_ stay as they were.
void vDen::Jv_Open_Loop(const std::string& Yomi) { count_ = static_cast<int>(keepLastRecord(Yomi, kRaRecordLength)); }

void vDen::Jv_OLD(const std::string& Yomi)
{
    const LoadedRecord loaded = loadRecord(Yomi, kRaRecordLength, WhichRecord::Last, memory_);
    load(loaded.bytes, loaded.count);
    // Loads whether or not the file exists; file_ depends only on the data-kind byte 3.
    file_ = codeIsOneOf(bytes({3, 1}), "789AB");
}

void vDen::Jv_Open_AUTO(const std::string& Yomi, const StoreRoots& roots)
{
    file_ = false;
    record_.clear();
    for (const std::string* root : {&roots.race(), &roots.flash()}) {
        const std::string path = existingRaceFile(*root, Yomi, memory_);
        // A root without the file ends the search, so the flash root is tried only when the race
        // root has the file but its data kind fails DataKubunSei.
        if (path.empty())
            return;
        const LoadedRecord loaded = loadRecord(path, kRaRecordLength, WhichRecord::First, memory_);
        load(loaded.bytes, loaded.count);
        file_ = DataKubunSei();
        // seiFolder_ names the root last read, even when its data kind then failed.
        seiFolder_ = *root;
        if (file_)
            return;
    }
}

void vDen::Jv_Open_INFO(const std::string& Yomi)
{
    record_.clear();
    file_ = false;
    if (!info_.open(Yomi, kRaRecordLength, memory_))
        return;
    // record_ stays empty until Jv_Read.
    count_ = static_cast<int>(info_.count());
    file_ = true;
}

void vDen::Jv_Read(int Index)
{
    // Reads only while file_ is set; otherwise record_ keeps what it held.
    if (file_)
        record_ = info_.read(Index);
}

void vDen::Jv_Close() { info_.close(); }

// --- fields --------------------------------------------------------------------------------

bool vDen::DataKubunSei() const { return codeIsOneOf(bytes({3, 1}), "567AB"); }
bool vDen::DataKubunFlag() const { return codeIsOneOf(bytes({3, 1}), "234567AB"); }

std::string vDen::G1_Number() const { return get(ra::G1_Number); }
std::string vDen::Ryakusyo6() const { return get(ra::Ryakusyo6); }
std::string vDen::Ryakusyo3() const { return get(ra::Ryakusyo3); }

std::string vDen::GradeCD() const { return get(ra::GradeCD); }
// True when the grade code is one of A, B, C, F, G or H.
bool vDen::GradeMaeuri() const { return codeIsOneOf(bytes(ra::GradeCD), "ABCFGH"); }
std::string vDen::GradeBefore() const { return get(ra::GradeBefore); }
std::string vDen::Sara() const { return get(ra::Sara); }
std::string vDen::Kigo() const { return get(ra::Kigo); }
std::string vDen::Juryo() const { return get(ra::Juryo); }

std::string vDen::Joken(int Index5) const { return raceConditionText(bytes(ra::Joken.at(Index5))); }

std::string vDen::JokenName() const { return get(ra::JokenName); }
std::string vDen::Kyori() const { return get(ra::Kyori); }
std::string vDen::KyoriBefore() const { return get(ra::KyoriBefore); }
std::string vDen::Track() const { return get(ra::Track); }
std::string vDen::TrackRyaku() const { return get(ra::TrackRyaku); }
std::string vDen::TrackRL() const { return get(ra::TrackRL); }
std::string vDen::TrackUchiSoto() const { return get(ra::TrackUchiSoto); }
std::string vDen::TrackBefore() const { return get(ra::TrackBefore); }
std::string vDen::Course() const { return get(ra::Course); }
std::string vDen::CourseBefore() const { return get(ra::CourseBefore); }

namespace {
// Money fields hold hundreds of yen in eight digits; shown are the first six (ten-thousands).
std::string tenThousands(std::string_view record, const FieldLayout& field)
{
    // Dropping the last two digits turns hundreds of yen into ten-thousands; "00123400" becomes
    // "001234", which is 1234 ten-thousand yen.
    return fieldRaw(record, field.pos, field.len - 2);
}
} // namespace

std::string vDen::Honsyokin(int Index7) const { return tenThousands(record_, ra::Honsyokin.at(Index7)); }
std::string vDen::HonsyokinBefore(int Index5) const { return tenThousands(record_, ra::HonsyokinBefore.at(Index5)); }
std::string vDen::Fukasyokin(int Index5) const { return tenThousands(record_, ra::Fukasyokin.at(Index5)); }
std::string vDen::FukasyokinBefore(int Index3) const { return tenThousands(record_, ra::FukasyokinBefore.at(Index3)); }

std::string vDen::HassoTime() const { return get(ra::HassoTime); }
std::string vDen::StartTime() const { return digitPattern(HassoTime(), "##:##"); }
std::string vDen::HassoTimeBefore() const { return get(ra::HassoTimeBefore); }
std::string vDen::TosuToroku() const { return get(ra::TosuToroku); }
std::string vDen::TosuSyusso() const { return get(ra::TosuSyusso); }
std::string vDen::TosuNyusen() const { return get(ra::TosuNyusen); }
std::string vDen::Tenki() const { return get(ra::Tenki); }
std::string vDen::JotaiSiba() const { return get(ra::JotaiSiba); }
std::string vDen::JotaiDirt() const { return get(ra::JotaiDirt); }
std::string vDen::LapTime(int Index25) const { return get(ra::LapTime.at(Index25)); }
std::string vDen::SyogaiMileTime() const { return get(ra::SyogaiMileTime); }
std::string vDen::HaronTimeS3() const { return furlongTime(get(ra::HaronTimeS3)); }
std::string vDen::HaronTimeS4() const { return furlongTime(get(ra::HaronTimeS4)); }
std::string vDen::HaronTimeL3() const { return furlongTime(get(ra::HaronTimeL3)); }
std::string vDen::HaronTimeL4() const { return furlongTime(get(ra::HaronTimeL4)); }
std::string vDen::Corner(int Index4) const { return get(ra::Corner.at(Index4)); }
std::string vDen::CornerSyukaisu(int Index4) const { return get(ra::CornerSyukaisu.at(Index4)); }
std::string vDen::CornerTuka(int Index4) const { return get(ra::CornerTuka.at(Index4)); }
std::string vDen::RecordUp() const { return get(ra::RecordUp); }

std::string vDen::Tosu() const
{
    const std::string registered = TosuToroku();
    // A registered count of "00" falls back to the starters' count.
    return registered == "00" ? TosuSyusso() : registered;
}

std::string vDen::Wakjun(int No1) const
{
    // The bracket number comes from the field size and the horse number.
    return std::to_string(bracketOfHorse(static_cast<int>(integerValue(Tosu())), No1));
}

RgbColor vDen::WakColor(int No1) const { return bracketColor(No1); }
RgbColor vDen::WkRenColor(int WakBanColor) const { return bracketQuinellaColor(WakBanColor); }
RgbColor vDen::Wkcfont(int No1) const { return bracketTextColor(No1); }
RgbColor vDen::WkRenfont(int WakBanColor) const { return bracketTextColor(WakBanColor); }

long long vDen::distance() const { return integerValue(bytes(ra::Kyori)); }

} // namespace hoofline
