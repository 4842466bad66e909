/*
 * Builds the race information window and binds its lists, grids and buttons to the loaders and
 * builders. Loader methods fill the registration, race, runner and horse lists from the stores,
 * and the view methods build the pedigree, newspaper or pedigree newspaper grid for a chosen row.
 * Every long step runs under a Busy guard that counts nesting in busy_, disables the tabs and date
 * controls, and lets a close asked for meanwhile proceed when the outermost guard ends. stopWork
 * sets stop_, which the long loops check between rows. Printouts go to the chosen printer or, with
 * a PDF target, to the file it names.
 */
#include "views/race/frmDEN.h"

#include <algorithm>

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
#include "ui/print_grid_picture.h"
#include "ui/race_images.h"
#include "ui/window_parts.h"
#include "views/race/date_selection.h"
#include "views/race/horses_of_year.h"
#include "views/race/jv_news.h"
#include "views/race/jv_ped.h"
#include "views/race/jv_ped2.h"
#include "views/race/load_progress.h"
#include "views/race/meeting_dates.h"
#include "views/race/race_grids.h"
#include "views/race/race_lists_qt.h"
#include "views/race/race_rows.h"
#include "views/race/race_store_paths.h"
#include "views/race/special_registrations.h"
#include "views/race/store_listing.h"

namespace hoofline {
namespace {

// The designed minimum size in twips; the constructor converts it to pixels at the screen's DPI
// and raises it where the layout needs more.
constexpr int kMinWidthTwips = 12000;
constexpr int kMinHeightTwips = 8000;
constexpr char kPlacement[] = "Ped";

QString qs(const std::string& s) { return QString::fromStdString(s); }

int currentYear() { return QDate::currentDate().year(); }

// The grid cut back to its header row.
void cutToHeader(GridWidget* grid)
{
    // Nothing to cut when the grid holds only its header or no row at all.
    if (grid->grid().rowCount() <= 1)
        return;
    // The model is edited as a copy and set back whole; merges are cleared as well, since they may
    // span rows that no longer exist.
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
    // Only the outermost guard disables the controls; nested guards just raise the count.
    explicit Busy(frmDEN& w) : w_(w)
    {
        if (w_.busy_++ == 0)
            enable(false);
    }
    ~Busy()
    {
        // Only the last guard to end re-enables the controls, and it does so before closeIfAsked
        // runs.
        if (--w_.busy_ == 0) {
            enable(true);
            w_.closeIfAsked();
        }
    }
    // A copy would decrement busy_ one time more than it was incremented.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    void enable(bool on)
    {
        w_.tabs_->setEnabled(on);
        w_.year_->setEnabled(on);
        w_.month_->setEnabled(on);
        w_.upDown_->setEnabled(on);
        // setBusy takes the opposite sense: the controls are off while the host shows busy.
        w_.host_.setBusy(!on);
    }
    frmDEN& w_;
};

frmDEN::frmDEN(const ChildWindowContext& context, std::unique_ptr<JvLink> link, PdfTarget pdfTarget)
    : ChildWindow(context, std::move(link), QStringLiteral("frmDEN"),
                  QStringLiteral("特別登録馬 開催出走馬 Canterly仔馬 血統表"), kPlacement),
      pdfTarget_(std::move(pdfTarget)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      settings_(readRaceWindowSettings(app_.settingsFile)), tk2Sort_(18), ra2Sort_(10), ra3Sort_(40), ped2Sort_(16)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 2);
    column->setSpacing(3);
    column->addWidget(buildTopBar());

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // The tabs are added in the order of the Tab enum, so tabs_->currentIndex() compares directly
    // with TabTK ... TabPedNews.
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
    // The status label becomes the first of the panels bound to the host.
    panels_[0] = status_;
    host_.bindStatusPanels(panels_);

    // Runs after the tab builders, since the sorting, images and grids set here use the list and
    // grid pointers those builders assign.
    connectSorting();
    const GridImages images = raceImages();
    for (GridWidget* grid : {grid1_, grid2_, grid3_})
        grid->setImages(images);
    grid1_->setGrid(pedigreeGrid());
    grid2_->setGrid(newspaperGrid());
    grid3_->setGrid(pedigreeNewsGrid());

    // The current year and month; putting the year in lists that month's meetings.
    month_->setCurrentIndex(QDate::currentDate().month());
    // The month index equals the month number because index 0 is every month.
    year_->setText(QString::number(currentYear()));
    loadBirthYears();

    finishSetup(kMinWidthTwips, kMinHeightTwips);
    // When a save folder is set but is not a directory, the link's settings dialog opens; an empty
    // path is not checked.
    const std::string saveFolder = jvLink().savePath();
    // The error_code overload keeps a filesystem error from throwing; such a path counts as not a
    // directory.
    std::error_code ec;
    if (!saveFolder.empty() && !std::filesystem::is_directory(saveFolder, ec))
        jvLink().settingsDialog();

