/*
 * Builds and drives the flash data window: the kind boxes, two date frames, the time and interval
 * lists, a grid of buttons and a checkable race list whose rows mirror rows_. Each fetching button
 * goes through download(), which sets busy_ so that a second run, a timer tick included, is
 * refused, then runs its body and calls exportToDatabase after a record fetch unless stop_ is set.
 * The window is also OddsSchedule's ScheduleActions: the schedule reads the time choices through
 * scheduleSettings, starts and stops the two one-second timers through setTimers, and calls back
 * into fetchMeetingList, fetchRace and specifiedPass. rows_ is the source of truth: showRows
 * rebuilds the tree from it, and rowChanged writes ticks back by row index.
 */
#include "views/flash/frmODDS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "acquire/jv_link.h"
#include "acquire/jv_race.h"
#include "acquire/jv_toku.h"
#include "base/app_paths.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "base/paced_host.h"
#include "base/settings.h"
#include "base/text_ops.h"
#include "ui/message_box.h"
#include "ui/window_parts.h"
#include "views/download/download_flow.h"
#include "views/odds_series/odds_series_opener_qt.h"

namespace hoofline {
namespace {

// The main window's controls locked while a download of the automatic mode runs.
class LockMain {
public:
    // The controls come back on when the guard leaves scope on any path, an exception included,
    // unlike download's lockMain flag, which re-enables them only after the body returns.
    explicit LockMain(MainControls& m) : m_(m) { m_.SetMainControlsEnabled(false); }
    ~LockMain() { m_.SetMainControlsEnabled(true); }

private:
    MainControls& m_;
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

QComboBox* makeList(const QString& name, const std::vector<std::string>& items, int index)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const auto& item : items)
        list->addItem(qs(item));
    // Clamping turns a stored setting outside the list into the nearest end: a stored index of 25
    // on a 19-item list selects index 18.
    list->setCurrentIndex(std::clamp(index, 0, list->count() - 1));
    return list;
}

// Each item is i * step, zero-padded to two digits: twoDigits(12, 5) gives "00", "05" up to "55".
// A combo's index therefore times the step gives back the value, which scheduleSettings relies on.
std::vector<std::string> twoDigits(int count, int step)
{
    std::vector<std::string> items;
    char text[4];
    for (int i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, "%02d", i * step);
        items.emplace_back(text);
    }
    return items;
}

// Columns of the race list: the row text, then the six columns of a race row, the key last.
constexpr int kColumns = 7;
// The column the odds series menu entry and button read a race's key from; it must match the
// default branch of cell().
constexpr int kKeyColumn = 6;

std::string cell(const RaceRow& row, int column)
{
    switch (column) {
    case 0: return row.label;
    case 1: return row.date;
    case 2: return row.post;
    case 3: return row.cls;
    case 4: return row.tosu;
    case 5: return row.special;
    // Any column past 5 falls through to the key, so column 6 shows it and sorting by column 6
    // sorts by key.
    default: return row.key;
    }
}

} // namespace

