// The race information window driven through its widgets on a generated season filed into a
// store: dates, races and runners; runners loaded with the races and the newspaper on a race
// double-click; header sorting; previous/next; bulk pedigree printing to PDF; the silks fetch;
// the settings written on close; and a screenshot of each tab.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/settings_file.h"
#include "base/text_ops.h"
#include "base/twips.h"
#include "jvgen/filed_store.h"
#include "records/horse_reader.h"
#include "support/temp_folder.h"
#include "ui/grid_widget.h"
#include "ui/message_box.h"
#include "views/race/frmDEN.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

QTreeWidget* list(QWidget* w, const char* name) { return w->findChild<QTreeWidget*>(name); }

QStringList sorted(QStringList texts, bool descending)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [descending](const QString& a, const QString& b) { return descending ? b < a : a < b; });
    return texts;
}

// Clicks (or double-clicks) a row of a list the way a user does; false when there is no such row.
bool clickRow(QTreeWidget* l, int row, bool doubleClick = false)
{
    QTreeWidgetItem* item = l->topLevelItem(row);
    if (!item)
        return false;
    l->scrollToItem(item);
    const QRect rect = l->visualItemRect(item);
    // Away from the check box of the first column.
    const int column = l->columnCount() > 1 ? 1 : 0;
    const QPoint at(l->header()->sectionViewportPosition(column) + l->columnWidth(column) / 2, rect.center().y());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    if (doubleClick)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    return true;
}

void clickHeader(QTreeWidget* l, int column)
{
    QHeaderView* h = l->header();
    const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}

void press(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(name);
    QVERIFY2(b, name);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}

int sumOf(const QStringList& numbers)
{
    int sum = 0;
    for (const QString& n : numbers)
        sum += n.toInt();
    return sum;
}

// The master file of a horse put aside for the lifetime of the object.
class HiddenMaster {
public:
    HiddenMaster(const std::string& masterRoot, const std::string& ketto)
        : path_(masterRoot + "UM/" + ketto.substr(0, 4) + "/" + ketto + "/UM" + ketto + ".txt"),
          aside_(path_ + ".aside")
    {
        fs::rename(path_, aside_);
    }
    ~HiddenMaster() { fs::rename(aside_, path_); }

private:
    std::string path_;
    std::string aside_;
};

