/*
 * Edits the feed settings: feed folder, save folder, save flag and per-file download pace. The
 * dialog is filled from FeedSettings, and settings() reads the widgets back, trimming the folder
 * texts. editFeedSettings runs the dialog modally and writes the result back only on OK, keeping
 * the previous folder for any folder field left empty. feedSettingsEditor wraps this in a callable
 * that opens the dialog over whichever window is active when it is called.
 */
#include "app/feed_settings_dialog_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "acquire/feed/feed_jv_link.h"

namespace hoofline {

FeedSettingsDialog::FeedSettingsDialog(const FeedSettings& settings, QWidget* parent)
    : QDialog(parent), feedFolder_(new QLineEdit(QString::fromStdString(settings.feedFolder))),
      savePath_(new QLineEdit(QString::fromStdString(settings.savePath))),
      saveFlag_(new QCheckBox(QStringLiteral("ダウンロードしたファイルを保存する"))), pace_(new QSpinBox)
{
    setObjectName(QStringLiteral("FeedSettingsDialog"));
    setWindowTitle(QStringLiteral("JV-Link 設定（フィード）"));
    feedFolder_->setObjectName(QStringLiteral("FeedFolder"));
    savePath_->setObjectName(QStringLiteral("SavePath"));
    saveFlag_->setObjectName(QStringLiteral("SaveFlag"));
    saveFlag_->setChecked(settings.saveFlag != 0);
    pace_->setObjectName(QStringLiteral("PaceMs"));
    // The pace runs from 0 to 600000 ms (ten minutes) in steps of 100 ms. The range must be set
    // before setValue: with QSpinBox's default maximum of 99, a stored 500 would be clamped to 99.
    pace_->setRange(0, 600000);
    pace_->setSingleStep(100);
    pace_->setSuffix(QStringLiteral(" ミリ秒"));
    // A stored value outside the range is clamped, so 700000 shows as 600000.
    pace_->setValue(settings.paceMs);

    // Each row gets its own browse button. The lambda captures its line edit and caption, so a
    // button fills only its own field.
    auto folderRow = [this](QLineEdit* edit, const QString& caption, const QString& buttonName) {
        auto* row = new QHBoxLayout;
        auto* button = new QPushButton(QStringLiteral("参照..."));
        button->setObjectName(buttonName);
        connect(button, &QPushButton::clicked, this, [this, edit, caption] { browse(edit, caption); });
        row->addWidget(edit, 1);
        row->addWidget(button);
        return row;
    };

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("フィードフォルダ"),
                 folderRow(feedFolder_, QStringLiteral("フィードフォルダの選択"), QStringLiteral("BrowseFeed")));
    form->addRow(QStringLiteral("保存先フォルダ"),
                 folderRow(savePath_, QStringLiteral("保存先フォルダの選択"), QStringLiteral("BrowseSave")));
    form->addRow(QString(), saveFlag_);
    form->addRow(QStringLiteral("1ファイルのダウンロード時間"), pace_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The width is fixed at 560 pixels and the height comes from the layout's size hint.
    resize(560, sizeHint().height());
}

FeedSettings FeedSettingsDialog::settings() const
{
    FeedSettings s;
    // Trimming turns an all-blank field into an empty one, which editFeedSettings then replaces
    // with the previous folder.
    s.feedFolder = feedFolder_->text().trimmed().toStdString();
    s.savePath = savePath_->text().trimmed().toStdString();
    // Stored as 1 or 0. The constructor treats any nonzero value as checked.
    s.saveFlag = saveFlag_->isChecked() ? 1 : 0;
    s.paceMs = pace_->value();
    return s;
}

void FeedSettingsDialog::browse(QLineEdit* edit, const QString& caption)
{
    // The folder dialog starts at the field's current text. Cancelling returns an empty string and
    // leaves the field unchanged.
    QString folder = QFileDialog::getExistingDirectory(this, caption, edit->text());
    if (!folder.isEmpty())
        edit->setText(folder);
}

bool editFeedSettings(FeedSettings& settings, QWidget* parent)
{
    FeedSettingsDialog dialog(settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FeedSettings edited = dialog.settings();
    // An emptied folder field keeps the folder it had.
    if (edited.feedFolder.empty())
        edited.feedFolder = settings.feedFolder;
    if (edited.savePath.empty())
        edited.savePath = settings.savePath;
    // `settings` changes only here, after OK. A cancelled dialog leaves it untouched.
    settings = edited;
    return true;
}

FeedSettingsEditor feedSettingsEditor()
{
    // The active window is looked up on each call, not when the editor is made. If no window is
    // active it is null, and the dialog then has no parent.
    return [](FeedSettings& settings) { return editFeedSettings(settings, QApplication::activeWindow()); };
}

} // namespace hoofline
