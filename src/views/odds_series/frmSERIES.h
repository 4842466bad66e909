#pragma once
// The odds-over-time window "オッズ推移": for one race and bet type, the chart of every
// runner's or the most popular combinations' odds against time (logarithmic axis, bracket
// colours for win, the post and the moment some minutes before it as vertical lines, the sharp
// falls marked) and beside it the table of odds before the post, final odds, change and
// popularity, sortable by column; saved as PNG and CSV, printed through the grid printer.
// The series, the table and the chart's contents come from the Qt-free classes beside it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/child_window.h"
#include "views/odds_series/odds_series.h"

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace hoofline {

class GridWidget;

class frmSERIES : public ChildWindow {
    Q_OBJECT
public:
    // Printouts go to the printer the print dialog chooses; with a PDF target, to the PDF file
    // it names instead.
    using PdfTarget = std::function<QString()>;

    explicit frmSERIES(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {}, PdfTarget pdfTarget = {});
    ~frmSERIES() override;

    // Shows the odds series of the race (yyyymmdd + course + race).
    void showRace(const std::string& key);
    // Opens the window of the main window (or, outside one, a window of its own) on the race.
    static frmSERIES* openFor(const ChildWindowContext& context, const std::string& key);

    const OddsSeries& series() const { return series_; }
    const std::vector<OddsMove>& moves() const { return moves_; }
    // Where "PNG保存" and "CSV保存" write: the program folder's CSV folder.
    std::filesystem::path pngFile() const;
    std::filesystem::path csvFile() const;

private:
    void reload();       // the series anew (race, bet type or N changed)
    void refreshMoves(); // the table and the chart anew (M changed)
    void showMoves();
    void sortBy(int column);
    void savePng();
    void saveCsv();
    void print();
    OddsBet bet() const;

    PdfTarget pdfTarget_;
    std::string key_;
    OddsSeries series_;
    std::vector<OddsMove> moves_;
    int sortColumn_ = -1;
    bool sortDescending_ = false;

    QLabel* title_ = nullptr;
    QComboBox* bet_ = nullptr;
    QSpinBox* before_ = nullptr;
    QSpinBox* top_ = nullptr;
    QChartView* chart_ = nullptr;
    GridWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace hoofline
