/*
 * The payout simulation window: a year's meeting days on the left, the choice of courses, bet
 * type, popularity rank and win-popularity combinations in the middle, output and control buttons
 * on the right, and below them the result list, a summary text and a cumulative profit chart. Each
 * run button validates the inputs, and startRun then collects the races of the checked days.
 * PayoutSimulation::run hands every result row to addRow, and its race hook flushes the buffered
 * rows and lets events run. finishRun widens the columns, shows the summary and draws the chart.
 * running_ and saving_ keep a run and a save from overlapping.
 */
#include "views/payout/frmPAY.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cstdlib>

#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/text_ops.h"
#include "base/twips.h"
#include "base/window_placement.h"
#include "ui/window_parts.h"
#include "views/payout/payout_bets.h"
#include "views/payout/payout_simulation.h"
#include "views/payout/result_file.h"
#include "views/payout/run_checks.h"
#include "views/payout/supplement_text.h"

namespace hoofline {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Column widths of the result list in twips (the saved file's byte widths, widened to show
// the captions).
constexpr int kResultWidthTwips[kResultColumnCount] = {700, 1000, 600, 500, 600, 900, 500, 500, 500, 700,  500,  500,
                                                       500, 500,  500, 800, 500, 500, 500, 700, 800, 1000, 1000, 1000};

// Twips, turned into pixels with the screen's logical DPI in the constructor.
constexpr int kMinWidthTwips = 12000;
constexpr int kMinHeightTwips = 8000;

} // namespace

frmPAY::frmPAY(const ChildWindowContext& context, std::unique_ptr<JvLink> link)
    : ChildWindow(context, std::move(link), QStringLiteral("frmPAY"), QStringLiteral("払戻シュミレーション"), "Pay"),
      simulation_(std::make_unique<PayoutSimulation>(context.app.settings.roots()))
{
    // The year column spans two rows on the left; choice and output sit above the results, which
    // span two columns; the status bar runs across the bottom.
    auto* top = new QGridLayout(this);
    top->addWidget(buildYear(), 0, 0, 2, 1);
    top->addWidget(buildChoice(), 0, 1);
    top->addWidget(buildOutput(), 0, 2);
    top->addWidget(buildResults(), 1, 1, 1, 2);
    top->setRowStretch(1, 1);
    top->setColumnStretch(1, 1);
    top->addWidget(makeStatusBar(panels_, {2300, 5900, 0, 0}), 2, 0, 1, 3);
    panels_[3]->hide(); // three panels: the third takes the rest
    host_.bindStatusPanels({panels_[0], panels_[1], panels_[2], nullptr});

    // Every result row reaches the list only through addRow, so the sink must be set before any
    // run.
    simulation_->setRowSink([this](ResultRow&& row) { addRow(std::move(row)); });

    // The rank list is filled for the default bet, index 1. Until a run completes, the summary
    // shows the supplement text, its CR LF line ends reduced to LF.
    refillRanks();
    summary_->setPlainText(
        qs(supplementText(app_.programFolder)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // A logicalDpiY of 0 or less falls back to 96; the same guard recurs below.
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    setMinimumSize(twipsToPixels(kMinWidthTwips, dpi), twipsToPixels(kMinHeightTwips, dpi));
    const WindowPlacement p = readWindowPlacement("Pay", app_.settingsFile);
    // A stored width or height of 0 or less falls back to 19500 x 12000 twips, and the size never
    // goes below the minimum hint or minimum size.
    resize(storedWindowSize(this, p.width > 0 ? p.width : 19500, p.height > 0 ? p.height : 12000,
                            minimumSizeHint().expandedTo(minimumSize())));
    placeFromSettings(this, "Pay", app_.settingsFile);
}

frmPAY::~frmPAY() = default;

QWidget* frmPAY::buildYear()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* frame = new QGroupBox(QStringLiteral("年度"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(frame);
    // The year starts at the current year; the days are loaded only on demand.
    year_ = new QLineEdit(QString::number(QDate::currentDate().year()));
    year_->setObjectName(QStringLiteral("Text1"));
    year_->setMaximumWidth(70);
    row->addWidget(year_);
    // The up-down: the upper arrow one year back, the lower one year on; each reloads the days.
    auto* spin = makeUpDown(QStringLiteral("UpDown1"), [this](int step) {
        stepYear(year_, step);
        // HR_NINKI replaces the day list only when the new year has meeting days.
        HR_NINKI();
    });
    row->addWidget(spin);
    row->addStretch();
    column->addWidget(frame);

    auto* load = makeButton("年度払戻データ読込", QStringLiteral("CommandYEAR"));
    connect(load, &QPushButton::clicked, this, [this] { HR_NINKI(); });
    // The buttons in runButtons_ are disabled by setBusy during a run. Stop and close are never
    // added, so a run can still be stopped.
    runButtons_.push_back(load);
    column->addWidget(load);

    auto* checks = new QHBoxLayout;
    const char* captions[] = {"開催日オフ", "開催日オン"};
    for (int i = 0; i < 2; ++i) {
        auto* b = makeButton(captions[i], QStringLiteral("CommandCHK(%1)").arg(i));
        // `on` is fixed when the button is made: button 0 unchecks every day, button 1 checks them
        // all.
        connect(b, &QPushButton::clicked, this, [this, on = i == 1] {
            for (int r = 0; r < days_->topLevelItemCount(); ++r)
                days_->topLevelItem(r)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        });
        checks->addWidget(b);
    }
    column->addLayout(checks);

    days_ = makeReportList({{"No", 900}, {"開催日", 1100}, {"フォルダ", 5000}}, QStringLiteral("ListView1"), true);
    days_->header()->setSectionsClickable(false);
    // A double-click toggles the day's check, as clicking its box does.
    connect(days_, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item, int) {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    column->addWidget(days_, 1);
    box->setMaximumWidth(twipsToPixels(4600, logicalDpiY() > 0 ? logicalDpiY() : 96.0));
    return box;
}

QListWidget* frmPAY::makeCheckList(const QString& name, const std::vector<std::string>& items)
{
    // Items start unchecked and user-checkable; callers check what they need afterwards.
    auto* list = new QListWidget;
    list->setObjectName(name);
    for (const auto& text : items) {
        auto* item = new QListWidgetItem(qs(text), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

QWidget* frmPAY::buildChoice()
{
    auto* frame = new QGroupBox(QStringLiteral("馬場別および式別/人気順/単勝人気別の組み合せ"));
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* row = new QHBoxLayout(frame);

    courses_ =
        makeCheckList(QStringLiteral("ListBA"), std::vector<std::string>(kCourseNames.begin(), kCourseNames.end()));
    // The first course entry starts checked. itemChanged goes to courseChanged, which rewrites all
    // the checks.
    courses_->item(0)->setCheckState(Qt::Checked);
    courses_->setMaximumWidth(90);
    connect(courses_, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { courseChanged(courses_->row(item)); });
    row->addWidget(courses_);

    auto* popularity = new QVBoxLayout;
    bet_ = new QComboBox;
    bet_->setObjectName(QStringLiteral("Combo1"));
    // The loop runs to kBetTypeCount inclusive, giving kBetTypeCount + 1 items; index 1 is
    // selected by default.
    for (int i = 0; i <= kBetTypeCount; ++i)
        bet_->addItem(QString::fromUtf8(betType(i).name));
    bet_->setCurrentIndex(1);
    popularity->addWidget(bet_);
    auto* count = makeButton("人気数", QStringLiteral("CommandSK"));
    // The rank list follows the bet only when this button is pressed; changing Combo1 alone does
    // not refill it.
    connect(count, &QPushButton::clicked, this, [this] { refillRanks(); });
    popularity->addWidget(count);
    rank_ = new QComboBox;
    rank_->setObjectName(QStringLiteral("Combo2"));
    popularity->addWidget(rank_);
    andBetter_ = new QCheckBox(QStringLiteral("以下集計"));
    andBetter_->setObjectName(QStringLiteral("Check1"));
    popularity->addWidget(andBetter_);
    doubling_ = new QCheckBox(QStringLiteral("MARTIN GALE"));
    doubling_->setObjectName(QStringLiteral("Check2"));
    doubling_->setToolTip(QStringLiteral("マーチンゲイル法則"));
    popularity->addWidget(doubling_);
    popularity->addStretch();
    row->addLayout(popularity);

    std::vector<std::string> numbers;
    for (int n = 1; n <= 18; ++n)
        numbers.push_back(std::to_string(n));
    // Three lists of ranks 1 ... 18 for the combination run; rankLists reads a checked row k as
    // rank k + 1.
    for (int g = 0; g < 3; ++g) {
        ranks_[static_cast<size_t>(g)] = makeCheckList(QStringLiteral("ListUM(%1)").arg(g + 1), numbers);
        ranks_[static_cast<size_t>(g)]->setMaximumWidth(60);
        row->addWidget(ranks_[static_cast<size_t>(g)]);
    }

    auto* runs = new QVBoxLayout;
    auto* byRank = makeButton("人気別　シュミレーション", QStringLiteral("CommandHR"));
    connect(byRank, &QPushButton::clicked, this, [this] { popularityButton(); });
    auto* byCombination = makeButton("単勝人気の組み合せ　シュミレーション", QStringLiteral("CommandODDS"));
    connect(byCombination, &QPushButton::clicked, this, [this] { combinationButton(); });
    runButtons_.push_back(byRank);
    runButtons_.push_back(byCombination);
    runs->addWidget(byRank);
    runs->addWidget(byCombination);
    runs->addStretch();
    row->addLayout(runs);
    frame->setMaximumHeight(230);
    return frame;
}

QWidget* frmPAY::buildOutput()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(QStringLiteral("出力形式"));
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* options = new QVBoxLayout(frame);
    txt_ = new QRadioButton(QStringLiteral("TXT テキスト"));
    txt_->setObjectName(QStringLiteral("Option1(0)"));
    txt_->setChecked(true);
    csv_ = new QRadioButton(QStringLiteral("CSV カンマ"));
    csv_->setObjectName(QStringLiteral("Option1(1)"));
    options->addWidget(txt_);
    options->addWidget(csv_);
    column->addWidget(frame);

    save_ = makeButton("ファイル保存", QStringLiteral("CommandCSV"));
    connect(save_, &QPushButton::clicked, this, [this] { saveFile(); });
    runButtons_.push_back(save_);
    column->addWidget(save_);
    auto* chartButton = makeButton("グラフ保存", QStringLiteral("CommandPNG"));
    chartButton->setToolTip(QStringLiteral("利益グラフをPNG画像で保存します"));
    connect(chartButton, &QPushButton::clicked, this, [this] { saveChart(); });
    runButtons_.push_back(chartButton);
    column->addWidget(chartButton);
    auto* stop = makeButton("中止", QStringLiteral("Command2"));
    stop->setToolTip(QStringLiteral("シュミレーションを中止します"));
    connect(stop, &QPushButton::clicked, this, [this] { simulation_->stop(); });
    column->addWidget(stop);
    auto* close = makeButton("閉じる", QStringLiteral("Command1"));
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    column->addWidget(close);
    column->addStretch();
    return box;
}

QWidget* frmPAY::buildResults()
{
    results_ = new QTreeWidget;
    results_->setObjectName(QStringLiteral("ListView2"));
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setAllColumnsShowFocus(true);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont small = results_->font();
    small.setPointSize(10);
    results_->setFont(small);
    QStringList headings;
    for (const auto& c : kResultColumns)
        headings << QString::fromUtf8(c.heading);
    results_->setHeaderLabels(headings);
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    for (int i = 0; i < kResultColumnCount; ++i) {
        results_->setColumnWidth(i, twipsToPixels(kResultWidthTwips[i], dpi));
        // The same alignment rule that addRow applies to the cells: columns from kColOdds on are
        // right-aligned, those from kColCourse up to kColOdds are centred, and earlier ones are
        // left-aligned.
        results_->headerItem()->setTextAlignment(i, i >= kColOdds     ? Qt::AlignRight | Qt::AlignVCenter
                                                    : i >= kColCourse ? Qt::AlignCenter
                                                                      : Qt::AlignLeft | Qt::AlignVCenter);
    }

    summary_ = new QPlainTextEdit;
    summary_->setObjectName(QStringLiteral("TextHR"));
    QFont fixed(QStringLiteral("ＭＳ ゴシック"), 12);
    fixed.setStyleHint(QFont::Monospace);
    summary_->setFont(fixed);
    summary_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("累積利益"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart_ = new QChartView(chart);
    chart_->setObjectName(QStringLiteral("ChartPAY"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumWidth(260);

    auto* side = new QSplitter(Qt::Horizontal);
    side->addWidget(summary_);
    side->addWidget(chart_);
    side->setStretchFactor(0, 1);
    side->setStretchFactor(1, 1);
    // Summary and chart share the width: the chart's axis labels need the room.
    side->setSizes({10000, 10000});
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(results_);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    return split;
}

void frmPAY::refillRanks()
{
    rank_->clear();
    for (const auto& item : popularityItems(bet_->currentIndex()))
        rank_->addItem(qs(item));
    // Index 1 is selected after every refill, so a refill always resets the rank choice.
    rank_->setCurrentIndex(1);
}

void frmPAY::courseChanged(int index)
{
    CourseChecks checks = courseChecks();
    // applyCourseCheck derives the whole set of checks from the row just changed. The blocker
    // keeps the rewrite below from firing itemChanged and re-entering this method.
    applyCourseCheck(checks, index);
    const QSignalBlocker block(courses_);
    for (int i = 0; i < kCourseEntries; ++i)
        courses_->item(i)->setCheckState(checks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

CourseChecks frmPAY::courseChecks() const
{
    CourseChecks checks{};
    for (int i = 0; i < kCourseEntries; ++i)
        checks[static_cast<size_t>(i)] = courses_->item(i)->checkState() == Qt::Checked;
    return checks;
}

RankLists frmPAY::rankLists() const
{
    RankLists lists;
    // Each list's ranks come in row order, so lists[g] is ascending.
    for (size_t g = 0; g < 3; ++g)
        for (int k = 0; k < ranks_[g]->count(); ++k)
            if (ranks_[g]->item(k)->checkState() == Qt::Checked)
                lists[g].push_back(k + 1);
    return lists;
}

std::string frmPAY::yearText() const { return ToNarrow(year_->text().trimmed().toStdString()); }

void frmPAY::HR_NINKI()
{
    // Status 1 is cleared first, so a year without meeting days leaves the old day list with a
    // blank count.
    host_.setStatus(1, "");
    const auto days = meetingDays(app_.settings.roots().race(), yearText());
    if (days.empty())
        return;
    days_->clear();
    for (const MeetingDay& d : days) {
        auto* item = new QTreeWidgetItem(days_, {qs(d.number), qs(d.date), qs(d.folder)});
        item->setCheckState(0, Qt::Checked);
    }
    // Every day starts checked, and the last day is made current.
    days_->setCurrentItem(days_->topLevelItem(days_->topLevelItemCount() - 1));
    host_.setStatus(1, dayCountText(days.size()));
}

void frmPAY::popularityButton()
{
    // A non-empty problem text is shown and nothing runs.
    const std::string problem = popularityRunProblem(courseChecks(), bet_->currentIndex(), rank_->currentIndex());
    if (!problem.empty()) {
        host_.message(problem, MessageIcon::Exclamation);
        return;
    }
    HR_NINKI_ODDS(bet_->currentIndex(), rank_->currentIndex(), doubling_->isChecked());
}

void frmPAY::combinationButton()
{
    const std::string problem = combinationRunProblem(courseChecks(), bet_->currentIndex(), rankLists());
    if (!problem.empty()) {
        host_.message(problem, MessageIcon::Exclamation);
        return;
    }
    // combinationBet may map the chosen bet to another type; Combo1 is switched so that the shown
    // bet matches the one simulated.
    if (combinationBet(bet_->currentIndex()) != bet_->currentIndex())
        bet_->setCurrentIndex(combinationBet(bet_->currentIndex()));
    SimulateWinRankCombinations(bet_->currentIndex());
}

bool frmPAY::startRun(std::vector<std::string>& races)
{
    // Refuses while a run or a save is in progress. On success setBusy(true) has been called, so
    // the caller must reach finishRun to enable the buttons again.
    if (running_ || saving_)
        return false;
    summary_->clear();
    host_.setStatus(2, "");
    host_.setStatus(3, "");
    // With no days listed, the days of the year in the box are loaded first, all checked.
    if (days_->topLevelItemCount() == 0)
        HR_NINKI();
    std::vector<MeetingDay> checked;
    for (int r = 0; r < days_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = days_->topLevelItem(r);
        if (item->checkState(0) == Qt::Checked)
            checked.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString()});
    }
    // Only checked days count, filtered by the course checks; the race count goes to status 2.
    races = chosenRaces(checked, courseChecks());
    host_.setStatus(2, raceCountText(races.size()));
    results_->clear();
    curve_.clear();
    setBusy(true);
    return true;
}

void frmPAY::addRow(ResultRow&& row)
{
    // Every row goes into the profit curve in arrival order, so the chart's x values follow the
    // list's rows.
    curve_.add(row);
    auto* item = new QTreeWidgetItem;
    for (int i = 0; i < kResultColumnCount; ++i) {
        item->setText(i, qs(row.cells[static_cast<size_t>(i)]));
        if (i >= kColOdds)
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        else if (i >= kColCourse)
            item->setTextAlignment(i, Qt::AlignCenter);
    }
    // Items are buffered and inserted in batches by flushRows instead of one insert per row.
    pending_.push_back(item);
}

void frmPAY::flushRows()
{
    if (pending_.empty())
        return;
    QList<QTreeWidgetItem*> items(pending_.begin(), pending_.end());
    // One addTopLevelItems call per batch; the list takes ownership of the items.
    results_->addTopLevelItems(items);
    pending_.clear();
}

void frmPAY::HR_NINKI_ODDS(int bet, int rank, bool doubling)
{
    std::vector<std::string> races;
    if (!startRun(races))
        return;
    // Runs for each race: it flushes the buffered rows, shows the race text, and lets events run
    // so that the window repaints and the stop button can reach simulation_->stop during the run.
    simulation_->setRaceHook([this](const RaceStep& step) {
        flushRows();
        if (!step.raceText.empty())
            host_.setStatus(3, step.raceText);
        host_.processEvents();
    });
    // andBetter_ is read once when the run starts; changing it mid-run has no effect.
    const RunOutcome out = simulation_->run(races, PopularityRun{bet, rank, andBetter_->isChecked(), doubling});
    finishRun(out.summary, out.completed, doubling);
}

void frmPAY::SimulateWinRankCombinations(int bet)
{
    std::vector<std::string> races;
    if (!startRun(races))
        return;
    const bool doubling = doubling_->isChecked();
    simulation_->setRaceHook([this](const RaceStep& step) {
        flushRows();
        // Status 2 shows the race count and the current race number during this run.
        host_.setStatus(2, "　" + std::to_string(step.races) + " レース　" + std::to_string(step.number));
        if (!step.raceText.empty())
            host_.setStatus(3, step.raceText);
        host_.processEvents();
    });
    // The rank lists are taken from the checks as they stand when the run starts.
    const RunOutcome out = simulation_->run(races, CombinationRun{combinationBet(bet), rankLists(), doubling});
    finishRun(out.summary, out.completed, doubling);
}

void frmPAY::finishRun(const std::vector<std::string>& summary, bool completed, bool doubling)
{
    // Rows of the last race may still be buffered; they are flushed before the columns are sized.
    flushRows();
    // The designed column widths, widened where this font needs more room for the texts.
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    for (int i = 0; i < kResultColumnCount; ++i) {
        // Fitted to the contents, but never narrower than the designed width.
        results_->resizeColumnToContents(i);
        results_->setColumnWidth(i, std::max(results_->columnWidth(i), twipsToPixels(kResultWidthTwips[i], dpi)));
    }
    // Only a completed run replaces the summary. A stopped run keeps the summary cleared by
    // startRun, but its chart is still drawn from the rows so far.
    if (completed) {
        QStringList lines;
        for (const auto& line : summary)
            lines << qs(line);
        summary_->setPlainText(lines.join('\n'));
    }
    showChart(doubling);
    setBusy(false);
    closeIfAsked();
}

namespace {

// A value axis over [low, high] with a little room at both ends; amounts of ten million yen
// or more are drawn in units of 10,000 yen ("万円") so that the labels stay short.
struct AxisScale {
    qreal divisor = 1;
    QString title = QStringLiteral("円");
};

AxisScale scaleFor(long long low, long long high)
{
    // Only the larger magnitude decides: low -12,000,000 with high 500 gives 万円 with divisor
    // 10000, while high 9,999,999 stays in yen.
    if (std::max(std::llabs(low), std::llabs(high)) >= 10000000)
        return {10000, QStringLiteral("万円")};
    return {};
}

QValueAxis* amountAxis(long long low, long long high, const AxisScale& scale)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(scale.title);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    // The margin is 5% of the span, at least 100 yen: low -2000 and high 8000 give a margin of 500
    // and a range of -2500 to 8500 yen before division.
    const qreal margin = std::max<qreal>(100, static_cast<qreal>(high - low) * 0.05);
    axis->setRange((static_cast<qreal>(low) - margin) / scale.divisor,
                   (static_cast<qreal>(high) + margin) / scale.divisor);
    return axis;
}

} // namespace

void frmPAY::showChart(bool doubling)
{
    QChart* chart = chart_->chart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so each one is deleted here so that redraws do
    // not leak.
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis), delete axis;
    const auto points = curve_.points();
    // With no rows the chart is left empty, its old series and axes already removed.
    if (points.empty())
        return;
    // The bounds start at 0, so each y range always includes zero.
    long long low = 0, high = 0, mgLow = 0, mgHigh = 0;
    for (const ProfitPoint& p : points) {
        low = std::min(low, p.profit), high = std::max(high, p.profit);
        mgLow = std::min(mgLow, p.mgProfit), mgHigh = std::max(mgHigh, p.mgProfit);
    }
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("No"));
    x->setLabelFormat(QStringLiteral("%d"));
    // The x axis runs from 0 to the last point's row.
    x->setRange(0, static_cast<qreal>(points.back().row));
    chart->addAxis(x, Qt::AlignBottom);

    // The 100-yen profit on the left axis; the doubling stake's, which soon runs to other
    // magnitudes, on its own axis on the right, so that neither curve is flattened.
    const AxisScale scale = scaleFor(low, high);
    auto* profit = new QLineSeries;
    profit->setName(QStringLiteral("利益"));
    profit->setObjectName(QStringLiteral("SeriesProfit"));
    for (const ProfitPoint& p : points)
        profit->append(static_cast<qreal>(p.row), static_cast<qreal>(p.profit) / scale.divisor);
    chart->addSeries(profit);
    QValueAxis* y = amountAxis(low, high, scale);
    chart->addAxis(y, Qt::AlignLeft);
    profit->attachAxis(x), profit->attachAxis(y);
    // The labels take the series colour, so each axis can be matched to its curve.
    y->setLabelsColor(profit->color());

    // The doubling curve is drawn only when the run used the doubling stake.
    if (!doubling)
        return;
    const AxisScale mgScale = scaleFor(mgLow, mgHigh);
    auto* mg = new QLineSeries;
    mg->setName(QStringLiteral("ＭＧ利益"));
    mg->setObjectName(QStringLiteral("SeriesMartingale"));
    for (const ProfitPoint& p : points)
        mg->append(static_cast<qreal>(p.row), static_cast<qreal>(p.mgProfit) / mgScale.divisor);
    chart->addSeries(mg);
    QValueAxis* mgAxis = amountAxis(mgLow, mgHigh, mgScale);
    chart->addAxis(mgAxis, Qt::AlignRight);
    mg->attachAxis(x), mg->attachAxis(mgAxis);
    mgAxis->setLabelsColor(mg->color());
}

ResultForm frmPAY::chosenForm() const { return txt_->isChecked() ? ResultForm::Txt : ResultForm::Csv; }

void frmPAY::saveFile()
{
    // Refuses during a run or another save; saving_ also blocks a run from starting meanwhile.
    if (running_ || saving_)
        return;
    const ResultForm form = chosenForm();
    // The folder depends on the form, and the name on the year in the box and the form.
    const std::filesystem::path file = resultFolder(app_.programFolder, form) / resultFileName(yearText(), form);
    ResultFileWriter writer;
    if (!writer.open(file)) {
        host_.message(writer.error(), MessageIcon::Error);
        return;
    }
    saving_ = true;
    const int rows = results_->topLevelItemCount();
    ResultCells cells;
    for (int r = 0; r < rows; ++r) {
        const QTreeWidgetItem* item = results_->topLevelItem(r);
        for (int i = 0; i < kResultColumnCount; ++i)
            cells[static_cast<size_t>(i)] = item->text(i).toStdString();
        writer.writeRow(cells);
        save_->setText(QStringLiteral("保存中　%1 / %2").arg(r + 1).arg(rows));
        // Events run every 200 rows so the progress text repaints, but user input is held back, so
        // no click is handled mid-save.
        if (r % 200 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // finish writes the summary text after the rows; its result decides which message is shown.
    const bool ok = writer.finish(summary_->toPlainText().toStdString());
    saving_ = false;
    if (ok)
        host_.message(file.string() + " 保存しました。", MessageIcon::Information);
    else
        host_.message(writer.error(), MessageIcon::Error);
    save_->setText(QStringLiteral("ファイル保存"));
    closeIfAsked();
}

void frmPAY::saveChart()
{
    const ResultForm form = chosenForm();
    const std::filesystem::path folder = resultFolder(app_.programFolder, form);
    std::error_code ec;
    // A failure to create the folder is not reported here; the save below then fails and reports
    // the file.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ("HR" + yearText() + ".png");
    // The chart view is grabbed as it appears on screen, at its current size.
    if (chart_->grab().save(QString::fromStdString(file.string()), "PNG"))
        host_.message(file.string() + " 保存しました。", MessageIcon::Information);
    else
        host_.message(file.string() + " を保存できません。", MessageIcon::Error);
}

void frmPAY::setBusy(bool busy)
{
    // Only the buttons in runButtons_ change state; stop and close stay enabled.
    running_ = busy;
    for (QPushButton* b : runButtons_)
        b->setEnabled(!busy);
    host_.setBusy(busy);
}

void frmPAY::stopWork() { simulation_->stop(); }

void frmPAY::saveSettings()
{
    QWidget* frame = this;
    // Inside an MDI area the sub-window frame gives the position and state, while the size is this
    // widget's own.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame = sub;
    // The placement counts as normal only when the frame is not minimized, maximized or full
    // screen.
    const bool normal = !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    const QPoint pos = frame->pos();
    // Stored in twips, in the order top, left, width, height.
    saveWindowPlacement("Pay",
                        {pixelsToTwips(pos.y(), dpi), pixelsToTwips(pos.x(), dpi), pixelsToTwips(width(), dpi),
                         pixelsToTwips(height(), dpi)},
                        true, normal, app_.settingsFile);
}

} // namespace hoofline
