#pragma once
// A generated season filed into a test home's store the way the download window and the
// flash window file it, without their windows: accumulated data specs with the setup's
// engine, this week's races with the weekly engine. Nothing is reported.
#include <initializer_list>
#include <string>

#include "acquire/jv_diff.h"
#include "acquire/jv_toku.h"
#include "base/app_paths.h"
#include "base/download_settings.h"
#include "base/settings_file.h"
#include "base/ui_host.h"
#include "window_test_support.h"

namespace hoofline::testing {

struct QuietHost : UiHost {
    MessageAnswer message(const std::string&, MessageIcon, MessageButtons, const std::string&) override
    {
        return MessageAnswer::Yes;
    }
    void setStatus(int, const std::string&) override {}
    void setProgress(int, int, int) override {}
    void processEvents() override {}
    void sleepMs(int) override {}
    void setBusy(bool) override {}
};

inline DownloadSettings storeSettings(const TestHome& home)
{
    DownloadSettings settings;
    loadDownloadSettings(home.folder, home.dir.path().toStdString(), settings);
    settings.NoWait = 1;
    return settings;
}

// Every race kind wanted (a first run leaves breeders, owners and records out).
inline void wantEveryRaceKind(TestHome& home)
{
    for (int i = 0; i < 18; ++i)
        WriteIni("RACE", std::to_string(i) + "SIKI", "1", home.folder / "Hoofline.ini");
    home.load();
}

// A setup of the given data specs ("RACE", "DIFN" ...).
inline void setUpSpecs(const TestHome& home, std::initializer_list<const char*> specs)
{
    const DownloadSettings settings = storeSettings(home);
    auto link = home.link();
    link->JvInit("TEST");
    QuietHost quiet;
    for (const char* spec : specs) {
        JvDIFF setup(*link, quiet, settings, logFilePath(home.folder));
        setup.JvOpen("", "", "19860101000000", spec, 4);
    }
}

// This week's races (weekly "RACE"); the race list it writes goes to `raceList`.
inline void fileWeekRaces(const TestHome& home, const std::filesystem::path& raceList)
{
    auto link = home.link();
    link->JvInit("TEST");
    QuietHost quiet;
    JvTOKU week(*link, storeSettings(home), raceList);
    week.JvOpen("20240101000000", "RACE", 2, quiet);
}

} // namespace hoofline::testing
