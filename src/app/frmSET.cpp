/*
 * Builds the initial settings dialog from the settings record in AppStart and writes it back on
 * save. The root text boxes are read only by saveAndClose, while rootSlots_ holds each root in use
 * and changes through browse or a save that may be stored. The check boxes and the week option
 * write the record as soon as they change; saveAndClose then saves those values, writes the
 * storable roots to the file and hands the completed roots to the running program.
 */
#include "app/frmSET.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/initial_settings.h"
#include "base/app_paths.h"
#include "base/app_start.h"
#include "base/settings_file.h"
#include "ui/browse_folder.h"
#include "ui/message_box.h"

namespace hoofline {
namespace {

// Frame captions by index, paired with kStoreRoots[i] in the constructor, so their order must
// follow that array.
constexpr std::array<const char*, 3> kRootCaptions{"レースデータ", "マスタデータ", "速報データ"};

// Makes a check box bound to one setting: checked only when the value is exactly 1, and each
// toggle stores 1 or 0. The lambda holds settings by reference, so the record must outlive the
// box.
QCheckBox* settingCheck(const char* caption, const char* name, Settings& settings, Setting setting, QWidget* owner)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QString::fromUtf8(name));
    box->setChecked(settings.value(setting) == 1);
    // A click changes the settings record at once, saved or not.
    QObject::connect(box, &QCheckBox::toggled, owner,
                     [&settings, setting](bool on) { settings.setValue(setting, on ? 1 : 0); });
    return box;
}

} // namespace

