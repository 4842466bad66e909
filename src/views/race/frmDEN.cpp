#include "views/race/frmDEN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/store_roots.h"
#include "base/text_ops.h"
#include "base/twips.h"
#include "base/window_placement.h"
#include "ui/grid_widget.h"
#include "ui/window_parts.h"
#include "views/race/date_selection.h"
#include "views/race/horses_of_year.h"
#include "views/race/jv_news.h"
#include "views/race/jv_ped.h"
#include "views/race/jv_ped2.h"
#include "views/race/load_progress.h"
#include "views/race/meeting_dates.h"
#include "views/race/race_grids.h"
#include "views/race/race_images_qt.h"
#include "views/race/race_lists_qt.h"
#include "views/race/race_rows.h"
#include "views/race/race_store_paths.h"
#include "views/race/special_registrations.h"
#include "views/race/store_listing.h"

namespace hoofline {
namespace {

constexpr int kMinWidthTwips = 12000;
constexpr int kMinHeightTwips = 8000;
constexpr char kPlacement[] = "Ped";
constexpr char kLegend[] = "短：～１６００ｍ\n中：～２２００ｍ\n長：２２００ｍ超～";

QString qs(const std::string& s) { return QString::fromStdString(s); }

int currentYear() { return QDate::currentDate().year(); }

double dpiOf(const QWidget* w) { return w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0; }

QWidget* boxOf(QLayout* layout)
{
    auto* w = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    w->setLayout(layout);
    return w;
}

// The title above a newspaper grid: two lines of the grid's font, never cut.
QLabel* titleLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumHeight(2 * QFontMetrics(label->font()).lineSpacing() + 4);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The grid cut back to its header row.
void cutToHeader(GridWidget* grid)
{
    if (grid->grid().rowCount() <= 1)
        return;
    GridModel model = grid->grid();
    model.resize(1, model.columnCount());
    model.clearMerges();
    grid->setGrid(model);
}

} // namespace

// The tabs (and the year, month and arrows) disabled and the busy pointer shown while a load,
// a build or a bulk print runs; a close asked for meanwhile goes ahead at the end.
class frmDEN::Busy {
public:
    explicit Busy(frmDEN& w) : w_(w)
    {
        if (w_.busy_++ == 0)
            enable(false);
    }
    ~Busy()
    {
        if (--w_.busy_ == 0) {
            enable(true);
            w_.closeIfAsked();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    void enable(bool on)
    {
        w_.tabs_->setEnabled(on);
        w_.year_->setEnabled(on);
        w_.month_->setEnabled(on);
        w_.upDown_->setEnabled(on);
        w_.host_.setBusy(!on);
    }
    frmDEN& w_;
};

frmDEN::frmDEN(const ChildWindowContext& context, std::unique_ptr<JvLink> jvLink, PrintSink sink)
    : ChildWindow(context, std::move(jvLink), QStringLiteral("frmDEN"),
                  QStringLiteral("特別登録馬 開催出走馬 Canterly仔馬 血統表"), kPlacement),
      sink_(std::move(sink)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      settings_(readRaceWindowSettings(app_.settingsFile)), tk2Sort_(18), ra2Sort_(10), ra3Sort_(40), ped2Sort_(16)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 2);
    column->setSpacing(3);
    column->addWidget(buildTopBar());

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(buildTabTK(), QStringLiteral("特別登録馬"));
    tabs_->addTab(buildTabRA(), QStringLiteral("開催出走馬"));
    tabs_->addTab(buildTabPED(), QStringLiteral("競走馬別"));
    tabs_->addTab(buildTabPedigree(), QStringLiteral("血統表"));
    tabs_->addTab(buildTabNews(), QStringLiteral("Canterly仔馬"));
    tabs_->addTab(buildTabPedNews(), QStringLiteral("Canterly血統"));
    column->addWidget(tabs_, 1);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("StatusBar1"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Panel1"));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    barRow->addWidget(status_, 1);
    column->addWidget(bar);
    panels_[0] = status_;
    host_.bindStatusPanels(panels_);

    connectSorting();
    const GridImages images = raceGridImages();
    for (GridWidget* grid : {grid1_, grid2_, grid3_})
        grid->setImages(images);
    grid1_->setGrid(pedigreeGrid());
    grid2_->setGrid(newspaperGrid());
    grid3_->setGrid(pedigreeNewsGrid());

    // The current year and month; putting the year in lists that month's meetings.
    month_->setCurrentIndex(QDate::currentDate().month());
    year_->setText(QString::number(currentYear()));
    loadBirthYears();

    finishSetup(kMinWidthTwips, kMinHeightTwips);
    const std::string saveFolder = jvLink().savePath();
    std::error_code ec;
    if (!saveFolder.empty() && !std::filesystem::is_directory(saveFolder, ec))
        jvLink().settingsDialog();

    // Resizable: at least the designed size, as large as the settings say.
    const double dpi = dpiOf(this);
    const WindowPlacement placed = ReadWindowPlacement(kPlacement, app_.settingsFile);
    const int minWidth = TwipsToPixels(kMinWidthTwips, dpi);
    const int minHeight = TwipsToPixels(kMinHeightTwips, dpi);
    setMinimumSize(minWidth, minHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(std::max(TwipsToPixels(placed.width, dpi), minWidth), std::max(TwipsToPixels(placed.height, dpi), minHeight));
}

frmDEN::~frmDEN() = default;

// --- construction --------------------------------------------------------------------------

QWidget* frmDEN::buildTopBar()
{
    auto* row = new QHBoxLayout;
    year_ = new QLineEdit;
    year_->setObjectName(QStringLiteral("Text1"));
    year_->setAlignment(Qt::AlignCenter);
    year_->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(0,255,0); background: black; }"));
    year_->setFixedWidth(TwipsToPixels(900, dpiOf(year_)));
    connect(year_, &QLineEdit::textChanged, this, [this] { yearOrMonthChanged(); });
    row->addWidget(year_);

    upDown_ = new QWidget;
    upDown_->setObjectName(QStringLiteral("UpDown1"));
    auto* arrows = new QVBoxLayout(upDown_);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (int step : {-1, +1}) {
        auto* b = new QToolButton;
        b->setObjectName(step < 0 ? QStringLiteral("UpDown1Up") : QStringLiteral("UpDown1Down"));
        b->setArrowType(step < 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(18, 12);
        connect(b, &QToolButton::clicked, this, [this, step] { arrow(step); });
        arrows->addWidget(b);
    }
    row->addWidget(upDown_);

    month_ = new QComboBox;
    month_->setObjectName(QStringLiteral("Combo7"));
    for (const std::string& m : monthItems())
        month_->addItem(qs(m));
    connect(month_, &QComboBox::activated, this, [this] { yearOrMonthChanged(); });
    row->addWidget(month_);

    int combo = 1;
    for (PrinterOption option : {PrinterOption::Color, PrinterOption::Orientation, PrinterOption::Zoom,
                                 PrinterOption::PaperSize, PrinterOption::CurrentX, PrinterOption::CurrentY})
        row->addWidget(optionSelector(QStringLiteral("Combo%1").arg(combo++), option));

    auto* setup = makeButton("プリンタ設定", QStringLiteral("Command4"));
    connect(setup, &QPushButton::clicked, this, [this] { printerSetup(); });
    row->addWidget(setup);
    auto* close = makeButton("閉じる", QStringLiteral("Command5"));
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    row->addWidget(close);
    row->addStretch(1);
    return boxOf(row);
}

// A selector of a printing option; a click stores its index in the option at once. A stored
// index outside the list selects the first entry.
QComboBox* frmDEN::optionSelector(const QString& name, PrinterOption option)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (const std::string& item : printerOptionItems(option))
        box->addItem(qs(item));
    const int stored = settings_.print.value(option);
    box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : 0);
    connect(box, &QComboBox::activated, this, [this, option](int index) { settings_.print.set(option, index); });
    return box;
}

// A button array: "<name>_<index>" for each caption.
QWidget* frmDEN::buttonRow(const char* name, std::initializer_list<const char*> captions,
                           const std::function<void(int)>& clicked)
{
    auto* row = new QHBoxLayout;
    int i = 0;
    for (const char* caption : captions) {
        auto* b = makeButton(caption, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        connect(b, &QPushButton::clicked, this, [clicked, i] { clicked(i); });
        row->addWidget(b);
        ++i;
    }
    row->addStretch(1);
    return boxOf(row);
}

QWidget* frmDEN::buildTabTK()
{
    tk1_ = makeRaceList(RaceList::TK1, QStringLiteral("ListViewTK1"), false);
    tk2_ = makeRaceList(RaceList::TK2, QStringLiteral("ListViewTK2"), true);
    connect(tk1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        loadSpecialRegistrations(item->text(0).toStdString());
    });
    connect(tk2_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { horseDoubleClicked(tk2_, item); });
    auto* split = new QSplitter;
    split->addWidget(tk1_);
    auto* right = new QVBoxLayout;
    right->addWidget(tk2_, 1);
    auto* buttons = buttonRow("CommandTK1", {"チェックオフ", "チェックオン", "血統表チェックオン一括プリント"},
                              [this](int i) { i < 2 ? checkButtons(tk2_, i) : bulkPrint(tk2_); });
    buttons->findChild<QPushButton*>(QStringLiteral("CommandTK1_2"))->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    right->addWidget(buttons);
    split->addWidget(boxOf(right));
    split->setSizes({TwipsToPixels(1700, dpiOf(split)), 4000});
    split->setStretchFactor(1, 1);
    return split;
}

QWidget* frmDEN::buildTabRA()
{
    ra1_ = makeRaceList(RaceList::RA1, QStringLiteral("ListViewRA1"), false);
    ra2_ = makeRaceList(RaceList::RA2, QStringLiteral("ListViewRA2"), true);
    ra3_ = makeRaceList(RaceList::RA3, QStringLiteral("ListViewRA3"), true);
    connect(ra1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { loadRaces(item->text(0).toStdString()); });
    connect(ra2_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { raceDoubleClicked(item); });
    connect(ra3_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { horseDoubleClicked(ra3_, item); });

    auto* races = new QVBoxLayout;
    races->addWidget(ra2_, 1);
    auto* raceButtons = buttonRow("CommandUM1", {"オフ", "オン", "競馬新聞チェックオン一括プリント"},
                                  [this](int i) { i < 2 ? checkButtons(ra2_, i) : bulkPrint(ra2_); });
    raceButtons->findChild<QPushButton*>(QStringLiteral("CommandUM1_2"))
        ->setToolTip(QStringLiteral("競馬新聞表示はレースをダブルクリック"));
    races->addWidget(raceButtons);
    auto* checks = new QHBoxLayout;
    check1_ = new QCheckBox(QStringLiteral("勝負服プリント（表示）しない"));
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setChecked(settings_.print.value(PrinterOption::Fukusyoku) == 1);
    connect(check1_, &QCheckBox::toggled, this,
            [this](bool on) { settings_.print.set(PrinterOption::Fukusyoku, on ? 1 : 0); });
    check2_ = new QCheckBox(QStringLiteral("出走馬同時読込"));
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setToolTip(QStringLiteral("競馬新聞表示はレースをダブルクリック"));
    check2_->setChecked(settings_.seiViewer == 1);
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) { settings_.seiViewer = on ? 1 : 0; });
    auto* all = makeButton("全出走馬 読込", QStringLiteral("CommandSEI"));
    connect(all, &QPushButton::clicked, this, [this] { loadAllRunners(); });
    checks->addWidget(check1_);
    checks->addWidget(check2_);
    checks->addWidget(all);
    checks->addStretch(1);
    races->addWidget(boxOf(checks));

