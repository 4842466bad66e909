#pragma once
// The PAT dialog: meeting days of a year, the races of a day with check boxes, the output
// folder, the layout, the meeting-file and delete-old options, the moment lists and the three
// run buttons. The lists and the run live in pat_race_list.h and pat_run.h; this class binds
// the controls to them and keeps the settings.
#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/child_windows.h"
#include "ui/desktop.h"
#include "ui/qt_host.h"
#include "views/pat/pat_race_list.h"
#include "views/pat/pat_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace hoofline {

struct AppStart;

class frmPAT : public QDialog {
    Q_OBJECT
public:
    explicit frmPAT(const ChildWindowContext& context);

    // The races listed, with the check state the list shows.
    std::vector<PatRaceRow> rows() const;
    // The output folder in use (Text2 with the folder rule applied).
    const std::string& folder() const { return folder_; }

    // The settings are written when the dialog closes; a close while a run works waits for it.
    void done(int result) override;

private:
    QWidget* buildYearAndDays();
    QWidget* buildOptions();
    QWidget* buildMoments();
    void loadDays();
    void loadRaces(const std::string& date);
    void showRows();
    void checkAll(bool on);
    void browse();
    void run(PatMomentMode mode);
    void saveSettings();
    PatType chosenType() const;

    AppStart& app_;
    Desktop realDesktop_;
    Desktop& desktop_; // the context's, or the real one
    QtHost host_;
    std::vector<PatRaceRow> rows_;
    std::string folder_;
    bool running_ = false;
    bool saved_ = false;
    std::optional<int> closeAsked_;

    QLineEdit* year_ = nullptr;              // Text1
    QTreeWidget* days_ = nullptr;            // ListView1
    QTreeWidget* races_ = nullptr;           // ListView2
    QLineEdit* folderText_ = nullptr;        // Text2
    std::array<QRadioButton*, 4> layouts_{}; // Option1(0-3)
    QCheckBox* meetingFiles_ = nullptr;      // Check1
    QCheckBox* deleteOld_ = nullptr;         // Check2
    QComboBox* hour_ = nullptr;              // Combo1
    QComboBox* minute_ = nullptr;            // Combo2
    QComboBox* before_ = nullptr;            // Combo3
    std::vector<QWidget*> inputs_;           // disabled while a run works (all but "閉じる")
    std::array<QLabel*, 4> panels_{};
};

} // namespace hoofline
