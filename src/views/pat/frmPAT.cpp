/*
 * Builds and drives the modal PAT output dialog. A year fills the day list, and a clicked day
 * fills the race list from patRaceRows. Each run button hands the checked rows, with the chosen
 * layout, options and moment, to runPatOutput. rows_ holds the race data and races_ shows it.
 * Check states live only in the tree until rows() merges them back by index, so both must keep the
 * same order. Settings are read in the constructor and written on the first done(); a close asked
 * for during a run waits until run() ends.
 */
#include "views/pat/frmPAT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>

#include "base/app_start.h"
#include "base/text_ops.h"
#include "ui/browse_folder.h"
#include "ui/window_parts.h"
#include "views/pat/pat_settings.h"

namespace hoofline {
namespace {

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Builds a named combo box holding the items in their given order, with the given index selected.
QComboBox* itemList(const std::vector<std::string>& items, const QString& name, int index)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (const std::string& item : items)
        box->addItem(q(item));
    box->setCurrentIndex(index);
    return box;
}

} // namespace

frmPAT::frmPAT(const ChildWindowContext& context) : QDialog(context.parent), app_(context.app), host_(this)
{
    setObjectName(QStringLiteral("frmPAT"));
    setWindowTitle(QStringLiteral("PAT出力"));
    setModal(true);
    // The saved folder must be in folder_ before buildOptions creates Text2 from it; the other
    // saved values are applied once all controls exist.
    const PatSettings settings = readPatSettings(app_.settingsFile, app_.programFolder);
    folder_ = settings.folder;

    auto* top = new QHBoxLayout;
    top->addWidget(buildYearAndDays());
    // The eleven columns must stay in the order in which showRows writes each row's fields.
    races_ = makeReportList({{"馬場", 800},
                             {"Ｒ", 600},
                             {"条件", 800},
                             {"特別", 2000},
                             {"頭数", 600},
                             {"発走", 800},
                             {"サラ系", 2000},
                             {"開催日", 1100},
                             {"コード", 1500},
                             {"フォルダ", 2000},
                             {"PAT INFO", 1400}},
                            QStringLiteral("ListView2"), true);
    races_->setMinimumSize(640, 300);
    // Joining inputs_ disables the race list while a run works.
    inputs_.push_back(races_);
    top->addWidget(races_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buildOptions());
    layout->addWidget(buildMoments());
    layout->addWidget(makeStatusBar(panels_, {0, 2000, 1, 1}));
    panels_[2]->hide();
    panels_[3]->hide();
    // Only the first two panels are bound to the host; the third and fourth are hidden.
    host_.bindStatusPanels({panels_[0], panels_[1], nullptr, nullptr});

    // The saved type is used directly as an index into the four radio buttons, so it must lie
    // between 0 and 3.
    layouts_[static_cast<size_t>(settings.patType)]->setChecked(true);
    meetingFiles_->setChecked(settings.meetingFiles);
    deleteOld_->setChecked(settings.deleteOld);
    hour_->setCurrentIndex(settings.hour);
    minute_->setCurrentIndex(settings.minute);
    before_->setCurrentIndex(settings.before);
    // Loading is done explicitly here because year_ got its text before textChanged was connected,
    // so no signal fired for it.
    loadDays();
}

