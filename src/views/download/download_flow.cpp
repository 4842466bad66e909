/*
 * Runs the download window's flows through hooks and a host, without holding the window's widgets.
 * Each public flow refuses to start while running_ is set. It calls begin, which disables the main
 * controls, clears the stop flag and notes the start time. It then runs the engines: JvDIFF once
 * per spec in runSpec, and JvTOKU in weekly. Finally, finish writes the status and progress, calls
 * afterRun unless stopped, and enables the controls again. stop can arrive while an engine runs
 * and reaches it through engine_, which is set only around that engine's JvOpen. log_ keeps one
 * entry per spec of kLogDataSpecs, from which each run takes its start times.
 */
#include "views/download/download_flow.h"

#include <algorithm>
#include <memory>

#include "acquire/download_steps.h"
#include "acquire/file_record.h"
#include "acquire/jv_diff.h"
#include "acquire/jv_race.h"
#include "acquire/jv_toku.h"
#include "base/app_paths.h"
#include "base/main_controls.h"
#include "base/ui_host.h"

namespace hoofline {

const char* const kDiskSpaceQuestion = "インストールには\r\n"
                                       "Windows XP FileSystem NTFS で使用している方は５０ＧＢ以上の空き必要です\r\n"
                                       "FileSystem FAT32 などで使用している方は２００ＧＢ以上の空き必要です";

std::vector<std::string> updateDataSpecs(const std::array<bool, 18>& raceKinds)
{
    // Flags 0 to 12 are not read here. For example, with flags 13 and 17 on, the list is RACE,
    // DIFN, BLDN, SLOP, SNPN.
    std::vector<std::string> specs{"RACE", "DIFN", "BLDN"};
    const std::pair<const char*, int> optional[] = {
        {"SLOP", 13}, {"YSCH", 14}, {"HOSN", 15}, {"HOYU", 16}, {"SNPN", 17}};
    for (const auto& [spec, flag] : optional)
        if (raceKinds[flag])
            specs.emplace_back(spec);
    return specs;
}

std::string setupElapsedText(long long seconds)
{
    // Negative times count as 0, and seconds are cut to whole minutes. For example, 3725 s gives
    // 62 minutes, shown as 1 hour and 2 minutes.
    const long long minutes = std::max(0LL, seconds) / 60;
    return "セットアップ  " + std::to_string(minutes / 60) + " 時間 " + std::to_string(minutes % 60) + " 分";
}

std::string updateElapsedText(long long seconds)
{
    // For example, 125 s gives 2 minutes and 5 seconds.
    seconds = std::max(0LL, seconds);
    return "データ更新  " + std::to_string(seconds / 60) + " 分 " + std::to_string(seconds % 60) + " 秒";
}

// For example, "20240315" gives "20240101000000".
std::string yearStartTime(std::string_view yyyymmdd) { return std::string(yyyymmdd.substr(0, 4)) + "0101000000"; }

// log_ starts with one empty entry per logged spec, so runSpec can index it before refreshLog has
// run.
DownloadFlow::DownloadFlow(JvLink& link, UiHost& host, MainControls& mainControls, std::filesystem::path programFolder,
                           DownloadFlowHooks hooks, Clock clock)
    : today(&todayText), link_(link), host_(host), mainControls_(mainControls),
      programFolder_(std::move(programFolder)), hooks_(std::move(hooks)), clock_(std::move(clock)),
      log_(kLogDataSpecs.size())
{
}

void DownloadFlow::refreshLog()
{
    const DownloadLog log(logFilePath(programFolder_));
    // Cleared first, so a missing log or a spec missing from it leaves empty rows rather than old
    // ones.
    log_.assign(kLogDataSpecs.size(), DownloadLogEntry{});
    if (log.exists()) {
        for (std::size_t i = 0; i < kLogDataSpecs.size(); ++i)
            log_[i] = log.entry(kLogDataSpecs[i]);
        const std::filesystem::path copy = logCopyFilePath(programFolder_);
        // A failed copy is shown as an error, but the rows are still read and shown.
        if (const StoreError error = copyCompletedLogEntries(log.file(), copy))
            host_.message(storeFailureText(copy.string(), error), MessageIcon::Error);
    }
    if (hooks_.showLog)
        hooks_.showLog(log_);
}

bool DownloadFlow::diskSpaceAgreed()
{
    // The question is asked only while no download log exists; after the first download it is
    // skipped.
    if (DownloadLog(logFilePath(programFolder_)).exists())
        return true;
    return host_.message(kDiskSpaceQuestion, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void DownloadFlow::begin()
{
    mainControls_.SetMainControlsEnabled(false);
    stop_ = false;
    running_ = true;
    started_ = clock_();
}

long long DownloadFlow::elapsedSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(clock_() - started_).count();
}

void DownloadFlow::runSpec(const std::string& spec, int option, RecordStore* store)
{
    // Checked per spec, so after a stop the remaining specs of an update are skipped.
    if (stop_)
        return;
    const auto row = std::find(kLogDataSpecs.begin(), kLogDataSpecs.end(), spec);
    // A spec that is not in kLogDataSpecs starts from an empty log entry.
    const DownloadLogEntry entry = row == kLogDataSpecs.end() ? DownloadLogEntry{} : log_[row - kLogDataSpecs.begin()];
    const DownloadStart start = StartTimes(entry, hooks_.userDate(), host_);
    if (start.cancelled)
        return;
    hooks_.setFramesEnabled(false);
    hooks_.setLabels(start.fromFileTime, start.fromTime);
    JvDIFF engine(link_, host_, hooks_.settings(), logFilePath(programFolder_), store);
    // Points at the stack engine only while JvOpen runs, so stop() never reaches an engine that is
    // already gone.
    engine_ = &engine;
    engine.JvOpen(start.readCode, start.fromFileTime, start.fromTime, spec, option);
    engine_ = nullptr;
    hooks_.setLabels("", "");
    hooks_.setFramesEnabled(true);
}

// Always option 2, from 1 January of today's year.
void DownloadFlow::weekly(const std::string& spec)
{
    JvTOKU engine(link_, hooks_.settings(), raceListFilePath(programFolder_));
    engine.JvOpen(yearStartTime(today()), spec, 2, host_);
}

void DownloadFlow::finish(const std::string& elapsed)
{
    // Flushed first so that the status text of panel 1 read below is what the engines wrote.
    host_.flush(); // the panels as the engines left them, read below
    if (stop_) {
        host_.message("データ処理を中止しました", MessageIcon::Information);
        host_.setStatus(3, "中止しました");
    }
    // An error text left in panel 1 is kept instead of being overwritten with the elapsed time.
    if (hooks_.status(1).find("エラー") == std::string::npos) {
        host_.setStatus(3, "　終了");
        host_.setStatus(1, elapsed);
    }
    host_.setProgress(1, 100, 100);
    host_.setProgress(2, 100, 100);
    host_.flush();
    if (!stop_)
        hooks_.afterRun();
    running_ = false;
    mainControls_.SetMainControlsEnabled(true);
}

void DownloadFlow::itemButton(int index)
{
    // The disk space question comes before begin here, so a refusal leaves nothing to undo.
    if (running_ || index < 0 || index >= static_cast<int>(kItemDataSpecs.size()) || !diskSpaceAgreed())
        return;
    begin();
    runSpec(std::string(kItemDataSpecs[index]), 3);
    refreshLog();
    finish(setupElapsedText(elapsedSeconds()));
}

void DownloadFlow::updateButton(int index)
{
    if (running_)
        return;
    begin();
    // Here begin has already disabled the main controls, so a refusal must clear running_ and
    // enable them again itself.
    if (!diskSpaceAgreed()) {
        running_ = false;
        mainControls_.SetMainControlsEnabled(true);
        return;
    }
    // Option 4 when setup is selected, else 1.
    const int option = hooks_.setupSelected() ? 4 : 1;
    {
        // One store for all data specs: the folders one spec made stay known to the next.
        RecordStore store(filingConfigOf(hooks_.settings()), host_, &link_);
        for (const std::string& spec : updateDataSpecs(hooks_.settings().raceKinds))
            runSpec(spec, option, &store);
    }
    refreshLog();
    // This week's special data follows even after a stop.
    if (index == 1)
        weekly("TOKU");
    finish(updateElapsedText(elapsedSeconds()));
}

void DownloadFlow::updateAfterWeek()
{
    if (running_)
        return;
    // No disk space question on this path.
    begin();
    weekly("RACE");
    finish(updateElapsedText(elapsedSeconds()));
}

void DownloadFlow::stop()
{
    // The main controls come back at once; finish enables them again when the flow ends.
    mainControls_.SetMainControlsEnabled(true);
    stop_ = true;
    if (engine_)
        engine_->StopMode();
}

} // namespace hoofline
