// The race information window's controls: the bar above the tabs, the six tabs with their
// lists, grids, labels and button arrays, and what each control's signal runs.
#include "views/race/frmDEN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/twips.h"
#include "ui/grid_widget.h"
#include "ui/window_parts.h"
#include "views/odds_series/odds_series_opener_qt.h"
#include "views/race/date_selection.h"
#include "views/race/race_lists_qt.h"

namespace hoofline {
namespace {

// Wraps a layout in a new widget with zero margins, so nested rows and columns can go into
// splitters, which take widgets. It also keeps the nested parts from adding padding twice.
QWidget* boxOf(QLayout* layout)
{
    auto* w = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    w->setLayout(layout);
    return w;
}

// The title above a newspaper grid: two lines of the grid's font.
QLabel* titleLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two line spacings plus 4 pixels, for example 2 x 14 + 4 = 32 pixels, so a two-line title
    // keeps its room however the grid below stretches.
    label->setMinimumHeight(2 * QFontMetrics(label->font()).lineSpacing() + 4);
    // A long title runs past the grid's right edge rather than squeezing the race list and
    // its buttons beside it.
    label->setMinimumWidth(1);
    // The title can be selected and copied but not edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// --- construction --------------------------------------------------------------------------

QWidget* frmDEN::buildTopBar()
{
    // The bar from left to right holds the year and its up/down arrows, the month, six
    // printer-option selectors, printer setup and close. A stretch follows, and then the
    // horse-name search at the right edge.
    auto* row = new QHBoxLayout;
    year_ = new QLineEdit;
    year_->setObjectName(QStringLiteral("Text1"));
    year_->setAlignment(Qt::AlignCenter);
    year_->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(0,255,0); background: black; }"));
    year_->setFixedWidth(twipsToPixels(900, dpi()));
    // textChanged also fires when code sets the year, so every change of the year text, typed or
    // set, runs yearOrMonthChanged.
    connect(year_, &QLineEdit::textChanged, this, [this] { yearOrMonthChanged(); });
    row->addWidget(year_);

    // The up/down control reports a signed step, which arrow applies.
    upDown_ = makeUpDown(QStringLiteral("UpDown1"), [this](int step) { arrow(step); });
    row->addWidget(upDown_);

    month_ = new QComboBox;
    month_->setObjectName(QStringLiteral("Combo7"));
    for (const std::string& m : monthItems())
        month_->addItem(QString::fromStdString(m));
    // activated fires only on the user's choice, so filling or setting the month from code does
    // not reload.
    connect(month_, &QComboBox::activated, this, [this] { yearOrMonthChanged(); });
    row->addWidget(month_);

    // Numbering starts at 1, so the six selectors are named Combo1 to Combo6 in the order listed;
    // Combo7 is the month.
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
    auto* searchLabel = new QLabel(QStringLiteral("馬名検索"));
    row->addWidget(searchLabel);
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("TextSearch"));
    search_->setPlaceholderText(QStringLiteral("カナ・漢字・ローマ字"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(twipsToPixels(2400, dpi()));
    searchLabel->setBuddy(search_);
    // Each change of the text, including clearing it with the clear button, searches again at
    // once.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& typed) { searchHorses(typed); });
    // Enter opens the chosen horse, or the first one found.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        // topLevelItem(0) is null when the list is empty, so openFoundHorse can receive null here.
        QTreeWidgetItem* item = found_->currentItem() ? found_->currentItem() : found_->topLevelItem(0);
        openFoundHorse(item);
    });
    row->addWidget(search_);
    return boxOf(row);
}

// A selector of a printing option; a click stores its index in the option at once. A stored
// index outside the list selects the first entry.
QComboBox* frmDEN::optionSelector(const QString& name, PrinterOption option)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (const std::string& item : printerOptionItems(option))
        box->addItem(QString::fromStdString(item));
    // The stored index of this option in the print settings, which may lie outside the list filled
    // above.
    const int stored = settings_.print.value(option);
    // For example, with three entries a stored 5 or -1 selects entry 0, while a stored 2 selects
    // the third entry.
    box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : 0);
    // activated fires only on a user's choice, so the setCurrentIndex above does not write back;
    // option is captured by value for each selector.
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
        // Names run "<name>_0", "<name>_1" and so on in caption order. The builders rely on this
        // to find a button with findChild, for example "CommandTK1_2" for the third caption.
        auto* b = makeButton(caption, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        // The handler and index are copied into each connection, so each button reports its own
        // index after the caller's temporary function is gone.
        connect(b, &QPushButton::clicked, this, [clicked, i] { clicked(i); });
        row->addWidget(b);
        ++i;
    }
    row->addStretch(1);
    return boxOf(row);
}