    auto* runners = new QVBoxLayout;
    runners->addWidget(ra3_, 1);
    auto* runnerButtons =
        buttonRow("CommandRA1", {"オフ", "オン", "血統表チェックオン一括プリント", "服色標示チェックオン一括取得"},
                  [this](int i) { i < 2 ? checkButtons(ra3_, i) : i == 2 ? bulkPrint(ra3_) : fetchSilks(); });
    runnerButtons->findChild<QPushButton*>(QStringLiteral("CommandRA1_2"))
        ->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    runners->addWidget(runnerButtons);

    auto* split = new QSplitter;
    split->addWidget(ra1_);
    split->addWidget(boxOf(races));
    split->addWidget(boxOf(runners));
    const double dpi = dpiOf(split);
    split->setSizes({TwipsToPixels(1700, dpi), TwipsToPixels(5200, dpi), 4000});
    split->setStretchFactor(2, 1);
    return split;
}

QWidget* frmDEN::buildTabPED()
{
    ped1_ = makeRaceList(RaceList::PED1, QStringLiteral("ListViewPED1"), false);
    ped2_ = makeRaceList(RaceList::PED2, QStringLiteral("ListViewPED2"), true);
    connect(ped1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        loadHorsesOfYear(item->text(0).toStdString());
    });
    connect(ped2_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { horseDoubleClicked(ped2_, item); });
    auto* right = new QVBoxLayout;
    right->addWidget(ped2_, 1);
    auto* buttons = buttonRow("CommandPED", {"オフ", "オン", "再読込", "血統表チェックオン一括プリント"}, [this](int i) {
        if (i < 2)
            checkButtons(ped2_, i);
        else if (i == 2)
            loadBirthYears();
        else
            bulkPrint(ped2_);
    });
    buttons->findChild<QPushButton*>(QStringLiteral("CommandPED_3"))->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    right->addWidget(buttons);
    auto* split = new QSplitter;
    split->addWidget(ped1_);
    split->addWidget(boxOf(right));
    split->setSizes({TwipsToPixels(1400, dpiOf(split)), 4000});
    split->setStretchFactor(1, 1);
    return split;
}

