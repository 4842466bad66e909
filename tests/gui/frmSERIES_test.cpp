// The odds-over-time window driven through its widgets: opened from the flash window's race
// list (button and context menu) and from the race information window's race list, the bet
// type switched, the minutes before the post changed, the table sorted by a caption, the chart
// saved as PNG and the table as CSV, the table printed, its size kept in the settings.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtTest>

#include <fstream>

#include "acquire/jv_odds.h"
#include "base/settings_file.h"
#include "base/sjis.h"
#include "jvgen/record_builder.h"
#include "ui/grid_widget.h"
#include "views/flash/frmODDS.h"
#include "views/odds_series/frmSERIES.h"
#include "views/race/frmDEN.h"
#include "window_test_support.h"

// After the window support it builds on.
#include "season_store_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

const std::string kKey = "202403230611"; // Nakayama (06), 23 March 2024, race 11, post 15:40

jvgen::RecordBuilder header(const char* id, int length, const char* hhmm, const char* kind = "1")
{
    return jvgen::RecordBuilder(id, length)
        .put(3, 1, kind)
        .put(4, 8, "20240323")
        .put(12, 8, "20240323")
        .put(20, 2, "06")
        .put(26, 2, "11")
        .put(28, 4, "0323")
        .put(32, 4, hhmm)
        .put(36, 4, "0303")
        .put(40, 1, "7");
}

// Win odds (times ten) of runners 1-3 and their popularity.
std::string win(const char* hhmm, std::array<int, 3> odds, const char* kind = "1")
{
    jvgen::RecordBuilder b = header("O1", 962, hhmm, kind);
    for (int i = 0; i < 3; ++i) {
        const int at = 44 + i * 8;
        b.putNumber(at, 2, i + 1).putNumber(at + 2, 4, odds[static_cast<std::size_t>(i)]);
        int popularity = 1;
        for (int j = 0; j < 3; ++j)
            popularity += odds[static_cast<std::size_t>(j)] < odds[static_cast<std::size_t>(i)];
        b.putNumber(at + 6, 2, popularity);
    }
    return b.bytes();
}

// Quinella odds of 1-2, 1-3, 2-3 and their popularity.
std::string quinella(const char* hhmm, std::array<int, 3> odds)
{
    jvgen::RecordBuilder b = header("O2", 2042, hhmm);
    const int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (int k = 0; k < 3; ++k) {
        const int at = 41 + k * 13;
        int popularity = 1;
        for (int j = 0; j < 3; ++j)
            popularity += odds[static_cast<std::size_t>(j)] < odds[static_cast<std::size_t>(k)];
        b.putNumber(at, 2, pairs[k][0])
            .putNumber(at + 2, 2, pairs[k][1])
            .putNumber(at + 4, 6, odds[static_cast<std::size_t>(k)]);
        b.putNumber(at + 10, 3, popularity);
    }
    return b.bytes();
}

