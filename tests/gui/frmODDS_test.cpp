// The flash window driven through its widgets: the race list from Jvinfo.txt and its tick
// rules, the tick buttons, check-off, the weekly buttons and passes against a generated feed,
// automatic mode and the settings written on close.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <fstream>

#include "app/frmHFL.h"
#include "base/settings_file.h"
#include "jvgen/record_builder.h"
#include "views/flash/frmODDS.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Builds a local wall-clock time point with no time zone conversion, so at(2024, 3, 23, 9, 0) is
// 09:00 on 23 March 2024 as the window's clock lambda will report it.
LocalTime at(int y, unsigned m, unsigned d, int hour, int minute, int second = 0)
{
    return local_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute} + seconds{second};
}

// RA: data kind (3), race date (12-19), course (20-21), race (26-27), short name (573, 20),
// grade code (615), post time hhmm (874).
std::string ra(std::string_view date, std::string_view race, std::string_view post, std::string_view grade = " ",
               std::string_view course = "06")
{
    // Only the race date, course, race number, grade and post time vary between records. The key
    // in list column 6 joins date, course and race, so ra("20240324", "11", …) with the default
    // course "06" becomes "202403240611".
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, "2")
        .put(4, 8, "20240301")
        .put(12, 8, date)
        .put(20, 2, course)
        .put(26, 2, race)
        .put(573, 20, "スプリングＳ")
        .put(615, 1, grade)
        .put(874, 4, post)
        .bytes();
}

// Collects the column-6 keys of checked rows in their visual order, so comparing against a list
// checks both which rows are ticked and how they are sorted.
QStringList ticked(QTreeWidget* list)
{
    QStringList keys;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            keys << list->topLevelItem(i)->text(6);
    return keys;
}

} // namespace

// Each slot builds its own Window and feed, so no ticks, timers or settings carry from one test to
// the next.
class FrmOddsTest : public QObject {
    Q_OBJECT

    struct Window : OpenWindow<frmODDS> {
        // The clock lambda reads this field on every call, so a test moves time by assigning t.now
        // while the window runs, as the automatic-mode test does.
        LocalTime now;

        // jvinfo: the bytes of Jvinfo.txt before the window opens (none when empty).
        explicit Window(LocalTime clock, const std::string& jvinfo = {}, int feedDays = 0) : now(clock)
        {
            // Jvinfo.txt has to exist before open(), because the window reads the race list while
            // opening.
            if (!jvinfo.empty())
                std::ofstream(home.folder / "Jvinfo.txt", std::ios::binary) << jvinfo;
            if (feedDays > 0)
                home.makeFeed(feedDays);
            // The lambda captures this, so a Window must stay where it was built for as long as
            // the window can call its clock.
            open([this] { return now; });
        }
        QTreeWidget* list() const { return w->findChild<QTreeWidget*>("ListViewRA"); }
        // Every box from Check0 to Check13 is set, so the listed kinds end up checked and all
        // others cleared, whatever they were before.
        void onlyKinds(std::initializer_list<int> kinds)
        {
            for (int i = 0; i < 14; ++i)
                w->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i))
                    ->setChecked(std::find(kinds.begin(), kinds.end(), i) != kinds.end());
        }
    };