frmODDS::frmODDS(const ChildWindowContext& context, std::unique_ptr<JvLink> link, Clock clock)
    : ChildWindow(context, std::move(link), QStringLiteral("frmODDS"), QStringLiteral("速報データダウンロード"),
                  "Odds"),
      clock_(clock ? std::move(clock) : Clock(&localNow))
{
    // The race list first: the lists' column holds the button that opens a listed race's odds.
    list_ = makeReportList({{"馬場", 1100},
                            {"開催日", 1300},
                            {"発走", 800},
                            {"条件", 800},
                            {"頭数", 600},
                            {"特別", 2200},
                            {"指定キー", 2000}},
                           QStringLiteral("ListViewRA"), true);
    addOddsSeriesMenuEntry(list_, kKeyColumn, context_);

    // Laid out to the window's fixed size (11265 x 6985 twips): the kinds in two columns
    // beside the dates, times and lists; the buttons below; then the race list, progress and
    // status.
    auto* top = new QGridLayout(this);
    top->setContentsMargins(6, 4, 6, 2);
    top->setVerticalSpacing(3);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(4);
    upper->addWidget(buildKinds());
    auto* choices = new QGridLayout;
    choices->setSpacing(3);
    choices->addWidget(buildDates("開始日付", QStringLiteral("1"), 0), 0, 0);
    choices->addWidget(buildDates("終了日付", QStringLiteral("2"), 1), 0, 1);
    choices->addWidget(buildTimes(), 1, 0);
    choices->addWidget(buildLists(), 1, 1, 2, 1);
    choices->setRowStretch(3, 1);
    upper->addLayout(choices, 1);
    top->addLayout(upper, 0, 0);
    top->addWidget(buildButtons(), 1, 0);

    list_->header()->setSectionsClickable(true);
    // Keeps rows_ in step with the user's ticks. showRows blocks this signal while it rebuilds, so
    // the rebuild does not write back into rows_.
    connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { rowChanged(item); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        // Toggling the check state here fires itemChanged, so a double click reaches rows_ through
        // rowChanged.
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // The header click sorts rows_, not the tree, so tree order and rows_ order stay the same;
    // rowChanged depends on that to map an item to its row by index.
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) { sortByColumn(column); });
    top->addWidget(list_, 2, 0);
    top->setRowStretch(2, 1);
    addProgressAndStatus(top, 3, 1, {0, 2500, 2500, 2500});

    // Neither timer runs until setTimers starts it; each fires once a second while running.
    waitTimer_ = new QTimer(this);
    waitTimer_->setObjectName(QStringLiteral("TimerWait"));
    waitTimer_->setInterval(1000);
    fetchTimer_ = new QTimer(this);
    fetchTimer_->setObjectName(QStringLiteral("TimerFetch"));
    fetchTimer_->setInterval(1000);

    // The settings callback reads app_.settings on each call, so kind changes made between passes
    // reach later passes without rebuilding requests_.
    requests_ = std::make_unique<OddsRequests>(jvLink(), host_, [this] { return currentSettings(); });
    schedule_ = std::make_unique<OddsSchedule>(static_cast<ScheduleActions&>(*this), clock_);
    // A tick that falls due while a download of this window runs is dropped; the timer
    // brings the next one a second later.
    connect(waitTimer_, &QTimer::timeout, this, [this] { download([this] { schedule_->waitingTick(); }, false); });
    connect(fetchTimer_, &QTimer::timeout, this, [this] { download([this] { schedule_->fetchTick(); }, false); });

    // When the week list file is missing, rows_ and the list stay empty.
    raceListFromWeek();
    finishSetup(11265, 6985);
}

frmODDS::~frmODDS() = default;

QWidget* frmODDS::buildKinds()
{
    kindFrame_ = new QGroupBox(QStringLiteral("データ種別"));
    kindFrame_->setObjectName(QStringLiteral("FrameKinds"));
    // Two columns: kinds 0-7, then kinds 8-13 and "最新オッズのみ保存".
    auto* grid = new QGridLayout(kindFrame_);
    compactFrame(grid);
    grid->setVerticalSpacing(0);
    constexpr int kRows = 8;
    // Kind i goes to row i % 8, column i / 8: kind 9 lands in row 1 of the second column. Each
    // toggle writes straight to the settings; saveSettings persists them through saveFlashKinds.
    for (int i = 0; i < kFlashKindCount; ++i) {
        auto* check = new QCheckBox(qs(std::string(flashKindCaption(i))));
        check->setObjectName(QStringLiteral("Check%1").arg(i));
        check->setChecked(app_.settings.flashKind(i));
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) { app_.settings.setFlashKind(i, on); });
        grid->addWidget(check, i % kRows, i / kRows);
    }
    auto* latest = settingCheck("最新オッズのみ保存", QStringLiteral("CheckOdzSave"), Setting::OdzSave);
    latest->setToolTip(QStringLiteral("取得間隔時系列または最新オッズ"));
    // The box takes the row after the last kind in the second column: with 14 kinds, 14 % 8 = 6,
    // so row 6, below kind 13.
    grid->addWidget(latest, kFlashKindCount % kRows, 1);
    return kindFrame_;
}

