#include "views/silks/frmFUKU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

#include "acquire/jv_link.h"
#include "acquire/jv_race.h"
#include "base/app_start.h"
#include "base/main_controls.h"
#include "base/paced_host.h"
#include "base/twips.h"
#include "base/window_placement.h"
#include "ui/grid_view.h"
#include "ui/window_parts.h"
#include "views/silks/silks_fetch.h"

namespace hoofline {
namespace {

constexpr int kMinWidthTwips = 10860;
constexpr int kMinHeightTwips = 6740;

struct ButtonText {
    const char* caption;
    const char* tip;
};
constexpr ButtonText kButtons[] = {
    {"勝負服ダウンロードすべて", "リストすべての勝負服をダウンロード"},
    {"勝負服ダウンロード未取得", "リスト未取得の勝負服をダウンロード"},
    {"馬主＋勝負服データ開催分", "開催の馬主＋勝負服ダウンロード"},
    {"勝負服ダウンロード開催分", "開催の勝負服をダウンロード"},
    {"馬主データビュア", "馬主データビュア"},
};

} // namespace

frmFUKU::frmFUKU(const ChildWindowContext& context, std::unique_ptr<JvLink> link, std::function<std::string()> today)
    : ChildWindow(context, std::move(link), QStringLiteral("frmFUKU"), QStringLiteral("馬主別勝負服"), "Fuku"),
      today_(today ? std::move(today) : std::function<std::string()>(&todayText))
{
    placementWithSize_ = true;
    auto* top = new QGridLayout(this);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* b = makeButton(kButtons[i].caption, QStringLiteral("Command%1").arg(i + 1));
        b->setToolTip(QString::fromUtf8(kButtons[i].tip));
        row->addWidget(b);
        buttons_.push_back(b);
    }
    row->addStretch(1);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { drawSilks(false); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { drawSilks(true); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { meetingOwners(true); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { meetingOwners(false); });
    connect(buttons_[4], &QPushButton::clicked, this, [this] { listOwners(); });
    top->addLayout(row, 0, 0);

    // Narrows the list to the owners whose code or name holds what is typed: a row of its own,
    // as the buttons take the window's width.
    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("絞込"));
    filterRow->addWidget(filterLabel);
    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("TextFilter"));
    filter_->setPlaceholderText(QStringLiteral("馬主名・コード"));
    filter_->setClearButtonEnabled(true);
    filter_->setFixedWidth(twipsToPixels(3000, logicalDpiX() > 0 ? logicalDpiX() : 96.0));
    filterLabel->setBuddy(filter_);
    connect(filter_, &QLineEdit::textChanged, this, [this] { showGrid(); });
    filterRow->addWidget(filter_);
    filterRow->addStretch(1);
    top->addLayout(filterRow, 1, 0);

    // Thousands of owners: the grid draws the rows in view and holds only their pictures.
    grid_ = new GridView;
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setPictureSource([this](int id) {
        const auto at = static_cast<std::size_t>(id - 1);
        return at < bitmapPaths_.size() ? QPixmap(QString::fromStdString(bitmapPaths_[at])) : QPixmap();
    });
    connect(grid_, &GridView::cellClicked, this, [this](int r, int c) { cellClicked(r, c); });
    top->addWidget(grid_, 2, 0);
    top->setRowStretch(2, 1);

    std::array<QLabel*, 2> panels{};
    const std::array<int, 2> widths{2000, 0};
    top->addWidget(makeStatusBar(std::span<QLabel*>(panels), std::span<const int>(widths)), 3, 0);
    host_.bindStatusPanels({panels[0], panels[1], nullptr, nullptr});
    host_.setStatus(1, "データ：");
    host_.setStatus(2, "保存先：" + masterRoot());
    showRows();

    std::error_code ec;
    std::filesystem::create_directories(masterRoot() + "BN", ec);
    const WindowPlacement stored = readWindowPlacement("Fuku", app_.settingsFile);
    finishSetup(kMinWidthTwips, kMinHeightTwips);
    // Resizable, never below its minimum; the grid fills what the buttons and status leave.
    const QSize minimum = size();
    setMinimumSize(minimum);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(storedWindowSize(this, stored.width, stored.height, minimum));
}