frmSET::frmSET(AppStart& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmSET"));
    setWindowTitle(QStringLiteral("初期設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Settings& settings = app_.settings;
    // The four form flags are reread from the settings file before the boxes read them, so the
    // dialog opens with the stored values rather than toggles left in the record by an earlier
    // unsaved dialog; DataType is not reread.
    for (Setting s : {Setting::FormDIFF, Setting::FormODDS, Setting::FormFILE, Setting::FormDEN})
        settings.setValue(s, ReadIniNumber(settingSection(s), settingKey(s), app_.settingsFile));

    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        const StoreRoot root = kStoreRoots[i];
        auto* frame = new QGroupBox(QString::fromUtf8(kRootCaptions[i]));
        frame->setObjectName(QStringLiteral("RootFrame%1").arg(i));
        auto* row = new QHBoxLayout(frame);
        // The slot starts as the root in use and changes only through browse or a save that may be
        // stored; text typed in the box is read only on save.
        rootSlots_[i] = settings.root(root);
        rootTexts_[i] = new QLineEdit(QString::fromStdString(rootSlots_[i]));
        rootTexts_[i]->setObjectName(QStringLiteral("RootText%1").arg(i));
        rootTexts_[i]->setMinimumWidth(360);
        auto* browseButton = new QPushButton(QStringLiteral("参照"));
        browseButton->setObjectName(QStringLiteral("Browse%1").arg(i));
        connect(browseButton, &QPushButton::clicked, this, [this, i] { browse(i); });
        row->addWidget(rootTexts_[i], 1);
        row->addWidget(browseButton);
        layout->addWidget(frame);
    }

    auto* preferred = new QGroupBox(QStringLiteral("優先データフォーム"));
    preferred->setObjectName(QStringLiteral("PreferredFrame"));
    auto* grid = new QGridLayout(preferred);
    optionSetup_ = new QRadioButton(QStringLiteral("セットアップ"));
    optionSetup_->setObjectName(QStringLiteral("Option0"));
    optionWeek_ = new QRadioButton(QStringLiteral("今週レース"));
    optionWeek_->setObjectName(QStringLiteral("Option1"));
    (settings.value(Setting::DataType) != 0 ? optionWeek_ : optionSetup_)->setChecked(true);
    // Any nonzero DataType checks the week option. Only that option is connected: both radio
    // buttons share a group box and are exclusive, so checking setup unchecks week and its
    // toggled(false) stores 0.
    connect(optionWeek_, &QRadioButton::toggled, this,
            [&settings](bool on) { settings.setValue(Setting::DataType, on ? 1 : 0); });
    noDownload_ = settingCheck("開かない", "CheckFormDIFF", settings, Setting::FormDIFF, this);
    noFlash_ = settingCheck("開かない", "CheckFormODDS", settings, Setting::FormODDS, this);
    grid->addWidget(optionSetup_, 0, 0);
    grid->addWidget(noDownload_, 0, 1);
    grid->addWidget(optionWeek_, 1, 0);
    grid->addWidget(noFlash_, 1, 1);
    layout->addWidget(preferred);

    auto* together = new QGroupBox(QStringLiteral("同時に開くフォーム"));
    together->setObjectName(QStringLiteral("OpenFormFrame"));
    auto* togetherRow = new QHBoxLayout(together);
    dataViewer_ = settingCheck("データビュア", "CheckFormFILE", settings, Setting::FormFILE, this);
    raceInfo_ = settingCheck("開催出走馬", "CheckFormDEN", settings, Setting::FormDEN, this);
    togetherRow->addWidget(dataViewer_);
    togetherRow->addWidget(raceInfo_);
    togetherRow->addStretch();
    layout->addWidget(together);

    auto* note =
        new QLabel(QStringLiteral("必要なハードディスク容量\n蓄積データをフルセットアップする方は５０ＧＢ以上\n"
                                  "WinXP NTFS 以外の旧フォーマット（FAT32など）使用の方は２００ＧＢ以上"));
    note->setObjectName(QStringLiteral("DiskNote"));
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    saveButton_ = new QPushButton(QStringLiteral("保存して閉じる"));
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    closeButton_ = new QPushButton(QStringLiteral("閉じる"));
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    connect(saveButton_, &QPushButton::clicked, this, &frmSET::saveAndClose);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Disabled while any of the three root keys is missing or empty in the file; reject() checks
    // this, so Escape and the close box are blocked too.
    closeButton_->setEnabled(!anyRootKeyMissing(app_.settingsFile));
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    // Fixes the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmSET::askCreate(const std::string& question)
{
    // True only for a Yes answer; any other answer counts as No.
    return showMessage(this, question, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void frmSET::browse(int index)
{
    // The folder dialog starts at the slot without its trailing slash, e.g. "/data/race/" opens at
    // "/data/race".
    std::string initial = rootSlots_[index];
    if (!initial.empty() && initial.back() == '/')
        initial.pop_back();
    std::string folder = BrowseFolder(std::string(browseTitle(kStoreRoots[index])), initial);
    // Both an empty result and "/" leave box and slot untouched.
    if (folder.empty() || folder == "/")
        return; // cancelled
    // The chosen folder gets a trailing slash; if it is missing and the user answers No, box and
    // slot become empty.
    folder = confirmFolder(folder, [this](const std::string& q) { return askCreate(q); });
    rootTexts_[index]->setText(QString::fromStdString(folder));
    rootSlots_[index] = folder;
}

void frmSET::saveAndClose()
{
    Settings& settings = app_.settings;
    for (int i = 0; i < 3; ++i) {
        const StoreRoot root = kStoreRoots[i];
        // Trims trailing blanks and confirms the folder, e.g. "/data/race  " becomes "/data/race/"
        // once it exists or is created.
        SavedRoot saved =
            saveRootText(rootTexts_[i]->text().toStdString(), [this](const std::string& q) { return askCreate(q); });
        // The box shows the confirmed text even when it is not stored.
        rootTexts_[i]->setText(QString::fromStdString(saved.text));
        if (!saved.store)
            continue; // a folder that could not be created keeps the root in use
        rootSlots_[i] = saved.text;
        WriteIni(kSectionDir, storeRootKey(root), saved.text, app_.settingsFile);
    }
    // Writes the five values set by the check boxes and radio buttons to the file; until here they
    // lived only in the record.
    for (Setting s : {Setting::DataType, Setting::FormDIFF, Setting::FormODDS, Setting::FormFILE, Setting::FormDEN})
        settings.save(s);
    // Both keys are removed from the open-form section on every save.
    DeleteIniKey(kSectionOpenForm, "FormTOKU", app_.settingsFile);
    DeleteIniKey(kSectionOpenForm, "FormUMA", app_.settingsFile);
    // An empty root is stored empty, but the running program files under the default root
    // that the next start would give it, never under an empty (relative) path.
    for (int i = 0; i < 3; ++i)
        settings.setRoot(kStoreRoots[i], completeStoreRoot(rootSlots_[i], kStoreRoots[i], userHome()));
    accept();
}

void frmSET::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen (the main window may stand anywhere), not on its owner.
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmSET::reject()
{
    // When the close button is disabled the call does nothing and the dialog stays open.
    if (closeButton_->isEnabled())
        QDialog::reject();
}

} // namespace hoofline