QWidget* frmPAT::buildYearAndDays()
{
    auto* column = new QWidget;
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(QStringLiteral("年度別"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(frame);
    // The year box starts on the current calendar year.
    year_ = new QLineEdit(QString::number(QDate::currentDate().year()));
    year_->setObjectName(QStringLiteral("Text1"));
    year_->setMaximumWidth(70);
    // The lower arrow adds a year, the upper one takes one away.
    auto* spin = makeUpDown(QStringLiteral("UpDown1"), [this](int step) { stepYear(year_, step); });
    row->addWidget(year_);
    row->addWidget(spin);
    // Every keystroke and every arrow step reloads the days, which also clears the race list and
    // rows_.
    connect(year_, &QLineEdit::textChanged, this, [this] { loadDays(); });
    box->addWidget(frame);

    days_ = makeReportList({{"開催日", 1200}}, QStringLiteral("ListView1"), false);
    days_->setMaximumWidth(130);
    // The clicked day's text in column 0 becomes the date that loadRaces looks up.
    connect(days_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { loadRaces(item->text(0).toStdString()); });
    box->addWidget(days_, 1);
    // The whole column, both year box and day list, is disabled during a run.
    inputs_.push_back(column);
    return column;
}

QWidget* frmPAT::buildOptions()
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);

    auto* destination = new QGroupBox(QStringLiteral("PATデータ出力先"));
    destination->setObjectName(QStringLiteral("Frame2"));
    auto* folderRow = new QHBoxLayout(destination);
    folderText_ = new QLineEdit(q(folder_));
    folderText_->setObjectName(QStringLiteral("Text2"));
    folderText_->setMinimumWidth(260);
    // textEdited fires only when the user types, not on setText, so browse has to set folder_
    // itself.
    connect(folderText_, &QLineEdit::textEdited, this,
            [this](const QString& text) { folder_ = completePatDir(text.toStdString(), app_.programFolder); });
    auto* browseButton = makeButton("参照", QStringLiteral("Command1"));
    connect(browseButton, &QPushButton::clicked, this, &frmPAT::browse);
    folderRow->addWidget(folderText_, 1);
    folderRow->addWidget(browseButton);
    line->addWidget(destination, 1);

    auto* kinds = new QGroupBox(QStringLiteral("PAT種別"));
    kinds->setObjectName(QStringLiteral("Frame3"));
    auto* kindRow = new QHBoxLayout(kinds);
    // The radio buttons share the group box as parent, so Qt's auto-exclusivity keeps at most one
    // checked.
    for (int i = 0; i < kPatTypeCount; ++i) {
        layouts_[static_cast<size_t>(i)] = new QRadioButton(q(std::string(kPatLayouts[static_cast<size_t>(i)].name)));
        layouts_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        kindRow->addWidget(layouts_[static_cast<size_t>(i)]);
    }
    line->addWidget(kinds);

    auto* off = makeButton("オフ", QStringLiteral("Command6(0)"));
    auto* on = makeButton("オン", QStringLiteral("Command6(1)"));
    // Off and on change only the tree's check states; rows_ learns of them only through rows().
    connect(off, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(on, &QPushButton::clicked, this, [this] { checkAll(true); });
    meetingFiles_ = new QCheckBox(QStringLiteral("開催要項"));
    meetingFiles_->setObjectName(QStringLiteral("Check1"));
    deleteOld_ = new QCheckBox(QStringLiteral("旧ファイル削除"));
    deleteOld_->setObjectName(QStringLiteral("Check2"));
    line->addWidget(off);
    line->addWidget(on);
    line->addWidget(meetingFiles_);
    line->addWidget(deleteOld_);
    // The close button is left out of inputs_, so a close can still be asked for during a run.
    inputs_.push_back(row);
    return row;
}

QWidget* frmPAT::buildMoments()
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(QStringLiteral("指定時間および発走前"));
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* lists = new QHBoxLayout(frame);
    // The lists start at index 0; the constructor then restores the saved indexes.
    hour_ = itemList(patHourItems(), QStringLiteral("Combo1"), 0);
    minute_ = itemList(patMinuteItems(), QStringLiteral("Combo2"), 0);
    before_ = itemList(patBeforeItems(), QStringLiteral("Combo3"), 0);
    lists->addWidget(hour_);
    lists->addWidget(minute_);
    lists->addWidget(before_);
    line->addWidget(frame);
    inputs_.push_back(frame);

    // The three run buttons differ only in the mode each passes to run.
    const struct {
        const char* caption;
        const char* name;
        PatMomentMode mode;
    } runs[] = {{"指定時間出力", "Command2", PatMomentMode::SetTime},
                {"発走前出力", "Command3", PatMomentMode::BeforePost},
                {"最新オッズ出力", "Command4", PatMomentMode::Latest}};
    for (const auto& r : runs) {
        auto* button = makeButton(r.caption, QString::fromLatin1(r.name));
        connect(button, &QPushButton::clicked, this, [this, mode = r.mode] { run(mode); });
        inputs_.push_back(button);
        line->addWidget(button);
    }
    auto* close = makeButton("閉じる", QStringLiteral("Command5"));
    // reject goes through done, so a close by this button also saves the settings and is deferred
    // while a run works.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    line->addStretch();
    line->addWidget(close);
    return row;
}

void frmPAT::loadDays()
{
    days_->clear();
    races_->clear();
    rows_.clear();
    // ToNarrow lets a year typed as "２０２４" be read as "2024".
    const std::string year = ToNarrow(trimBlanks(year_->text().toStdString())); // full-width digits too
    for (const std::string& day : patMeetingDays(app_.settings.roots().race(), year, &host_)) {
        auto* item = new QTreeWidgetItem(days_);
        item->setText(0, q(day));
    }
}