frmFUKU::~frmFUKU() = default;

std::string frmFUKU::masterRoot() const { return app_.settings.roots().master(); }

void frmFUKU::showRows()
{
    bitmapPaths_.assign(rows_.size(), std::string());
    for (const OwnerRow& row : rows_)
        if (row.hasBitmap && row.number >= 1 && static_cast<std::size_t>(row.number) <= rows_.size())
            bitmapPaths_[static_cast<std::size_t>(row.number - 1)] = row.bitmapPath;
    showGrid();
}

void frmFUKU::showGrid()
{
    shown_ = ownerRowsHolding(rows_, filter_->text().toStdString());
    grid_->setGrid(ownerGrid(rows_, shown_));
    // The owner's names and the silks description at their designed widths, widened where a
    // name or description needs more room in this font, so that neither is cut off.
    for (int c : {2, kOwnerSilksColumn}) {
        const int designed = grid_->columnWidth(c);
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, std::max(designed, grid_->columnWidth(c)));
    }
}

void frmFUKU::listOwners()
{
    // The old list goes first: thousands of owners are not held twice.
    rows_ = {};
    grid_->setGrid(GridModel{});
    PacedHost paced(host_); // each owner in panel 2, shown once a time slice
    rows_ = buildOwnerList(masterRoot(), paced);
    showRows();
}

void frmFUKU::fetch(const std::function<void(SilksFetch&)>& body, bool lockMain, bool ownersAsked)
{
    if (busy_)
        return;
    busy_ = true;
    for (QPushButton* b : buttons_)
        b->setEnabled(false);
    if (lockMain)
        mainControls_.SetMainControlsEnabled(false);
    std::string outcome;
    bool someNotWritten = false;
    {
        PacedHost paced(host_); // events once a time slice while bitmaps and owners are written
        SilksFetch work(jvLink(), paced, masterRoot(), today_());
        running_ = &work;
        body(work);
        running_ = nullptr;
        outcome = work.outcomeText(ownersAsked);
        someNotWritten = work.bitmapsFailed() > 0;
    }
    if (lockMain)
        mainControls_.SetMainControlsEnabled(true);
    for (QPushButton* b : buttons_)
        b->setEnabled(true);
    busy_ = false;
    listOwners();
    // How many bitmaps were written (the list shows the rest; without owners it says that
    // there are none); bitmaps that could not be written are also said in a box, so that a
    // store that cannot be written is noticed.
    if (!rows_.empty())
        host_.setStatus(2, outcome);
    if (someNotWritten)
        host_.message(outcome, MessageIcon::Exclamation);
    closeIfAsked();
}

void frmFUKU::drawSilks(bool onlyUnmarked)
{
    if (rows_.empty())
        listOwners();
    // The rows stay as they are while the bitmaps are drawn: the buttons and the grid's
    // clicks wait for the end, and only then is the list built again.
    fetch([this, onlyUnmarked](SilksFetch& work) { work.drawSilks(rows_, onlyUnmarked); }, false, false);
}

void frmFUKU::meetingOwners(bool fileOwners)
{
    fetch([fileOwners](SilksFetch& work) { work.meetingOwners(fileOwners); }, true, fileOwners);
}

void frmFUKU::cellClicked(int row, int column)
{
    if (busy_)
        return;
    if (row == 0) {
        sortOwnerRows(rows_, column);
        showGrid();
        return;
    }
    if (column != kOwnerMarkColumn || row > static_cast<int>(shown_.size()))
        return;
    OwnerRow& owner = rows_[shown_[static_cast<std::size_t>(row - 1)]];
    toggleMark(owner);
    grid_->setCellText(row, column, owner.cells[kOwnerMarkColumn]);
}

void frmFUKU::stopWork()
{
    if (running_)
        running_->stop();
}

} // namespace hoofline
