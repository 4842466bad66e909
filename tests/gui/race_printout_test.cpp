// The race views on screen and paper: the image lists loaded at their on-screen size, a
// picture drawn at its on-screen size whatever its resolution, a race view printed with the
// printing options into a PDF, and "Print Err" when it cannot be printed.
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "support/scripted_host.h"
#include "ui/fonts.h"
#include "ui/grid_printer.h"
#include "ui/print_grid_picture.h"
#include "ui/race_images.h"
#include "views/race/race_grids.h"
#include "views/race/race_pictures.h"

using namespace hoofline;
using namespace hoofline::testing;

namespace {

// The bounding box of the pixels that are not white.
QRect inkBox(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A newspaper of two runners as the builder leaves it: header, a bar, runner rows with a
// bracket colour, a sex icon, a finishing-position picture and a course picture.
GridModel sampleNewspaper()
{
    GridModel g = newspaperGrid();
    g.resize(3, g.columnCount());
    for (int r = 1; r <= 2; ++r) {
        g.setRowHeight(r, 1330);
        g.cell(r, 0).text = std::to_string(r);
        g.cell(r, 0).backColour = r == 1 ? Rgb{255, 255, 255} : Rgb{64, 64, 64};
        g.cell(r, 1).text = std::to_string(r);
        g.cell(r, 2).text =
            "ｻﾝﾃﾞｰ            4.9 (３)\n    サイアー\nテストホース\n    ダム\n    ダムシアー 先行\n    馬主 1- 2- 3- 4";
        g.cell(r, 2).pictureId = sexPicture(r);
        g.cell(r, 2).pictureAlignment = {HAlign::Right, VAlign::Centre};
        g.cell(r, 6).pictureId = coursePicture(3);
        g.cell(r, 9).text = "東京   240421 テストＳ\n  ＯＰ 良   16ﾄ  3ﾜ  2人";
        g.cell(r, 9).pictureId = positionPicture(r);
        g.cell(r, 9).pictureAlignment = {HAlign::Right, VAlign::Top};
    }
    g.insertSeparatorRow(1, 40);
    g.texts.title = g.texts.heading = "      2024/04/21 [4] 東京 11R　テストステークス";
    g.texts.notesOffsetTwips = 15600;
    return g;
}

} // namespace

class RacePrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void imageListsHoldEveryPictureAtItsScreenSize()
    {
        const GridImages images = raceImages();
        QCOMPARE(images.size(), kSexPictures + kCoursePictures + kPositionPictures);
        const struct {
            int (*id)(int);
            int count;
            int pixels;
        } lists[] = {{sexPicture, kSexPictures, 16},
                     {coursePicture, kCoursePictures, 40},
                     {positionPicture, kPositionPictures, 14}};
        for (const auto& list : lists)
            for (int i = 1; i <= list.count; ++i) {
                const QPixmap p = images.value(list.id(i));
                QVERIFY2(!p.isNull(), qPrintable(QString::number(list.id(i))));
                QCOMPARE(p.deviceIndependentSize(), QSizeF(list.pixels, list.pixels));
                QCOMPARE(p.devicePixelRatio(), 3.0);
            }
    }

    void silksBitmapsAreAddedAtRowSize()
    {
        QTemporaryDir dir;
        QImage silks(50, 50, QImage::Format_RGB32);
        silks.fill(Qt::red);
        const QString file = dir.filePath("BN000777.bmp");
        QVERIFY(silks.save(file, "BMP"));
        const GridImages images = raceImages(
            {{silksPicture(3), file.toStdString()}, {silksPicture(4), dir.filePath("none.bmp").toStdString()}});
        QVERIFY(images.contains(silksPicture(3)));
        QVERIFY(!images.contains(silksPicture(4))); // a bitmap that cannot be read is left out
        QCOMPARE(images.value(silksPicture(3)).deviceIndependentSize().height(), 36.0);
    }

    void aPictureKeepsItsScreenSizeAtAnyResolution()
    {
        GridModel g(1, 1);
        g.setColumnWidth(0, 1500).setRowHeight(0, 1500);
        g.cell(0, 0).pictureId = positionPicture(1);
        g.cell(0, 0).pictureAlignment = {HAlign::Left, VAlign::Top};
        const QImage image = gridImage(g, raceImages(), 96);
        const QRect ink = inkBox(image, QRect(2, 2, image.width() - 4, image.height() - 4));
        // 14 pixels (drawn with 42), from the cell's padding of 30 twips (2 pixels).
        QVERIFY2(qAbs(ink.width() - 14) <= 1 && qAbs(ink.height() - 14) <= 1,
                 qPrintable(QString("%1x%2").arg(ink.width()).arg(ink.height())));
    }

    void printsARaceViewIntoAPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("newspaper.pdf");
        ScriptedHost host;
        PrinterOptions options;
        options.set(PrinterOption::Orientation, 1);
        options.set(PrinterOption::CurrentY, 5); // a newspaper starts at the top whatever this says
        QVERIFY(printGridPictureToPdf(pdf, sampleNewspaper(), raceImages(), options, PrintoutKind::Newspaper, host));
        QVERIFY(host.messages.empty());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.contains("IPAGothic") || bytes.contains("IPAPGothic"));
        const QString keep = qEnvironmentVariable("HOOFLINE_SCREENSHOT_DIR");
        if (!keep.isEmpty()) {
            QFile::remove(keep + "/race_printout.pdf");
            QFile::copy(pdf, keep + "/race_printout.pdf");
        }
    }

    void aFailedPrintoutSaysPrintErr()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("no such folder/newspaper.pdf");
        ScriptedHost host;
        QVERIFY(!printGridPictureToPdf(pdf, sampleNewspaper(), raceImages(), {}, PrintoutKind::Pedigree, host));
        QCOMPARE(host.messages.size(), size_t(1));
        QVERIFY2(host.messages[0].text.rfind("Print Err 482 ", 0) == 0, host.messages[0].text.c_str());
        QCOMPARE(host.messages[0].icon, MessageIcon::Exclamation);
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(RacePrintoutTest)
#include "race_printout_test.moc"