// The special-registration tab: a click on a date in the left list loads that date's horses into
// the right list. A double click on a horse opens it, and the buttons below tick or print that
// list.
QWidget* frmDEN::buildTabTK()
{
    tk1_ = makeRaceList(RaceList::TK1, QStringLiteral("ListViewTK1"), false);
    tk2_ = makeRaceList(RaceList::TK2, QStringLiteral("ListViewTK2"), true);
    connect(tk1_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { loadSpecialRegistrations(item->text(0).toStdString()); });
    connect(tk2_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { horseDoubleClicked(tk2_, item); });
    auto* split = new QSplitter;
    split->addWidget(tk1_);
    auto* right = new QVBoxLayout;
    right->addWidget(tk2_, 1);
    auto* buttons = buttonRow("CommandTK1", {"チェックオフ", "チェックオン", "血統表チェックオン一括プリント"},
                              [this](int i) { i < 2 ? checkButtons(tk2_, i) : bulkPrint(tk2_); });
    buttons->findChild<QPushButton*>(QStringLiteral("CommandTK1_2"))
        ->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    right->addWidget(buttons);
    split->addWidget(boxOf(right));
    // The first pane gets 1700 twips at the window's resolution. The 4000 acts as a weight, since
    // a splitter shares out any space the listed sizes do not fit.
    split->setSizes({twipsToPixels(1700, dpi()), 4000});
    // Only the right pane grows when the window widens.
    split->setStretchFactor(1, 1);
    return split;
}

// The race tab has three panes. A date click loads its races, a race double click opens the race,
// and a runner double click opens the horse; each of the two right panes has its own button row.
QWidget* frmDEN::buildTabRA()
{
    ra1_ = makeRaceList(RaceList::RA1, QStringLiteral("ListViewRA1"), false);
    ra2_ = makeRaceList(RaceList::RA2, QStringLiteral("ListViewRA2"), true);
    ra3_ = makeRaceList(RaceList::RA3, QStringLiteral("ListViewRA3"), true);
    connect(ra1_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { loadRaces(item->text(0).toStdString()); });
    connect(ra2_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { raceDoubleClicked(item); });
    connect(ra3_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { horseDoubleClicked(ra3_, item); });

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
    // Checked only when the stored value is exactly 1; toggling writes back 1 or 0.
    check1_->setChecked(settings_.print.value(PrinterOption::Fukusyoku) == 1);
    connect(check1_, &QCheckBox::toggled, this,
            [this](bool on) { settings_.print.set(PrinterOption::Fukusyoku, on ? 1 : 0); });
    check2_ = new QCheckBox(QStringLiteral("出走馬同時読込"));
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setToolTip(QStringLiteral("競馬新聞表示はレースをダブルクリック"));
    // As with check1_, only a stored 1 shows checked, and toggling stores 1 or 0.
    check2_->setChecked(settings_.seiViewer == 1);
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) { settings_.seiViewer = on ? 1 : 0; });
    auto* all = makeButton("全出走馬 読込", QStringLiteral("CommandSEI"));
    connect(all, &QPushButton::clicked, this, [this] { loadAllRunners(); });
    checks->addWidget(check1_);
    checks->addWidget(check2_);
    checks->addWidget(all);
    // The button and the context-menu entry below both key the race list by its col::ra2Key
    // column.
    checks->addWidget(makeOddsSeriesButton(ra2_, col::ra2Key, context_, QStringLiteral("CommandODDS")));
    checks->addStretch(1);
    addOddsSeriesMenuEntry(ra2_, col::ra2Key, context_);
    races->addWidget(boxOf(checks));

    auto* runners = new QVBoxLayout;
    runners->addWidget(ra3_, 1);
    auto* runnerButtons =
        buttonRow("CommandRA1", {"オフ", "オン", "血統表チェックオン一括プリント", "服色標示チェックオン一括取得"},
                  [this](int i) { i < 2    ? checkButtons(ra3_, i)
                                  : i == 2 ? bulkPrint(ra3_)
                                           : fetchSilks(); });
    runnerButtons->findChild<QPushButton*>(QStringLiteral("CommandRA1_2"))
        ->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    runners->addWidget(runnerButtons);

    auto* split = new QSplitter;
    split->addWidget(ra1_);
    split->addWidget(boxOf(races));
    split->addWidget(boxOf(runners));
    split->setSizes({twipsToPixels(1700, dpi()), twipsToPixels(5200, dpi()), 4000});
    // Only the runners pane takes extra width.
    split->setStretchFactor(2, 1);
    return split;
}