QWidget* frmDEN::buildTabPedigree()
{
    view1_ = makeRaceList(RaceList::View1, QStringLiteral("ListView1"), true);
    connect(view1_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        horseDoubleClicked(view1_, item);
    });
    grid1_ = new GridWidget;
    grid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    for (std::size_t i = 0; i < 2; ++i) {
        labels_[i] = new QLabel(QString::fromUtf8(kLegend));
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels_[i]->setWordWrap(true);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(view1_, 1);
    left->addWidget(labels_[0]);
    left->addWidget(labels_[1]);
    auto* buttons = buttonRow("Command1", {"オフ", "オン", "一括プリント", "プリント", "◀", "▶"}, [this](int i) {
        if (i < 2)
            checkButtons(view1_, i);
        else if (i == 2)
            bulkPrint(view1_);
        else if (i == 3)
            printOnScreen(TabPedigree);
        else
            previousNext(view1_, row1_, i == 4 ? -1 : +1);
    });
    buttons->findChild<QPushButton*>(QStringLiteral("Command1_2"))->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    left->addWidget(buttons);
    auto* split = new QSplitter;
    split->addWidget(boxOf(left));
    split->addWidget(grid1_);
    split->setSizes({TwipsToPixels(4200, dpiOf(split)), 8000});
    split->setStretchFactor(1, 1);
    return split;
}