std::string ra(const char* race, const char* post)
{
    return jvgen::RecordBuilder("RA", 1272)
        .put(3, 1, "2")
        .put(4, 8, "20240322")
        .put(12, 8, "20240323")
        .put(20, 2, "06")
        .put(26, 2, race)
        .put(573, 20, "スプリングＳ")
        .put(874, 4, post)
        .bytes();
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

class FrmSeriesTest : public QObject {
    Q_OBJECT

    // A home whose store holds race 11's race record, its win series (runner 2 falls sharply
    // at 15:30) and its quinella series; the flash window's race list reads the race from
    // Jvinfo.txt. The windows' context opens frmSERIES as the main window would.
    struct Home {
        TestHome home;
        RecordingMainControls controls;
        ChildWindowContext context{home.context(controls)};
        frmSERIES* series = nullptr;
        int opened = 0;

        Home()
        {
            const std::string race = home.app->settings.roots().race() + "2024/20240323/";
            const std::string flash = home.app->settings.roots().flash() + "2024/20240323/";
            writeFile(race + "RA" + kKey + ".txt", ra("11", "1540"));
            writeFile(flash + "ZO" + kKey + ".odz", win("1500", {30, 80, 150}) + win("1520", {32, 75, 140}) +
                                                        win("1530", {35, 45, 150}) + win("1535", {34, 44, 160}) +
                                                        win("1540", {33, 42, 170}, "4"));
            writeFile(flash + "UO" + kKey + ".odz", quinella("1500", {50, 90, 200}) + quinella("1530", {60, 40, 210}) +
                                                        quinella("1540", {62, 38, 220}));
            std::ofstream(home.folder / "Jvinfo.txt", std::ios::binary) << ra("11", "1540") + ra("10", "1505");
            context.showWindow = [this](const std::string& name) -> QWidget* {
                if (name != "frmSERIES")
                    return nullptr;
                ++opened;
                if (!series) {
                    series = new frmSERIES(context);
                    series->show();
                }
                return series;
            };
        }
        ~Home() { delete series; }
    };

    static GridWidget* grid(QWidget* w) { return w->findChild<GridWidget*>("GridMoves"); }
    static QStringList gridColumn(QWidget* w, int c)
    {
        QStringList texts;
        for (int r = 0; r < grid(w)->rowCount(); ++r)
            texts << grid(w)->item(r, c)->text();
        return texts;
    }
    static QList<QLineSeries*> curves(QWidget* w)
    {
        QList<QLineSeries*> out;
        for (QAbstractSeries* s : w->findChild<QChartView*>("ChartSeries")->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(s); line && !qobject_cast<QScatterSeries*>(s))
                out << line;
        return out;
    }

private slots:
    void openFromTheFlashRaceListSwitchBetChangeMinutesAndSave()
    {
        Home h;
        frmODDS flash(h.context, h.home.link(), [] { return LocalTime{local_days{year{2024} / 3 / 23} + hours{9}}; });
        flash.show();
        auto* list = flash.findChild<QTreeWidget*>("ListViewRA");
        QCOMPARE(column(list, 6), (QStringList{"202403230610", "202403230611"}));
        // Nothing chosen: the button opens nothing.
        list->setCurrentItem(nullptr);
        button(&flash, "ButtonOddsSeries")->click();
        QCOMPARE(h.opened, 0);
        list->setCurrentItem(list->topLevelItem(1));
        button(&flash, "ButtonOddsSeries")->click();
        QVERIFY(h.series);
        frmSERIES* w = h.series;
        QCOMPARE(w->windowTitle(), QString("オッズ推移"));
        QVERIFY(w->findChild<QLabel*>("LabelRace")->text().contains("中山11R"));

        // Win: one row per runner; 10 minutes before the 15:40 post is 15:30.
        QCOMPARE(gridColumn(w, 0), (QStringList{"馬番", "1", "2", "3"}));
        QCOMPARE(gridColumn(w, 1), (QStringList{"10分前", "3.5", "4.5", "15.0"}));
        QCOMPARE(gridColumn(w, 2), (QStringList{"最終", "3.3", "4.2", "17.0"}));
        QCOMPARE(gridColumn(w, 3), (QStringList{"変化%", "-5.7", "-6.7", "+13.3"}));
        QCOMPARE(curves(w).size(), 3 + 2); // three runners, the post and the 10-minute lines
        QVERIFY(qobject_cast<QLogValueAxis*>(
            w->findChild<QChartView*>("ChartSeries")->chart()->axes(Qt::Vertical).value(0)));
        // Runner 2's fall from 7.5 to 4.5 at 15:30 is marked.
        QScatterSeries* marks = nullptr;
        for (QAbstractSeries* s : w->findChild<QChartView*>("ChartSeries")->chart()->series())
            if (s->objectName() == "SeriesMarks")
                marks = qobject_cast<QScatterSeries*>(s);
        QVERIFY(marks);
        QCOMPARE(marks->count(), 1);
        QCOMPARE(marks->at(0).y(), 4.5);

        // M: 30 minutes before is 15:10, where the 15:00 snapshot is in force.
        w->findChild<QSpinBox*>("SpinBefore")->setValue(30);
        QCOMPARE(gridColumn(w, 1), (QStringList{"30分前", "3.0", "8.0", "15.0"}));

        // A click on a caption sorts by its column, a second click the other way round.
        auto clickCaption = [w](int c) {
            QTest::mouseClick(grid(w)->viewport(), Qt::LeftButton, {},
                              grid(w)->visualItemRect(grid(w)->item(0, c)).center());
        };
        clickCaption(3);
        QCOMPARE(gridColumn(w, 0), (QStringList{"馬番", "2", "1", "3"})); // -47.5, +10.0, +13.3
        clickCaption(3);
        QCOMPARE(gridColumn(w, 0), (QStringList{"馬番", "3", "1", "2"}));

        // Quinella: the most popular pairs at the last snapshot, each a curve (in popularity
        // order: the other bet type's sort is not kept).
        w->findChild<QComboBox*>("ComboBet")->setCurrentText("馬連");
        QVERIFY(w->findChild<QSpinBox*>("SpinTop")->isEnabled());
        QCOMPARE(gridColumn(w, 0).first(), QString("組番"));
        QCOMPARE(gridColumn(w, 2), (QStringList{"最終", "3.8", "6.2", "22.0"}));
        w->findChild<QSpinBox*>("SpinTop")->setValue(2);
        QCOMPARE(curves(w).size(), 2 + 2);
        QCOMPARE(w->series().lines.size(), 2u);
        QCOMPARE(w->series().lines[0].combination, std::string("1-3"));

        // The table as CSV (Shift-JIS) and the chart as PNG.
        button(w, "ButtonCsv")->click();
        std::ifstream in(w->csvFile(), std::ios::binary);
        std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QCOMPARE(QString::fromStdString(sjisToUtf8(csv)),
                 QString("組番,30分前,最終,変化%,人気\r\n1-3,9.0,3.8,-57.8,1\r\n1-2,5.0,6.2,+24.0,2\r\n"));
        button(w, "ButtonPng")->click();
        const QImage png(QString::fromStdString(w->pngFile().string()));
        QVERIFY(!png.isNull());
        QVERIFY(png.width() > 200);
        QVERIFY(h.home.desktop.shown.back().text.find("保存しました") != std::string::npos);

        // The race list's context menu opens the same window on its race.
        list->setCurrentItem(list->topLevelItem(0));
        list->findChild<QAction*>("ListViewRAOddsSeries")->trigger();
        QCOMPARE(h.opened, 2);
        QCOMPARE(w->series().key, std::string("202403230610"));
        QVERIFY(w->series().empty());
        QCOMPARE(grid(w)->rowCount(), 1);
    }

    void generatedRaceDayShowsTheOddsMovingThroughTheDay()
    {
        // A generated race day fetched as the flash window fetches it: the odds series of one
        // race (every bet type), its win and quinella time series, and the day's races.
        TestHome home;
        home.makeFeed(9); // this week: Saturday 13 January 2024 has been run
        const std::string key = "202401130610";
        auto link = home.link();
        link->JvInit("TEST");
        QuietHost quiet;
        for (const char* spec : {"0B30", "0B41", "0B42"})
            JvOdds(*link, quiet, storeSettings(home)).JvOpen(spec, key, 1);
        JvOdds(*link, quiet, storeSettings(home)).JvOpen("0B12", key.substr(0, 8), 1);

        RecordingMainControls controls;
        auto* w = new frmSERIES(home.context(controls));
        w->resize(1280, 720);
        w->show();
        w->showRace(key);
        // Snapshots through the day; every runner's curve; late money for one runner marked.
        QVERIFY(w->series().moments.size() >= 15);
        QVERIFY(!w->series().post.empty());
        QCOMPARE(curves(w).size(), static_cast<qsizetype>(w->series().lines.size()) + 2);
        bool sharpFallOnTheDay = false;
        for (const OddsLine& line : w->series().lines)
            for (std::size_t s = 0; s < line.sharpFall.size(); ++s)
                sharpFallOnTheDay |= line.sharpFall[s] && w->series().moments[s].substr(8) > "1000";
        QVERIFY(sharpFallOnTheDay);
        QTest::qWait(100); // the chart lays out its axes and legend
        saveScreenshot(*w, "frmSERIES_win");
        // Every bet type the flash data holds has its series.
        auto* bet = w->findChild<QComboBox*>("ComboBet");
        for (int i = 1; i < bet->count(); ++i) {
            bet->setCurrentIndex(i);
            QVERIFY2(w->series().moments.size() >= 10, qPrintable(bet->currentText()));
        }
        bet->setCurrentText("３連単");
        QTest::qWait(100);
        saveScreenshot(*w, "frmSERIES_trifecta");
        delete w;
    }

    void printsThroughTheGridPrinterAndKeepsItsSize()
    {
        Home h;
        const QString pdf = QString::fromStdString((h.home.folder / "series.pdf").string());
        auto* w = new frmSERIES(h.context, {}, [pdf] { return pdf; });
        w->show();
        w->showRace(kKey);
        button(w, "ButtonPrint")->click();
        QVERIFY(QFileInfo(pdf).size() > 1000);
        w->resize(1000, 640);
        w->close(); // deletes itself
        QCOMPARE(ReadIni("Preview Window", "SeriesWidth", h.home.app->settingsFile), std::string("15000"));
    }

    void openFromTheRaceInformationWindowsRaceList()
    {
        Home h;
        frmDEN den(h.context, h.home.link());
        den.show();
        auto* list = den.findChild<QTreeWidget*>("ListViewRA2");
        auto* item = new QTreeWidgetItem(list);
        item->setText(8, QString::fromStdString(kKey));
        list->setCurrentItem(item);
        list->findChild<QAction*>("ListViewRA2OddsSeries")->trigger();
        QVERIFY(h.series);
        QCOMPARE(h.series->series().moments.size(), 5u);
        button(&den, "CommandODDS")->click();
        QCOMPARE(h.opened, 2);
    }
};

QTEST_MAIN(FrmSeriesTest)
#include "frmSERIES_test.moc"