    // Resizable: at least the designed size, as large as the settings say; wider or taller
    // where the captions in this font need it, so that none is cut.
    const double screenDpi = dpi();
    const WindowPlacement placed = readWindowPlacement(kPlacement, app_.settingsFile);
    const QSize least = minimumSizeHint();
    // Example: 12000 twips at 96 dpi is 12000 / 1440 x 96 = 800 pixels, kept unless the layout's
    // size hint is wider.
    const int minWidth = std::max(twipsToPixels(kMinWidthTwips, screenDpi), least.width());
    const int minHeight = std::max(twipsToPixels(kMinHeightTwips, screenDpi), least.height());
    setMinimumSize(minWidth, minHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(storedWindowSize(this, placed.width, placed.height, QSize(minWidth, minHeight)));
}

frmDEN::~frmDEN() = default;

// Falls back to 96 when Qt reports no positive DPI, so the twips conversions always get a positive
// value.
double frmDEN::dpi() const { return logicalDpiX() > 0 ? logicalDpiX() : 96.0; }

// --- loaders -------------------------------------------------------------------------------

LoadProgress frmDEN::progress() { return LoadProgress{host_, &stop_}; }

// Example: a box holding "2020" with step -1 becomes "2019"; a box without a number becomes the
// current year.
void frmDEN::arrow(int step) { year_->setText(qs(yearAfterArrow(year_->text().toStdString(), step, currentYear()))); }

void frmDEN::yearOrMonthChanged()
{
    // A change while a load runs is ignored rather than starting a second load.
    if (busy())
        return;
    loadMeetingDates();
    // Only the registration and race tabs show the date lists, so any other tab is swapped for the
    // race tab.
    if (tabs_->currentIndex() != TabTK && tabs_->currentIndex() != TabRA)
        tabs_->setCurrentIndex(TabRA);
}

void frmDEN::loadMeetingDates()
{
    // A box that is not a year from 1985 to 9999 leaves every list as it was.
    if (!meetingYear(year_->text().toStdString()))
        return;
    // meetingYear returned true only when yearInBox yields a number, so the dereference holds.
    const int year = *yearInBox(year_->text().toStdString());
    // Every list and grid that belongs to the previous dates is emptied before the load, so a
    // failed load leaves empty lists rather than stale ones.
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
    // When no file was read, the list and its sort state are kept as they were.
    if (regs.files == 0)
        return;
    // The sort state is reset because the list is rebuilt and sorted again by its default column
    // below.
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
    // The Previous/Next positions restart because every view list is refilled.
    row1_ = row2_ = row3_ = 0;
    clearRaceLists();
    // Each race adds a row to ra2_, view2_ and view3_, and each runner a row to ra3_ and view1_;
    // only ra2_ and ra3_ are sorted afterwards, so the view lists keep load order.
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

// Has no busy check or guard of its own, since both callers hold a Busy guard; clearFirst false
// appends, which lets loadAllRunners gather every race's runners into one list.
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
    // Nothing to gather without races listed.
    if (busy() || ra2_->topLevelItemCount() == 0)
        return;
    Busy busy(*this);
    ra3Sort_.reset();
    ra3_->clear();
    view1_->clear();
    const int n = ra2_->topLevelItemCount();
    // stop_ ends the loop between races; the runners read so far stay listed.
    for (int j = 0; j < n && !stop_; ++j) {
        status_->setText(QStringLiteral("出走馬データ　%1 / %2").arg(j + 1).arg(n));
        loadRunnersOf(ra2_->topLevelItem(j)->text(col::ra2Key).toStdString(), false);
    }
    // With check2_ ticked the runners keep race order.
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
    // Painting is paused while rows are added and sorted, so a large year fills without a repaint
    // per row.
    ped2_->setUpdatesEnabled(false);
    for (const ListRow& row : horses.rows)
        addListRow(ped2_, row);
    sortList(ped2_, col::ped2Bamei, false);
    fitColumns(ped2_);
    ped2_->setUpdatesEnabled(true);
    status_->clear();
}

void frmDEN::searchHorses(const QString& typed)
{
    found_->clear();
    // Blank input hides the result list instead of searching.
    if (typed.trimmed().isEmpty()) {
        found_->hide();
        status_->clear();
        return;
    }
    // Whenever find calls back, the index-building message shows and events are processed so the
    // window keeps repainting.
    const std::vector<ListRow> rows = horseSearch_.find(app_.settings.roots().master(), typed.toStdString(), [this] {
        status_->setText(QStringLiteral("馬名索引作成中。。。"));
        host_.processEvents();
    });
    for (const ListRow& row : rows)
        addListRow(found_, row);
    fitColumns(found_);
    found_->show();
    status_->setText(qs(horseSearch_.status()));
    if (tabs_->currentIndex() != TabPED)
        tabs_->setCurrentIndex(TabPED);
}

void frmDEN::openFoundHorse(QTreeWidgetItem* item)
{
    if (busy() || !item)
        return;
    // A found horse has no race line, so its pedigree is built without one.
    raceLine_.clear();
    showPedigree(item->text(col::searchKetto).toStdString());
    tabs_->setCurrentIndex(TabPedigree);
}

// --- double-clicks and views ----------------------------------------------------------------

void frmDEN::raceDoubleClicked(QTreeWidgetItem* item)
{
    if (busy() || !item)
        return;
    const std::string key = item->text(col::ra2Key).toStdString();
    // With check2_ ticked a race opens as a newspaper instead of listing its runners.
    if (check2_->isChecked()) {
        showNewspaper(key);
        tabs_->setCurrentIndex(TabNews);
        return;
    }
    {
        // Only the read runs under the guard; sorting and fitting follow after it ends.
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
    // Only ListView1 records the row, 1-based, so Previous/Next continue from this horse.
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
    // Any other list (the horses of a birth year) clears the race line.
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
    grid->setImages(raceImages(view.pictures));
    grid->setGrid(view.grid);
    title->setText(qs(view.grid.texts.title));
    return true;
}

// check3_ and the silks setting are read at every request, so a change applies to the next view
// built.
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
    // Any other list is taken as view3_; view2_ and view3_ share the key column col::view2Key.
    return showPedigreeNewspaper(cells[col::view2Key]);
}

// --- buttons -------------------------------------------------------------------------------

void frmDEN::checkButtons(QTreeWidget* list, int index) { setAllChecks(list, index == 1); }

void frmDEN::bulkPrint(QTreeWidget* list)
{
    if (busy())
        return;
    Busy busy(*this);
    // printTicked works on this copy of the marks; setCheckMarks writes the result back once the
    // loop ends.
    std::vector<bool> ticks = checkMarks(list);
    printTicked(ticks, [&](int row) {
        // Events are processed before each row so that a stop request can arrive between rows; a
        // stopped row returns false like one that does not print.
        host_.processEvents();
        if (stop_)
            return false;
        const ListRow cells = cellsOf(list->topLevelItem(row));
        // A race that does not read is not printed (the grid still shows the one before).
        if (list == ra2_)
            return showNewspaper(cells[col::ra2Key]) && printNewspaper(grid2_);
        if (list == view2_)
            return showNewspaper(cells[col::view2Key]) && printNewspaper(grid2_);
        if (list == view3_)
            return showPedigreeNewspaper(cells[col::view2Key]) && printNewspaper(grid3_);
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
        // A newspaper grid needs at least one row besides its header to be printed.
        if (grid2_->grid().rowCount() >= 2)
            printNewspaper(grid2_);
    } else if (grid3_->grid().rowCount() >= 2) {
        printNewspaper(grid3_);
    }
}

void frmDEN::previousNext(QTreeWidget* list, int& current, int step)
{
    if (busy())
        return;
    // A 0 from stepRow is taken as no move, and the view stays as it is.
    const int row = stepRow(current, step, list->topLevelItemCount());
    if (row == 0)
        return;
    current = row;
    // row is 1-based like row1_ ... row3_, while showViewRow takes a 0-based index.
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
        // Rows without a silks description, or without a bitmap path for their owner, are skipped.
        if (trimBlanks(description).empty() || bitmap.empty())
            continue;
        // The BN folder under the master root is created once, before the first download.
        if (asked++ == 0)
            MakeFolderTree(masterRoot + "BN/");
        jvLink().silksBitmap(description, bitmap);
        std::error_code ec;
        // Column 7 gets ○ only when the bitmap file now exists.
        if (std::filesystem::is_regular_file(bitmap, ec))
            item->setText(7, QStringLiteral("○"));
        host_.processEvents();
    }
    if (asked > 0)
        host_.message("勝負服のダウロード完了しました。", MessageIcon::Information);
}

// The pedigree as built: its heading (with the race line it was chosen from) and notes.
bool frmDEN::printPedigree() { return print(*grid1_, PrintoutKind::Pedigree); }

// A newspaper under its title, without notes, from the top of the page.
bool frmDEN::printNewspaper(const GridWidget* grid) { return print(*grid, PrintoutKind::Newspaper); }

bool frmDEN::print(const GridWidget& shown, PrintoutKind kind)
{
    // pdfTarget_ is called once per printout to name its file.
    if (pdfTarget_)
        return printGridPictureToPdf(pdfTarget_(), shown.grid(), shown.images(), settings_.print, kind, host_);
    return PrintGridPicture(*printer_, shown.grid(), shown.images(), settings_.print, kind, host_);
}

void frmDEN::printerSetup()
{
    QPrintDialog dialog(printer_.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.exec(); // cancelling keeps the printer as it was
}

// --- closing -------------------------------------------------------------------------------

void frmDEN::saveSettings()
{
    QApplication::processEvents();
    writeRaceWindowSettings(settings_, app_.settingsFile);
    const double screenDpi = dpi();
    // The position is taken from the parent frame when there is one, the size from this widget.
    QWidget* frame = parentWidget() ? parentWidget() : this;
    const bool normal = !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // The placement is stored in twips, in the order top, left, width, height.
    saveWindowPlacement(kPlacement,
                        {pixelsToTwips(frame->y(), screenDpi), pixelsToTwips(frame->x(), screenDpi),
                         pixelsToTwips(width(), screenDpi), pixelsToTwips(height(), screenDpi)},
                        true, normal, app_.settingsFile);
}

} // namespace hoofline