QWidget* frmDEN::buildTabNews()
{
    view2_ = makeRaceList(RaceList::View2, QStringLiteral("ListView2"), true);
    connect(view2_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        row2_ = view2_->indexOfTopLevelItem(item) + 1;
        showViewRow(view2_, row2_ - 1);
    });
    grid2_ = new GridWidget;
    grid2_->setObjectName(QStringLiteral("MSFlexGrid2"));
    labels_[2] = titleLabel(QStringLiteral("Label3"));
    check3_ = new QCheckBox(QStringLiteral("過去８走簡易表示"));
    check3_->setObjectName(QStringLiteral("Check3"));
    check3_->setChecked(settings_.newsSeiseki == 1);
    connect(check3_, &QCheckBox::toggled, this, [this](bool on) { settings_.newsSeiseki = on ? 1 : 0; });
    auto* left = new QVBoxLayout;
    left->addWidget(view2_, 1);
    left->addWidget(check3_);
    auto* buttons = buttonRow("Command2", {"オフ", "オン", "一括プリント", "プリント", "◀", "▶"}, [this](int i) {
        if (i < 2)
            checkButtons(view2_, i);
        else if (i == 2)
            bulkPrint(view2_);
        else if (i == 3)
            printOnScreen(TabNews);
        else
            previousNext(view2_, row2_, i == 4 ? -1 : +1);
    });
    buttons->findChild<QPushButton*>(QStringLiteral("Command2_2"))->setToolTip(QStringLiteral("競馬新聞表示はレースをダブルクリック"));
    left->addWidget(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(labels_[2]);
    right->addWidget(grid2_, 1);
    auto* split = new QSplitter;
    split->addWidget(boxOf(left));
    split->addWidget(boxOf(right));
    split->setSizes({TwipsToPixels(3600, dpiOf(split)), 9000});
    split->setStretchFactor(1, 1);
    return split;
}

