// The payout simulation window driven through its widgets over hand-built races: captions,
// the day list, the course list, the checks and their messages, runs that fill the result
// list, the summary and the profit chart, stop, saving the result file and the chart, and the
// settings written on close. With HOOFLINE_SCREENSHOT_DIR set, a whole generated year is also
// simulated and the window saved as a picture.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include "base/settings_file.h"
#include "base/sjis.h"
#include "jvgen/season_store.h"
#include "support/standard_race.h"
#include "ui/message_box.h"
#include "views/payout/frmPAY.h"
#include "views/payout/result_file.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

// The texts of the scripted message boxes shown so far, in the order they were shown.
QStringList messages()
{
    QStringList texts;
    for (const auto& m : message_script::shown())
        texts << QString::fromStdString(m.text);
    return texts;
}

// Returns the item at `row` of the named list. `QListWidget::item` gives null for a row out of
// range.
QListWidgetItem* entry(QWidget* w, const char* list, int row) { return w->findChild<QListWidget*>(list)->item(row); }

// The texts of the checked rows, in row order.
QStringList checkedEntries(QWidget* w, const char* list)
{
    QStringList texts;
    auto* l = w->findChild<QListWidget*>(list);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            texts << l->item(i)->text();
    return texts;
}

} // namespace

// Each private slot is one test. `init` and `cleanup` enable and reset the scripted message boxes
// around each.
class FrmPayTest : public QObject {
    Q_OBJECT

    // The window on a home whose race store holds the standard race at races 01 ... n of two
    // days (Tokyo on 26 May, Kyoto on 2 June 2024).
    struct Window : OpenWindow<frmPAY> {
        // The race and flash roots are pointed at this store before the window opens, so the
        // window reads only the races filed here.
        PayoutStore store;
        explicit Window(int racesPerDay = 2, const std::string& supplement = {})
        {
            home.app->settings.setRoot(StoreRoot::Race, store.roots().race());
            home.app->settings.setRoot(StoreRoot::Flash, store.roots().flash());
            // Each date gets races 01 to n; course "05" is used on 26 May and "08" on 2 June. With
            // the default of 2 that is four races.
            for (const char* date : {"20240526", "20240602"})
                for (int n = 1; n <= racesPerDay; ++n) {
                    FixtureRace r;
                    r.date = date;
                    r.course = date == std::string("20240526") ? "05" : "08";
                    r.race = PayoutStore::twoDigits(n);
                    writeStandardRace(store, r);
                }
            // The supplement is written in Shift-JIS. An empty supplement writes no file.
            if (!supplement.empty())
                writeBytes(home.folder / "Hoofline補足.txt", utf8ToSjis(supplement));
            // The window is opened only after the store is filled, and the year is then set to
            // 2024, the year of both dates.
            open();
            w->findChild<QLineEdit*>("Text1")->setText("2024");
        }
        QTreeWidget* days() const { return w->findChild<QTreeWidget*>("ListView1"); }
        QTreeWidget* results() const { return w->findChild<QTreeWidget*>("ListView2"); }
        QString summary() const { return w->findChild<QPlainTextEdit*>("TextHR")->toPlainText(); }
        QComboBox* combo(const char* name) const { return w->findChild<QComboBox*>(name); }
        void click(const char* name) const { button(w, name)->click(); }
    };

private slots:
    void init()
    {
        message_script::enable();
        message_script::clearShown();
    }
    void cleanup() { message_script::disable(); }