QWidget* frmODDS::buildDates(const char* caption, const QString& suffix, std::array<QLineEdit*, 2>::size_type index)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption));
    frame->setObjectName(QStringLiteral("FrameDate") + suffix);
    auto* row = new QHBoxLayout(frame);
    compactFrame(row);
    const std::string d = dayText(clock_());
    // dayText gives eight digits, year then two-digit month and day, split here into a QDate.
    const QDate date(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)), std::stoi(d.substr(6, 2)));
    // The spin lambda captures the address of the years_ slot, not the line edit, which does not
    // exist until makeDateFields returns; the slot is filled just below, before any click can
    // come.
    QLineEdit** year = &years_[index];
    DateFields f = makeDateFields(
        date, date.day(), [year](int step) { stepYear(*year, step); }, suffix);
    years_[index] = f.year;
    months_[index] = f.month;
    days_[index] = f.day;
    f.addTo(row);
    return frame;
}

QWidget* frmODDS::buildTimes()
{
    auto* frame = new QGroupBox(QStringLiteral("取得時間（開始～終了）"));
    frame->setObjectName(QStringLiteral("FrameTime"));
    auto* row = new QHBoxLayout(frame);
    compactFrame(row);
    // The defaults run from 07:30 to 17:00: minute index 6 times 5 is 30. scheduleSettings reads
    // these indices back, the hour index as the hour and the minute index times 5.
    startHour_ = makeList(QStringLiteral("ComboStartHour"), twoDigits(24, 1), 7);
    startMinute_ = makeList(QStringLiteral("ComboStartMinute"), twoDigits(12, 5), 6);
    endHour_ = makeList(QStringLiteral("ComboEndHour"), twoDigits(24, 1), 17);
    endMinute_ = makeList(QStringLiteral("ComboEndMinute"), twoDigits(12, 5), 0);
    row->addWidget(startHour_);
    row->addWidget(startMinute_);
    row->addWidget(new QLabel(QStringLiteral("～")));
    row->addWidget(endHour_);
    row->addWidget(endMinute_);
    return frame;
}

QWidget* frmODDS::buildLists()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* times = new QGroupBox(QStringLiteral("取得間隔 および 発走時間前"));
    times->setObjectName(QStringLiteral("FrameInterval"));
    auto* timesRow = new QHBoxLayout(times);
    compactFrame(timesRow);
    // The three lists reopen on the indices saved by saveSettings; makeList clamps a stored index
    // that no longer fits.
    interval_ = makeList(QStringLiteral("ComboInterval"), intervalItems(), app_.settings.value(Setting::OdzTime));
    lead_ = makeList(QStringLiteral("ComboLead"), leadItems(), app_.settings.value(Setting::OdzStart));
    timesRow->addWidget(interval_);
    timesRow->addWidget(lead_);
    column->addWidget(times);
    auto* off = new QGroupBox(QStringLiteral("発走時間後チェックオフ"));
    off->setObjectName(QStringLiteral("FrameCheckOff"));
    auto* offRow = new QHBoxLayout(off);
    compactFrame(offRow);
    checkOff_ = makeList(QStringLiteral("ComboCheckOff"), checkOffItems(), app_.settings.value(Setting::OdzLast));
    auto* on = makeButton("オン", QStringLiteral("CheckOffButton"));
    connect(on, &QPushButton::clicked, this, [this] {
        // Unticks each ticked row whose post time plus the chosen minutes has already passed, then
        // redraws, since applyCheckOff changes rows_ only.
        applyCheckOff(rows_, checkOffMinutes(), clock_());
        showRows();
    });
    offRow->addWidget(checkOff_);
    offRow->addWidget(on);
    column->addWidget(off);
    column->addWidget(makeOddsSeriesButton(list_, kKeyColumn, context_, QStringLiteral("ButtonOddsSeries")));
    column->addStretch();
    return box;
}