QWidget* frmDEN::buildTabPedNews()
{
    view3_ = makeRaceList(RaceList::View3, QStringLiteral("ListView3"), true);
    connect(view3_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        row3_ = view3_->indexOfTopLevelItem(item) + 1;
        showViewRow(view3_, row3_ - 1);
    });
    grid3_ = new GridWidget;
    grid3_->setObjectName(QStringLiteral("MSFlexGrid3"));
    labels_[3] = titleLabel(QStringLiteral("Label4"));
    auto* left = new QVBoxLayout;
    left->addWidget(view3_, 1);
    auto* buttons = buttonRow("Command3", {"オフ", "オン", "一括プリント", "プリント", "◀", "▶"}, [this](int i) {
        if (i < 2)
            checkButtons(view3_, i);
        else if (i == 2)
            bulkPrint(view3_);
        else if (i == 3)
            printOnScreen(TabPedNews);
        else
            previousNext(view3_, row3_, i == 4 ? -1 : +1);
    });
    left->addWidget(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(labels_[3]);
    right->addWidget(grid3_, 1);
    auto* split = new QSplitter;
    split->addWidget(boxOf(left));
    split->addWidget(boxOf(right));
    split->setSizes({TwipsToPixels(3600, dpiOf(split)), 9000});
    split->setStretchFactor(1, 1);
    return split;
}

void frmDEN::connectSorting()
{
    // The date lists flip one direction for the whole list; the others keep one per column.
    const auto toggle = [this](QTreeWidget* list, ListSortToggle& state) {
        connect(list->header(), &QHeaderView::sectionClicked, this,
                [list, &state](int column) { sortList(list, column, state.click()); });
    };
    const auto perColumn = [this](QTreeWidget* list, ColumnSortState& state) {
        connect(list->header(), &QHeaderView::sectionClicked, this,
                [list, &state](int column) { sortList(list, column, state.click(column)); });
    };
    toggle(tk1_, tk1Sort_);
    toggle(ra1_, ra1Sort_);
    perColumn(tk2_, tk2Sort_);
    perColumn(ra2_, ra2Sort_);
    perColumn(ra3_, ra3Sort_);
    perColumn(ped2_, ped2Sort_);
}

// --- loaders -------------------------------------------------------------------------------

LoadProgress frmDEN::progress() { return LoadProgress{host_, &stop_}; }

void frmDEN::arrow(int step)
{
    year_->setText(qs(yearAfterArrow(year_->text().toStdString(), step, currentYear())));
}

void frmDEN::yearOrMonthChanged()
{
    if (busy())
        return;
    loadMeetingDates();
    if (tabs_->currentIndex() != TabTK && tabs_->currentIndex() != TabRA)
        tabs_->setCurrentIndex(TabRA);
}

void frmDEN::loadMeetingDates()
{
    if (!meetingYear(year_->text().toStdString()))
        return;
    const int year = *yearInBox(year_->text().toStdString());
    tk1_->clear();
    tk2_->clear();
    ra1_->clear();
    ra2_->clear();
    ra3_->clear();
    status_->clear();
    cutToHeader(grid2_);
    cutToHeader(grid3_);
    Busy busy(*this);
    const std::optional<MeetingDates> dates =
        LoadMeetingDates(app_.settings.roots().race(), year, std::max(month_->currentIndex(), 0), progress());
    if (!dates)
        return;
    for (const std::string& d : dates->registrationDates)
        addListRow(tk1_, {d});
    for (const std::string& d : dates->raceDates)
        setRowToolTip(addListRow(ra1_, {d}), dateTooltip(d));
}