    void loadShowsCaptionsListsAndTheSupplement()
    {
        Window t(1, "補足その一\n補足その二");
        QCOMPARE(t.w->windowTitle(), QString("払戻シュミレーション"));
        QCOMPARE(t.summary(), QString("補足その一\n補足その二\n")); // each line with its line end
        // Index 0 of the bet type combo is its caption, 式別, so the window starts on index 1.
        QCOMPARE(t.combo("Combo1")->currentIndex(), 1);
        QCOMPARE(t.combo("Combo1")->itemText(0), QString("式別"));
        QCOMPARE(t.combo("Combo1")->itemText(8), QString("３連単"));
        // Index 0 of the rank combo holds no rank and index n reads "n 人気". 19 entries are 18
        // ranks plus that first one; the course list's eighteenth runner entry is "18".
        QCOMPARE(t.combo("Combo2")->count(), 19);
        QCOMPARE(t.combo("Combo2")->currentText(), QString("01 人気"));
        QCOMPARE(checkedEntries(t.w, "ListBA"), QStringList{"全場"});
        QCOMPARE(entry(t.w, "ListBA", 10)->text(), QString("小倉"));
        QCOMPARE(entry(t.w, "ListUM(3)", 17)->text(), QString("18"));
        QCOMPARE(t.w->findChild<QCheckBox*>("Check2")->text(), QString("MARTIN GALE"));
        QCOMPARE(t.w->findChild<QCheckBox*>("Check2")->toolTip(), QString("マーチンゲイル法則"));
        QCOMPARE(button(t.w, "Command2")->toolTip(), QString("シュミレーションを中止します"));
        QCOMPARE(button(t.w, "CommandODDS")->text(), QString("単勝人気の組み合せ　シュミレーション"));
        QVERIFY(t.w->findChild<QRadioButton*>("Option1(0)")->isChecked());
        QCOMPARE(t.results()->columnCount(), 24);
        QCOMPARE(t.results()->headerItem()->text(23), QString("ＭＧ利益"));
        QVERIFY(t.days()->topLevelItemCount() == 0); // loaded on demand

        // 人気数 rebuilds the ranks for the bet type.
        t.combo("Combo1")->setCurrentIndex(kTrifecta);
        t.click("CommandSK");
        // For trifecta the combo gets 4897 entries: the extra index 0 plus 18 × 17 × 16 = 4896
        // ranks.
        QCOMPARE(t.combo("Combo2")->count(), 4897);
        QCOMPARE(t.combo("Combo2")->itemText(4896), QString("4896 人気"));
        QCOMPARE(t.combo("Combo2")->currentIndex(), 1);
    }

    void dayListLoadsTogglesAndKeepsItsRowsForAnEmptyYear()
    {
        Window t;
        // `CommandYEAR` loads the year's meeting days, one row per day.
        t.click("CommandYEAR");
        QCOMPARE(column(t.days(), 1), (QStringList{"20240526", "20240602"}));
        // Column 0 numbers the rows from 1. Column 2 holds each day's folder under the race root.
        QCOMPARE(column(t.days(), 0), (QStringList{"1", "2"}));
        QCOMPARE(t.days()->topLevelItem(0)->text(2), QString::fromStdString(t.store.roots().race() + "2024/20240526/"));
        QCOMPARE(panel(t.w, 1), QString(" 2 日"));
        QCOMPARE(t.days()->currentItem(), t.days()->topLevelItem(1)); // the last row selected
        QTreeWidgetItem* first = t.days()->topLevelItem(0);
        QCOMPARE(first->checkState(0), Qt::Checked);
        // A double click on a row toggles its check, so two double clicks restore it.
        emit t.days()->itemDoubleClicked(first, 1);
        QCOMPARE(first->checkState(0), Qt::Unchecked);
        emit t.days()->itemDoubleClicked(first, 1);
        QCOMPARE(first->checkState(0), Qt::Checked);
        // `CommandCHK(0)` unchecks every day and `CommandCHK(1)` checks them all.
        t.click("CommandCHK(0)");
        QCOMPARE(t.days()->topLevelItem(1)->checkState(0), Qt::Unchecked);
        t.click("CommandCHK(1)");
        QCOMPARE(t.days()->topLevelItem(0)->checkState(0), Qt::Checked);

        // The upper arrow goes to 2023, which has no meeting days: the list stays, panel 1 empties.
        t.w->findChild<QToolButton*>("UpDown1Up")->click();
        QCOMPARE(t.w->findChild<QLineEdit*>("Text1")->text(), QString("2023"));
        QCOMPARE(t.days()->topLevelItemCount(), 2);
        QCOMPARE(panel(t.w, 1), QString());
        t.w->findChild<QToolButton*>("UpDown1Down")->click();
        QCOMPARE(panel(t.w, 1), QString(" 2 日"));
    }

    void courseListAllAndSingleCoursesExcludeEachOther()
    {
        Window t;
        // Checking a single course unchecks 全場, and checking 全場 again unchecks every single
        // course.
        entry(t.w, "ListBA", 5)->setCheckState(Qt::Checked); // 東京
        QCOMPARE(checkedEntries(t.w, "ListBA"), QStringList{"東京"});
        entry(t.w, "ListBA", 8)->setCheckState(Qt::Checked);
        QCOMPARE(checkedEntries(t.w, "ListBA"), (QStringList{"東京", "京都"}));
        entry(t.w, "ListBA", 0)->setCheckState(Qt::Checked);
        QCOMPARE(checkedEntries(t.w, "ListBA"), QStringList{"全場"});

        // Only the Kyoto day's races run with 京都 alone.
        entry(t.w, "ListBA", 8)->setCheckState(Qt::Checked);
        // The ranks are rebuilt for quinella before rank index 2 is chosen, so the run uses ranks
        // for that bet type.
        t.combo("Combo1")->setCurrentIndex(kQuinella);
        t.click("CommandSK");
        t.combo("Combo2")->setCurrentIndex(2);
        t.click("CommandHR");
        // Both result rows come from the Kyoto day's two races; the Tokyo day is skipped.
        QCOMPARE(column(t.results(), 2), (QStringList{"京都", "京都"}));
    }

