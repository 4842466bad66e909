/*
 * A child window showing one race's odds over time for the chosen bet type. It has a toolbar, a
 * splitter holding the chart and the moves table, and one status panel. showRace stores the race
 * key and calls reload, which reads the series from the store and hands on to refreshMoves.
 * refreshMoves derives the table rows for the minutes value, reapplies the current sort, and
 * redraws the table, the chart and the status. The bet type and the count change the series itself
 * and so go through reload, while the minutes only go through refreshMoves. Saving and printing do
 * nothing while the series is empty.
 */
#include "views/odds_series/frmSERIES.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QtCharts/QChartView>

#include <array>

#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/twips.h"
#include "base/window_placement.h"
#include "ui/grid_printer.h"
#include "ui/grid_widget.h"
#include "ui/time_chart_view.h"
#include "ui/window_parts.h"
#include "views/odds_series/odds_chart.h"
#include "views/odds_series/odds_moves_table.h"

namespace hoofline {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr char kPlacement[] = "Series";
constexpr int kMinWidthTwips = 9000;
constexpr int kMinHeightTwips = 6000;

} // namespace

frmSERIES::frmSERIES(const ChildWindowContext& context, std::unique_ptr<JvLink> link, PdfTarget pdfTarget)
    : ChildWindow(context, std::move(link), QStringLiteral("frmSERIES"), QStringLiteral("オッズ推移"), kPlacement),
      pdfTarget_(std::move(pdfTarget))
{
    placementWithSize_ = true;
    auto* top = new QGridLayout(this);

    auto* bar = new QHBoxLayout;
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("LabelRace"));
    bar->addWidget(title_, 1);
    bar->addWidget(new QLabel(QStringLiteral("式別")));
    bet_ = new QComboBox;
    bet_->setObjectName(QStringLiteral("ComboBet"));
    for (const OddsBetInfo& info : oddsBets())
        bet_->addItem(QString::fromUtf8(info.caption));
    bar->addWidget(bet_);
    bar->addWidget(new QLabel(QStringLiteral("発走")));
    before_ = new QSpinBox;
    before_->setObjectName(QStringLiteral("SpinBefore"));
    // At 0 the table's earlier odds are taken at the post itself and the chart draws no second
    // vertical line.
    before_->setRange(0, 600);
    before_->setValue(kDefaultMinutesBefore);
    before_->setSuffix(QStringLiteral(" 分前"));
    bar->addWidget(before_);
    bar->addWidget(new QLabel(QStringLiteral("組数")));
    top_ = new QSpinBox;
    top_->setObjectName(QStringLiteral("SpinTop"));
    // Only reload reads it, and reload disables it for per-horse bets, whose lines are every
    // runner.
    top_->setRange(1, 50);
    top_->setValue(kDefaultTop);
    top_->setToolTip(QStringLiteral("最終の人気順に表示する組数"));
    bar->addWidget(top_);
    struct Button {
        const char* caption;
        const char* name;
        void (frmSERIES::*action)();
    };
    for (const Button& b :
         {Button{"PNG保存", "ButtonPng", &frmSERIES::savePng}, Button{"CSV保存", "ButtonCsv", &frmSERIES::saveCsv},
          Button{"印刷", "ButtonPrint", &frmSERIES::print}}) {
        auto* button = makeButton(b.caption, QString::fromUtf8(b.name));
        // The member function pointer is captured by value, so each button calls its own action on
        // this window.
        connect(button, &QPushButton::clicked, this, [this, action = b.action] { (this->*action)(); });
        bar->addWidget(button);
    }
    auto* close = makeButton("閉じる", QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    bar->addWidget(close);
    top->addLayout(bar, 0, 0);

    chart_ = makeTimeChartView(TimeChart{}, QStringLiteral("ChartSeries"));
    grid_ = new GridWidget;
    grid_->setObjectName(QStringLiteral("GridMoves"));
    // A click on a caption sorts by its column; a second click the other way round.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // Row 0 is movesGrid's fixed caption row; clicks on data rows change nothing.
        if (row == 0)
            sortBy(column);
    });
    auto* split = new QSplitter;
    split->setObjectName(QStringLiteral("SplitSeries"));
    split->addWidget(chart_);
    split->addWidget(grid_);
    split->setStretchFactor(0, 1);
    // A non-positive logical DPI falls back to 96 so the twips conversions still give usable pixel
    // sizes.
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    split->setSizes({twipsToPixels(9000, dpi), twipsToPixels(4800, dpi)});
    top->addWidget(split, 1, 0);
    top->setRowStretch(1, 1);
    std::array<QLabel*, 1> panels{};
    top->addWidget(makeStatusBar(panels, std::array<int, 1>{0}), 2, 0);
    status_ = panels[0];

    // Another bet type has other rows: they come in their own order.
    connect(bet_, &QComboBox::currentIndexChanged, this, [this] {
        sortColumn_ = -1;
        reload();
    });
    // The count decides which combinations the series holds, so the series must be read again.
    connect(top_, &QSpinBox::valueChanged, this, [this] { reload(); });
    // The minutes only move the comparison moment, so the loaded series is reused.
    connect(before_, &QSpinBox::valueChanged, this, [this] { refreshMoves(); });

    setMinimumSize(twipsToPixels(kMinWidthTwips, dpi), twipsToPixels(kMinHeightTwips, dpi));
    const WindowPlacement p = readWindowPlacement(kPlacement, app_.settingsFile);
    // A stored width or height of zero or less falls back to 15000 or 9000 twips.
    resize(storedWindowSize(this, p.width > 0 ? p.width : 15000, p.height > 0 ? p.height : 9000,
                            minimumSizeHint().expandedTo(minimumSize())));
    placeFromSettings(this, kPlacement, app_.settingsFile);
}

