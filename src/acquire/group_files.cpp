// The group files of the flash store: the weather file of a course and day, and the odds
// series (.odz) and time series (.jra) of a race. A group file is rebuilt the first time its
// key comes in a request and then grows by one line per record.
#include <array>
#include <optional>
#include <string>

#include "acquire/file_record.h"
#include "acquire/record_check.h"
#include "acquire/store_target.h"

namespace hoofline {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kMaxRetainedLines = 9999;
constexpr std::size_t kSaleFlag = 39; // byte 40

// Where a snapshot stands in a race's series: the announcement time (bytes 28-35) of a
// record of data kind "1", else its data kind.
std::string_view orderOf(std::string_view line)
{
    if (line.size() < 3)
        return {};
    if (line[2] == '1')
        return line.size() > 27 ? line.substr(27, 8) : std::string_view{};
    return line.substr(2, 1);
}

bool isWithdrawn(std::string_view record) { return record.size() > 2 && record[2] == '0'; }

// A withdrawn record (data kind "0") leaves no line in a group file.
void addLine(std::string& content, std::string_view record)
{
    if (!isWithdrawn(record))
        content.append(record).append(kLineEnd);
}

std::string lineOf(std::string_view record)
{
    std::string line;
    addLine(line, record);
    return line;
}

// The first record of a group key in a request starts its group file, the next ones are
// appended; the key is remembered once the file is made.
template <typename Append, typename Start>
FilingResult intoGroup(std::string key, std::string& groupKey, Append append, Start start)
{
    if (key == groupKey)
        return append();
    FilingResult result = start();
    if (!result.failed())
        groupKey = std::move(key);
    return result;
}

} // namespace

FilingResult RecordStore::startGroupFile(const Target& target, std::string_view content)
{
    // A group started by a withdrawn record holds no line: no file, rather than an empty one
    // that reads like the leftover of a killed run.
    if (content.empty()) {
        if (StoreError error = files_.remove(target.folder, target.path.name))
            return fail(target.path.name, error);
        return {FilingOutcome::Deleted};
    }
    if (StoreError error = files_.write(target.folder, target.path.name, content))
        return fail(target.path.name, error);
    return {FilingOutcome::Created};
}

FilingResult RecordStore::appendGroupLine(const Target& target, std::string_view record)
{
    if (isWithdrawn(record))
        return {FilingOutcome::Skipped};
    line_.assign(record).append(kLineEnd);
    if (StoreError error = files_.append(target.folder, target.path.name, line_))
        return fail(target.path.name, error);
    return {FilingOutcome::Appended};
}

FilingResult RecordStore::fileWeatherGroup(std::string_view buffer)
{
    if (auto failure = sweepFailure())
        return *failure;
    std::string_view record;
    if (auto problem = receivedRecord(buffer, record))
        return reject(std::move(*problem));
    if (!isFiledBy(StoreFileKind::WeatherGroup, record.substr(0, 2), FilingProfile::Flash))
        return {FilingOutcome::NotFiled};
    Target target;
    FilingResult rejection;
    if (!nameTarget(StoreFileKind::WeatherGroup, record, FilingProfile::Flash, target, rejection))
        return rejection;
    return intoGroup(
        target.display(), weatherKey_, [&] { return appendGroupLine(target, record); },
        [&] { return startGroupFile(target, lineOf(record)); });
}

// The checks both series share: nothing when the record goes on to the named target.
std::optional<FilingResult> RecordStore::seriesFilter(std::string_view& record, StoreFileKind kind, Target& target)
{
    if (auto failure = sweepFailure())
        return failure;
    if (auto problem = receivedRecord(std::string_view(record), record))
        return reject(std::move(*problem));
    if (!isFiledBy(kind, record.substr(0, 2), FilingProfile::Flash))
        return FilingResult(FilingOutcome::NotFiled);
    if (record.size() <= kSaleFlag)
        return reject(keyProblemText(record, {NamingStatus::TooShort, int(kSaleFlag) + 1, 1}));
    if (record[kSaleFlag] != '7')
        return FilingResult(FilingOutcome::Skipped);
    FilingResult rejection;
    if (!nameTarget(kind, record, FilingProfile::Flash, target, rejection))
        return rejection;
    return std::nullopt;
}

FilingResult RecordStore::fileTimeSeries(std::string_view record)
{
    Target target;
    if (auto done = seriesFilter(record, StoreFileKind::TimeSeries, target))
        return *done;
    return intoGroup(
        target.display(), seriesKey_, [&] { return appendGroupLine(target, record); },
        [&] { return startGroupFile(target, lineOf(record)); });
}

FilingResult RecordStore::fileOddsSeries(std::string_view record)
{
    Target target;
    if (auto done = seriesFilter(record, StoreFileKind::OddsSeries, target))
        return *done;
    return intoGroup(
        target.display(), seriesKey_, [&] { return appendGroupLine(target, record); },
        [&] {
            // First record of this race in the request: keep the older snapshots that come before it.
            std::string content;
            bool exists = false;
            std::string_view stored;
            if (config_.OdzSave != 1) {
                if (StoreError error = files_.read(target.folder, target.path.name, exists, stored))
                    return fail(target.path.name, error);
            }
            if (exists) {
                const std::string_view newOrder = orderOf(record);
                std::string_view rest = stored;
                // A last line without its line end was cut short: it is no snapshot to keep.
                if (!rest.ends_with('\n'))
                    rest = rest.substr(0, rest.rfind('\n') == std::string_view::npos ? 0 : rest.rfind('\n') + 1);
                std::size_t retained = 0;
                while (!rest.empty() && retained < kMaxRetainedLines) {
                    const std::size_t brk = rest.find('\n');
                    std::string_view line = rest.substr(0, brk);
                    rest = brk == std::string_view::npos ? std::string_view{} : rest.substr(brk + 1);
                    if (line.ends_with('\r'))
                        line.remove_suffix(1);
                    if (line.empty() || !(newOrder > orderOf(line)))
                        continue;
                    ++retained;
                    addLine(content, line);
                }
            }
            addLine(content, record);
            return startGroupFile(target, content);
        });
}

void RecordStore::forgetGroupKeys()
{
    weatherKey_.clear();
    seriesKey_.clear();
}

FilingResult RecordStore::fileRealTimeRecord(std::string_view record, std::string_view dataSpec)
{
    static constexpr std::array<std::string_view, 5> kSingleSpecs{"0B11", "0B12", "0B13", "0B17", "0B20"};
    if (dataSpec == "0B14")
        return record.substr(0, 2) == "WE" ? fileWeatherGroup(record) : FileRecord(record, FilingProfile::Flash);
    for (std::string_view spec : kSingleSpecs)
        if (dataSpec == spec)
            return FileRecord(record, FilingProfile::Flash);
    if (dataSpec == "0B41" || dataSpec == "0B42")
        return fileTimeSeries(record);
    if (dataSpec.size() == 4 && dataSpec.substr(0, 3) == "0B3" && dataSpec[3] >= '0' && dataSpec[3] <= '6')
        return fileOddsSeries(record);
    return {FilingOutcome::NotFiled};
}

} // namespace hoofline
