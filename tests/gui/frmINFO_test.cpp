// The notices window driven through its widgets on a generated season: the meeting dates of
// the race store, the update against the feed (race list fetched when Jvinfo.txt is stale,
// one notice request per date from today), the tabs of a clicked date, the year arrows and
// the settings written on close.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <chrono>
#include <fstream>
#include <set>

#include "base/settings_file.h"
#include "season_store_support.h"
#include "views/notices/frmINFO.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

void clickRow(QTreeWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 4, rect.center().y()));
}

void writeDated(const fs::path& file, const std::string& bytes, int y, unsigned m, unsigned d)
{
    std::ofstream(file, std::ios::binary) << bytes;
    using namespace std::chrono;
    const sys_seconds when = sys_days{year{y} / month{m} / day{d}} + hours{12};
    fs::last_write_time(file, file_clock::from_sys(when));
}

} // namespace

class FrmInfoTest : public QObject {
    Q_OBJECT

    struct Window : OpenWindow<frmINFO> {
        explicit Window(bool withSeason = true)
        {
            if (withSeason) {
                // The season's week is 13-14 January 2024; its races are filed, the race list
                // the weekly fetch writes is put aside.
                home.makeFeed(9);
                fileWeekRaces(home, home.folder / "week-races.txt");
            }
        }
        void open()
        {
            OpenWindow<frmINFO>::open([] { return std::string("20240113"); });
        }
        QTreeWidget* list(const char* name) const { return w->findChild<QTreeWidget*>(name); }
        std::string flash() const { return home.app->settings.roots().flash(); }
    };

private slots:
    void updateFetchesTheRaceListThenTheNoticesAndADateShowsThem()
    {
        Window t;
        // Written the day before: not this week's list, so the update fetches the list itself.
        writeDated(t.home.folder / "Jvinfo.txt", "stale\r\n", 2024, 1, 12);
        t.open();
        QCOMPARE(t.w->windowTitle(), QString("お知らせ（速報開催情報・変更内容）"));
        QCOMPARE(t.w->findChild<QLineEdit*>("Text1")->text(), QString("2024"));
        QCOMPARE(panel(t.w, 1), QString("JvInit正常終了:0"));
        QVERIFY(t.w->meetings().empty());
        auto* dates = t.list("ListView1");
        QCOMPARE(column(dates, 0), (QStringList{"20240114", "20240113"}));
        auto* tabs = t.w->findChild<QTabWidget*>("SSTab1");
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(4), QString("コース変更"));

