#pragma once
// Shared by the download and flash window tests: a program folder of its own, a main-window
// lock that records its calls, and a JV-Link that forwards to the feed stand-in while it
// records the requests and can act on a read (as a user pressing a button meanwhile would).
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acquire/feed/feed_jv_link.h"
#include "acquire/feed/feed_settings.h"
#include "acquire/jv_link.h"
#include "app/child_window_table_qt.h"
#include "app/frmHFL.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "base/settings_file.h"
#include "jvgen/season_feed.h"
#include "ui/child_windows.h"
#include "ui/fonts.h"

namespace hoofline::testing {

class RecordingMainControls : public MainControls {
public:
    std::vector<bool> calls;
    void SetMainControlsEnabled(bool enabled) override { calls.push_back(enabled); }
    bool enabled() const { return calls.empty() || calls.back(); }
};

class ObservedJvLink : public JvLink {
public:
    explicit ObservedJvLink(std::unique_ptr<JvLink> inner) : inner_(std::move(inner)) {}

    std::vector<std::string> opens; // "spec" of JVOpen, "spec key" of JVRTOpen
    int reads = 0;                  // JvRead and readBytes calls
    std::function<void(int reads)> onRead;

    int JvInit(const std::string& id) override { return inner_->JvInit(id); }
    int JVOpen(const std::string& spec, const std::string& from, int option, int& readCount, int& downloadCount,
               std::string& last) override
    {
        opens.push_back(spec);
        return inner_->JVOpen(spec, from, option, readCount, downloadCount, last);
    }
    int JVRTOpen(const std::string& spec, const std::string& key) override
    {
        opens.push_back(spec + " " + key);
        return inner_->JVRTOpen(spec, key);
    }
    int JVStatus() override { return inner_->JVStatus(); }
    int JvRead(std::string& record, int& size, std::string& fileName) override
    {
        count();
        return inner_->JvRead(record, size, fileName);
    }
    int readBytes(std::string& record, int& size, std::string& fileName) override
    {
        count();
        return inner_->readBytes(record, size, fileName);
    }
    int skipFile() override { return inner_->skipFile(); }
    std::string currentFileTimestamp() const override { return inner_->currentFileTimestamp(); }
    int JVFileDelete(const std::string& fileName) override { return inner_->JVFileDelete(fileName); }
    int JVClose() override { return inner_->JVClose(); }
    int settingsDialog() override { return inner_->settingsDialog(); }
    std::string savePath() const override { return inner_->savePath(); }
    int saveFlag() const override { return inner_->saveFlag(); }
    std::string version() const override { return inner_->version(); }
    int silksBitmap(const std::string& d, const std::string& p) override { return inner_->silksBitmap(d, p); }

private:
    void count()
    {
        ++reads;
        if (onRead)
            onRead(reads);
    }
    std::unique_ptr<JvLink> inner_;
};

// A program folder and user home in a temporary folder, its settings loaded as start-up does.
struct TestHome {
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString() + "/home"};
    std::filesystem::path feed{dir.path().toStdString() + "/feed"};
    std::unique_ptr<AppStart> app;

    // A settings file with the kind flags of a first run (race kinds 0-7, 11 and 17, every
    // flash kind); noWait: the store's pauses off, so that a setup in a test takes seconds.
    explicit TestHome(bool noWait = true)
    {
        std::filesystem::create_directories(folder);
        const auto ini = folder / "Hoofline.ini";
        for (int i = 0; i < 18; ++i)
            WriteIni("RACE", std::to_string(i) + "SIKI", i <= 7 || i == 11 || i == 17 ? "1" : "0", ini);
        for (int i = 0; i < 14; ++i)
            WriteIni("Odds", std::to_string(i) + "SIKI", "1", ini);
        WriteIni("Option", "NoWait", noWait ? "1" : "0", ini);
        load();
    }
    void load() { app = std::make_unique<AppStart>(startApplication(folder, dir.path().toStdString())); }

    std::unique_ptr<ObservedJvLink> link() const
    {
        return std::make_unique<ObservedJvLink>(
            std::make_unique<FeedJvLink>(FeedSettings{feed.string(), (folder / "JVData").string(), 1, 0}, folder));
    }
    // A synthetic feed of `days` race days from 6 January 2024, this week around `today`.
    jvgen::FeedSummary makeFeed(int days, const std::string& today = "20240113")
    {
        jvgen::GenOptions o;
        o.seed = 5;
        o.fromYear = 2024;
        o.days = days;
        o.today = today;
        return jvgen::generateFeed(o, feed.string());
    }
    // The stand-in configured in the program folder (what the main window's child windows
    // make for themselves) serves this home's feed.
    void configureFeed() const
    {
        std::filesystem::create_directories(folder / "JVData");
        saveFeedSettings(folder, FeedSettings{feed.string(), (folder / "JVData").string(), 1, 0});
    }
    ChildWindowContext context(MainControls& controls) { return ChildWindowContext{*app, controls, nullptr}; }
};

// A window of type W on a home of its own, with the main-window lock recorded and its
// JV-Link observed; open() makes and shows it, the end of the test deletes it.
template <typename W>
struct OpenWindow {
    TestHome home;
    RecordingMainControls controls;
    ObservedJvLink* link = nullptr;
    W* w = nullptr;

    explicit OpenWindow(bool noWait = true) : home(noWait) {}
    ~OpenWindow() { delete w; }
    // extra: the window's arguments after its context and JV-Link.
    template <typename... Extra>
    void open(Extra&&... extra)
    {
        auto l = home.link();
        link = l.get();
        w = new W(home.context(controls), std::move(l), std::forward<Extra>(extra)...);
        w->show();
    }
};

// The main window (not yet shown) on a home whose child windows' own JV-Link serves a
// generated feed of nine race days, with the Windows fonts mapped as the program maps them.
struct MainWindowOnFeed {
    TestHome home;
    std::unique_ptr<frmHFL> main;

    MainWindowOnFeed()
    {
        installFontSubstitutions();
        home.makeFeed(9);
        home.configureFeed();
        main = std::make_unique<frmHFL>(*home.app, home.link(), applicationWindows());
    }
};

inline QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
// The text of status panel i (1-4).
// The texts of one column of a list, top to bottom.
inline QStringList column(QTreeWidget* list, int c)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(c);
    return texts;
}

inline QString panel(QWidget* w, int i) { return w->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text(); }

// Saves a picture of the window as it paints itself (with the platform's fonts, e.g. under
// Xvfb) to $HOOFLINE_SCREENSHOT_DIR/<name>.png when that is set.
inline void saveScreenshot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("HOOFLINE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window.grab().save(dir + "/" + name + ".png");
}

} // namespace hoofline::testing
