#pragma once
// The race information window: special registrations, meetings and their runners, horses by
// birth year, and the pedigree, newspaper and pedigree newspaper of the chosen horse or race,
// shown on its tabs and printed one by one or in bulk. The lists come from the Qt-free loaders
// beside it and the grids from the newspaper and pedigree builders; this class binds controls.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "acquire/jv_link.h"
#include "ui/child_window.h"
#include "views/race/horse_search.h"
#include "views/race/list_columns.h"
#include "views/race/list_rules.h"
#include "views/race/race_view.h"
#include "views/race/race_window_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace hoofline {

class GridWidget;
struct LoadProgress;

class frmDEN : public ChildWindow {
    Q_OBJECT
public:
    // Printouts go to the printer chosen with "プリンタ設定"; with a PDF target, each printout
    // goes to the PDF file it names instead.
    using PdfTarget = std::function<QString()>;

    explicit frmDEN(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {}, PdfTarget pdfTarget = {});
    ~frmDEN() override;

    // True while a loader, a builder or a bulk print runs.
    bool busy() const { return busy_ > 0; }

private:
    // What Label1 and Label2 show until a pedigree is shown.
    static constexpr char kLegend[] = "短：～１６００ｍ\n中：～２２００ｍ\n長：２２００ｍ超～";
    enum Tab { TabTK = 0, TabRA = 1, TabPED = 2, TabPedigree = 3, TabNews = 4, TabPedNews = 5 };
    class Busy;

    void saveSettings() override;
    void stopWork() override { stop_ = true; }
    bool working() const override { return busy_ > 0; }

    QWidget* buildTopBar();
    QWidget* buildTabTK();
    QWidget* buildTabRA();
    QWidget* buildTabPED();
    QWidget* buildTabPedigree();
    QWidget* buildTabNews();
    QWidget* buildTabPedNews();
    QWidget* buildNewsTab(Tab tab, int n, RaceList which, QTreeWidget*& view, int& row, GridWidget*& grid,
                          QWidget* underList);
    QWidget* buttonRow(const char* name, std::initializer_list<const char*> captions,
                       const std::function<void(int)>& clicked);
    QWidget* raceListButtons(int n, QTreeWidget* list, int tab, int& row);
    QComboBox* optionSelector(const QString& name, PrinterOption option);
    void connectSorting();

    // Loaders.
    void yearOrMonthChanged();
    void arrow(int step);
    void loadMeetingDates();
    void loadSpecialRegistrations(const std::string& date);
    void loadRaces(const std::string& date);
    void loadRunnersOf(const std::string& key, bool clearFirst);
    void loadAllRunners();
    void loadBirthYears();
    void loadHorsesOfYear(const std::string& year);
    void clearRaceLists();
    // The name search: the horses whose name holds the typed text, listed above the horses
    // of a year; choosing one shows its pedigree as a double-click on that list does.
    void searchHorses(const QString& typed);
    void openFoundHorse(QTreeWidgetItem* item);
    LoadProgress progress();
    double dpi() const; // the screen's logical dots per inch

    // Double-clicks and the views.
    void raceDoubleClicked(QTreeWidgetItem* item);
    void horseDoubleClicked(QTreeWidget* list, QTreeWidgetItem* item);
    std::string kettoOfRow(const QTreeWidget* list, const ListRow& cells);
    bool showPedigree(const std::string& kettoNo);
    bool showNewspaper(const std::string& key);
    bool showPedigreeNewspaper(const std::string& key);
    bool showRaceView(const RaceView& view, GridWidget* grid, QLabel* title);
    NewsRequest newsRequest(const std::string& key) const;
    // The view of row `row` (0-based) of ListView1, ListView2 or ListView3.
    bool showViewRow(QTreeWidget* list, int row);

    // Buttons.
    void checkButtons(QTreeWidget* list, int index);
    void bulkPrint(QTreeWidget* list);
    void printOnScreen(int tab);
    void previousNext(QTreeWidget* list, int& current, int step);
    void fetchSilks();
    bool printPedigree();
    bool printNewspaper(const GridWidget* grid);
    bool print(const GridWidget& shown, PrintoutKind kind);
    void printerSetup();

    PdfTarget pdfTarget_;
    std::unique_ptr<QPrinter> printer_;
    RaceWindowSettings settings_;

    QLineEdit* year_ = nullptr;    // Text1
    QWidget* upDown_ = nullptr;    // UpDown1
    QComboBox* month_ = nullptr;   // Combo7
    QLineEdit* search_ = nullptr;  // TextSearch
    QTreeWidget* found_ = nullptr; // ListViewSearch
    QTabWidget* tabs_ = nullptr;   // SSTab1
    QLabel* status_ = nullptr;     // the one panel of StatusBar1
    QTreeWidget* tk1_ = nullptr;
    QTreeWidget* tk2_ = nullptr;
    QTreeWidget* ra1_ = nullptr;
    QTreeWidget* ra2_ = nullptr;
    QTreeWidget* ra3_ = nullptr;
    QTreeWidget* ped1_ = nullptr;
    QTreeWidget* ped2_ = nullptr;
    QTreeWidget* view1_ = nullptr;
    QTreeWidget* view2_ = nullptr;
    QTreeWidget* view3_ = nullptr;
    GridWidget* grid1_ = nullptr;     // MSFlexGrid1, pedigree
    GridWidget* grid2_ = nullptr;     // MSFlexGrid2, newspaper
    GridWidget* grid3_ = nullptr;     // MSFlexGrid3, pedigree newspaper
    std::array<QLabel*, 4> labels_{}; // Label1 ... Label4
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;

    ListSortToggle tk1Sort_;
    ListSortToggle ra1Sort_;
    ColumnSortState tk2Sort_;
    ColumnSortState ra2Sort_;
    ColumnSortState ra3Sort_;
    ColumnSortState ped2Sort_;
    int row1_ = 0; // current rows of ListView1, ListView2, ListView3 (1-based; 0: none yet)
    int row2_ = 0;
    int row3_ = 0;
    std::string raceLine_;
    HorseSearch horseSearch_;
    int busy_ = 0;
    bool stop_ = false;
};

} // namespace hoofline