// Types a text as key presses carrying each character (kana and full-width characters too).
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class FrmDenTest : public QObject {
    Q_OBJECT

    TempFolder seasonFolder_{"den-season"};
    StoreRoots roots_ = jvgen::storeRootsUnder(seasonFolder_.path() / "store");

    struct Window : OpenWindow<frmDEN> {
        TempFolder pdfs{"den-pdf"};
        int printed = 0;

        explicit Window(const StoreRoots& roots)
        {
            for (StoreRoot r : kStoreRoots)
                home.app->settings.setRoot(r, roots[r]);
            open([this] { return QString::fromStdString((pdfs / (std::to_string(++printed) + ".pdf")).string()); });
        }
        QTabWidget* tabs() const { return w->findChild<QTabWidget*>("SSTab1"); }
        // The latest year of the store, all months: the date lists of the season.
        void showSeason()
        {
            auto* month = w->findChild<QComboBox*>("Combo7");
            month->setCurrentIndex(0);
            emit month->activated(0);
            std::string latest;
            for (const auto& e : fs::directory_iterator(home.app->settings.roots().race()))
                latest = std::max(latest, e.path().filename().string());
            w->findChild<QLineEdit*>("Text1")->setText(QString::fromStdString(latest));
        }
        // The latest race date chosen on tab 1.
        void chooseLatestDate()
        {
            tabs()->setCurrentIndex(1);
            showSeason();
            QTRY_VERIFY(list(w, "ListViewRA1")->topLevelItemCount() > 0);
            QVERIFY(clickRow(list(w, "ListViewRA1"), 0));
            QTRY_VERIFY(list(w, "ListViewRA2")->topLevelItemCount() > 0);
            QTRY_VERIFY(!w->busy());
        }
    };

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        message_script::enable();
        jvgen::generateFiledSeason({.seed = 11, .fromYear = 2024, .days = 3, .today = "20240113"},
                                   seasonFolder_.path() / "feed", roots_);
    }
    void init() { message_script::clearShown(); }

    void opensWithItsControlsAndTheCurrentYear()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        QCOMPARE(w->windowTitle(), QStringLiteral("特別登録馬 開催出走馬 Canterly仔馬 血統表"));
        QCOMPARE(w->findChild<QLineEdit*>("Text1")->text(), QString::number(QDate::currentDate().year()));
        QCOMPARE(w->findChild<QComboBox*>("Combo7")->currentIndex(), QDate::currentDate().month());
        QCOMPARE(w->findChild<QComboBox*>("Combo7")->itemText(0), QStringLiteral("全月"));
        QCOMPARE(w->findChild<QComboBox*>("Combo3")->itemText(4), QStringLiteral("倍率  90%"));
        QCOMPARE(w->findChild<QPushButton*>("Command4")->text(), QStringLiteral("プリンタ設定"));
        QCOMPARE(w->findChild<QPushButton*>("Command5")->text(), QStringLiteral("閉じる"));
        const QStringList tabs{"特別登録馬", "開催出走馬", "競走馬別", "血統表", "Canterly仔馬", "Canterly血統"};
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(win.tabs()->tabText(i), tabs[i]);
        for (const char* name : {"ListViewTK1", "ListViewTK2", "ListViewRA1", "ListViewRA2", "ListViewRA3",
                                 "ListViewPED1", "ListViewPED2", "ListView1", "ListView2", "ListView3"})
            QVERIFY2(list(w, name), name);
        for (const char* name : {"MSFlexGrid1", "MSFlexGrid2", "MSFlexGrid3"})
            QVERIFY2(w->findChild<GridWidget*>(name), name);
        QCOMPARE(list(w, "ListViewRA3")->columnCount(), 40);
        QCOMPARE(list(w, "ListViewRA3")->headerItem()->text(39), QStringLiteral("Sort"));
        // The birth years of the store are listed at once, latest first.
        QTRY_VERIFY(list(w, "ListViewPED1")->topLevelItemCount() > 0);
        const QStringList years = column(list(w, "ListViewPED1"), 0);
        QCOMPARE(years, sorted(years, true));
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("短：～１６００ｍ\n中：～２２００ｍ\n長：２２００ｍ超～"));

        // The arrows: up one year less, down one more; letters give way to the current year.
        auto* year = w->findChild<QLineEdit*>("Text1");
        year->setText("2024");
        w->findChild<QToolButton*>("UpDown1Up")->click();
        QCOMPARE(year->text(), QStringLiteral("2023"));
        w->findChild<QToolButton*>("UpDown1Down")->click();
        w->findChild<QToolButton*>("UpDown1Down")->click();
        QCOMPARE(year->text(), QStringLiteral("2025"));
        year->setText("20x4");
        w->findChild<QToolButton*>("UpDown1Up")->click();
        QCOMPARE(year->text(), QString::number(QDate::currentDate().year()));
    }

    void dateThenRacesThenRunners()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        win.tabs()->setCurrentIndex(3);
        win.showSeason();
        // A change of the year shows tab 1 unless tab 0 or 1 is showing.
        QCOMPARE(win.tabs()->currentIndex(), 1);
        QTRY_VERIFY(list(w, "ListViewRA1")->topLevelItemCount() >= 3);
        const QStringList dates = column(list(w, "ListViewRA1"), 0);
        QCOMPARE(dates, sorted(dates, true));
        QVERIFY(list(w, "ListViewRA1")->topLevelItem(0)->toolTip(0).contains("/"));
        QVERIFY(list(w, "ListViewTK1")->topLevelItemCount() > 0);

        QVERIFY(clickRow(list(w, "ListViewRA1"), 0));
        QTRY_VERIFY(list(w, "ListViewRA2")->topLevelItemCount() > 0);
        QTRY_VERIFY(!w->busy());
        QTreeWidget* races = list(w, "ListViewRA2");
        QCOMPARE(column(races, 8), sorted(column(races, 8), false)); // by "ファイル"
        QCOMPARE(list(w, "ListView2")->topLevelItemCount(), races->topLevelItemCount());
        QCOMPARE(list(w, "ListView3")->topLevelItemCount(), races->topLevelItemCount());
        QCOMPARE(list(w, "ListViewRA3")->topLevelItemCount(), 0);
        QVERIFY(panel(w, 1).startsWith(QStringLiteral("開催 %1レース　").arg(races->topLevelItemCount())));

        // A race double-click lists its runners, sorted by "Sort".
        QVERIFY(clickRow(races, 1, true));
        QTreeWidget* runners = list(w, "ListViewRA3");
        QTRY_COMPARE(runners->topLevelItemCount(), races->topLevelItem(1)->text(4).toInt());
        QCOMPARE(column(runners, 1).front(), races->topLevelItem(1)->text(1));
        QCOMPARE(column(runners, 39), sorted(column(runners, 39), false));
        QCOMPARE(list(w, "ListView1")->topLevelItemCount(), runners->topLevelItemCount());
        QCOMPARE(win.tabs()->currentIndex(), 1);

        // "全出走馬 読込": every race's runners, appended in list order.
        press(w, "CommandSEI");
        QTRY_VERIFY(!w->busy());
        QCOMPARE(runners->topLevelItemCount(), sumOf(column(races, 4)));
    }

    void runnersWithTheRacesAndTheNewspaperOnADoubleClick()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        w->findChild<QCheckBox*>("Check2")->setChecked(true);
        win.chooseLatestDate();
        QTreeWidget* races = list(w, "ListViewRA2");
        // Every runner of the day at once, in both runner lists.
        QCOMPARE(list(w, "ListViewRA3")->topLevelItemCount(), sumOf(column(races, 4)));
        QCOMPARE(list(w, "ListView1")->topLevelItemCount(), sumOf(column(races, 4)));
        const int runners = list(w, "ListViewRA3")->topLevelItemCount();

        QVERIFY(clickRow(races, 0, true));
        QTRY_COMPARE(win.tabs()->currentIndex(), 4);
        // The runners were not loaded again.
        QCOMPARE(list(w, "ListViewRA3")->topLevelItemCount(), runners);
        auto* grid = w->findChild<GridWidget*>("MSFlexGrid2");
        // A header row and a row per runner (bracket bars between them).
        QVERIFY(grid->grid().rowCount() > races->topLevelItem(0)->text(4).toInt());
        QVERIFY(w->findChild<QLabel*>("Label3")->text().contains(races->topLevelItem(0)->text(9)));
    }

    // Loading every runner of a day lets the window handle its events all along, with the
    // progress in the status bar.
    void loadingADayKeepsTheWindowAlive()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        w->findChild<QCheckBox*>("Check2")->setChecked(true);
        win.tabs()->setCurrentIndex(1);
        win.showSeason();
        QTRY_VERIFY(list(w, "ListViewRA1")->topLevelItemCount() > 0);
        QStringList seen;
        bool usableWhileBusy = false;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] {
            if (w->busy()) {
                seen << panel(w, 1);
                usableWhileBusy |= win.tabs()->isEnabled();
            }
        });
        tick.start(0);
        QVERIFY(clickRow(list(w, "ListViewRA1"), 0));
        QTRY_VERIFY(!w->busy());
        tick.stop();
        seen.removeDuplicates();
        QVERIFY2(seen.size() >= 10, qPrintable(seen.join(" | ")));
        for (const QString& text : seen)
            QVERIFY2(text.startsWith(QStringLiteral("出走馬データ　")), qPrintable(text));
        // While it loaded the tabs could not be used; afterwards they can.
        QVERIFY(!usableWhileBusy);
        QVERIFY(win.tabs()->isEnabled());
    }

    void clickingAHeaderTwiceReversesTheOrder()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        w->findChild<QCheckBox*>("Check2")->setChecked(true);
        win.chooseLatestDate();
        for (const char* name : {"ListViewRA2", "ListViewRA3"}) {
            QTreeWidget* l = list(w, name);
            const int c = 1; // "Ｒ"
            clickHeader(l, c);
            QCOMPARE(column(l, c), sorted(column(l, c), false));
            clickHeader(l, c);
            QCOMPARE(column(l, c), sorted(column(l, c), true));
            // Another column starts ascending: each column keeps its own direction.
            clickHeader(l, 0);
            QCOMPARE(column(l, 0), sorted(column(l, 0), false));
        }
        // The date list flips its one direction on every click.
        QTreeWidget* dates = list(w, "ListViewRA1");
        clickHeader(dates, 0);
        QCOMPARE(column(dates, 0), sorted(column(dates, 0), false));
        clickHeader(dates, 0);
        QCOMPARE(column(dates, 0), sorted(column(dates, 0), true));
    }

    void previousAndNextStartAtTheFirstRowAndStayInTheList()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        win.chooseLatestDate();
        win.tabs()->setCurrentIndex(4);
        QTreeWidget* races = list(w, "ListView2");
        const int n = races->topLevelItemCount();
        QVERIFY(n >= 3);
        auto* title = w->findChild<QLabel*>("Label3");
        const auto showing = [&](int row) {
            QTRY_VERIFY(!w->busy());
            QCOMPARE(races->indexOfTopLevelItem(races->currentItem()), row);
            // The newspaper of that race: its title names the race's date and number.
            const QString r = races->topLevelItem(row)->text(1);
            QVERIFY2(title->text().contains(QStringLiteral(" %1R").arg(r.toInt())) ||
                         title->text().contains(QStringLiteral(" %1R").arg(r)),
                     qPrintable(title->text()));
        };
        press(w, "Command2_4"); // previous before any double-click: the first row
        showing(0);
        press(w, "Command2_4"); // previous on the first stays
        showing(0);
        press(w, "Command2_5");
        showing(1);
        for (int i = 0; i < n + 2; ++i)
            press(w, "Command2_5");
        showing(n - 1); // next on the last stays
        QVERIFY(clickRow(races, 1, true));
        showing(1);
        press(w, "Command2_4");
        showing(0);

        // ListView1 (tab 3) from a fresh window: next before any double-click shows the first runner.
        Window fresh(roots_);
        fresh.w->findChild<QCheckBox*>("Check2")->setChecked(true);
        fresh.chooseLatestDate();
        press(fresh.w, "Command1_5");
        QTRY_VERIFY(!fresh.w->busy());
        QCOMPARE(list(fresh.w, "ListView1")->indexOfTopLevelItem(list(fresh.w, "ListView1")->currentItem()), 0);
    }

    void bulkPedigreePrintKeepsTheCheckOfAHorseWithoutMaster()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        win.chooseLatestDate();
        QVERIFY(clickRow(list(w, "ListViewRA2"), 0, true));
        QTreeWidget* runners = list(w, "ListViewRA3");
        QTRY_VERIFY(runners->topLevelItemCount() >= 3);
        QTRY_VERIFY(!w->busy());
        const int n = runners->topLevelItemCount();
        const std::string missing = runners->topLevelItem(1)->text(37).toStdString();
        HiddenMaster hidden(roots_.master(), missing);

        press(w, "CommandRA1_1"); // every check mark on
        for (int i = 0; i < n; ++i)
            QCOMPARE(runners->topLevelItem(i)->checkState(0), Qt::Checked);
        press(w, "CommandRA1_2");
        QTRY_VERIFY(!w->busy());
        for (int i = 0; i < n; ++i)
            QCOMPARE(runners->topLevelItem(i)->checkState(0), i == 1 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(win.printed, n - 1);
        for (int i = 1; i <= n - 1; ++i) {
            const fs::path pdf = win.pdfs / (std::to_string(i) + ".pdf");
            QVERIFY(fs::exists(pdf));
            QVERIFY(fs::file_size(pdf) > 1000);
        }
        QVERIFY(message_script::shown().empty());
        press(w, "CommandRA1_0");
        QCOMPARE(runners->topLevelItem(1)->checkState(0), Qt::Unchecked);
    }

    // A horse of the store found by its name typed in half-width katakana and in hiragana (and
    // by its full-width name), listed with birth year, sire and dam; choosing it shows its
    // pedigree as a double-click on the horses of a year does.
    void horseSearchFindsANameInAnyFormAndOpensThePedigree()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        // A named horse of the store, as its master reads.
        std::string ketto;
        QString name;
        JvUma uma;
        std::vector<fs::path> masters;
        for (const auto& year : fs::directory_iterator(roots_.master() + "UM"))
            if (year.is_directory())
                for (const auto& horse : fs::directory_iterator(year.path()))
                    masters.push_back(horse.path() / ("UM" + horse.path().filename().string() + ".txt"));
        std::sort(masters.begin(), masters.end());
        for (const fs::path& master : masters) {
            uma.Jv_Open(master.string());
            name = QString::fromStdString(uma.Bamei());
            if (uma.File() && name.size() >= 3) {
                ketto = uma.KettoNo();
                break;
            }
        }
        QVERIFY2(!ketto.empty(), "no named horse in the store");
        // Its first three characters, half-width and as hiragana.
        const QString start = name.left(3);
        const QString narrow = QString::fromStdString(ToNarrow(start.toStdString()));
        QString hiragana = start;
        for (QChar& c : hiragana)
            if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
                c = QChar(c.unicode() - 0x60);
        QVERIFY(narrow != start && hiragana != start);

        auto* search = w->findChild<QLineEdit*>("TextSearch");
        QTreeWidget* found = list(w, "ListViewSearch");
        QVERIFY(search && found);
        QVERIFY(!found->isVisible());
        for (const QString& typed : {narrow, hiragana, name}) {
            search->clear();
            typeText(search, typed);
            QCOMPARE(win.tabs()->currentIndex(), 2);
            QVERIFY(found->isVisible());
            QVERIFY2(column(found, 5).contains(QString::fromStdString(ketto)), qPrintable(typed));
            // Names beginning with what was typed come first.
            QVERIFY2(found->topLevelItem(0)->text(0).startsWith(start), qPrintable(found->topLevelItem(0)->text(0)));
            if (typed == narrow)
                saveScreenshot(*w, QStringLiteral("race-window-horse-search"));
        }
        QVERIFY2(panel(w, 1).startsWith(QStringLiteral("馬名検索 ")), qPrintable(panel(w, 1)));
        QVERIFY(fs::exists(roots_.master() + "UM/Bamei.idx"));
        // The row of the horse: birth year, sire and dam as its master gives them.
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < found->topLevelItemCount(); ++i)
            if (found->topLevelItem(i)->text(5) == QString::fromStdString(ketto))
                row = found->topLevelItem(i);
        QVERIFY(row);
        QCOMPARE(row->text(0), name);
        QCOMPARE(row->text(1), QString::fromStdString(uma.BirthDateYear()));
        QCOMPARE(row->text(2), QString::fromStdString(uma.KettoBamei(1)).trimmed());
        QCOMPARE(row->text(3), QString::fromStdString(uma.KettoBamei(2)).trimmed());

        found->setCurrentItem(row);
        emit found->itemActivated(row, 0);
        QTRY_VERIFY(!w->busy());
        QCOMPARE(win.tabs()->currentIndex(), 3);
        QVERIFY2(w->findChild<QLabel*>("Label1")->text().contains(name),
                 qPrintable(w->findChild<QLabel*>("Label1")->text()));
        QVERIFY(!w->findChild<GridWidget*>("MSFlexGrid1")->grid().cell(8, 0).text.empty());

        // Nothing typed: the list goes.
        search->clear();
        QVERIFY(!found->isVisible());
    }

    void aRowClickTogglesItsCheckMark()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        win.chooseLatestDate();
        QTreeWidget* races = list(w, "ListViewRA2");
        QVERIFY(clickRow(races, 0));
        QCOMPARE(races->topLevelItem(0)->checkState(0), Qt::Checked);
        QVERIFY(clickRow(races, 0));
        QCOMPARE(races->topLevelItem(0)->checkState(0), Qt::Unchecked);
    }

    void silksFetchRendersTheDescriptionsAndSaysSo()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        win.chooseLatestDate();
        QVERIFY(clickRow(list(w, "ListViewRA2"), 0, true));
        QTreeWidget* runners = list(w, "ListViewRA3");
        QTRY_VERIFY(runners->topLevelItemCount() > 0);
        QTRY_VERIFY(!w->busy());
        TempFolder master("den-bn");
        // The bitmaps go to a master store of its own, so the shared season stays as filed.
        win.home.app->settings.setRoot(StoreRoot::Master, master.root());
        press(w, "CommandRA1_3");
        QTRY_COMPARE(message_script::shown().size(), size_t(1));
        QCOMPARE(message_script::shown()[0].text, std::string("勝負服のダウロード完了しました。"));
        std::set<std::string> owners;
        for (int i = 0; i < runners->topLevelItemCount(); ++i)
            if (!runners->topLevelItem(i)->text(35).trimmed().isEmpty()) {
                const std::string code = runners->topLevelItem(i)->text(36).toStdString();
                QVERIFY2(fs::exists(master.root() + "BN/BN" + code + ".bmp"), code.c_str());
                QCOMPARE(runners->topLevelItem(i)->text(7), QStringLiteral("○"));
                owners.insert(code);
            }
        QVERIFY(!owners.empty());
    }

    void closingWritesItsSettings()
    {
        auto win = std::make_unique<Window>(roots_);
        frmDEN* w = win->w;
        w->findChild<QCheckBox*>("Check2")->setChecked(true);
        w->findChild<QCheckBox*>("Check3")->setChecked(true);
        w->findChild<QCheckBox*>("Check1")->setChecked(true);
        auto* zoom = w->findChild<QComboBox*>("Combo3");
        zoom->setCurrentIndex(3);
        emit zoom->activated(3);
        const fs::path ini = win->home.app->settingsFile;
        w->resize(1400, 900);
        w->close();
        QCOMPARE(ReadIni("NewsPED", "SeiViewer", ini), std::string("1"));
        QCOMPARE(ReadIni("NewsPED", "NewsSeiseki", ini), std::string("1"));
        QCOMPARE(ReadIni("Printer", "PrnFukusyoku", ini), std::string("1"));
        QCOMPARE(ReadIni("Printer", "PrnZoom", ini), std::string("3"));
        QCOMPARE(ReadIni("Printer", "PrnColor", ini), std::string("0"));
        QVERIFY(ReadIniNumber("Preview Window", "PedWidth", ini) >= 12000);
        QVERIFY(ReadIniNumber("Preview Window", "PedHeight", ini) >= 8000);
        win->w = nullptr; // deleted on close
    }

    // At its designed size (no size stored) every caption is whole on every tab, the window
    // growing where the font needs it; the pedigree tab's runner list keeps room for several
    // runners however long the notes below it are.
    void atItsDesignedSizeEveryCaptionIsWhole()
    {
        Window win(roots_);
        frmDEN* w = win.w;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->width() >= twipsToPixels(12000, 96) && w->height() >= twipsToPixels(8000, 96));
        win.chooseLatestDate();
        QVERIFY(clickRow(list(w, "ListViewRA2"), 10, true));
        QTRY_VERIFY(list(w, "ListView1")->topLevelItemCount() > 0);
        QTRY_VERIFY(!w->busy());
        QVERIFY(clickRow(list(w, "ListView1"), 0, true));
        QTRY_VERIFY(!w->busy());
        QTRY_COMPARE(win.tabs()->currentIndex(), 3);
        QVERIFY(w->findChild<QLabel*>("Label1")->text().count('\n') > 8);
        for (int tab : {4, 5}) {
            win.tabs()->setCurrentIndex(tab);
            QVERIFY(clickRow(list(w, tab == 4 ? "ListView2" : "ListView3"), 10, true));
            QTRY_VERIFY(!w->busy());
        }
        for (int tab = 0; tab < win.tabs()->count(); ++tab) {
            win.tabs()->setCurrentIndex(tab);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisible() ||
                    !(qobject_cast<QPushButton*>(c) || qobject_cast<QCheckBox*>(c) || qobject_cast<QComboBox*>(c)))
                    continue;
                QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(QString("tab %1: %2 is %3 wide, needs %4")
                                                                             .arg(tab)
                                                                             .arg(c->objectName())
                                                                             .arg(c->width())
                                                                             .arg(c->sizeHint().width())));
            }
            saveScreenshot(*w, QString("frmDEN-designed-%1").arg(tab));
        }
        win.tabs()->setCurrentIndex(3);
        QCoreApplication::processEvents();
        QTreeWidget* runners = list(w, "ListView1");
        QVERIFY2(runners->viewport()->height() >= 5 * runners->visualItemRect(runners->topLevelItem(0)).height(),
                 qPrintable(QString::number(runners->viewport()->height())));
    }

    // A picture of each tab, for looking at under a real display: of the season of this test,
    // or of the store under $HOOFLINE_SCREENSHOT_STORE (RACE/, MASTER/, ODDS/) when that is set.
    void screenshotsOfTheSixTabs()
    {
        const QString store = qEnvironmentVariable("HOOFLINE_SCREENSHOT_STORE");
        Window win(store.isEmpty() ? roots_ : jvgen::storeRootsUnder(store.toStdString()));
        frmDEN* w = win.w;
        w->resize(1500, 900);
        win.chooseLatestDate();
        QTRY_VERIFY(list(w, "ListViewTK1")->topLevelItemCount() > 0);
        QVERIFY(clickRow(list(w, "ListViewTK1"), 0));
        QTRY_VERIFY(list(w, "ListViewTK2")->topLevelItemCount() > 0);
        win.tabs()->setCurrentIndex(0);
        saveScreenshot(*w, "frmDEN-0-registrations");
        QVERIFY(clickRow(list(w, "ListViewRA2"), 10, true));
        QTRY_VERIFY(list(w, "ListViewRA3")->topLevelItemCount() > 0);
        QTRY_VERIFY(!w->busy());
        press(w, "CommandRA1_3"); // the owners' silks of the race, for its newspaper
        QTRY_VERIFY(!w->busy());
        win.tabs()->setCurrentIndex(1);
        saveScreenshot(*w, "frmDEN-1-meeting");
        QVERIFY(clickRow(list(w, "ListViewPED1"), 0));
        QTRY_VERIFY(list(w, "ListViewPED2")->topLevelItemCount() > 0);
        QTRY_VERIFY(!w->busy());
        win.tabs()->setCurrentIndex(2);
        saveScreenshot(*w, "frmDEN-2-horses");
        QVERIFY(clickRow(list(w, "ListView1"), 0, true));
        QTRY_VERIFY(!w->busy());
        QCOMPARE(win.tabs()->currentIndex(), 3);
        saveScreenshot(*w, "frmDEN-3-pedigree");
        win.tabs()->setCurrentIndex(4);
        QVERIFY(clickRow(list(w, "ListView2"), 10, true));
        QTRY_VERIFY(!w->busy());
        saveScreenshot(*w, "frmDEN-4-newspaper");
        win.tabs()->setCurrentIndex(5);
        QVERIFY(clickRow(list(w, "ListView3"), 10, true));
        QTRY_VERIFY(!w->busy());
        saveScreenshot(*w, "frmDEN-5-pedigree-newspaper");
    }

    void cleanupTestCase() { message_script::disable(); }
};

QTEST_MAIN(FrmDenTest)
#include "frmDEN_test.moc"
