/*
 * Builds and drives the notices window: a year box with arrows, that year's meeting dates, one tab
 * per notice type and an update button. Changing the year text relists the dates, clicking a date
 * fills every tab from the flash store, and the button runs a NoticeUpdate through the link and
 * then exports. The constructor reads the meeting list once into meetings_, which each update
 * reuses and may fill. busy_ and running_ tie the update to the base window's working and stop
 * hooks.
 */
#include "views/notices/frmINFO.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "acquire/jv_link.h"
#include "acquire/jv_race.h"
#include "base/app_paths.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "base/paced_host.h"
#include "base/twips.h"
#include "base/window_placement.h"
#include "ui/window_parts.h"

namespace hoofline {
namespace {

constexpr int kMinWidthTwips = 10860;
constexpr int kMinHeightTwips = 6960;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A report list of the notices: font size 10, several rows selectable.
QTreeWidget* makeNoticeList(const NoticeTab& tab)
{
    auto* list = new QTreeWidget;
    list->setObjectName(QString::fromUtf8(tab.listName));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont font = list->font();
    font.setPointSize(10);
    list->setFont(font);
    QStringList captions;
    for (const NoticeColumn& c : tab.columns)
        captions << QString::fromUtf8(c.caption);
    list->setHeaderLabels(captions);
    // Widths come from the designed twips at the list's own logical dpi, or 96 when it reports
    // none.
    const double dpi = list->logicalDpiY() > 0 ? list->logicalDpiY() : 96.0;
    for (int i = 0; i < static_cast<int>(tab.columns.size()); ++i) {
        list->setColumnWidth(i, twipsToPixels(tab.columns[static_cast<std::size_t>(i)].widthTwips, dpi));
        if (tab.columns[static_cast<std::size_t>(i)].centred)
            list->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    return list;
}

void fillList(QTreeWidget* list, const NoticeTab& tab, const std::vector<NoticeRow>& rows)
{
    list->clear();
    for (const NoticeRow& row : rows) {
        auto* item = new QTreeWidgetItem(list);
        // A row shorter than the tab leaves the remaining columns blank; values beyond the tab's
        // columns are dropped.
        for (std::size_t c = 0; c < row.size() && c < tab.columns.size(); ++c) {
            item->setText(static_cast<int>(c), qs(row[c]));
            if (tab.columns[c].centred)
                item->setTextAlignment(static_cast<int>(c), Qt::AlignCenter);
        }
    }
    // The designed widths, widened where this platform's font needs more room for the texts.
    for (int c = 0; c < list->columnCount(); ++c) {
        // resizeColumnToContents overwrites the width, so the designed one is read first.
        const int designed = list->columnWidth(c);
        list->resizeColumnToContents(c);
        list->setColumnWidth(c, std::max(designed, list->columnWidth(c)));
    }
}

} // namespace

frmINFO::frmINFO(const ChildWindowContext& context, std::unique_ptr<JvLink> link, std::function<std::string()> today)
    : ChildWindow(context, std::move(link), QStringLiteral("frmINFO"),
                  QStringLiteral("お知らせ（速報開催情報・変更内容）"), "Info"),
      today_(today ? std::move(today) : std::function<std::string()>(&todayText))
{
    placementWithSize_ = true;
    auto* top = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(buildYearFrame());
    dates_ = new QTreeWidget;
    dates_->setObjectName(QStringLiteral("ListView1"));
    dates_->setRootIsDecorated(false);
    dates_->setHeaderLabels({QStringLiteral("開催日")});
    // The dates list is sized at a fixed 96 dpi, not at the widget's own.
    dates_->setColumnWidth(0, twipsToPixels(1200, 96.0));
    dates_->setMaximumWidth(twipsToPixels(1800, 96.0));
    dates_->header()->setSectionsClickable(true);
    connect(dates_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { showDate(item); });
    connect(dates_->header(), &QHeaderView::sectionClicked, this, [this] { sortDates(); });
    left->addWidget(dates_, 1);
    // The left column spans both the button row and the tab row.
    top->addLayout(left, 0, 0, 2, 1);

    update_ = new QPushButton(QStringLiteral("お知らせ（変更内容）更新"));
    update_->setObjectName(QStringLiteral("Command1"));
    connect(update_, &QPushButton::clicked, this, [this] { update(); });
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(update_);
    top->addLayout(buttonRow, 0, 1);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    for (int t = 0; t < kNoticeTabCount; ++t) {
        const NoticeTab& tab = noticeTabs()[static_cast<std::size_t>(t)];
        lists_[static_cast<std::size_t>(t)] = makeNoticeList(tab);
        tabs_->addTab(lists_[static_cast<std::size_t>(t)], QString::fromUtf8(tab.caption));
    }
    top->addWidget(tabs_, 1, 1);
    top->setColumnStretch(1, 1);
    top->setRowStretch(1, 1);

    std::array<QLabel*, 1> panel{};
    const std::array<int, 1> widths{0};
    top->addWidget(makeStatusBar(std::span<QLabel*>(panel), std::span<const int>(widths)), 2, 0, 1, 2);
    // The window has one status panel; the other three slots are bound to nothing.
    host_.bindStatusPanels({panel[0], nullptr, nullptr, nullptr});

    // A fixed border: the stored size, but never below the window's minimum nor beyond the
    // screen.
    const WindowPlacement stored = readWindowPlacement("Info", app_.settingsFile);
    finishSetup(kMinWidthTwips, kMinHeightTwips, false);
    setFixedSize(storedWindowSize(this, stored.width, stored.height, size()));

    // Must come after dates_ and lists_ exist: setting the text fires textChanged, which runs
    // listDates and clears them. today_ must start with four digits or std::stoi throws.
    year_->setText(QString::number(std::stoi(today_().substr(0, 4))));
    // Empty unless the race list was written today or later; an update then fetches the meetings
    // itself.
    meetings_ = readMeetingList(raceListFilePath(app_.programFolder), today_());
    // A failed JvInit is only reported; the window stays open.
    const int r = jvLink().JvInit(app_.softwareId);
    if (r != 0)
        host_.message("JvInitエラー:" + std::to_string(r), MessageIcon::Error);
    else
        host_.setStatus(1, "JvInit正常終了:0");
}

frmINFO::~frmINFO() = default;

QWidget* frmINFO::buildYearFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("年度別"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(frame);
    year_ = new QLineEdit;
    year_->setObjectName(QStringLiteral("Text1"));
    year_->setAlignment(Qt::AlignCenter);
    year_->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: black; }"));
    year_->setMaximumWidth(70);
    // Every change, typed or stepped, relists the dates.
    connect(year_, &QLineEdit::textChanged, this, [this] { listDates(); });
    row->addWidget(year_);

