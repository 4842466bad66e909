#pragma once
// The flash data window: this week's races, the data kinds, manual passes, the odds time
// series and the automatic download within a daily time window. Rows, passes and the
// schedule live in Qt-free classes; this class binds the controls and the two timers.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/child_window.h"
#include "views/flash/odds_requests.h"
#include "views/flash/odds_schedule.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace hoofline {

class JvLink;

class frmODDS : public ChildWindow, private ScheduleActions {
    Q_OBJECT
public:
    using Clock = std::function<LocalTime()>;
    // link: the window's own JV-Link (null: the one configured in the program folder);
    // clock: local time (null: the computer's).
    explicit frmODDS(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {}, Clock clock = {});
    ~frmODDS() override;

    const std::vector<RaceRow>& rows() const { return rows_; }
    OddsSchedule& schedule() { return *schedule_; }
    OddsRequests& requests() { return *requests_; }
    QTimer* waitingTimer() const { return waitTimer_; }
    QTimer* fetchTimer() const { return fetchTimer_; }

    // The race list from Jvinfo.txt / from the store between the two dates.
    void raceListFromWeek();
    void raceListFromStore();

private:
    void saveSettings() override;
    void stopWork() override { stop(); }
    bool working() const override { return busy_ || requests_->running(); }

    // ScheduleActions
    ScheduleSettings scheduleSettings() const override;
    void setStatus(int panel, const std::string& text) override;
    std::string status(int panel) const override;
    void setTimers(bool waiting, bool fetching) override;
    void fetchMeetingList() override;
    std::vector<RaceRow> raceRows() const override { return rows_; }
    void fetchRace(const RaceDayEntry& race) override;
    bool specifiedPass() override;
    void showError(const std::string& text) override;

    QWidget* buildKinds();
    QWidget* buildDates(const char* caption, const QString& suffix, std::array<QLineEdit*, 2>::size_type index);
    QWidget* buildTimes();
    QWidget* buildLists();
    QWidget* buildButtons();
    void showRows();
    void rowChanged(QTreeWidgetItem* item);
    void sortByColumn(int column);
    void weekly(const std::vector<std::string>& specs, bool listAfter);
    void meetings();
    void specifiedButton();
    bool passOverRows();
    void allDataButton();
    void timeSeriesButton();
    void stop();
    void startTexts(); // panel 1 "ダウンロード開始", the others empty
    void endTexts();
    // Runs a download with the main controls locked; false (nothing run) while another runs.
    // A fetch of records (not a timer's tick that may fetch nothing: its passes export
    // themselves) ends with the export to the SQL database when the settings ask for it.
    enum class Fetch { Records, Other };
    bool download(const std::function<void()>& body, bool lockMain = true, Fetch fetch = Fetch::Other);
    int checkOffMinutes() const;
    std::string today() const;
    DownloadSettings currentSettings() const;

    Clock clock_;
    std::unique_ptr<OddsRequests> requests_;
    std::unique_ptr<OddsSchedule> schedule_;
    std::vector<RaceRow> rows_;
    QGroupBox* kindFrame_ = nullptr;
    std::array<QLineEdit*, 2> years_{};
    std::array<QComboBox*, 2> months_{};
    std::array<QComboBox*, 2> days_{};
    QComboBox* startHour_ = nullptr;
    QComboBox* startMinute_ = nullptr;
    QComboBox* endHour_ = nullptr;
    QComboBox* endMinute_ = nullptr;
    QComboBox* interval_ = nullptr;
    QComboBox* lead_ = nullptr;
    QComboBox* checkOff_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTimer* waitTimer_ = nullptr;
    QTimer* fetchTimer_ = nullptr;
    bool stop_ = false;
    bool busy_ = false;
};

} // namespace hoofline