    void checksShowTheirMessagesAndRunNothing()
    {
        Window t;
        // Each step below leaves one thing invalid and shows exactly one message. With no course,
        // both run buttons give 馬場リストエラー. Rank index 0 and bet type index 0 each give リストエラー. For
        // a trio combination with no ① rank checked, then ① alone, then ① and ②, each missing rank
        // gives its own error.
        entry(t.w, "ListBA", 0)->setCheckState(Qt::Unchecked);
        t.click("CommandHR");
        t.click("CommandODDS");
        entry(t.w, "ListBA", 0)->setCheckState(Qt::Checked);
        t.combo("Combo2")->setCurrentIndex(0);
        t.click("CommandHR");
        t.combo("Combo2")->setCurrentIndex(1);
        t.combo("Combo1")->setCurrentIndex(0);
        t.click("CommandHR");
        t.combo("Combo1")->setCurrentIndex(kTrio);
        t.click("CommandODDS");
        entry(t.w, "ListUM(1)", 0)->setCheckState(Qt::Checked);
        t.click("CommandODDS");
        entry(t.w, "ListUM(2)", 2)->setCheckState(Qt::Checked);
        t.click("CommandODDS");
        QCOMPARE(messages(), (QStringList{"馬場リストエラー", "馬場リストエラー", "リストエラー", "リストエラー",
                                          "①人気リストエラー", "②人気リストエラー", "③人気リストエラー"}));
        // No run took place, and the day list, loaded only by a run, is still empty.
        QCOMPARE(t.results()->topLevelItemCount(), 0);
        QCOMPARE(t.days()->topLevelItemCount(), 0);

        // A single-horse type runs the combination as quinella.
        t.combo("Combo1")->setCurrentIndex(kPlace);
        t.click("CommandODDS");
        // The bet type combo is switched to quinella.
        QCOMPARE(t.combo("Combo1")->currentIndex(), int(kQuinella));
        QCOMPARE(t.results()->topLevelItemCount(), 4); // ranks 1 and 3: one pair a race
        // This run shows no new message, so the count stays at the seven above.
        QCOMPARE(messages().size(), 7);
    }