QWidget* frmODDS::buildButtons()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    struct Button {
        const char* caption;
        const char* name;
        std::function<void()> action;
    };
    // The week buttons reload the race list after their fetch; the special ones leave the list as
    // it is.
    const std::vector<Button> buttons{
        {"特別データ", "ButtonToku", [this] { weekly({"TOKU"}, false); }},
        {"今週データ", "ButtonWeek", [this] { weekly({"RACE"}, true); }},
        {"特別＋補てんデータ", "ButtonTokuPlus",
         [this] {
             weekly({"TOKU", "TCVN"}, false);
         }},
        {"今週＋補てんデータ", "ButtonWeekPlus",
         [this] {
             weekly({"RACE", "RCVN"}, true);
         }},
        {"開催情報取得", "ButtonMeetings", [this] { meetings(); }},
        {"開催オン", "ButtonMeetingOn",
         [this] {
             tickFromToday(rows_, clock_());
             showRows();
         }},
        {"オン", "ButtonOn",
         [this] {
             for (auto& r : rows_)
                 r.ticked = true;
             showRows();
         }},
        {"オフ", "ButtonOff",
         [this] {
             for (auto& r : rows_)
                 r.ticked = false;
             showRows();
         }},
        {"全データダウンロード", "ButtonAllData", [this] { allDataButton(); }},
        {"指定データダウンロード", "ButtonSpecified", [this] { specifiedButton(); }},
        {"速報データ 指定時間内\n自動 ダウンロード", "ButtonAuto", [this] { schedule_->start(); }},
        {"中止", "StopButton", [this] { stop(); }},
        {"時系列\nオッズ", "ButtonSeries", [this] { timeSeriesButton(); }},
        {"指定日\nレース読込", "ButtonStoreRaces", [this] { raceListFromStore(); }},
        {"閉じる", "CloseButton", [this] { close(); }},
    };
    int i = 0;
    for (const Button& b : buttons) {
        auto* button = makeButton(b.caption, QString::fromUtf8(b.name));
        connect(button, &QPushButton::clicked, this, b.action);
        // Five buttons a row: button i sits at row i / 5, column i % 5, so fifteen buttons fill
        // three rows and the close button ends at row 2, column 4.
        grid->addWidget(button, i / 5, i % 5);
        ++i;
    }
    return box;
}