        button(t.w, "Command1")->click();
        // The race list first; then every date from today, a date asked again only when the
        // list holds another date between its races.
        QTRY_VERIFY(t.link->opens.size() >= 3);
        QCOMPARE(t.link->opens[0], std::string("RACE"));
        const std::set<std::string> asked(t.link->opens.begin() + 1, t.link->opens.end());
        QCOMPARE(asked, (std::set<std::string>{"0B14 20240113", "0B14 20240114"}));
        for (std::size_t i = 2; i < t.link->opens.size(); ++i)
            QVERIFY(t.link->opens[i] != t.link->opens[i - 1]);
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));
        // The panel says how many notices were filed (the season has some on both dates).
        const QRegularExpressionMatch said = QRegularExpression("^お知らせ (\\d+) 件保存$").match(panel(t.w, 1));
        QVERIFY2(said.hasMatch(), qPrintable(panel(t.w, 1)));
        QVERIFY(said.captured(1).toInt() > 0);
        QVERIFY(!t.w->meetings().empty());
        QVERIFY(fs::exists(fs::path(t.flash()) / "2024/20240113"));

        clickRow(dates, 1);
        QTRY_COMPARE(panel(t.w, 1), QString("20240113"));
        QCOMPARE(tabs->currentIndex(), 0);
        auto* weather = t.list("ListView2");
        QVERIFY(weather->topLevelItemCount() > 0);
        QCOMPARE(weather->topLevelItem(0)->text(0), QString("2024/01/13"));
        QVERIFY(weather->topLevelItem(0)->text(6).contains("→"));
        // Every tab in "KEY" order.
        for (const char* name : {"ListView2", "ListView3", "ListView4", "ListView5", "ListView6"}) {
            QTreeWidget* list = t.list(name);
            const int key = list->columnCount() - 1;
            QCOMPARE(list->headerItem()->text(key), QString("KEY"));
            QStringList keys = column(list, key);
            QStringList sorted = keys;
            sorted.sort();
            QCOMPARE(keys, sorted);
        }
        int rows = 0;
        for (const char* name : {"ListView3", "ListView4", "ListView5", "ListView6"})
            rows += t.list(name)->topLevelItemCount();
        QVERIFY(rows > 0); // the season's scratches and changes of the day

        // A date without notices empties the tabs.
        clickRow(dates, 0);
        QTRY_COMPARE(panel(t.w, 1), QString("20240114"));
        QCOMPARE(weather->topLevelItemCount(), 0);
        QVERIFY(t.home.desktop.shown.empty());
    }

    void aFreshRaceListIsUsedAndEarlierDatesAreNotAskedFor()
    {
        Window t;
        // The list of today: two meetings of the 13th (one the day before today's date, 12th).
        std::string list;
        for (const char* dc : {"2024011206", "2024011306", "2024011305", "2024011406"})
            list += std::string(11, 'x') + dc + "xxxxxxxx\r\n";
        writeDated(t.home.folder / "Jvinfo.txt", list, 2024, 1, 13);
        t.open();
        QCOMPARE(t.w->meetings().size(), std::size_t{4});
        button(t.w, "Command1")->click();
        QTRY_COMPARE(t.link->opens, (std::vector<std::string>{"0B14 20240113", "0B14 20240114"}));
    }

    void yearArrowsAndDateSortAndSettings()
    {
        Window t(false);
        WriteIni("Preview Window", "InfoWidth", "12000", t.home.folder / "Hoofline.ini");
        t.home.load();
        const std::string race = t.home.app->settings.roots().race();
        for (const char* f : {"2023/20231224/RA202312240611.txt", "2024/20240106/RA202401060601.txt",
                              "2024/20240107/RA202401070601.txt"}) {
            fs::create_directories((fs::path(race) / f).parent_path());
            std::ofstream(fs::path(race) / f) << "RA";
        }
        t.open();
        auto* year = t.w->findChild<QLineEdit*>("Text1");
        auto* dates = t.list("ListView1");
        QCOMPARE(column(dates, 0), (QStringList{"20240107", "20240106"}));
        t.w->findChild<QToolButton*>("UpDown1Up")->click();
        QCOMPARE(year->text(), QString("2023"));
        QCOMPARE(column(dates, 0), QStringList{"20231224"});
        t.w->findChild<QToolButton*>("UpDown1Down")->click();
        t.w->findChild<QToolButton*>("UpDown1Down")->click();
        QCOMPARE(year->text(), QString("2025"));
        QCOMPARE(dates->topLevelItemCount(), 0);
        // A box without a number: the arrows step from this year; the lists stay as they are.
        year->setText(QStringLiteral("２０２４"));
        QCOMPARE(dates->topLevelItemCount(), 2);
        year->setText(QStringLiteral("abc"));
        QCOMPARE(dates->topLevelItemCount(), 2);
        t.w->findChild<QToolButton*>("UpDown1Down")->click();
        QCOMPARE(year->text(), QString("2025"));
        year->setText(QStringLiteral("2024"));
        // Each header click flips the order.
        dates->header()->sectionClicked(0);
        QCOMPARE(column(dates, 0), (QStringList{"20240107", "20240106"}));
        dates->header()->sectionClicked(0);
        QCOMPARE(column(dates, 0), (QStringList{"20240106", "20240107"}));

        const int width = t.w->width();
        QVERIFY(width >= 12000 / 15 - 1);
        t.w->close();
        const auto ini = t.home.folder / "Hoofline.ini";
        QCOMPARE(ReadIni("Preview Window", "InfoWidth", ini), std::to_string(width * 15));
        QVERIFY(!ReadIni("Preview Window", "InfoHeight", ini).empty());
        QVERIFY(!ReadIni("Preview Window", "InfoTop", ini).empty());
        t.w = nullptr; // deleted on close
    }

    void screenshot()
    {
        Window t;
        t.open();
        button(t.w, "Command1")->click();
        QTRY_VERIFY(!t.link->opens.empty());
        clickRow(t.list("ListView1"), 1);
        QTRY_VERIFY(t.list("ListView2")->topLevelItemCount() > 0);
        saveScreenshot(*t.w, "frmINFO");
    }
};

QTEST_MAIN(FrmInfoTest)
#include "frmINFO_test.moc"
