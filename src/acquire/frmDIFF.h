#pragma once
// The download window: the record kinds to keep, setup of one item or update of all, the
// download log, progress and stop. The flows live in DownloadFlow; this class binds controls.
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "acquire/download_flow.h"
#include "ui/child_windows.h"
#include "ui/qt_host.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace hoofline {

struct AppStart;
class JvLink;

class frmDIFF : public QWidget {
    Q_OBJECT
public:
    // link: the window's own JV-Link; null makes the one configured in the program folder.
    explicit frmDIFF(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {});
    ~frmDIFF() override;

    DownloadFlow& flow() { return *flow_; }
    // Spin control: +1 for the down arrow, -1 for the up arrow.
    void spinYear(int step);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildItems();
    QWidget* buildKinds(int first, int last, const char* caption, int frame);
    QWidget* buildDate();
    QWidget* buildOptions();
    void showLog(const std::vector<DownloadLogEntry>& rows);
    std::optional<std::string> userDate() const;
    DownloadSettings currentSettings() const;
    void saveSettings();
    void runFlow(const std::function<void()>& flow);

    AppStart& app_;
    MainControls& mainControls_;
    std::unique_ptr<JvLink> link_;
    QtHost host_;
    std::unique_ptr<DownloadFlow> flow_;
    std::array<QGroupBox*, 6> frames_{};
    std::array<QCheckBox*, 18> kinds_{};
    std::array<QLabel*, 4> panels_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* day_ = nullptr;
    QRadioButton* setup_ = nullptr;
    QRadioButton* normal_ = nullptr;
    QCheckBox* masterUM_ = nullptr;
    QCheckBox* masterRC_ = nullptr;
    QCheckBox* fromDate_ = nullptr;
    QTreeWidget* log_ = nullptr;
    QProgressBar* files_ = nullptr;
    QProgressBar* records_ = nullptr;
    bool closed_ = false;
    bool closeWhenDone_ = false;
    bool placed_ = false;
};

} // namespace hoofline
