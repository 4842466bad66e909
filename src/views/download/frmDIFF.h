#pragma once
// The download window: the record kinds to keep, setup of one item or update of all, the
// download log, progress and stop. The flows live in DownloadFlow; this class binds controls.
#include <array>
#include <functional>
#include <memory>

#include "ui/child_window.h"
#include "views/download/download_flow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace hoofline {

class JvLink;

class frmDIFF : public ChildWindow {
    Q_OBJECT
public:
    // link: the window's own JV-Link; null makes the one configured in the program folder.
    explicit frmDIFF(const ChildWindowContext& context, std::unique_ptr<JvLink> link = {});
    ~frmDIFF() override;

    DownloadFlow& flow() { return *flow_; }
    // Spin control: +1 for the down arrow, -1 for the up arrow.
    void spinYear(int step);

private:
    void saveSettings() override;
    void stopWork() override { flow_->stop(); }
    bool working() const override { return flow_->running(); }

    QWidget* buildItems();
    QWidget* buildKinds(int first, int last, const char* caption, int frame);
    QWidget* buildDate();
    QWidget* buildOptions();
    void showLog(const std::vector<DownloadLogEntry>& rows);
    std::optional<std::string> userDate() const;
    DownloadSettings currentSettings() const;
    void runFlow(const std::function<void()>& flow);

    std::unique_ptr<DownloadFlow> flow_;
    std::array<QGroupBox*, 6> frames_{};
    std::array<QCheckBox*, 18> kinds_{};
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
};

} // namespace hoofline
