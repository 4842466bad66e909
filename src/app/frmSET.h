#pragma once
// The initial settings dialog: the three store roots, the preferred data window and the
// windows opened at start. Saving writes them to the settings file and changes the running
// program's roots.
#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hoofline {

struct AppStart;
class Desktop;

class frmSET : public QDialog {
    Q_OBJECT
public:
    // desktop: where its questions and the folder dialog of the "参照" buttons come from.
    frmSET(AppStart& app, Desktop& desktop, QWidget* parent = nullptr);

    // "保存して閉じる".
    void saveAndClose();
    // "閉じる" and the close box; without a stored root the dialog is left only by saving.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void browse(int index);
    bool askCreate(const std::string& question);

    AppStart& app_;
    Desktop& desktop_;
    std::array<QLineEdit*, 3> rootTexts_{};
    std::array<std::string, 3> rootSlots_;
    QRadioButton* optionSetup_;
    QRadioButton* optionWeek_;
    QCheckBox* noDownload_;
    QCheckBox* noFlash_;
    QCheckBox* dataViewer_;
    QCheckBox* raceInfo_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
};

} // namespace hoofline