void frmPAT::loadRaces(const std::string& date)
{
    rows_ = patRaceRows(app_.settings.roots().race(), date);
    // The date, led by two spaces, goes to status panel 2.
    host_.setStatus(2, "  " + date);
    showRows();
}

// Row i of rows_ becomes item i of the tree, and each row's checked flag becomes the check state
// of column 0.
void frmPAT::showRows()
{
    races_->clear();
    for (const PatRaceRow& r : rows_) {
        auto* item = new QTreeWidgetItem(races_);
        const std::string texts[] = {r.baba, r.race, r.cls, r.special, r.tosu,   r.start,
                                     r.sara, r.date, r.key, r.folder,  r.patInfo};
        for (int c = 0; c < 11; ++c)
            item->setText(c, q(texts[c]));
        item->setCheckState(0, r.checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Only as many rows as both sides hold take the tree's check state; any extra row in rows_ keeps
// its stored flag.
std::vector<PatRaceRow> frmPAT::rows() const
{
    std::vector<PatRaceRow> out = rows_;
    for (size_t i = 0; i < out.size() && i < static_cast<size_t>(races_->topLevelItemCount()); ++i)
        out[i].checked = races_->topLevelItem(static_cast<int>(i))->checkState(0) == Qt::Checked;
    return out;
}

void frmPAT::checkAll(bool on)
{
    for (int i = 0; i < races_->topLevelItemCount(); ++i)
        races_->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmPAT::browse()
{
    // A trailing slash is dropped for the dialog's starting folder, but a lone "/" is kept because
    // its size is 1.
    std::string initial = folder_;
    if (initial.size() > 1 && initial.back() == '/')
        initial.pop_back();
    const std::string chosen = BrowseFolder({}, initial);
    if (chosen.empty())
        return; // cancelled
    folder_ = completePatDir(chosen, app_.programFolder);
    folderText_->setText(q(folder_));
}

// The first checked button wins; with none checked, PAT95 is used.
PatType frmPAT::chosenType() const
{
    for (int i = 0; i < kPatTypeCount; ++i)
        if (layouts_[static_cast<size_t>(i)]->isChecked())
            return patTypeOfIndex(i);
    return PatType::PAT95;
}

void frmPAT::run(PatMomentMode mode)
{
    // The run lets window messages through, so a button click handled mid-run would otherwise
    // start a second run.
    if (running_)
        return;
    PatRunOptions options;
    options.type = chosenType();
    options.meetingFiles = meetingFiles_->isChecked();
    options.deleteOld = deleteOld_->isChecked();
    // The before list counts in five-minute steps: index 3 gives 15 minutes. Hour and minute are
    // passed as raw indexes.
    options.moment = {mode, hour_->currentIndex(), minute_->currentIndex(), before_->currentIndex() * 5};
    options.folder = folder_;

    // The run lets window messages through; the lists and options stay as they are meanwhile.
    std::vector<PatRaceRow> work = rows();
    running_ = true;
    for (QWidget* input : inputs_)
        input->setEnabled(false);
    host_.setBusy(true);
    runPatOutput(work, options, app_.settings.roots(), host_, std::chrono::system_clock::now());
    host_.setBusy(false);
    for (QWidget* input : inputs_)
        input->setEnabled(true);
    running_ = false;
    // Written races come back unchecked.
    rows_ = std::move(work);
    for (size_t i = 0; i < rows_.size() && i < static_cast<size_t>(races_->topLevelItemCount()); ++i)
        races_->topLevelItem(static_cast<int>(i))->setCheckState(0, rows_[i].checked ? Qt::Checked : Qt::Unchecked);
    // running_ is already false here, so this deferred done goes through, saving the settings and
    // closing with the result that was asked for.
    if (closeAsked_)
        done(*closeAsked_);
}

void frmPAT::saveSettings()
{
    PatSettings s;
    s.patType = static_cast<int>(chosenType());
    s.meetingFiles = meetingFiles_->isChecked();
    s.deleteOld = deleteOld_->isChecked();
    s.hour = hour_->currentIndex();
    s.minute = minute_->currentIndex();
    s.before = before_->currentIndex();
    s.folder = folder_;
    writePatSettings(s, app_.settingsFile);
}

void frmPAT::done(int result)
{
    if (running_) {
        // Only the latest request is kept, and run() carries it out when it ends.
        closeAsked_ = result; // closed when the run has ended
        return;
    }
    // saved_ keeps the settings from being written twice if done is called again.
    if (!saved_) {
        saveSettings();
        saved_ = true;
    }
    QDialog::done(result);
}

} // namespace hoofline