    void popularityRunFillsTheListTheSummaryAndTheChart()
    {
        Window t;
        // Wide with rank index 3, with `Check2` turning the doubling stake on.
        t.combo("Combo1")->setCurrentIndex(kWide);
        t.click("CommandSK");
        t.combo("Combo2")->setCurrentIndex(3);
        t.w->findChild<QCheckBox*>("Check2")->setChecked(true);
        t.click("CommandHR");
        // The run has finished by the time the click returns.
        QVERIFY(!t.w->running());
        QCOMPARE(t.days()->topLevelItemCount(), 2); // loaded by the run
        // Four races, each: wide popularity 3 (1-3 at 2.5) against three paid entries, the
        // third a hit at 250 yen; the doubling stake runs 1, 2, 4 units and hits.
        QCOMPARE(t.results()->topLevelItemCount(), 12);
        QCOMPARE(column(t.results(), 0).first(), QString("1"));
        // Column 9 shows the hit row in parentheses.
        QCOMPARE(column(t.results(), 9).mid(0, 3), (QStringList{"3", "3", "( 3 )"}));
        // The doubling stake runs 100, 200, 400 yen and drops back to 100 after the hit.
        QCOMPARE(column(t.results(), 21).mid(0, 4), (QStringList{"100", "200", "400", "100"}));
        // A 400 yen stake at 250 yen per 100 pays 1000, and 1000 − (100 + 200 + 400) = 600 profit.
        QCOMPARE(t.results()->topLevelItem(2)->text(22), QString("1000"));
        QCOMPARE(t.results()->topLevelItem(2)->text(23), QString("600"));
        QCOMPARE(t.results()->topLevelItem(1)->textAlignment(20), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(t.results()->topLevelItem(1)->textAlignment(9), int(Qt::AlignCenter));
        // Panel 2 shows the race count and panel 3 the last race run.
        QCOMPARE(panel(t.w, 2), QString("　4 レース"));
        QCOMPARE(panel(t.w, 3), QString("京都 02R 2024/06/02"));
        const QStringList summary = t.summary().split('\n');
        QCOMPARE(summary.mid(0, 5), (QStringList{"ワイド  ３", "", "的中率         100.0%", "発生数           4 回",
                                                 "合計数           4 回"}));
        // Over four races the doubling stake spends 4 × 700 = 2800 yen and gets back 4 × 1000 =
        // 4000 yen, a profit of 1200.
        QCOMPARE(summary.mid(9), (QStringList{"", "マーチンゲイル法則", "購入額              2800 円",
                                              "払戻額              4000 円", "利益額              1200 円"}));

        auto* chart = t.w->findChild<QChartView*>("ChartPAY");
        const auto series = chart->chart()->series();
        QCOMPARE(series.size(), 2);
        auto* profit = qobject_cast<QLineSeries*>(series[0]);
        QCOMPARE(profit->count(), 13); // the start and every row
        // The flat stake buys 12 rows at 100 yen, 1200 yen in all, and is paid 4 × 250 = 1000 yen,
        // so it ends at −200.
        QCOMPARE(profit->at(12), QPointF(12, 4 * 250 - 1200));
        auto* doubling = qobject_cast<QLineSeries*>(series[1]);
        QCOMPARE(doubling->name(), QString("ＭＧ利益"));
        // After the first race the doubling profit is 1000 − 700 = 300. Four races make 1200.
        QCOMPARE(doubling->at(3), QPointF(3, 1000 - 700));
        QCOMPARE(doubling->at(12), QPointF(12, 1200));
        // Each curve on its own vertical axis: the doubling stake's on the right.
        const auto verticalAxis = [](QLineSeries* s) {
            for (QAbstractAxis* a : s->attachedAxes())
                if (a->orientation() == Qt::Vertical)
                    return a;
            return static_cast<QAbstractAxis*>(nullptr);
        };
        QVERIFY(verticalAxis(profit) && verticalAxis(doubling));
        QCOMPARE(verticalAxis(profit)->alignment(), Qt::AlignLeft);
        QCOMPARE(verticalAxis(doubling)->alignment(), Qt::AlignRight);
    }

    void combinationRunShowsRaceProgressAndDropsTheDoublingSeriesWhenOff()
    {
        Window t;
        t.combo("Combo1")->setCurrentIndex(kTrifecta);
        // Rows 0, 2 and 1 of the three rank lists pick ranks 1, 3 and 2, shown in the summary as
        // 01-03-02.
        entry(t.w, "ListUM(1)", 0)->setCheckState(Qt::Checked);
        entry(t.w, "ListUM(2)", 2)->setCheckState(Qt::Checked);
        entry(t.w, "ListUM(3)", 1)->setCheckState(Qt::Checked);
        t.click("CommandODDS");
        QCOMPARE(t.results()->topLevelItemCount(), 4);
        QCOMPARE(column(t.results(), 15), (QStringList{"4", "4", "4", "4"}));
        // Panel 2 shows the race count followed by 4.
        QCOMPARE(panel(t.w, 2), QString("　4 レース　4"));
        QCOMPARE(t.summary().split('\n').mid(0, 3), (QStringList{"３連単  ", "01-03-02人気", ""}));
        // With `Check2` off, only the profit series is drawn.
        QCOMPARE(t.w->findChild<QChartView*>("ChartPAY")->chart()->series().size(), 1);
    }

    void stopEndsTheRunWithoutSummary()
    {
        // Three races a day make six races, so a stopped run must have fewer than six rows.
        Window t(3);
        t.combo("Combo1")->setCurrentIndex(kTrio);
        t.click("CommandSK");
        // The stop button is pressed as soon as the run lets the window work.
        QTimer::singleShot(0, t.w, [&] { t.click("Command2"); });
        t.click("CommandHR");
        QVERIFY(t.results()->topLevelItemCount() < 6);
        // The run was stopped, so no summary is written and the run button is usable again.
        QCOMPARE(t.summary(), QString());
        QVERIFY(button(t.w, "CommandHR")->isEnabled());
    }

    void saveWithAnEmptyListWritesTheHeaderAndTheSummary()
    {
        Window t(1, "補足");
        // Saved with no run and the default `Option1(0)`, the file goes to the TXT folder as
        // `HR2024.txt`.
        t.click("CommandCSV");
        const fs::path file = t.home.folder / "TXT" / "HR2024.txt";
        QCOMPARE(messages(), QStringList{QString::fromStdString(file.string() + " 保存しました。")});
        // The file holds the header line, the supplement and a blank line, each ending in CRLF, in
        // Shift-JIS.
        QCOMPARE(QString::fromStdString(sjisToUtf8(readBytes(file))),
                 QString::fromStdString(resultHeaderLine() + "\r\n補足\r\n\r\n"));
        QCOMPARE(button(t.w, "CommandCSV")->text(), QString("ファイル保存"));
    }

    void saveAfterARunWritesEveryRowAsCsvAndTheChartAsPng()
    {
        Window t;
        t.combo("Combo1")->setCurrentIndex(kTrio);
        t.click("CommandSK");
        t.click("CommandHR");
        // `Option1(1)` switches the save to the CSV folder and the `.csv` extension.
        t.w->findChild<QRadioButton*>("Option1(1)")->setChecked(true);
        t.click("CommandCSV");
        const fs::path file = t.home.folder / "CSV" / "HR2024.csv";
        const QStringList lines = QString::fromStdString(sjisToUtf8(readBytes(file))).split("\r\n");
        QCOMPARE(lines.size(), 1 + 4 + 9 + 1); // header, rows, summary, the last line end
        // The columns are padded to fixed widths and separated by ", ".
        QVERIFY(lines[1].startsWith("1       , 20240526, 東京, 芝  , 1600, "));
        QCOMPARE(lines[5], QString("３連複  １"));
        // The chart picture is saved next to the CSV file. Each save shows one message, which
        // makes two in all.
        t.click("CommandPNG");
        QImage chart(QString::fromStdString((t.home.folder / "CSV" / "HR2024.png").string()));
        QVERIFY(!chart.isNull());
        QCOMPARE(messages().size(), 2);
    }

    void closeWritesPlaceAndSize()
    {
        Window t;
        QVERIFY(t.w->minimumWidth() >= 800); // 12000 x 8000 twips at least
        QVERIFY(t.w->minimumHeight() >= 533);
        t.w->move(30, 45);
        t.w->resize(1300, 900);
        QVERIFY(t.w->close());
        t.w = nullptr;
        const fs::path ini = t.home.folder / "Hoofline.ini";
        // Place and size are stored in twips at 15 per pixel: 30 × 15 = 450, 45 × 15 = 675, 1300 ×
        // 15 = 19500 and 900 × 15 = 13500.
        QCOMPARE(ReadIni("Preview Window", "PayLeft", ini), std::string("450"));
        QCOMPARE(ReadIni("Preview Window", "PayTop", ini), std::string("675"));
        QCOMPARE(ReadIni("Preview Window", "PayWidth", ini), std::string("19500"));
        QCOMPARE(ReadIni("Preview Window", "PayHeight", ini), std::string("13500"));
    }

    void yearRunScreenshot()
    {
        // Simulating a whole year is slow, so this test runs only when the picture folder is set.
        if (qEnvironmentVariable("HOOFLINE_SCREENSHOT_DIR").isEmpty())
            QSKIP("a picture of a whole year's run is taken with HOOFLINE_SCREENSHOT_DIR set");
        installFontSubstitutions();
        OpenWindow<frmPAY> t;
        const StoreRoots roots = t.home.app->settings.roots();
        jvgen::GenOptions options;
        // A fixed seed, start year and today are given to the generator, and the season is filed
        // into the window's roots before the window is opened, so the window reads it on load.
        options.seed = 11;
        options.fromYear = 2024;
        options.today = "20241231";
        jvgen::fileSeasonRaces(options, t.home.feed, roots, t.home.folder / "work");
        t.open();
        t.w->resize(1500, 940);
        t.w->findChild<QLineEdit*>("Text1")->setText("2024");
        t.w->findChild<QComboBox*>("Combo1")->setCurrentIndex(kTrio);
        button(t.w, "CommandSK")->click();
        t.w->findChild<QCheckBox*>("Check1")->setChecked(true);
        t.w->findChild<QComboBox*>("Combo2")->setCurrentIndex(2);
        t.w->findChild<QCheckBox*>("Check2")->setChecked(true);
        button(t.w, "CommandHR")->click();
        // A whole year of trio runs gives more than 3000 result rows, and with the doubling stake
        // on both curves are drawn.
        QVERIFY(t.w->findChild<QTreeWidget*>("ListView2")->topLevelItemCount() > 3000);
        QCOMPARE(t.w->findChild<QChartView*>("ChartPAY")->chart()->series().size(), 2);
        // Pending events are processed so the window is laid out before the picture is taken.
        QCoreApplication::processEvents();
        saveScreenshot(*t.w, "frmPAY_year");
    }
};

// Creates the application object, then runs every private slot of the test class.
QTEST_MAIN(FrmPayTest)
#include "frmPAY_test.moc"
