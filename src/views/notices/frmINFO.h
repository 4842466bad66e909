#pragma once
// The notices window: meeting dates of a year, the five tabs of stored change notices of a
// date, and the update that fetches this week's notices. Lists and the update live in
// notice_lists.h and notice_update.h; this class binds the controls.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acquire/jv_link.h" // the default argument destroys a JvLink
#include "ui/child_window.h"
#include "views/notices/notice_lists.h"
#include "views/notices/notice_update.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace hoofline {

class frmINFO : public ChildWindow {
    Q_OBJECT
public:
    // today: yyyymmdd (null: the computer's date).
    explicit frmINFO(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {},
                     std::function<std::string()> today = {});
    ~frmINFO() override;

    const std::vector<MeetingEntry>& meetings() const { return meetings_; }

private:
    void stopWork() override;
    bool working() const override { return busy_; }

    QWidget* buildYearFrame();
    void listDates();
    void stepYear(int step);
    void showDate(QTreeWidgetItem* item);
    void sortDates();
    void update();
    std::string flashRoot() const;

    std::function<std::string()> today_;
    std::vector<MeetingEntry> meetings_;
    QLineEdit* year_ = nullptr;
    QTreeWidget* dates_ = nullptr;
    QPushButton* update_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<QTreeWidget*, kNoticeTabCount> lists_{};
    NoticeUpdate* running_ = nullptr;
    bool datesDescending_ = false;
    bool busy_ = false;
};

} // namespace hoofline