void frmDEN::loadSpecialRegistrations(const std::string& date)
{
    if (busy())
        return;
    Busy busy(*this);
    RegistrationRows regs = LoadSpecialRegistrations(app_.settings.roots(), date, progress());
    if (regs.files == 0)
        return;
    tk2Sort_.reset();
    tk2_->clear();
    for (const ListRow& row : regs.rows)
        addListRow(tk2_, row);
    sortList(tk2_, col::tk2Sort, false);
    fitColumns(tk2_);
    status_->setText(qs(regs.summary));
}

void frmDEN::clearRaceLists()
{
    ra2_->clear();
    view1_->clear();
    view2_->clear();
    view3_->clear();
    ra3_->clear();
}

void frmDEN::loadRaces(const std::string& date)
{
    if (busy())
        return;
    Busy busy(*this);
    const RaceDay day = LoadRaces(app_.settings.roots(), date, check2_->isChecked(), progress());
    if (day.files == 0)
        return;
    ra2Sort_.reset();
    ra3Sort_.reset();
    row1_ = row2_ = row3_ = 0;
    clearRaceLists();
    for (const RaceRow& race : day.races) {
        addListRow(ra2_, race.cells);
        setRowToolTip(addListRow(view2_, race.newsCells()), raceTooltip(race.newsCells()));
        setRowToolTip(addListRow(view3_, race.pedigreeNewsCells()),
                      pedigreeNewsTooltip(race.pedigreeNewsCells(), race.kyori));
    }
    for (const RunnerRow& runner : day.runners) {
        addListRow(ra3_, runner.cells);
        setRowToolTip(addListRow(view1_, runner.pedigreeCells()), runnerTooltip(runner.pedigreeCells()));
    }
    sortList(ra2_, col::ra2Key, false);
    sortList(ra3_, col::ra3Sort, false);
    for (QTreeWidget* list : {ra2_, ra3_, view1_, view2_, view3_})
        fitColumns(list);
    status_->setText(qs(day.summary));
}

void frmDEN::loadRunnersOf(const std::string& key, bool clearFirst)
{
    if (clearFirst) {
        ra3_->clear();
        view1_->clear();
    }
    const StoreRoots& roots = app_.settings.roots();
    for (const RunnerRow& runner : LoadRunners(roots, raceFilePath(roots.race(), key), progress())) {
        addListRow(ra3_, runner.cells);
        setRowToolTip(addListRow(view1_, runner.pedigreeCells()), runnerTooltip(runner.pedigreeCells()));
    }
}

void frmDEN::loadAllRunners()
{
    if (busy() || ra2_->topLevelItemCount() == 0)
        return;
    Busy busy(*this);
    ra3Sort_.reset();
    ra3_->clear();
    view1_->clear();
    const int n = ra2_->topLevelItemCount();
    for (int j = 0; j < n && !stop_; ++j) {
        status_->setText(QStringLiteral("出走馬データ　%1 / %2").arg(j + 1).arg(n));
        loadRunnersOf(ra2_->topLevelItem(j)->text(col::ra2Key).toStdString(), false);
    }
    if (!check2_->isChecked())
        sortList(ra3_, col::ra3Sort, false);
    fitColumns(ra3_);
    fitColumns(view1_);
    status_->setText(QStringLiteral("開催 %1レース　%2 頭").arg(n).arg(ra3_->topLevelItemCount()));
}

void frmDEN::loadBirthYears()
{
    if (busy())
        return;
    ped1_->clear();
    ped2_->clear();
    for (const std::string& year : LoadBirthYears(app_.settings.roots().master()))
        addListRow(ped1_, {year});
}

void frmDEN::loadHorsesOfYear(const std::string& year)
{
    if (busy())
        return;
    ped2Sort_.reset();
    ped2_->clear();
    Busy busy(*this);
    const HorseRows horses = LoadHorsesOfYear(app_.settings.roots().master(), year, progress());
    ped2_->setUpdatesEnabled(false);
    for (const ListRow& row : horses.rows)
        addListRow(ped2_, row);
    sortList(ped2_, col::ped2Bamei, false);
    fitColumns(ped2_);
    ped2_->setUpdatesEnabled(true);
    status_->clear();
}

// --- double-clicks and views ----------------------------------------------------------------

