#pragma once
// The MDI main window: eight toolbar buttons that show the child windows, the menu bar, four
// status panels about the data service's component. Closing it ends the program.
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/main_controls.h"
#include "ui/child_windows.h"
#include "ui/desktop.h"

class QAction;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QPushButton;

namespace hoofline {

struct AppStart;
class JvLink;

class frmHFL : public QMainWindow, public MainControls {
    Q_OBJECT
public:
    // Loads the window: caption, placement, toolbar, menus, JvInit and the status panels.
    // windows: the child windows it can open, by name.
    // makeWindowLink: each child window's own JV-Link (unset: the stand-in of the program folder).
    // desktop: what the window and its child windows ask for folders and documents (unset:
    // the real desktop).
    frmHFL(AppStart& app, std::unique_ptr<JvLink> jvLink, ChildWindowTable windows, JvLinkMaker makeWindowLink = {},
           Desktop* desktop = nullptr, QWidget* parent = nullptr);
    ~frmHFL() override;

    void SetMainControlsEnabled(bool enabled) override;
    void showWorkAfterClose(const std::string& window, const std::string& text) override;

    // Shows the child window of that name (made on first use) and gives it the focus; a
    // dialog (QDialog) is shown modally. Null when the window table has no such window.
    QWidget* showChildWindow(const std::string& name);
    Desktop& desktop() { return desktop_; }
    // The open child window of that name, or null.
    QWidget* childWindow(const std::string& name) const;
    QMdiArea* mdiArea() const { return mdi_; }

    // Menu commands.
    void showInitialSettings();
    void showVersionBox();
    void showHelp();
    void showPrinterDialog();
    void showJvLinkSettings();
    void openSettingsFile();
    void showDatabaseDialog();
    void openNotes();

    // The "ウィンドウ(&W)" menu and its keys: the active child window closed (Ctrl+F4), the
    // next or previous one brought forward (Ctrl+Tab, Ctrl+Shift+Tab).
    void closeActiveChild();
    // Where "開く" and "補足テキスト" look for the guide and the history (help_documents.h).
    void setDocumentFolders(std::vector<std::filesystem::path> folders) { documentFolders_ = std::move(folders); }

signals:
    // After the close sequence; the application ends on it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildWindowMenu();
    // The window menu's list of open child windows, the active one checked.
    void fillWindowMenu();
    void buildStatusBar();
    void placeFromSettings();
    // Moves (and shrinks) the window so that its frame lies on the screen's available area.
    void keepOnScreen();
    void initJvLink();
    double dpi() const;
    int px(int twips) const;

    AppStart& app_;
    std::unique_ptr<JvLink> jvLink_;
    ChildWindowTable windows_;
    JvLinkMaker makeWindowLink_;
    Desktop realDesktop_;
    Desktop& desktop_; // the one handed in, or the real one
    std::unique_ptr<QPrinter> printer_;
    QMdiArea* mdi_;
    std::array<QPushButton*, 8> buttons_{};
    std::array<QAction*, 7> menus_{};
    std::array<QLabel*, 4> panels_{};
    QMenu* windowMenu_ = nullptr;
    std::vector<std::filesystem::path> documentFolders_;
    std::map<std::string, QPointer<QMdiSubWindow>> children_;
    std::map<std::string, std::string> workAfterClose_;
    bool closing_ = false;
    bool shown_ = false;
};

} // namespace hoofline