// The birth-year tab: clicking a year loads its horses. The search results share the right side
// with the horse list, and a double click in either list opens a horse.
QWidget* frmDEN::buildTabPED()
{
    ped1_ = makeRaceList(RaceList::PED1, QStringLiteral("ListViewPED1"), false);
    ped2_ = makeRaceList(RaceList::PED2, QStringLiteral("ListViewPED2"), true);
    connect(ped1_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { loadHorsesOfYear(item->text(0).toStdString()); });
    connect(ped2_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { horseDoubleClicked(ped2_, item); });
    // The search results live in this tab, above the horses of a year.
    found_ = makeRaceList(RaceList::Search, QStringLiteral("ListViewSearch"), false);
    found_->hide(); // until something is searched
    // itemActivated covers double clicks and, depending on the platform, Enter or a single click
    // on a result.
    connect(found_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openFoundHorse(item); });
    auto* right = new QVBoxLayout;
    right->addWidget(found_, 1);
    // The result list gets one part of the height and the horse list two.
    right->addWidget(ped2_, 2);
    auto* buttons =
        buttonRow("CommandPED", {"オフ", "オン", "再読込", "血統表チェックオン一括プリント"}, [this](int i) {
            if (i < 2)
                checkButtons(ped2_, i);
            else if (i == 2)
                loadBirthYears();
            else
                bulkPrint(ped2_);
        });
    buttons->findChild<QPushButton*>(QStringLiteral("CommandPED_3"))
        ->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    right->addWidget(buttons);
    auto* split = new QSplitter;
    split->addWidget(ped1_);
    split->addWidget(boxOf(right));
    split->setSizes({twipsToPixels(1400, dpi()), 4000});
    split->setStretchFactor(1, 1);
    return split;
}