frmSERIES::~frmSERIES() = default;

// When the context can show windows, only the window it returns is used; if that is null, nothing
// is shown. A window of its own is created only when there is no such callback.
frmSERIES* frmSERIES::openFor(const ChildWindowContext& context, const std::string& key)
{
    frmSERIES* window = nullptr;
    if (context.showWindow)
        window = qobject_cast<frmSERIES*>(context.showWindow("frmSERIES"));
    if (!window && !context.showWindow) {
        window = new frmSERIES(context);
        window->show();
    }
    if (window)
        window->showRace(key);
    return window;
}

// The combo lists oddsBets in order, so its index maps straight onto the table; no selection (-1)
// is clamped to the first entry.
OddsBet frmSERIES::bet() const { return oddsBets()[static_cast<std::size_t>(std::max(0, bet_->currentIndex()))].bet; }

void frmSERIES::showRace(const std::string& key)
{
    key_ = key;
    reload();
}

void frmSERIES::reload()
{
    if (key_.empty())
        return;
    top_->setEnabled(!oddsBetInfo(bet()).perHorse);
    series_ = loadOddsSeries(app_.settings.roots(), key_, bet(), top_->value());
    title_->setText(qs(series_.title.empty() ? key_ : series_.title + "　" + key_));
    refreshMoves();
}

void frmSERIES::refreshMoves()
{
    moves_ = oddsMoves(series_, before_->value());
    // The rows come back in series order, so a chosen sort has to be applied again before display.
    if (sortColumn_ >= 0)
        sortMoves(moves_, sortColumn_, sortDescending_);
    showMoves();
    showTimeChart(chart_->chart(), oddsChart(series_, before_->value()));
    if (series_.empty()) {
        status_->setText(QStringLiteral("オッズの時系列がありません。"));
        return;
    }
    // post is yyyymmddhhmm, so characters 8-9 and 10-11 give the time: a post ending in 1545 shows
    // as 15:45.
    const std::string post =
        series_.post.empty() ? std::string("不明") : series_.post.substr(8, 2) + ":" + series_.post.substr(10, 2);
    status_->setText(QStringLiteral("%1　スナップショット %2　発走 %3")
                         .arg(QString::fromUtf8(oddsBetInfo(bet()).caption))
                         .arg(series_.moments.size())
                         .arg(qs(post)));
}

void frmSERIES::showMoves() { grid_->setGrid(movesGrid(series_, moves_, before_->value())); }

void frmSERIES::sortBy(int column)
{
    if (column < 0 || column >= kMovesColumns)
        return;
    // Clicking the current column flips the direction; a different column starts ascending.
    // Clicking 最終 twice sorts it ascending, then descending.
    sortDescending_ = column == sortColumn_ ? !sortDescending_ : false;
    sortColumn_ = column;
    sortMoves(moves_, sortColumn_, sortDescending_);
    showMoves();
}

std::filesystem::path frmSERIES::csvFile() const
{
    // The name joins ODDS, the race key and the bet type's name, so each race and bet type has its
    // own file; pngFile differs only in the extension.
    return app_.programFolder / "CSV" / ("ODDS" + key_ + oddsBetInfo(bet()).name + ".csv");
}

std::filesystem::path frmSERIES::pngFile() const
{
    return app_.programFolder / "CSV" / ("ODDS" + key_ + oddsBetInfo(bet()).name + ".png");
}

void frmSERIES::savePng()
{
    if (series_.empty())
        return;
    const std::filesystem::path file = pngFile();
    std::error_code ec;
    // Folder errors land in ec instead of throwing; if the folder is missing, the save below fails
    // and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (chart_->grab().save(qs(file.string()), "PNG"))
        host_.message(file.string() + " 保存しました。", MessageIcon::Information);
    else
        host_.message(file.string() + " を保存できません。", MessageIcon::Error);
}

void frmSERIES::saveCsv()
{
    if (series_.empty())
        return;
    const std::filesystem::path file = csvFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    // moves_ holds the on-screen order, so the CSV rows follow the current sort.
    if (saveMovesCsv(file, movesCsv(series_, moves_, before_->value()), error))
        host_.message(file.string() + " 保存しました。", MessageIcon::Information);
    else
        host_.message(error, MessageIcon::Error);
}

void frmSERIES::print()
{
    if (series_.empty())
        return;
    const GridPrintOptions options;
    PrintOutcome outcome;
    if (pdfTarget_) {
        outcome = printGridToPdf(pdfTarget_(), grid_->grid(), grid_->images(), options);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        // A cancelled dialog ends quietly, with no message.
        if (dialog.exec() != QDialog::Accepted)
            return;
        outcome = printGrid(printer, grid_->grid(), grid_->images(), options);
    }
    if (!outcome.printed)
        host_.message(outcome.error.toStdString(), MessageIcon::Error);
}

} // namespace hoofline