    auto* spin = makeUpDown(QStringLiteral("UpDown1"), [this](int step) { stepYear(step); });
    row->addWidget(spin);
    row->addStretch(1);
    return frame;
}

std::string frmINFO::flashRoot() const { return app_.settings.roots().flash(); }

void frmINFO::stepYear(int step)
{
    // A box without a number steps from this year.
    const int year = yearInBox(year_->text().toStdString(), std::stoi(today_().substr(0, 4)));
    // Example: a box holding year N with step -1 becomes N - 1, which relists the dates.
    year_->setText(QString::number(year + step));
}

void frmINFO::listDates()
{
    // A box without a number reads as 0, so, like any year before 1985, it leaves the lists as
    // they were.
    const int year = yearInBox(year_->text().toStdString(), 0);
    if (year < 1985)
        return;
    dates_->clear();
    for (QTreeWidget* list : lists_)
        list->clear();
    host_.setStatus(1, "");
    // onFolder puts each folder in the status panel while the race store is scanned.
    const std::vector<std::string> dates = meetingDates(
        app_.settings.roots().race(), year, [this](const std::string& folder) { host_.setStatus(1, folder); });
    for (const std::string& date : dates)
        new QTreeWidgetItem(dates_, QStringList{qs(date)});
}

void frmINFO::sortDates()
{
    // The first header click sorts descending, the next ascending, and so on.
    datesDescending_ = !datesDescending_;
    dates_->sortItems(0, datesDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmINFO::showDate(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const std::string date = item->text(0).toStdString();
    host_.setStatus(1, date);
    // One scan of the flash store fills all tabs; a date that is not eight characters gives empty
    // tabs.
    const NoticeTabRows rows = listNotices(flashRoot(), date);
    for (int t = 0; t < kNoticeTabCount; ++t)
        fillList(lists_[static_cast<std::size_t>(t)], noticeTabs()[static_cast<std::size_t>(t)],
                 rows[static_cast<std::size_t>(t)]);
    tabs_->setCurrentIndex(0);
}

void frmINFO::update()
{
    // PacedHost lets events through during the work, so without this guard a second click could
    // nest an update.
    if (busy_)
        return;
    busy_ = true;
    update_->setEnabled(false);
    mainControls_.SetMainControlsEnabled(false);
    {
        PacedHost paced(host_); // events once a time slice while the notices are filed
        NoticeUpdate work(jvLink(), paced, flashRoot(), today_());
        // Lets stopWork reach the running update; cleared before work goes out of scope.
        running_ = &work;
        // meetings_ goes by reference: when empty, run fetches the meetings into it and later
        // updates reuse them.
        work.run(meetings_);
        running_ = nullptr;
        paced.setStatus(1, work.outcomeText());
    }
    exportToDatabase();
    // The controls come back and busy_ clears only after the export, so working() stays true until
    // then.
    mainControls_.SetMainControlsEnabled(true);
    update_->setEnabled(true);
    busy_ = false;
    // Called last, once busy_ is false and the controls are enabled again.
    closeIfAsked();
}

void frmINFO::stopWork()
{
    // Does nothing outside an update.
    if (running_)
        running_->stop();
}

} // namespace hoofline