private slots:
    void loadShowsTheListsAndTheWeekRaces()
    {
        // Saturday 23 March: later races are ticked when graded A or F.
        const std::string info = ra("20240324", "11", "1540", "A") + ra("20240324", "10", "1505", "B") +
                                 ra("20240323", "01", "1000") + ra("20240324", "09", "1430", "F");
        // Rows come out in key order, not record order. On the Saturday the day's own 01R is
        // ticked, and so are the Sunday races graded A (0611) and F (0609), while 0610, graded B,
        // stays unticked.
        Window t(at(2024, 3, 23, 9, 0), info);
        QCOMPARE(t.w->windowTitle(), QString("速報データダウンロード"));
        auto* list = t.list();
        QCOMPARE(column(list, 6), (QStringList{"202403230601", "202403240609", "202403240610", "202403240611"}));
        QCOMPARE(ticked(list), (QStringList{"202403230601", "202403240609", "202403240611"}));
        QCOMPARE(list->topLevelItem(0)->text(0), QString("中山01R"));
        QCOMPARE(list->topLevelItem(3)->text(1), QString("2024/03/24"));
        QCOMPARE(list->topLevelItem(3)->text(2), QString("15:40"));
        QCOMPARE(list->topLevelItem(3)->text(5), QString("スプリングＳ"));
        QCOMPARE(panel(t.w, 1), QString("ダウンロード終了"));

        auto* interval = t.w->findChild<QComboBox*>("ComboInterval");
        // Item 1 reads "5 分間隔", and the settings test below shows the combo index, not the
        // minutes, is what gets stored.
        QCOMPARE(interval->count(), 19);
        QCOMPARE(interval->itemText(1), QString("  5 分間隔"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboLead")->itemText(30), QString(" 30 分前"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboCheckOff")->itemText(9), QString(" 45 分後"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboStartHour")->currentText(), QString("07"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboStartMinute")->currentText(), QString("30"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboEndHour")->currentText(), QString("17"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboEndMinute")->currentText(), QString("00"));
        QCOMPARE(t.w->findChild<QComboBox*>("ComboDay2")->currentText(), QString("23"));
        // Loading only fills the list; neither the waiting nor the fetch timer starts until
        // automatic mode is chosen.
        QVERIFY(!t.w->waitingTimer()->isActive());
        QVERIFY(!t.w->fetchTimer()->isActive());
    }

    void fromTwentyFifthOfMarchAdvanceSalesDecide()
    {
        const std::string info = ra("20240331", "11", "1540", "A") + ra("20240331", "10", "1505", "B") +
                                 ra("20240331", "09", "1430", "D") + ra("20240330", "01", "1000", "D");
        Window t(at(2024, 3, 30, 9, 0), info);
        // On 30 March the Sunday's A and B races are ticked but not the D race, while Saturday's D
        // race is still ticked because it runs today.
        QCOMPARE(ticked(t.list()), (QStringList{"202403300601", "202403310610", "202403310611"}));
    }

    void tickButtonsDoubleClickAndHeaderSort()
    {
        const std::string info = ra("20240323", "11", "1540") + ra("20240323", "01", "1000") +
                                 ra("20240324", "11", "1540", "A") + ra("20240324", "05", "1210");
        Window t(at(2024, 3, 24, 9, 0), info); // a Sunday, the list holds Saturday too
        auto* list = t.list();
        button(t.w, "ButtonOn")->click();
        QCOMPARE(ticked(list).size(), 4);
        button(t.w, "ButtonOff")->click();
        QVERIFY(ticked(list).isEmpty());
        // On the Sunday clock this ticks only the 24th's races (0605, 0611), though the list also
        // holds Saturday's.
        button(t.w, "ButtonMeetingOn")->click();
        QCOMPARE(ticked(list), (QStringList{"202403240605", "202403240611"}));
        // A double click toggles the row.
        QTreeWidgetItem* first = list->topLevelItem(0);
        // Row 0 is 202403230601. The toggle is checked both on the widget and in rows(), so the
        // tick must reach the model too.
        emit list->itemDoubleClicked(first, 0);
        QCOMPARE(ticked(list).first(), QString("202403230601"));
        QCOMPARE(t.w->rows()[0].ticked, true);
        // A click on "発走" sorts once by post time; the ticks travel with their rows.
        list->header()->sectionClicked(2);
        QCOMPARE(column(list, 2), (QStringList{"10:00", "12:10", "15:40", "15:40"}));
        QCOMPARE(ticked(list), (QStringList{"202403230601", "202403240605", "202403240611"}));
    }

    void checkOffUnticksRacesPastTheirPostPlusTheOffset()
    {
        const std::string info = ra("20240324", "11", "1540") + ra("20240324", "12", "1620");
        // The clock is 16:25:01 and the offset is 45 minutes. 11R posts at 15:40, and 15:40 + 45 =
        // 16:25:00 has just passed, so it is unticked. 12R at 16:20 runs until 17:05 and stays
        // ticked.
        Window t(at(2024, 3, 24, 16, 25, 1), info);
        QCOMPARE(ticked(t.list()).size(), 2);
        t.w->findChild<QComboBox*>("ComboCheckOff")->setCurrentIndex(9); // 45 minutes
        button(t.w, "CheckOffButton")->click();
        QCOMPARE(ticked(t.list()), QStringList{"202403240612"});
    }

    void weeklyButtonsFetchWithTheMainControlsLocked()
    {
        Window t(at(2024, 1, 13, 9, 0), {}, 9);
        QCOMPARE(t.list()->topLevelItemCount(), 0);
        bool locked = false;
        // Runs on every read, so `locked` records whether the main controls were disabled while
        // data was actually being read, not merely before or after.
        t.link->onRead = [&](int) { locked = !t.controls.enabled(); };
        button(t.w, "ButtonWeek")->click();
        QVERIFY(locked);
        QCOMPARE(t.link->opens, std::vector<std::string>{"RACE"});
        // The main controls are disabled once and then enabled once, around the whole fetch.
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));
        QVERIFY(fs::exists(t.home.folder / "Jvinfo.txt"));
        QVERIFY(t.list()->topLevelItemCount() > 0);
        const QStringList days = column(t.list(), 1);
        QVERIFY(days.contains("2024/01/13"));
        // Ticks are limited to the weekend of the generated week, the 13th and 14th.
        for (const QString& key : ticked(t.list()))
            QVERIFY(key.startsWith("20240113") || key.startsWith("20240114"));

        t.link->opens.clear();
        button(t.w, "ButtonTokuPlus")->click();
        // One press asks for two feeds in a fixed order.
        QCOMPARE(t.link->opens, (std::vector<std::string>{"TOKU", "TCVN"}));
        t.link->opens.clear();
        button(t.w, "ButtonMeetings")->click();
        QCOMPARE(t.link->opens, std::vector<std::string>{"RACE"});
        QVERIFY(t.list()->topLevelItemCount() > 0);
    }

    void passesAskForTheSpecsOfTheTickedKinds()
    {
        const std::string info =
            ra("20240113", "11", "1540") + ra("20240113", "12", "1620") + ra("20240114", "11", "1540", "A");
        Window t(at(2024, 1, 13, 9, 0), info);
        // Kinds 0, 4 and 13 give four per-race requests (0B31 to 0B34) and three per-date ones. In
        // the expected order, each date's per-date requests follow its first ticked race only, so
        // the 13th's 12R gets just its four.
        t.onlyKinds({0, 4, 13});
        button(t.w, "ButtonSpecified")->click();
        const std::vector<std::string> expected{
            "0B31 202401130611", "0B32 202401130611", "0B33 202401130611", "0B34 202401130611", "0B12 20240113",
            "0B13 20240113",     "0B17 20240113",     "0B31 202401130612", "0B32 202401130612", "0B33 202401130612",
            "0B34 202401130612", "0B31 202401140611", "0B32 202401140611", "0B33 202401140611", "0B34 202401140611",
            "0B12 20240114",     "0B13 20240114",     "0B17 20240114"};
        QCOMPARE(t.link->opens, expected);
        // After the pass panel 3 is cleared, and the kind checkboxes frame is usable again.
        QCOMPARE(panel(t.w, 3), QString()); // the end texts; panel 1 keeps the last request's result
        QVERIFY(t.w->findChild<QWidget*>("FrameKinds")->isEnabled());

        // Time series: every ticked row unticked, its two series asked for.
        t.link->opens.clear();
        button(t.w, "ButtonOff")->click();
        // Row 1 is 202401130612, now the only ticked race, so exactly its two series requests are
        // expected.
        emit t.list()->itemDoubleClicked(t.list()->topLevelItem(1), 0);
        button(t.w, "ButtonSeries")->click();
        QCOMPARE(t.link->opens, (std::vector<std::string>{"0B41 202401130612", "0B42 202401130612"}));
        // The time series pass unticks each row it has asked for.
        QVERIFY(ticked(t.list()).isEmpty());
        QCOMPARE(panel(t.w, 4), QString("時系列"));
    }

    void stopDuringTheSpecifiedPassEndsOnlyTheRequestRunning()
    {
        Window t(at(2024, 1, 13, 9, 0), {}, 9);
        button(t.w, "ButtonWeek")->click();
        button(t.w, "ButtonOff")->click();
        for (int i = 0; i < 2; ++i)
            emit t.list()->itemDoubleClicked(t.list()->topLevelItem(i), 0);
        t.onlyKinds({4, 5, 6});
        t.link->opens.clear();
        int readsAfterStop = -1;
        // On the first read of the first request the test presses Stop, then counts any further
        // reads.
        t.link->onRead = [&](int) {
            if (readsAfterStop >= 0)
                ++readsAfterStop;
            else if (t.link->opens.size() == 1) {
                button(t.w, "StopButton")->click();
                readsAfterStop = 0;
            }
        };
        button(t.w, "ButtonSpecified")->click();
        // Both ticked rows were still asked for; the stopped request read nothing more.
        QCOMPARE(t.link->opens.size(), std::size_t(2));
        QVERIFY(t.link->opens[0].rfind("0B30 ", 0) == 0);
        QVERIFY(t.link->opens[1].rfind("0B30 ", 0) == 0);
        QVERIFY(readsAfterStop >= 0);
    }

    void automaticModeFetchesTodaysRacesAndCloseStopsIt()
    {
        Window t(at(2024, 1, 13, 9, 0), {}, 9);
        // Lead index 10 is a ten-minute lead; close later stores this index as OdzStart "10".
        t.w->findChild<QComboBox*>("ComboLead")->setCurrentIndex(10);
        button(t.w, "ButtonAuto")->click();
        QVERIFY(t.w->waitingTimer()->isActive());
        // Automatic mode first waits, then swaps the waiting timer for the fetch timer once
        // today's races have been fetched with "RACE".
        QTRY_VERIFY_WITH_TIMEOUT(t.w->fetchTimer()->isActive(), 10000);
        QVERIFY(!t.w->waitingTimer()->isActive());
        QVERIFY(!t.w->schedule().raceDay().empty());
        for (const RaceDayEntry& race : t.w->schedule().raceDay())
            QCOMPARE(QString::fromStdString(race.date), QString("2024/01/13"));
        QVERIFY(std::find(t.link->opens.begin(), t.link->opens.end(), "RACE") != t.link->opens.end());
        // Ten minutes before the first post its odds are fetched.
        const RaceDayEntry first = t.w->schedule().raceDay().front();
        // momentOf gives the first race's post moment; exactly ten minutes before it the lead is
        // reached, so the next tick fetches that race and marks it done.
        t.now = *momentOf(first.date, first.post) - minutes{10};
        QTRY_VERIFY_WITH_TIMEOUT(t.w->schedule().raceDay().front().done, 10000);
        QVERIFY(std::find_if(t.link->opens.begin(), t.link->opens.end(), [&](const std::string& o) {
                    return o.find(first.key) != std::string::npos;
                }) != t.link->opens.end());

        t.w->findChild<QComboBox*>("ComboInterval")->setCurrentIndex(4);
        QVERIFY(t.w->close());
        t.w = nullptr;
        // Both values are combo indexes (lead 10, interval 4), not minutes.
        QCOMPARE(ReadIni("Option", "OdzStart", t.home.folder / "Hoofline.ini"), std::string("10"));
        QCOMPARE(ReadIni("Option", "OdzTime", t.home.folder / "Hoofline.ini"), std::string("4"));
    }

    // "中止" in automatic mode: no tick comes any more to say so, the stop itself does.
    void stopInAutomaticModeSaysItHasStopped()
    {
        Window t(at(2024, 1, 13, 9, 0), {}, 9);
        t.w->findChild<QComboBox*>("ComboInterval")->setCurrentIndex(1);
        button(t.w, "ButtonAuto")->click();
        QTRY_VERIFY_WITH_TIMEOUT(panel(t.w, 3).startsWith("次の取得　"), 20000);
        QTRY_COMPARE(panel(t.w, 1), QString("待機中。。。"));
        button(t.w, "StopButton")->click();
        // Stop ends both timers at once, then writes its own text to panel 1 and blanks panels 2
        // to 4.
        QVERIFY(!t.w->waitingTimer()->isActive() && !t.w->fetchTimer()->isActive());
        QCOMPARE(panel(t.w, 1), QString("中止されました"));
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(panel(t.w, i), QString());
        saveScreenshot(*t.w, "flash_window_after_stop");
    }

    void automaticModeOnADayWithoutRaces()
    {
        // The clock is Monday the 15th and Jvinfo holds only a race of the 13th, so there is
        // nothing to run today.
        Window t(at(2024, 1, 15, 9, 0), ra("20240113", "11", "1540"));
        // The meeting list fetched on entering the window finds no feed: the old list stays.
        button(t.w, "ButtonAuto")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!t.w->waitingTimer()->isActive(), 10000);
        QVERIFY(!t.w->fetchTimer()->isActive());
        bool told = false;
        // The message must be both this text and an error icon; either one alone does not count.
        for (const auto& m : t.home.desktop.shown)
            told |= m.text == "開催レースがありません。" && m.icon == MessageIcon::Error;
        QVERIFY(told);
    }

    // The toolbar's "速報オッズ" opens the flash window; a flash window on the week of the
    // generated feed lists this week's races after "今週データ".
    void mainWindowWithTheFlashWindowOfThisWeek()
    {
        MainWindowOnFeed demo;
        frmHFL& main = *demo.main;
        TestHome& home = demo.home;
        main.resize(1000, 860);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QPushButton*>("Button1")->click();
        // The toolbar button creates the child window; it is closed before the test builds its own
        // on the same main window.
        QVERIFY(qobject_cast<frmODDS*>(main.childWindow("frmODDS")));
        main.childWindow("frmODDS")->close();

        RecordingMainControls controls;
        LocalTime now = at(2024, 1, 13, 10, 0);
        // The clock lambda captures the local `now` by reference, and the window is built on the
        // test's own RecordingMainControls rather than a Window's.
        auto* w = new frmODDS(home.context(controls), home.link(), [&] { return now; });
        QMdiSubWindow* sub = main.mdiArea()->addSubWindow(w);
        sub->show();
        button(w, "ButtonWeek")->click();
        auto* list = w->findChild<QTreeWidget*>("ListViewRA");
        const QStringList days = column(list, 1);
        QVERIFY(days.contains("2024/01/13"));
        QVERIFY(days.contains("2024/01/14"));
        for (const QString& key : ticked(list))
            QVERIFY(key.startsWith("20240113") || key.startsWith("20240114"));
        // All of the 13th's races must be ticked, so the count of ticks is at least the number of
        // rows dated that day.
        QVERIFY(ticked(list).size() >= days.count("2024/01/13"));
        // Lets the sub-window lay out and paint before the screenshot is taken.
        QCoreApplication::processEvents();
        saveScreenshot(main, "main_with_flash_window");
        sub->close();
    }

    void closeWritesItsKeys()
    {
        Window t(at(2024, 1, 13, 9, 0));
        // Check5 is cleared while Check4 keeps its default, which shows up as 5SIKI "0" and 4SIKI
        // "1".
        t.w->findChild<QCheckBox*>("Check5")->setChecked(false);
        t.w->findChild<QCheckBox*>("CheckOdzSave")->setChecked(true);
        t.w->findChild<QComboBox*>("ComboInterval")->setCurrentIndex(3);
        t.w->findChild<QComboBox*>("ComboLead")->setCurrentIndex(7);
        t.w->findChild<QComboBox*>("ComboCheckOff")->setCurrentIndex(9);
        t.w->move(30, 45);
        QVERIFY(t.w->close());
        t.w = nullptr;
        const fs::path ini = t.home.folder / "Hoofline.ini";
        QCOMPARE(ReadIni("Odds", "5SIKI", ini), std::string("0"));
        QCOMPARE(ReadIni("Odds", "4SIKI", ini), std::string("1"));
        QCOMPARE(ReadIni("Option", "OdzSave", ini), std::string("1"));
        QCOMPARE(ReadIni("Option", "OdzTime", ini), std::string("3"));
        QCOMPARE(ReadIni("Option", "OdzStart", ini), std::string("7"));
        QCOMPARE(ReadIni("Option", "OdzLast", ini), std::string("9"));
        // Positions are stored times 15: move(30, 45) gives 30 × 15 = 450 and 45 × 15 = 675.
        QCOMPARE(ReadIni("Preview Window", "OddsLeft", ini), std::string("450"));
        QCOMPARE(ReadIni("Preview Window", "OddsTop", ini), std::string("675"));
    }
};

// Runs every private slot in declaration order. The moc include is needed because a Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(FrmOddsTest)
#include "frmODDS_test.moc"
