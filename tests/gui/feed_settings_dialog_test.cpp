// The stand-in's settings dialog, driven through its widgets.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "acquire/feed/feed_jv_link.h"
#include "app/feed_settings_dialog_qt.h"

using namespace hoofline;

class FeedSettingsDialogTest : public QObject {
    Q_OBJECT

    // Runs `fill` on the dialog once it is shown, then presses the button.
    static void whenShown(const std::function<void(QDialog*)>& fill, QDialogButtonBox::StandardButton press)
    {
        QTimer::singleShot(0, [fill, press] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            fill(dialog);
            dialog->findChild<QDialogButtonBox*>()->button(press)->click();
        });
    }

private slots:
    void showsTheSettingsAndReturnsTheEditedOnes()
    {
        // The fields in order: feed folder, save path, save flag and pace in milliseconds. A save
        // flag of 1 shows as a checked box.
        FeedSettings s{"/feed", "/save", 1, 250};
        whenShown(
            [](QDialog* d) {
                QCOMPARE(d->findChild<QLineEdit*>("FeedFolder")->text(), QString("/feed"));
                QCOMPARE(d->findChild<QSpinBox*>("PaceMs")->value(), 250);
                QVERIFY(d->findChild<QCheckBox*>("SaveFlag")->isChecked());
                // The surrounding spaces are expected to be trimmed from the saved folder.
                d->findChild<QLineEdit*>("FeedFolder")->setText(" /other/feed ");
                d->findChild<QLineEdit*>("SavePath")->clear(); // an emptied field keeps its folder
                d->findChild<QCheckBox*>("SaveFlag")->setChecked(false);
                d->findChild<QSpinBox*>("PaceMs")->setValue(1000);
            },
            QDialogButtonBox::Ok);
        QVERIFY(editFeedSettings(s));
        QCOMPARE(QString::fromStdString(s.feedFolder), QString("/other/feed"));
        // The cleared field leaves the save path as it was.
        QCOMPARE(QString::fromStdString(s.savePath), QString("/save"));
        // An unchecked box gives a save flag of 0.
        QCOMPARE(s.saveFlag, 0);
        QCOMPARE(s.paceMs, 1000);
    }

    void cancelChangesNothing()
    {
        FeedSettings s{"/feed", "/save", 1, 0};
        whenShown([](QDialog* d) { d->findChild<QLineEdit*>("FeedFolder")->setText("/x"); }, QDialogButtonBox::Cancel);
        // Cancel returns false and leaves the folder unedited.
        QVERIFY(!editFeedSettings(s));
        QCOMPARE(QString::fromStdString(s.feedFolder), QString("/feed"));
    }

    void theDialogHandedToALinkServesItsSettingsOperation()
    {
        QTemporaryDir dir;
        std::filesystem::path folder = dir.path().toStdString();
        // The link keeps its settings under the temporary folder, where loadFeedSettings reads
        // them back below.
        FeedJvLink link(FeedSettings{"/feed", "/save", 1, 0}, folder);
        link.setSettingsDialog(feedSettingsEditor());
        whenShown([](QDialog* d) { d->findChild<QSpinBox*>("PaceMs")->setValue(500); }, QDialogButtonBox::Ok);
        // After OK, the link's settings operation returns 0 and writes the edited pace to the
        // folder.
        QCOMPARE(link.settingsDialog(), 0);
        QCOMPARE(loadFeedSettings(folder).paceMs, 500);
    }
};

QTEST_MAIN(FeedSettingsDialogTest)
#include "feed_settings_dialog_test.moc"
