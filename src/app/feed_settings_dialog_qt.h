#pragma once
// The stand-in's own settings dialog: feed folder, save folder, save flag, download pace.
#include <QDialog>

#include "acquire/feed/feed_settings.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace hoofline {

class FeedSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit FeedSettingsDialog(const FeedSettings& settings, QWidget* parent = nullptr);

    // The settings as the fields show them now.
    FeedSettings settings() const;

private:
    void browse(QLineEdit* edit, const QString& caption);

    QLineEdit* feedFolder_;
    QLineEdit* savePath_;
    QCheckBox* saveFlag_;
    QSpinBox* pace_;
};

// Shows the dialog modally; true (and `settings` changed) when the user pressed OK.
bool editFeedSettings(FeedSettings& settings, QWidget* parent = nullptr);

// The dialog as the JV-Link factory hands it to the links it makes (their settings
// operation), owned by the window active when it is shown.
FeedSettingsEditor feedSettingsEditor();

} // namespace hoofline
