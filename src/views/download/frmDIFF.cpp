/*
 * The download window: it builds six group boxes (Frame1 to Frame6), the log list, the update,
 * stop and close buttons, and progress and status. The work itself goes to a DownloadFlow, through
 * hooks that read and write these controls. The race kind check boxes and the normal/setup radio
 * write app_.settings on each click, and saveSettings stores them. Each run button goes through
 * runFlow, which runs the flow to its end and then calls closeIfAsked. The stop button calls the
 * flow directly.
 */
#include "views/download/frmDIFF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "base/settings.h"
#include "base/text_ops.h"
#include "ui/window_parts.h"

namespace hoofline {
namespace {

// In the order of kItemDataSpecs, so button i sets up spec i.
constexpr std::array<const char*, 8> kItemCaptions{"レース情報",         "競走馬情報",        "血統情報",
                                                   "坂路調教情報",       "開催スケジュール",  "出走別着度数",
                                                   "競走馬市場取引価格", "馬名の意味由来情報"};

} // namespace

frmDIFF::frmDIFF(const ChildWindowContext& context, std::unique_ptr<JvLink> link)
    : ChildWindow(context, std::move(link), QStringLiteral("frmDIFF"),
                  QStringLiteral("レースデータダウンロード　蓄積系データ　セットアップ"), "Diff")
{
    // Laid out to the window's fixed size (10620 x 6745 twips): the item buttons across the
    // top; the kinds beside the date and the options; the log list beside the update buttons;
    // progress and status at the bottom.
    auto* top = new QGridLayout(this);
    top->setContentsMargins(6, 4, 6, 2);
    top->setVerticalSpacing(3);
    top->addWidget(buildItems(), 0, 0);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(4);
    // The fourth argument is the frame index; buildKinds names the box with that index plus 1, so
    // kinds 0 to 4 go in "Frame2", 5 to 10 in "Frame3" and 11 to 17 in "Frame4".
    middle->addWidget(buildKinds(0, 4, "レース情報", 1));
    middle->addWidget(buildKinds(5, 10, "蓄積情報", 2));
    middle->addWidget(buildKinds(11, 17, "血統情報ほか", 3));
    auto* dateAndOptions = new QVBoxLayout;
    dateAndOptions->setSpacing(3);
    dateAndOptions->addWidget(buildDate());
    dateAndOptions->addWidget(buildOptions(), 1);
    middle->addLayout(dateAndOptions, 1);
    top->addLayout(middle, 1, 0);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(4);
    log_ = makeReportList({{"種別", 600}, {"FileName", 3400}, {"FileTimeStamp", 1700}, {"ReadCode", 1200}},
                          QStringLiteral("ListViewLog"), false);
    lower->addWidget(log_, 1);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    const std::array<const char*, 3> updateCaptions{"データ更新", "特別データおよび更新", "今週データ確定後に更新"};
    for (int i = 0; i < 3; ++i) {
        auto* b = makeButton(updateCaptions[i], QStringLiteral("UpdateButton%1").arg(i));
        buttons->addWidget(b, i, 0);
        if (i < 2)
            connect(b, &QPushButton::clicked, this, [this, i] { runFlow([this, i] { flow_->updateButton(i); }); });
        else
            connect(b, &QPushButton::clicked, this, [this] { runFlow([this] { flow_->updateAfterWeek(); }); });
    }
    auto* stop = makeButton("中止", QStringLiteral("StopButton"));
    // Not wrapped in runFlow, so it acts on the running flow instead of starting one.
    connect(stop, &QPushButton::clicked, this, [this] { flow_->stop(); });
    auto* close = makeButton("閉じる", QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(stop, 0, 1);
    buttons->addWidget(close, 2, 1);
    // The empty fourth row takes the spare height and keeps the buttons at the top.
    buttons->setRowStretch(3, 1);
    lower->addLayout(buttons);
    top->addLayout(lower, 2, 0);
    top->setRowStretch(2, 1);
    addProgressAndStatus(top, 3, 1, {0, 3000, 2000, 700});
    // Panel 2 names the file being read: four letters, two times, ".jvd".
    widenPanelFor(panels_[1], QStringLiteral("MMWW0000000000000000000000.jvd"));
    // Both bars start full, out of 100.
    files_->setRange(0, 100);
    files_->setValue(100);
    records_->setRange(0, 100);
    records_->setValue(100);

    DownloadFlowHooks hooks;
    hooks.settings = [this] { return currentSettings(); };
    hooks.userDate = [this] { return userDate(); };
    hooks.setupSelected = [this] { return setup_->isChecked(); };
    hooks.setFramesEnabled = [this](bool on) {
        for (QGroupBox* f : frames_)
            f->setEnabled(on);
    };
    hooks.setLabels = [this](const std::string& a, const std::string& b) {
        label1_->setText(QString::fromStdString(a));
        label2_->setText(QString::fromStdString(b));
    };
    hooks.status = [this](int panel) { return panelText(panel); };
    hooks.showLog = [this](const std::vector<DownloadLogEntry>& rows) { showLog(rows); };
    hooks.afterRun = [this] { exportToDatabase(); };
    // Built after all the controls its hooks touch, so that refreshLog can fill the log list at
    // once.
    flow_ = std::make_unique<DownloadFlow>(jvLink(), host_, mainControls_, app_.programFolder, std::move(hooks));
    flow_->refreshLog();
    // Called last, once the whole layout exists, with the window's size in twips.
    finishSetup(10620, 6745);
}

frmDIFF::~frmDIFF() = default;

QWidget* frmDIFF::buildItems()
{
    auto* frame = new QGroupBox(QStringLiteral("各項目のセットアップ（一括の場合はデータ更新ボタンをクリック）"));
    frame->setObjectName(QStringLiteral("Frame1"));
    frames_[0] = frame;
    auto* grid = new QGridLayout(frame);
    compactFrame(grid);
    for (int i = 0; i < 8; ++i) {
        auto* b = makeButton(kItemCaptions[i], QStringLiteral("ItemButton%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { runFlow([this, i] { flow_->itemButton(i); }); });
        // Two rows of four: button 5 goes to row 1, column 1.
        grid->addWidget(b, i / 4, i % 4);
    }
    // The two times of a running download, beside the buttons.
    label1_ = new QLabel;
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel;
    label2_->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label1_, 0, 4);
    grid->addWidget(label2_, 1, 4);
    grid->setColumnStretch(4, 1);
    return frame;
}

QWidget* frmDIFF::buildKinds(int first, int last, const char* caption, int frame)
{
    auto* box = new QGroupBox(QString::fromUtf8(caption));
    box->setObjectName(QStringLiteral("Frame%1").arg(frame + 1));
    frames_[frame] = box;
    auto* column = new QVBoxLayout(box);
    compactFrame(column);
    column->setSpacing(0);
    for (int i = first; i <= last; ++i) {
        auto* check = new QCheckBox(QString::fromUtf8(std::string(raceKindCaption(i)).c_str()));
        check->setObjectName(QStringLiteral("Check%1").arg(i));
        // Checked before the connection is made, so the initial state is not written back to the
        // settings.
        check->setChecked(app_.settings.raceKind(i));
        // A click sets the flag at once.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) { app_.settings.setRaceKind(i, on); });
        kinds_[i] = check;
        column->addWidget(check);
    }
    column->addStretch();
    return box;
}

QWidget* frmDIFF::buildDate()
{
    auto* frame = new QGroupBox(QStringLiteral("データ提供日"));
    frame->setObjectName(QStringLiteral("Frame5"));
    frames_[4] = frame;
    auto* row = new QHBoxLayout(frame);
    compactFrame(row);
    const QDate today = QDate::currentDate();
    // Today's year and month, with day index 1 ("01"); the spin's step goes to spinYear.
    DateFields fields = makeDateFields(today, 1, [this](int step) { spinYear(step); });
    year_ = fields.year;
    month_ = fields.month;
    day_ = fields.day;
    fields.addTo(row);
    return frame;
}

QWidget* frmDIFF::buildOptions()
{
    auto* frame = new QGroupBox(QStringLiteral("データ更新"));
    frame->setObjectName(QStringLiteral("Frame6"));
    frames_[5] = frame;
    auto* grid = new QGridLayout(frame);
    compactFrame(grid);
    grid->setVerticalSpacing(0);
    setup_ = new QRadioButton(QStringLiteral("セットアップ"));
    setup_->setObjectName(QStringLiteral("OptionSetup"));
    normal_ = new QRadioButton(QStringLiteral("通常"));
    normal_->setObjectName(QStringLiteral("OptionNormal"));
    (app_.settings.value(Setting::DIFF) == 1 ? normal_ : setup_)->setChecked(true);
    // Only normal_ is connected: choosing setup unchecks normal_, which writes 0.
    connect(normal_, &QRadioButton::toggled, this,
            [this](bool on) { app_.settings.setValue(Setting::DIFF, on ? 1 : 0); });
    masterUM_ = settingCheck("古い競走馬マスタ削除", QStringLiteral("CheckMasterUM"), Setting::MasterUM);
    masterRC_ = settingCheck("古いレコードマスタ削除", QStringLiteral("CheckMasterRC"), Setting::MasterRC);
    fromDate_ = new QCheckBox(QStringLiteral("指定日より更新"));
    fromDate_->setObjectName(QStringLiteral("CheckFromDate"));
    grid->addWidget(setup_, 0, 0);
    grid->addWidget(normal_, 0, 1);
    grid->addWidget(masterUM_, 1, 0, 1, 2);
    grid->addWidget(masterRC_, 2, 0, 1, 2);
    grid->addWidget(fromDate_, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return frame;
}

void frmDIFF::showLog(const std::vector<DownloadLogEntry>& rows)
{
    log_->clear();
    // Reads rows[i] for each logged spec, so rows needs at least that many entries; the flow's
    // log_ is sized that way.
    for (std::size_t i = 0; i < kLogDataSpecs.size(); ++i) {
        auto* item = new QTreeWidgetItem(log_);
        item->setText(0, QString::fromUtf8(kLogDataSpecs[i].data(), static_cast<int>(kLogDataSpecs[i].size())));
        item->setText(1, QString::fromStdString(rows[i].fileName));
        item->setText(2, QString::fromStdString(rows[i].fileTime));
        item->setText(3, QString::fromStdString(rows[i].readCode));
    }
    // A file name longer than its column widens the column rather than being cut.
    const int width = log_->columnWidth(1);
    // Resized to the contents and then restored when that would shrink it, so the column never
    // gets narrower than its first width.
    log_->resizeColumnToContents(1);
    if (log_->columnWidth(1) < width)
        log_->setColumnWidth(1, width);
}

std::optional<std::string> frmDIFF::userDate() const
{
    if (!fromDate_->isChecked())
        return std::nullopt;
    // The fields as they stand: a list left at "月" or "日" goes to JV-Link unchanged.
    return ToNarrow(year_->text().toStdString()) + month_->currentText().toStdString() +
           day_->currentText().toStdString();
}

DownloadSettings frmDIFF::currentSettings() const { return downloadSettingsFrom(app_.settings); }

void frmDIFF::spinYear(int step) { stepYear(year_, step); }

void frmDIFF::saveSettings()
{
    // Only the race kinds and these three settings are stored; the "from date" box is not.
    app_.settings.saveRaceKinds();
    app_.settings.save(Setting::DIFF);
    app_.settings.save(Setting::MasterUM);
    app_.settings.save(Setting::MasterRC);
}

void frmDIFF::runFlow(const std::function<void()>& flow)
{
    // The flow runs to its end before closeIfAsked is reached.
    flow();
    closeIfAsked();
}

} // namespace hoofline
