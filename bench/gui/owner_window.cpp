// The owner silks window over many owners (offscreen): "馬主データビュア" lists them (three
// rounds, each timed to the first painting of the list), then "勝負服ダウンロードすべて" draws every
// owner's silks bitmap and lists them again. The process's peak resident memory is printed
// after each step: the window holds the pictures of the rows in view, not one per owner.
//
// Environment: HOOFLINE_BENCH_OWNERS (default 20,000), HOOFLINE_BENCH_DIR (see bench_support.h).
#include <QApplication>
#include <QPushButton>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "../bench_support.h"
#include "acquire/feed/feed_jv_link.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "jvgen/record_builder.h"
#include "ui/child_windows.h"
#include "ui/grid_view.h"
#include "ui/message_box.h"
#include "views/silks/frmFUKU.h"

namespace fs = std::filesystem;
using namespace hoofline;
using Clock = std::chrono::steady_clock;

namespace {

class NoMainWindow : public MainControls {
public:
    void SetMainControlsEnabled(bool) override {}
};

std::string number(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double peakRssMb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Owner records as the accumulated download leaves them, every other one with its bitmap
// (a real one, drawn as JV-Link draws it), with varied silks.
void writeOwners(const fs::path& master, int owners)
{
    static const char* const kSilks[] = {"赤，白山形一本輪，白袖赤一本輪", "青，黄縦縞，袖青一本輪", "緑，白星散，緑袖",
                                         "黒，赤十字襷", "桃，水色一本輪，桃袖"};
    fs::create_directories(master / "BN");
    FeedJvLink drawer(FeedSettings{});
    for (int o = 1; o <= owners; ++o) {
        const std::string code = number("%06d", o);
        jvgen::RecordBuilder b("BN", 477);
        b.put(3, 1, "1").put(4, 8, "20240110").put(12, 6, code).put(82, 64, "馬主" + code);
        b.put(146, 50, "ﾊﾞﾇｼ").put(296, 60, kSilks[o % 5]);
        b.put(360, 10, "0001234567").put(420, 10, "0098765432");
        std::ofstream(master / "BN" / ("BN" + code + ".txt"), std::ios::binary) << b.bytes();
        if (o % 2 == 0)
            drawer.silksBitmap(b.bytes().substr(295, 60), (master / "BN" / ("BN" + code + ".bmp")).string());
    }
}

double clickAndPaint(QWidget& window, const char* button)
{
    const auto start = Clock::now();
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    window.grab(); // the list as the user first sees it
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const char* given = std::getenv("HOOFLINE_BENCH_OWNERS");
    const int owners = given ? std::atoi(given) : 20000;

    const fs::path scratch = bench::scratchFolder("hoofline-owner-window-bench-");
    const fs::path home = scratch / "home";
    const fs::path master = scratch / "MASTER";
    fs::create_directories(home);
    std::ofstream(home / "Hoofline.ini", std::ios::binary)
        << "[Dir Directory]\r\nUmaDir=" << master.string() << "/\r\n";
    const auto madeAt = Clock::now();
    writeOwners(master, owners);
    std::printf("%d owners written in %.1f s; peak RSS %.1f MB\n", owners,
                std::chrono::duration<double>(Clock::now() - madeAt).count(), peakRssMb());

    int status = 0;
    {
        AppStart app = startApplication(home, scratch / "user");
        NoMainWindow mainWindow;
        message_script::enable();
        frmFUKU window(
            ChildWindowContext{app, mainWindow, nullptr},
            std::make_unique<FeedJvLink>(FeedSettings{(scratch / "feed").string(), (home / "JVData").string()}, home),
            [] { return std::string("20240113"); });
        window.show();
        QApplication::processEvents();
        auto* grid = window.findChild<GridView*>(QStringLiteral("Grid1"));
        for (int round = 1; round <= 3; ++round) {
            const double seconds = clickAndPaint(window, "Command5");
            std::printf(
                "round %d: \"馬主データビュア\" listed %d owners in %.3f s; pictures held %d; peak RSS %.1f MB\n",
                round, grid->rowCount() - 1, seconds, grid->picturesHeld(), peakRssMb());
            std::fflush(stdout);
        }
        const double all = clickAndPaint(window, "Command1");
        std::printf("\"勝負服ダウンロードすべて\": %d owners drawn and listed again in %.1f s; pictures held %d; "
                    "peak RSS %.1f MB\n",
                    grid->rowCount() - 1, all, grid->picturesHeld(), peakRssMb());
        if (grid->rowCount() - 1 != owners || !message_script::shown().empty()) {
            std::printf("unexpected: %d rows, %zu messages\n", grid->rowCount() - 1, message_script::shown().size());
            status = 1;
        }
        message_script::disable();
    }
    fs::remove_all(scratch);
    return status;
}