void frmDEN::raceDoubleClicked(QTreeWidgetItem* item)
{
    if (busy() || !item)
        return;
    const std::string key = item->text(col::ra2Key).toStdString();
    if (check2_->isChecked()) {
        showNewspaper(key);
        tabs_->setCurrentIndex(TabNews);
        return;
    }
    {
        Busy busy(*this);
        loadRunnersOf(key, true);
    }
    sortList(ra3_, col::ra3Sort, false);
    fitColumns(ra3_);
    fitColumns(view1_);
}

void frmDEN::horseDoubleClicked(QTreeWidget* list, QTreeWidgetItem* item)
{
    if (busy() || !item)
        return;
    if (list == view1_)
        row1_ = view1_->indexOfTopLevelItem(item) + 1;
    showPedigree(kettoOfRow(list, cellsOf(item)));
    tabs_->setCurrentIndex(TabPedigree);
}

// The registration number of a horse row, with the race line of the row (none from the
// horses of a birth year).
std::string frmDEN::kettoOfRow(const QTreeWidget* list, const ListRow& cells)
{
    if (list == tk2_) {
        raceLine_ = raceLineOfRegistration(cells);
        return cells[col::tk2Ketto];
    }
    if (list == ra3_) {
        raceLine_ = raceLineOfRunner(cells);
        return cells[col::ra3Ketto];
    }
    if (list == view1_) {
        raceLine_ = raceLineOfPedigreeRow(cells);
        return cells[col::view1Ketto];
    }
    raceLine_.clear();
    return cells[col::ped2Ketto];
}

bool frmDEN::showPedigree(const std::string& kettoNo)
{
    Busy busy(*this);
    const PedigreeView view = buildPedigree(app_.settings.roots(), kettoNo, raceLine_);
    // A horse without master record leaves the table cleared and the legend beside it.
    grid1_->setGrid(view.grid);
    labels_[0]->setText(view.built ? qs(view.label1) : QString::fromUtf8(kLegend));
    labels_[1]->setText(view.built ? qs(view.label2) : QString::fromUtf8(kLegend));
    return view.built;
}

bool frmDEN::showRaceView(const RaceView& view, GridWidget* grid, QLabel* title)
{
    // A race that does not read leaves the grid as it was.
    if (!view.built)
        return false;
    grid->setImages(raceGridImages(view.pictures));
    grid->setGrid(view.grid);
    title->setText(qs(view.grid.texts.title));
    return true;
}

NewsRequest frmDEN::newsRequest(const std::string& key) const
{
    return NewsRequest{app_.settings.roots(), key, check3_->isChecked(), settings_.print.drawSilks()};
}

bool frmDEN::showNewspaper(const std::string& key)
{
    Busy busy(*this);
    return showRaceView(buildNewspaper(newsRequest(key)), grid2_, labels_[2]);
}

bool frmDEN::showPedigreeNewspaper(const std::string& key)
{
    Busy busy(*this);
    return showRaceView(buildPedigreeNewspaper(newsRequest(key)), grid3_, labels_[3]);
}

bool frmDEN::showViewRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item)
        return false;
    list->setCurrentItem(item);
    const ListRow cells = cellsOf(item);
    if (list == view1_)
        return showPedigree(kettoOfRow(list, cells));
    if (list == view2_)
        return showNewspaper(cells[col::view2Key]);
    return showPedigreeNewspaper(cells[col::view2Key]);
}

// --- buttons -------------------------------------------------------------------------------

void frmDEN::checkButtons(QTreeWidget* list, int index) { setAllChecks(list, index == 1); }

void frmDEN::bulkPrint(QTreeWidget* list)
{
    if (busy())
        return;
    Busy busy(*this);
    std::vector<bool> ticks = checkMarks(list);
    printTicked(ticks, [&](int row) {
        host_.processEvents();
        if (stop_)
            return false;
        const ListRow cells = cellsOf(list->topLevelItem(row));
        // A race that does not read is not printed (the grid still shows the one before).
        if (list == ra2_)
            return showNewspaper(cells[col::ra2Key]) && printNewspaper(grid2_, labels_[2]);
        if (list == view2_)
            return showNewspaper(cells[col::view2Key]) && printNewspaper(grid2_, labels_[2]);
        if (list == view3_)
            return showPedigreeNewspaper(cells[col::view2Key]) && printNewspaper(grid3_, labels_[3]);
        // A horse without master record is not printed and keeps its check mark.
        return showPedigree(kettoOfRow(list, cells)) && printPedigree();
    });
    setCheckMarks(list, ticks);
}

