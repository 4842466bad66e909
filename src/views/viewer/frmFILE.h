#pragma once
// The data file viewer: a kind of store data and a year (or a course), its folders, the files
// of a folder, a file's raw text with the caret position, deleting to the desktop's trash and
// opening with the associated program. What it lists lives in store_viewer.h.
#include <array>
#include <functional>
#include <string>

#include "ui/child_window.h"
#include "views/viewer/store_viewer.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;

namespace hoofline {

// What the viewer asks of the desktop; tests give their own (a trash folder of their own).
struct FileShell {
    std::function<bool(const std::string& path)> moveToTrash; // true when the file went
    std::function<bool(const std::string& path)> open;        // false when no program opened it
};
// The user's home trash (home_trash.h) and the desktop's associated program.
FileShell desktopFileShell();

class frmFILE : public ChildWindow {
    Q_OBJECT
public:
    explicit frmFILE(const ChildWindowContext& context, FileShell shell = desktopFileShell());
    ~frmFILE() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* buildYear();
    QWidget* buildKinds();
    QWidget* buildCourses();
    QWidget* buildSortButtons(const char* caption, const QString& name, bool folders);
    QWidget* buildButtons();
    void listKind();
    void chooseFolder();
    void chooseFile();
    void deleteFile();
    void openFile();
    void showFolders();
    void showFiles();
    void showPanels();
    void showCaret();
    void showError();
    int selectedRow(QTreeWidget* list) const;

    FileShell shell_;
    StoreViewer viewer_;
    QLineEdit* year_ = nullptr;
    QLineEdit* filter_ = nullptr; // TextFilter
    std::array<QRadioButton*, kViewerKindCount> kinds_{};
    QListWidget* courses_ = nullptr;
    QTreeWidget* folders_ = nullptr;
    QTreeWidget* files_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    std::vector<std::string> shownLines_; // the shown file's lines as stored (Shift-JIS)
    std::array<QLabel*, 5> statusPanels_{};
    QLabel* fieldPanel_ = nullptr; // PanelField: the field under the caret
};

} // namespace hoofline