// The pedigree tab: the runner list sits over scrollable notes on the left, with its buttons
// below, and the grid MSFlexGrid1 on the right.
QWidget* frmDEN::buildTabPedigree()
{
    view1_ = makeRaceList(RaceList::View1, QStringLiteral("ListView1"), true);
    connect(view1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { horseDoubleClicked(view1_, item); });
    grid1_ = new GridWidget;
    grid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid1_->setUserResizing(true);
    // labels_[0] and labels_[1] become Label1 and Label2 here. The newspaper tabs later fill
    // labels_[2] and labels_[3] as Label3 and Label4, so labels_ must hold at least four entries.
    for (std::size_t i = 0; i < 2; ++i) {
        labels_[i] = new QLabel(QString::fromUtf8(kLegend));
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels_[i]->setWordWrap(true);
    }
    // The heading, notes and crosses of a pedigree can run long: they scroll below the list
    // instead of squeezing it, and the line between the two can be dragged.
    auto* notes = new QVBoxLayout;
    notes->addWidget(labels_[0]);
    notes->addWidget(labels_[1]);
    notes->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("PedigreeNotes"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(boxOf(notes));
    // At least three lines of notes stay visible.
    scroll->setMinimumHeight(3 * QFontMetrics(labels_[0]->font()).lineSpacing());
    auto* listAndNotes = new QSplitter(Qt::Vertical);
    // Neither the list nor the notes can be dragged down to nothing.
    listAndNotes->setChildrenCollapsible(false);
    listAndNotes->addWidget(view1_);
    listAndNotes->addWidget(scroll);
    listAndNotes->setStretchFactor(0, 1);
    listAndNotes->setStretchFactor(1, 1);
    // Room for the header and a few runners.
    view1_->setMinimumHeight(view1_->header()->sizeHint().height() + 6 * QFontMetrics(view1_->font()).lineSpacing());
    auto* left = new QVBoxLayout;
    left->addWidget(listAndNotes, 1);
    // Buttons Command1_0 to Command1_5, so Command1_2 is the bulk print. row1_ is held by
    // reference for the previous and next buttons.
    QWidget* buttons = raceListButtons(1, view1_, TabPedigree, row1_);
    buttons->findChild<QPushButton*>(QStringLiteral("Command1_2"))
        ->setToolTip(QStringLiteral("血統表示は馬名をダブルクリック"));
    left->addWidget(buttons);
    auto* split = new QSplitter;
    split->addWidget(boxOf(left));
    split->addWidget(grid1_);
    split->setSizes({twipsToPixels(4200, dpi()), 8000});
    split->setStretchFactor(1, 1);
    return split;
}

// The newspaper tab with n = 2: ListView2, MSFlexGrid2 under Label3, and buttons Command2_*. The
// past-runs checkbox goes under the list.
QWidget* frmDEN::buildTabNews()
{
    check3_ = new QCheckBox(QStringLiteral("過去８走簡易表示"));
    check3_->setObjectName(QStringLiteral("Check3"));
    check3_->setChecked(settings_.newsSeiseki == 1);
    // Toggling stores 1 or 0, and only a stored 1 shows checked.
    connect(check3_, &QCheckBox::toggled, this, [this](bool on) { settings_.newsSeiseki = on ? 1 : 0; });
    QWidget* tab = buildNewsTab(TabNews, 2, RaceList::View2, view2_, row2_, grid2_, check3_);
    tab->findChild<QPushButton*>(QStringLiteral("Command2_2"))
        ->setToolTip(QStringLiteral("競馬新聞表示はレースをダブルクリック"));
    return tab;
}

QWidget* frmDEN::buildTabPedNews()
{
    // The second newspaper tab uses n = 3, giving ListView3, MSFlexGrid3, Label4 and Command3_*,
    // with nothing under the list.
    return buildNewsTab(TabPedNews, 3, RaceList::View3, view3_, row3_, grid3_, nullptr);
}

// The buttons under a race list ("Command<n>"): tick none or all, print the ticked races or
// the tab's page, and step to the previous or next race.
QWidget* frmDEN::raceListButtons(int n, QTreeWidget* list, int tab, int& row)
{
    const std::string name = "Command" + std::to_string(n);
    return buttonRow(name.c_str(), {"オフ", "オン", "一括プリント", "プリント", "◀", "▶"},
                     [this, tab, list, &row](int i) {
                         if (i < 2)
                             checkButtons(list, i);
                         else if (i == 2)
                             bulkPrint(list);
                         else if (i == 3)
                             printOnScreen(tab);
                         else
                             previousNext(list, row, i == 4 ? -1 : +1);
                     });
}

// The two newspaper tabs alike: the races with their buttons ("Command<n>") on the left, the
// newspaper of the race double-clicked ("MSFlexGrid<n>" under "Label<n + 1>") on the right.
QWidget* frmDEN::buildNewsTab(Tab tab, int n, RaceList which, QTreeWidget*& view, int& row, GridWidget*& grid,
                              QWidget* underList)
{
    // The member passed as `view` is set through the reference, so the caller's pointer refers to
    // the new list.
    view = makeRaceList(which, QStringLiteral("ListView%1").arg(n), true);
    QTreeWidget* list = view;
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list, &row](QTreeWidgetItem* item) {
        // `row` keeps a 1-based position while showViewRow takes a 0-based one. For example,
        // double-clicking the third race stores 3 and shows row 2.
        row = list->indexOfTopLevelItem(item) + 1;
        showViewRow(list, row - 1);
    });
    grid = new GridWidget;
    grid->setObjectName(QStringLiteral("MSFlexGrid%1").arg(n));
    grid->setUserResizing(true);
    // labels_[n] gets the name Label<n + 1>, so tab 2 fills labels_[2] as Label3.
    labels_[n] = titleLabel(QStringLiteral("Label%1").arg(n + 1));
    auto* left = new QVBoxLayout;
    left->addWidget(list, 1);
    if (underList)
        left->addWidget(underList);
    QWidget* buttons = raceListButtons(n, list, tab, row);
    left->addWidget(buttons);
    // Both newspaper tabs key their odds series by the col::view2Key column.
    addOddsSeriesMenuEntry(list, col::view2Key, context_);
    auto* odds = new QHBoxLayout;
    odds->addWidget(makeOddsSeriesButton(list, col::view2Key, context_, QStringLiteral("CommandODDS%1").arg(n)));
    odds->addStretch(1);
    left->addLayout(odds);
    auto* right = new QVBoxLayout;
    right->addWidget(labels_[n]);
    right->addWidget(grid, 1);
    auto* split = new QSplitter;
    split->addWidget(boxOf(left));
    split->addWidget(boxOf(right));
    split->setSizes({twipsToPixels(3600, dpi()), 9000});
    split->setStretchFactor(1, 1);
    return split;
}

// Must run after every list named below exists, since it connects to their headers. The sort
// states are members captured by reference.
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

} // namespace hoofline