void frmODDS::showRows()
{
    // Without the blocker, clear and setCheckState would fire itemChanged while the tree and rows_
    // do not yet match by index.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const RaceRow& row : rows_) {
        auto* item = new QTreeWidgetItem(list_);
        for (int c = 0; c < kColumns; ++c)
            item->setText(c, qs(cell(row, c)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
    }
    // A text longer than its column widens the column rather than being cut.
    for (int c = 0; c < kColumns; ++c) {
        const int width = list_->columnWidth(c);
        list_->resizeColumnToContents(c);
        // Columns only grow: a 120-pixel column with 80 pixels of text stays at 120, while 200
        // pixels of text widens it to 200.
        if (list_->columnWidth(c) < width)
            list_->setColumnWidth(c, width);
    }
}

void frmODDS::rowChanged(QTreeWidgetItem* item)
{
    const int index = list_->indexOfTopLevelItem(item);
    // The bounds check drops a change for an item with no matching row, such as one not in the top
    // level.
    if (index >= 0 && index < static_cast<int>(rows_.size()))
        rows_[index].ticked = item->checkState(0) == Qt::Checked;
}

void frmODDS::sortByColumn(int column)
{
    // Cells compare as text, so numbers sort by their characters; the sort is stable, so rows with
    // equal cells keep their previous order. A second click on the same header does not reverse
    // the order.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [column](const RaceRow& a, const RaceRow& b) { return cell(a, column) < cell(b, column); });
    showRows();
}

void frmODDS::raceListFromWeek()
{
    // readWeekRaceList returns false without touching rows_ when the file is missing, so the
    // current list and status stay.
    if (!readWeekRaceList(raceListFilePath(app_.programFolder), today(), rows_))
        return;
    showRows();
    endTexts();
}

void frmODDS::raceListFromStore()
{
    // Refused while a download runs; this read does not set busy_ itself.
    if (busy_)
        return;
    auto number = [this](int i) {
        // The year's digits followed by the month and day text form the eight-digit number that
        // storeDateFolders compares against folder names; index 0 is the start frame and index 1
        // the end frame.
        return std::atoll((std::to_string(yearOf(years_[i])) + months_[i]->currentText().toStdString() +
                           days_[i]->currentText().toStdString())
                              .c_str());
    };
    const auto folders = storeDateFolders(app_.settings.root(StoreRoot::Race), number(0), number(1));
    setStatus(1, "開催 " + std::to_string(folders.size()));
    rows_.clear();
    for (std::size_t k = 0; k < folders.size(); ++k) {
        setStatus(1, std::to_string(k + 1) + " / " + std::to_string(folders.size()));
        std::string first;
        auto found = storeRaceRows(folders[k], &first);
        setStatus(2, first);
        rows_.insert(rows_.end(), found.begin(), found.end());
        // Lets the window repaint the status counts and react to input between folders.
        host_.processEvents();
    }
    sortRowsByKey(rows_);
    showRows();
    // Clears panels 1 to 4 once the read is done, so no count stays on screen.
    for (int panel = 1; panel <= 4; ++panel)
        setStatus(panel, "");
}

bool frmODDS::download(const std::function<void()>& body, bool lockMain, Fetch fetch)
{
    // The body runs synchronously; busy_ stays set until it returns, which is how timer ticks and
    // other buttons are refused meanwhile.
    if (busy_)
        return false;
    busy_ = true;
    if (lockMain)
        mainControls_.SetMainControlsEnabled(false);
    body();
    // A stopped fetch skips the export.
    if (fetch == Fetch::Records && !stop_)
        exportToDatabase();
    if (lockMain)
        mainControls_.SetMainControlsEnabled(true);
    busy_ = false;
    closeIfAsked();
    return true;
}

void frmODDS::weekly(const std::vector<std::string>& specs, bool listAfter)
{
    download(
        [&] {
            for (const std::string& spec : specs) {
                // Each spec gets its own engine and paced host, both released before the next spec
                // opens.
                PacedHost paced(host_); // events once a time slice while the records are filed
                JvTOKU engine(jvLink(), currentSettings(), raceListFilePath(app_.programFolder));
                engine.JvOpen(yearStartTime(today()), spec, 2, paced);
            }
            if (listAfter)
                raceListFromWeek();
        },
        true, Fetch::Records);
}

// Not a records fetch, so download itself does not export afterwards.
void frmODDS::meetings()
{
    download([this] {
        setStatus(1, "開催情報取得中");
        fetchMeetingList();
    });
}

void frmODDS::startTexts()
{
    setStatus(1, "ダウンロード開始");
    for (int panel = 2; panel <= 4; ++panel)
        setStatus(panel, "");
}

void frmODDS::endTexts()
{
    // Keeps a message a pass left in panel 1; the end text goes there only when the panel is
    // empty.
    if (status(1).empty())
        setStatus(1, "ダウンロード終了");
    for (int panel = 2; panel <= 4; ++panel)
        setStatus(panel, "");
}

void frmODDS::specifiedButton()
{
    download(
        [this] {
            startTexts();
            passOverRows();
            endTexts();
        },
        true, Fetch::Records);
}

bool frmODDS::specifiedPass()
{
    // Called from a scheduled tick, whose download locks nothing and does not export, so this pass
    // locks the main controls and exports itself.
    const LockMain lock(mainControls_);
    const bool allDone = passOverRows();
    exportToDatabase();
    return allDone;
}

bool frmODDS::passOverRows()
{
    // The kinds are frozen during the pass because requests_ reads the settings on each request;
    // changing a box mid-pass would mix kinds.
    kindFrame_->setEnabled(false);
    const bool allDone = requests_->specifiedPass(rows_, checkOffMinutes(), clock_);
    // Redraws from rows_ after the pass, which receives rows_ by reference.
    showRows();
    kindFrame_->setEnabled(true);
    return allDone;
}

void frmODDS::allDataButton()
{
    download(
        [this] {
            kindFrame_->setEnabled(false);
            startTexts();
            requests_->allData(rows_, stop_);
            kindFrame_->setEnabled(true);
            endTexts();
        },
        true, Fetch::Records);
}

void frmODDS::timeSeriesButton()
{
    download(
        [this] {
            kindFrame_->setEnabled(false);
            setStatus(1, "ダウンロード開始");
            // Panel 4 shows the time series mode before and after the run.
            setStatus(4, "時系列");
            requests_->timeSeries(rows_, stop_);
            showRows();
            kindFrame_->setEnabled(true);
            if (status(1).empty())
                setStatus(1, "ダウンロード終了");
            setStatus(2, "");
            setStatus(3, "");
            setStatus(4, "時系列");
        },
        true, Fetch::Records);
}

void frmODDS::stop()
{
    // The schedule stops first, so no new tick starts; then stop_ ends the current fetch and
    // blocks its export.
    schedule_->stop();
    stop_ = true;
    requests_->stop();
}

// --- the schedule's window ---------------------------------------------------------------

ScheduleSettings frmODDS::scheduleSettings() const
{
    ScheduleSettings s;
    s.startHour = startHour_->currentIndex();
    // Minutes come back from the index times 5, matching twoDigits(12, 5): index 6 gives 30.
    // leadMinutes is the index itself because leadItems steps by one minute.
    s.startMinute = startMinute_->currentIndex() * 5;
    s.endHour = endHour_->currentIndex();
    s.endMinute = endMinute_->currentIndex() * 5;
    s.intervalIndex = interval_->currentIndex();
    s.leadMinutes = lead_->currentIndex();
    return s;
}

void frmODDS::setStatus(int panel, const std::string& text) { host_.setStatus(panel, text); }

std::string frmODDS::status(int panel) const { return panelText(panel); }

void frmODDS::setTimers(bool waiting, bool fetching)
{
    // Each timer is started or stopped on its own; both may run at once.
    waiting ? waitTimer_->start() : waitTimer_->stop();
    fetching ? fetchTimer_->start() : fetchTimer_->stop();
}

void frmODDS::fetchMeetingList()
{
    const LockMain lock(mainControls_);
    {
        // The inner scope ends the engine and its paced host before the list file is read again.
        PacedHost paced(host_);
        JvRACE engine(jvLink(), paced, raceListFilePath(app_.programFolder), today());
        engine.JvOpen();
    }
    raceListFromWeek();
}

void frmODDS::fetchRace(const RaceDayEntry& race)
{
    const LockMain lock(mainControls_);
    kindFrame_->setEnabled(false);
    // The date pass receives the first eight characters of the race's key.
    requests_->oddsPass(race.key);
    requests_->datePass(race.key.substr(0, 8));
    kindFrame_->setEnabled(true);
}

void frmODDS::showError(const std::string& text) { host_.message(text, MessageIcon::Error); }

// --- settings ----------------------------------------------------------------------------

int frmODDS::checkOffMinutes() const { return checkOff_->currentIndex() * 5; }

std::string frmODDS::today() const { return dayText(clock_()); }

DownloadSettings frmODDS::currentSettings() const { return downloadSettingsFrom(app_.settings); }

// The indices are narrowed to 16-bit values. OdzSave is changed directly by its check box and is
// written to disk here with the three lists.
void frmODDS::saveSettings()
{
    app_.settings.setValue(Setting::OdzTime, static_cast<std::int16_t>(interval_->currentIndex()));
    app_.settings.setValue(Setting::OdzStart, static_cast<std::int16_t>(lead_->currentIndex()));
    app_.settings.setValue(Setting::OdzLast, static_cast<std::int16_t>(checkOff_->currentIndex()));
    app_.settings.saveFlashKinds();
    for (Setting s : {Setting::OdzTime, Setting::OdzStart, Setting::OdzLast, Setting::OdzSave})
        app_.settings.save(s);
}

} // namespace hoofline
