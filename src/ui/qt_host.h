#pragma once
// UiHost for a window: message boxes owned by the window (shown by the window's Desktop),
// its status-bar panels and progress bars, Qt's event loop for processEvents.
#include <array>

#include "base/ui_host.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace hoofline {

class Desktop;

class QtHost : public UiHost {
public:
    QtHost(QWidget* owner, Desktop& desktop) : owner_(owner), desktop_(desktop) {}
    ~QtHost() override { setBusy(false); }

    // Panels 1..4 of the window's status bar; a panel left null is not shown.
    void bindStatusPanels(const std::array<QLabel*, 4>& panels) { panels_ = panels; }
    // Progress bars 1 and 2.
    void bindProgressBars(QProgressBar* files, QProgressBar* records) { bars_ = {files, records}; }

    MessageAnswer message(const std::string& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {}) override;
    void setStatus(int panel, const std::string& text) override;
    void setProgress(int bar, int value, int maximum) override;
    void processEvents() override;
    void sleepMs(int milliseconds) override;
    void setBusy(bool busy) override;

private:
    QWidget* owner_;
    Desktop& desktop_;
    std::array<QLabel*, 4> panels_{};
    std::array<QProgressBar*, 2> bars_{};
    bool busy_ = false;
};

} // namespace hoofline
