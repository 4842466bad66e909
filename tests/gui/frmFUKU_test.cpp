// The owner silks window driven through its widgets on a generated season: the owner list
// with its pictures, bitmaps of all or of the unmarked owners, marking by a click on "取得",
// the header sort, the meeting fetches of buttons 3 (owners and silks) and 4 (silks only),
// and the settings written on close.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "base/settings_file.h"
#include "base/text_ops.h"
#include "season_store_support.h"
#include "ui/grid_view.h"
#include "views/silks/frmFUKU.h"
#include "window_test_support.h"

using namespace hoofline;
using namespace hoofline::testing;
namespace fs = std::filesystem;

namespace {

void clickCell(GridView* grid, int row, int column)
{
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

QStringList columnTexts(GridView* grid, int column)
{
    QStringList texts;
    for (int r = 1; r < grid->rowCount(); ++r)
        texts << grid->text(r, column);
    return texts;
}

// Types a text as key presses carrying each character (kana and full-width characters too).
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class FrmFukuTest : public QObject {
    Q_OBJECT

    struct Window : OpenWindow<frmFUKU> {
        explicit Window(bool withSeason = true)
        {
            if (withSeason) {
                home.makeFeed(9);
                wantEveryRaceKind(home);
                setUpSpecs(home, {"DIFN"});
            }
        }
        void open()
        {
            OpenWindow<frmFUKU>::open([] { return std::string("20240113"); });
        }
        GridView* grid() const { return w->findChild<GridView*>("Grid1"); }
        fs::path bn() const { return fs::path(home.app->settings.roots().master()) / "BN"; }
        int row(const std::string& code) const
        {
            for (int r = 1; r < grid()->rowCount(); ++r)
                if (grid()->text(r, 1).toStdString() == code)
                    return r;
            return -1;
        }
        // This meeting's owners: the season's owner records served as the weekly "RCVN" data.
        void ownersInTheWeek() const
        {
            const fs::path week = home.feed / "week" / "RCVN";
            fs::create_directories(week);
            for (const auto& e : fs::directory_iterator(home.feed / "DIFN"))
                if (e.path().filename().string().starts_with("BN"))
                    fs::copy_file(e.path(), week / e.path().filename());
        }
    };

private slots:
    void listsOwnersWithPicturesAndFetchesTheMissingSilks()
    {
        Window t;
        const fs::path missing = t.bn() / "BN000003.bmp";
        t.open();
        QCOMPARE(t.w->windowTitle(), QString("馬主別勝負服"));
        QCOMPARE(button(t.w, "Command3")->text(), QString("馬主＋勝負服データ開催分"));
        QCOMPARE(button(t.w, "Command4")->toolTip(), QString("開催の勝負服をダウンロード"));
        QCOMPARE(t.grid()->rowCount(), 1);
        QCOMPARE(panel(t.w, 1), QString("データ："));
        QVERIFY(panel(t.w, 2).startsWith("保存先："));

        // The setup drew every owner's silks; one is taken away.
        const int owners =
            static_cast<int>(std::count_if(fs::directory_iterator(t.bn()), fs::directory_iterator(),
                                           [](const auto& e) { return e.path().extension() == ".txt"; }));
        QVERIFY(owners > 10);
        std::string code;
        for (const auto& e : fs::directory_iterator(t.bn()))
            if (e.path().extension() == ".bmp" && code.empty())
                code = e.path().stem().string().substr(2);
        QVERIFY(!code.empty());
        fs::remove(t.bn() / ("BN" + code + ".bmp"));

        button(t.w, "Command5")->click();
        QTRY_COMPARE(t.grid()->rowCount(), owners + 1);
        QCOMPARE(panel(t.w, 1), QString("データ：%1").arg(owners));
        QCOMPARE(t.grid()->text(0, 11), QString("取得"));
        const int r = t.row(code);
        QVERIFY(r > 0);
        QCOMPARE(t.grid()->text(r, 11), QString());
        QVERIFY(t.grid()->picture(r, 3).isNull());
        const int other = r == 1 ? 2 : 1;
        QCOMPARE(t.grid()->text(other, 11), QString("○"));
        QVERIFY(!t.grid()->picture(other, 3).isNull());
        QVERIFY(t.grid()->text(other, 4).endsWith("万"));

        // "未取得": only the unmarked owner's silks are drawn.
        const auto before = fs::last_write_time(t.bn() / ("BN" + t.grid()->text(other, 1).toStdString() + ".bmp"));
        button(t.w, "Command2")->click();
        QTRY_VERIFY(fs::exists(t.bn() / ("BN" + code + ".bmp")));
        QCOMPARE(t.grid()->text(t.row(code), 11), QString("○"));
        QVERIFY(!t.grid()->picture(t.row(code), 3).isNull());
        QCOMPARE(fs::last_write_time(t.bn() / ("BN" + t.grid()->text(other, 1).toStdString() + ".bmp")), before);
        QVERIFY(t.home.desktop.shown.empty());
    }

    void markingSortingAndTheMeetingButtons()
    {
        Window t;
        t.ownersInTheWeek();
        t.open();
        button(t.w, "Command5")->click();
        QTRY_VERIFY(t.grid()->rowCount() > 2);

        // A click on "取得" toggles the mark.
        clickCell(t.grid(), 1, 11);
        QCOMPARE(t.grid()->text(1, 11), QString());
        QCOMPARE(t.w->rows()[0].cells[11], std::string());
        clickCell(t.grid(), 1, 11);
        QCOMPARE(t.grid()->text(1, 11), QString("○"));

        // A click on the header sorts by that column, ascending.
        clickCell(t.grid(), 0, 1);
        QStringList codes = columnTexts(t.grid(), 1);
        QStringList sorted = codes;
        sorted.sort();
        QCOMPARE(codes, sorted);
        clickCell(t.grid(), 0, 4);
        const QStringList prizes = columnTexts(t.grid(), 4);
        for (int i = 1; i < prizes.size(); ++i)
            QVERIFY(prizes[i - 1].chopped(1).toLongLong() <= prizes[i].chopped(1).toLongLong());

        // Button 4: the meeting's silks only; an owner record taken away stays away.
        const std::string code = t.grid()->text(1, 1).toStdString();
        fs::remove(t.bn() / ("BN" + code + ".txt"));
        fs::remove(t.bn() / ("BN" + code + ".bmp"));
        const int listed = t.grid()->rowCount();
        button(t.w, "Command4")->click();
        QTRY_COMPARE(t.link->opens.back(), std::string("RCVN"));
        QVERIFY(fs::exists(t.bn() / ("BN" + code + ".bmp")));
        QVERIFY(!fs::exists(t.bn() / ("BN" + code + ".txt")));
        QCOMPARE(t.grid()->rowCount(), listed - 1);
        QCOMPARE(t.controls.calls, (std::vector<bool>{false, true}));

        // Button 3: the owner records too.
        button(t.w, "Command3")->click();
        QTRY_VERIFY(fs::exists(t.bn() / ("BN" + code + ".txt")));
        QCOMPARE(t.grid()->rowCount(), listed);
        // Only the owner record taken away changed the store.
        QVERIFY2(panel(t.w, 2).endsWith("、馬主 1 件登録"), qPrintable(panel(t.w, 2)));
        QCOMPARE(panel(t.w, 1), QString("データ：%1").arg(listed - 1));
        QVERIFY(t.home.desktop.shown.empty());
    }

    // The filter keeps the owners whose code or name holds the typed text; a click on "取得"
    // of a kept row marks that owner, not the row's place in the whole list.
    void theFilterNarrowsTheOwnersByNameOrCode()
    {
        Window t;
        t.open();
        button(t.w, "Command5")->click();
        QTRY_VERIFY(t.grid()->rowCount() > 3);
        const int owners = t.grid()->rowCount() - 1;
        auto* filter = t.w->findChild<QLineEdit*>("TextFilter");
        QVERIFY(filter);
        // The last owner by its written name (the name's line of "馬主"), then by its code.
        const QString cell = t.grid()->text(owners, 2);
        const QString name = cell.split('\n').last();
        const QString code = t.grid()->text(owners, 1);
        typeText(filter, name.left(2));
        QVERIFY(t.grid()->rowCount() - 1 < owners);
        for (int r = 1; r < t.grid()->rowCount(); ++r)
            QVERIFY2(t.grid()->text(r, 2).contains(name.left(2)), qPrintable(t.grid()->text(r, 2)));
        QVERIFY(t.row(code.toStdString()) > 0);
        saveScreenshot(*t.w, QStringLiteral("frmFUKU-filter"));
        filter->clear();
        typeText(filter, QString::fromStdString(ToWide(code.toStdString())));
        QCOMPARE(t.grid()->rowCount(), 2);
        QCOMPARE(t.grid()->text(1, 1), code);
        QCOMPARE(t.w->rows().back().code(), code.toStdString());
        const std::string mark = t.w->rows().back().cells[11];
        clickCell(t.grid(), 1, 11);
        QVERIFY(t.w->rows().back().cells[11] != mark);
        QCOMPARE(t.grid()->text(1, 11).toStdString(), t.w->rows().back().cells[11]);
        filter->clear();
        QCOMPARE(t.grid()->rowCount(), owners + 1);
    }

    void saysHowManyBitmapsWereWrittenAndWhichCouldNotBe()
    {
        Window t;
        t.open();
        button(t.w, "Command5")->click();
        QTRY_VERIFY(t.grid()->rowCount() > 2);
        const int owners = t.grid()->rowCount() - 1;
        int drawn = 0;
        for (int r = 1; r <= owners; ++r)
            drawn += t.w->rows()[static_cast<std::size_t>(r - 1)].silks.find_first_not_of(' ') != std::string::npos;
        QVERIFY(drawn > 2);

        button(t.w, "Command1")->click();
        QTRY_COMPARE(panel(t.w, 2), QString("勝負服 %1 件保存").arg(drawn));
        QVERIFY(t.home.desktop.shown.empty());

        // Two bitmaps cannot be written: a folder stands where each goes.
        int blocked = 0;
        for (const auto& e : fs::directory_iterator(t.bn()))
            if (e.path().extension() == ".bmp" && blocked < 2) {
                const fs::path bmp = e.path();
                fs::remove(bmp);
                fs::create_directories(bmp);
                ++blocked;
            }
        QCOMPARE(blocked, 2);
        button(t.w, "Command1")->click();
        const QString said = QString("勝負服 %1 件保存、2 件保存できませんでした").arg(drawn - 2);
        QTRY_COMPARE(panel(t.w, 2), said);
        QCOMPARE(t.home.desktop.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(t.home.desktop.shown[0].text), said);
        QCOMPARE(t.home.desktop.shown[0].icon, MessageIcon::Exclamation);
    }

    void withoutOwnersOnlyTheHeaderAndTheSettingsOnClose()
    {
        Window t(false);
        WriteIni("Preview Window", "FukuHeight", "9000", t.home.folder / "Hoofline.ini");
        t.home.load();
        t.open();
        button(t.w, "Command5")->click();
        QCOMPARE(t.grid()->rowCount(), 1);
        QCOMPARE(panel(t.w, 2), QString("馬主データがありません。"));
        QCOMPARE(t.w->height(), 600);
        // Button 1 with no owner: the list is built, nothing is drawn.
        button(t.w, "Command1")->click();
        QCOMPARE(panel(t.w, 2), QString("馬主データがありません。"));
        t.w->resize(t.w->width() + 40, 620);
        const int width = t.w->width();
        QVERIFY(t.w->close());
        t.w = nullptr;
        const auto ini = t.home.folder / "Hoofline.ini";
        QCOMPARE(ReadIni("Preview Window", "FukuWidth", ini), std::to_string(width * 15));
        QCOMPARE(ReadIni("Preview Window", "FukuHeight", ini), std::string("9300"));
    }

    void screenshot()
    {
        Window t;
        t.open();
        t.w->resize(1500, 800);
        button(t.w, "Command5")->click();
        QTRY_VERIFY(t.grid()->rowCount() > 2);
        saveScreenshot(*t.w, "frmFUKU");
    }
};

QTEST_MAIN(FrmFukuTest)
#include "frmFUKU_test.moc"