void frmDEN::printOnScreen(int tab)
{
    if (busy())
        return;
    Busy busy(*this);
    if (tab == TabPedigree) {
        // Only a table that shows a sire (row 8 of the first column).
        const GridModel& g = grid1_->grid();
        if (g.rowCount() > 8 && g.columnCount() > 0 && !g.cell(8, 0).text.empty())
            printPedigree();
    } else if (tab == TabNews) {
        if (grid2_->grid().rowCount() >= 2)
            printNewspaper(grid2_, labels_[2]);
    } else if (grid3_->grid().rowCount() >= 2) {
        printNewspaper(grid3_, labels_[3]);
    }
}

void frmDEN::previousNext(QTreeWidget* list, int& current, int step)
{
    if (busy())
        return;
    const int row = stepRow(current, step, list->topLevelItemCount());
    if (row == 0)
        return;
    current = row;
    showViewRow(list, row - 1);
}

void frmDEN::fetchSilks()
{
    if (busy())
        return;
    Busy busy(*this);
    const std::string masterRoot = app_.settings.roots().master();
    int asked = 0;
    for (int i = 0; i < ra3_->topLevelItemCount() && !stop_; ++i) {
        QTreeWidgetItem* item = ra3_->topLevelItem(i);
        const std::string description = item->text(col::ra3Fukusyoku).toStdString();
        const std::string bitmap = silksBitmapPath(masterRoot, item->text(col::ra3Banusi).trimmed().toStdString());
        if (trimBlanks(description).empty() || bitmap.empty())
            continue;
        if (asked++ == 0)
            MakeFolderTree(masterRoot + "BN/");
        jvLink().silksBitmap(description, bitmap);
        std::error_code ec;
        if (std::filesystem::is_regular_file(bitmap, ec))
            item->setText(7, QStringLiteral("○"));
        host_.processEvents();
    }
    if (asked > 0)
        host_.message("勝負服のダウロード完了しました。", MessageIcon::Information);
}

// The pedigree as built: its heading (with the race line it was chosen from) and notes.
bool frmDEN::printPedigree()
{
    return print(*grid1_, grid1_->grid(), gridPrintOptions(settings_.print, PrintoutKind::Pedigree));
}

// A newspaper under the title its label shows, without notes, from the top of the page.
bool frmDEN::printNewspaper(const GridWidget* gridWidget, const QLabel* title)
{
    GridModel grid = gridWidget->grid();
    grid.texts.heading = title->text().toStdString();
    grid.texts.notes.clear();
    grid.texts.notesOffsetTwips = kNewsNotesOffsetTwips;
    return print(*gridWidget, grid, gridPrintOptions(settings_.print, PrintoutKind::Newspaper));
}

bool frmDEN::print(const GridWidget& shown, const GridModel& grid, const GridPrintOptions& options)
{
    const PrintOutcome outcome = sink_ ? sink_(grid, shown.images(), options)
                                       : printGrid(*printer_, grid, shown.images(), options);
    if (!outcome.printed)
        host_.message("Print Err " + outcome.error.toStdString(), MessageIcon::Exclamation);
    return outcome.printed;
}

void frmDEN::printerSetup()
{
    QPrintDialog dialog(printer_.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.exec();  // cancelling keeps the printer as it was
}

// --- closing -------------------------------------------------------------------------------

void frmDEN::saveSettings()
{
    QApplication::processEvents();
    writeRaceWindowSettings(settings_, app_.settingsFile);
    const double dpi = dpiOf(this);
    QWidget* frame = parentWidget() ? parentWidget() : this;
    const bool normal = !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    SaveWindowPlacement(kPlacement,
                        {PixelsToTwips(frame->y(), dpi), PixelsToTwips(frame->x(), dpi), PixelsToTwips(width(), dpi),
                         PixelsToTwips(height(), dpi)},
                        true, normal, app_.settingsFile);
}

} // namespace hoofline
