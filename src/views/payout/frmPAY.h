#pragma once
// The payout simulation window: a year's meeting days, the courses, the bet type with a
// popularity rank or three lists of win-popularity ranks, the result list, the summary with
// the profit chart beside it, and the result file. The simulations, the day list, the checks
// and the file live in Qt-free classes beside it; this class binds the controls.
#include <memory>
#include <string>
#include <vector>

#include "ui/child_window.h"
#include "views/payout/meeting_days.h"
#include "views/payout/payout_summary.h"
#include "views/payout/profit_curve.h"

class QButtonGroup;
class QChartView;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace hoofline {

class PayoutSimulation;
struct ResultRow;
enum class ResultForm;

class frmPAY : public ChildWindow {
    Q_OBJECT
public:
    // link: unused (the window needs no JV-Link); kept so the window is made like the others.
    explicit frmPAY(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {});
    ~frmPAY() override;

    // Fills the day list with the meeting days of the year in the year box.
    void HR_NINKI();
    // The popularity simulation of bet type `bet` (1 ... 8) and rank; doubling: the doubling stake.
    void HR_NINKI_ODDS(int bet, int rank, bool doubling);
    // The combination simulation over the three rank lists.
    void SimulateWinRankCombinations(int bet);

    const ProfitCurve& profitCurve() const { return curve_; }
    bool running() const { return running_; }

private:
    void saveSettings() override;
    void stopWork() override;
    bool working() const override { return running_ || saving_; }

    QWidget* buildYear();
    QWidget* buildChoice();
    QWidget* buildOutput();
    QWidget* buildResults();
    QListWidget* makeCheckList(const QString& name, const std::vector<std::string>& items);

    void refillRanks(); // CommandSK
    void courseChanged(int index);
    void popularityButton();
    void combinationButton();
    CourseChecks courseChecks() const;
    RankLists rankLists() const;
    // The common start of both simulations; false when nothing can run.
    bool startRun(std::vector<std::string>& races);
    void finishRun(const std::vector<std::string>& summary, bool completed, bool doubling);
    void addRow(ResultRow&& row);
    void flushRows();
    void showChart(bool doubling);
    void saveFile();
    void saveChart();
    ResultForm chosenForm() const;
    std::string yearText() const;
    void setBusy(bool busy);

    QLineEdit* year_ = nullptr;
    QTreeWidget* days_ = nullptr;
    QListWidget* courses_ = nullptr;
    QComboBox* bet_ = nullptr;
    QComboBox* rank_ = nullptr;
    QCheckBox* andBetter_ = nullptr;
    QCheckBox* doubling_ = nullptr;
    std::array<QListWidget*, 3> ranks_{};
    QRadioButton* txt_ = nullptr;
    QRadioButton* csv_ = nullptr;
    QPushButton* save_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    QChartView* chart_ = nullptr;
    std::vector<QPushButton*> runButtons_;

    std::unique_ptr<PayoutSimulation> simulation_;
    std::vector<QTreeWidgetItem*> pending_;
    ProfitCurve curve_;
    bool running_ = false;
    bool saving_ = false;
};

} // namespace hoofline
