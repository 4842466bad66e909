/*
 * Builds the data file viewer window and hands each user action to a StoreViewer, which holds the
 * listed folders, the files and the status panel texts; this window only draws them back into its
 * lists and labels. Choosing a kind, choosing a course other than the first, or pressing 読込 lists
 * again. Clicking a folder refills the files. Clicking a file reads its lines into the text box
 * and keeps their stored bytes in shownLines_. Mouse and caret key releases in the text then turn
 * the caret's character position into byte offsets for panels 2 and 3 and the field line. Trashing
 * and opening go through the FileShell given at construction.
 */
#include "views/viewer/frmFILE.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <filesystem>

#include "acquire/jv_link.h"
#include "base/app_start.h"
#include "base/twips.h"
#include "records/record_fields.h"
#include "ui/desktop.h"
#include "ui/window_parts.h"
#include "views/viewer/caret_bytes.h"
#include "views/viewer/home_trash.h"

namespace hoofline {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The rows at `shown` (all when null); each item keeps the index of its row.
void fillRows(QTreeWidget* list, const std::vector<StoreViewer::Row>& rows,
              const std::vector<std::size_t>* shown = nullptr)
{
    list->clear();
    auto add = [&](std::size_t i) {
        auto* item = new QTreeWidgetItem(list, QStringList{qs(rows[i].name), qs(rows[i].folder)});
        // The item keeps its index into rows, not its place in the list. A filtered or re-sorted
        // list still leads back to the right row of viewer_.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    };
    // With a filter, only the indices that filesHolding returned are added, in the order it gave
    // them.
    if (shown)
        for (std::size_t i : *shown)
            add(i);
    else
        for (std::size_t i = 0; i < rows.size(); ++i)
            add(i);
}

// Only the release of one of these keys refreshes the byte panels and the field line. End, Page
// Up, Page Down and typing leave them as they were until the next click or caret key.
bool isCaretKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

// Shift-JIS bytes before a document position of the shown lines, each line end counted as the
// stored CR LF. Positions within a block are UTF-16 units: one per character, as every
// Shift-JIS character decodes within the basic plane.
long long bytesBefore(const QTextDocument* document, const std::vector<std::string>& sjisLines, int position)
{
    const QTextBlock block = document->findBlock(position);
    // The character within the block: position 25 in a block starting at 20 is character 5 of that
    // line.
    return textByteOffset(sjisLines, static_cast<std::size_t>(block.blockNumber()),
                          static_cast<std::size_t>(position - block.position()));
}

} // namespace

FileShell desktopFileShell()
{
    return {
        [](const std::string& path) {
            // Trashing counts as done only when moveToTrashFolder gives back no reason. With
            // neither variable giving an absolute folder, the trash folder is empty and the move
            // reports a failure.
            return moveToTrashFolder(path, homeTrashFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))).empty();
        },
        [](const std::string& path) { return openWithDesktop(qs(path)); }};
}

frmFILE::frmFILE(const ChildWindowContext& context, FileShell shell)
    : ChildWindow(context, nullptr, QStringLiteral("frmFILE"), QStringLiteral("JRA-VANデータファイルビュア"), "File"),
      shell_(std::move(shell)), viewer_(context.app.settings.roots())
{
    // Laid out to fit the window's fixed size: a strip of the year and the sorting buttons;
    // the kinds, courses and action buttons beside the folder and file lists; the record text
    // across the window, so that as much of a record as possible is in view; the status bar.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 2);
    top->setSpacing(3);
    auto* strip = new QHBoxLayout;
    strip->addWidget(buildYear());
    strip->addWidget(buildSortButtons("Sub Folder Sort", QStringLiteral("Folder"), true));
    strip->addWidget(buildSortButtons("ファイル並替", QStringLiteral("File"), false));
    strip->addStretch(1);
    // Narrows the file list to the names that hold what is typed.
    auto* filterLabel = new QLabel(QStringLiteral("絞込"));
    strip->addWidget(filterLabel);
    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("TextFilter"));
    filter_->setPlaceholderText(QStringLiteral("ファイル名"));
    filter_->setClearButtonEnabled(true);
    // 96 dots per inch is used when the widget reports none, so the cap of 1800 twips always comes
    // out positive.
    filter_->setMaximumWidth(twipsToPixels(1800, logicalDpiX() > 0 ? logicalDpiX() : 96.0));
    filterLabel->setBuddy(filter_);
    // Every change of the text refilters the files already listed; nothing is read from disk
    // again.
    connect(filter_, &QLineEdit::textChanged, this, [this] { showFiles(); });
    strip->addWidget(filter_);
    top->addLayout(strip);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(buildKinds());
    left->addWidget(buildCourses());
    left->addWidget(buildButtons());
    left->addStretch(1);
    middle->addLayout(left);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    folders_ = makeReportList({{"Sub Folder", 1300}, {"Directory", 5000}}, QStringLiteral("ListViewFolder"), false);
    files_ = makeReportList({{"ファイル", 3500}, {"フォルダ", 5000}}, QStringLiteral("ListViewFile"), false);
    // Only itemClicked chooses. Moving the current item with the keyboard neither chooses a folder
    // nor reads a file.
    connect(folders_, &QTreeWidget::itemClicked, this, [this] { chooseFolder(); });
    connect(files_, &QTreeWidget::itemClicked, this, [this] { chooseFile(); });
    right->addWidget(folders_, 1);
    right->addWidget(files_, 1);
    middle->addLayout(right, 1);
    top->addLayout(middle);

    text_ = new QPlainTextEdit;
    text_->setObjectName(QStringLiteral("TextFile"));
    // Without wrapping, each stored line stays one text block. A block number is then the index
    // into shownLines_ that showCaret relies on.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-width font keeps the byte columns of fixed-layout records under one another.
    QFont fixed(QStringLiteral("ＭＳ ゴシック"));
    fixed.setPointSizeF(11.25);
    fixed.setStyleHint(QFont::Monospace);
    text_->setFont(fixed);
    // Key events reach the edit itself and mouse events reach its viewport, so both are filtered.
    text_->installEventFilter(this);
    text_->viewport()->installEventFilter(this);
    // A few record lines at least, beside the scroll bar.
    text_->setMinimumHeight(4 * QFontMetrics(fixed).lineSpacing() + 2 * text_->frameWidth() +
                            text_->horizontalScrollBar()->sizeHint().height());
    top->addWidget(text_, 1);

    // The field of the record layout under the caret, with the caret's column: a line of its
    // own above the status bar, whose five panels of fixed width leave no room for it.
    fieldPanel_ = new QLabel;
    fieldPanel_->setObjectName(QStringLiteral("PanelField"));
    fieldPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fieldPanel_->setMinimumWidth(1);
    fieldPanel_->setToolTip(QStringLiteral("現在桁の項目（開始桁: 項目名 意味 (バイト数)）"));
    top->addWidget(fieldPanel_);

    // Five panels of 1600 twips from the left edge; the last, the file's name, also takes the
    // rest of the bar, so that a long name is not cut off.
    const std::array<int, 5> widths{1600, 1600, 1600, 1600, 0};
    QWidget* bar = makeStatusBar(std::span<QLabel*>(statusPanels_), std::span<const int>(widths));
    for (QLabel* panel : statusPanels_)
        panel->setAlignment(Qt::AlignCenter);
    // The fifth panel's width is 0 in widths. This minimum keeps it at least as wide as the other
    // four.
    statusPanels_[4]->setMinimumWidth(twipsToPixels(1600, logicalDpiX() > 0 ? logicalDpiX() : 96.0));
    top->addWidget(bar);
    // Only the first four panels are bound to the host. The fifth, the file name, is filled by
    // this window from panels()[4].
    host_.bindStatusPanels({statusPanels_[0], statusPanels_[1], statusPanels_[2], statusPanels_[3]});

    finishSetup(9615, 7215, false);
}

frmFILE::~frmFILE() = default;

QWidget* frmFILE::buildYear()
{
    auto* frame = new QGroupBox(QStringLiteral("年度または生年"));
    frame->setObjectName(QStringLiteral("FrameYear"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    year_ = new QLineEdit(QString::number(QDate::currentDate().year()));
    year_->setObjectName(QStringLiteral("TextYear"));
    year_->setMaximumWidth(60);
    row->addWidget(year_);
    auto* spin = new QWidget;
    spin->setObjectName(QStringLiteral("UpDownYear"));
    auto* arrows = new QVBoxLayout(spin);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // The down arrow adds one year, the up arrow takes one away.
    for (auto [name, arrow, step] :
         {std::tuple{"UpDownYearUp", Qt::UpArrow, -1}, {"UpDownYearDown", Qt::DownArrow, 1}}) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromUtf8(name));
        b->setArrowType(arrow);
        b->setFixedSize(16, 11);
        // Stepping only changes the text. The listing follows when 読込 is pressed.
        connect(b, &QToolButton::clicked, this, [this, step] { stepYear(year_, step); });
        arrows->addWidget(b);
    }
    row->addWidget(spin);
    auto* read = makeButton("読込", QStringLiteral("CommandRead"));
    connect(read, &QPushButton::clicked, this, [this] { listKind(); });
    row->addWidget(read);
    return frame;
}

QWidget* frmFILE::buildKinds()
{
    auto* frame = new QGroupBox(QStringLiteral("データファイル種別"));
    frame->setObjectName(QStringLiteral("FrameKind"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    // Eight kinds to a column: kind 10 sits in row 2 of column 1.
    for (int i = 0; i < kViewerKindCount; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(viewerKinds()[static_cast<std::size_t>(i)].caption));
        option->setObjectName(QStringLiteral("OptionKind%1").arg(i));
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires for the option going off as well as the one going on. Skipping the
            // first keeps each choice to one listing.
            if (!on)
                return;
            viewer_.setKind(i);
            listKind();
        });
        kinds_[static_cast<std::size_t>(i)] = option;
        grid->addWidget(option, i % 8, i / 8);
    }
    {
        // With the signal blocked, checking the first kind while the window is built neither sets
        // a kind nor lists anything.
        const QSignalBlocker quiet(kinds_[0]);
        kinds_[0]->setChecked(true);
    }
    return frame;
}

QWidget* frmFILE::buildCourses()
{
    auto* frame = new QGroupBox(QStringLiteral("レコードコース"));
    frame->setObjectName(QStringLiteral("FrameCourse"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    courses_ = new QListWidget;
    courses_->setObjectName(QStringLiteral("ListCourse"));
    courses_->setFlow(QListView::LeftToRight);
    courses_->setWrapping(true);
    courses_->setMaximumHeight(48);
    for (const char* course : viewerCourses())
        courses_->addItem(QString::fromUtf8(course));
    // Set before the connection is made, so this choice lists nothing either.
    courses_->setCurrentRow(0);
    // Choosing "馬場" (no course) does not list again.
    connect(courses_, &QListWidget::currentRowChanged, this, [this](int row) {
        // currentRowChanged sends -1 when no row is current, which is taken as course 0. Neither
        // row 0 nor -1 lists again.
        viewer_.setCourse(std::max(row, 0));
        if (row > 0)
            listKind();
    });
    row->addWidget(courses_);
    return frame;
}

QWidget* frmFILE::buildSortButtons(const char* caption, const QString& name, bool folders)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption));
    frame->setObjectName(QStringLiteral("FrameSort") + name);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    for (bool ascending : {true, false}) {
        auto* b = makeButton(ascending ? "A-Z" : "Z-A", QStringLiteral("Command") + name + (ascending ? "AZ" : "ZA"));
        // Each button re-sorts the viewer's rows and redraws only its own list. The file list
        // keeps the filter through showFiles.
        connect(b, &QPushButton::clicked, this, [this, folders, ascending] {
            if (folders) {
                viewer_.sortFolders(ascending);
                showFolders();
            } else {
                viewer_.sortFiles(ascending);
                showFiles();
            }
        });
        row->addWidget(b);
    }
    return frame;
}

QWidget* frmFILE::buildButtons()
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* remove = makeButton("削除", QStringLiteral("CommandDelete"));
    auto* open = makeButton("開く", QStringLiteral("CommandOpen"));
    auto* close = makeButton("閉じる", QStringLiteral("CommandClose"));
    connect(remove, &QPushButton::clicked, this, [this] { deleteFile(); });
    connect(open, &QPushButton::clicked, this, [this] { openFile(); });
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    row->addWidget(remove);
    row->addWidget(open);
    row->addWidget(close);
    return box;
}

void frmFILE::showFolders() { fillRows(folders_, viewer_.folders()); }
void frmFILE::showFiles()
{
    // The filter goes to the viewer as UTF-8. Its indices decide which files are drawn.
    const std::vector<std::size_t> shown = viewer_.filesHolding(filter_->text().toStdString());
    fillRows(files_, viewer_.files(), &shown);
}

void frmFILE::showPanels()
{
    for (std::size_t i = 0; i < statusPanels_.size(); ++i)
        statusPanels_[i]->setText(qs(viewer_.panels()[i]));
}

void frmFILE::showError() { host_.message(viewer_.error(), MessageIcon::Error); }

int frmFILE::selectedRow(QTreeWidget* list) const
{
    QTreeWidgetItem* item = list->currentItem();
    // -1 when nothing is current. Otherwise this is the row index fillRows stored, not the item's
    // place in the list.
    return item ? static_cast<int>(item->data(0, Qt::UserRole).toULongLong()) : -1;
}

void frmFILE::listKind()
{
    viewer_.setYear(yearOf(year_));
    // The lists and panels are redrawn and the text cleared even when listing fails. The window
    // shows whatever the viewer kept, and the error comes after.
    const bool ok = viewer_.listKind();
    showFolders();
    showFiles();
    text_->clear();
    // Cleared together with the text, so showCaret never measures against the previous file's
    // bytes.
    shownLines_.clear();
    fieldPanel_->clear();
    showPanels();
    if (!ok)
        showError();
}

void frmFILE::chooseFolder()
{
    // A row of -1 is passed on as it is. On failure the files are still redrawn before the error
    // shows.
    const bool ok = viewer_.chooseFolder(selectedRow(folders_));
    showFiles();
    showPanels();
    if (!ok)
        showError();
}

void frmFILE::chooseFile()
{
    const int row = selectedRow(files_);
    if (row < 0)
        return;
    const StoreViewer::Row& file = viewer_.files()[static_cast<std::size_t>(row)];
    std::error_code ec;
    // A file gone from disk is skipped silently, and the previous text stays shown.
    if (!std::filesystem::exists(file.path(), ec))
        return;
    std::vector<std::string> lines;
    std::string error;
    // lines gets the text to show; shownLines_ gets the same lines as stored, which the caret
    // offsets are counted in.
    const bool ok = readFileLines(file.path(), lines, error, &shownLines_);
    QString text;
    for (const std::string& line : lines)
        text += qs(line) + QLatin1Char('\n');
    text_->setPlainText(text);
    fieldPanel_->clear();
    viewer_.panels()[4] = file.name;
    showPanels();
    // On a read error, whatever lines were read are still shown before the message.
    if (!ok)
        host_.message(error, MessageIcon::Error);
}

void frmFILE::deleteFile()
{
    const int row = selectedRow(files_);
    if (viewer_.files().empty() || row < 0)
        return;
    const std::string path = viewer_.files()[static_cast<std::size_t>(row)].path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    if (host_.message("「" + viewer_.files()[static_cast<std::size_t>(row)].name + "」をごみ箱に移動しますか？",
                      MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // Even when trashing fails, the lists are rebuilt below, so they match what is on disk.
    if (!shell_.moveToTrash(path))
        host_.message(path + "\r\nごみ箱に移動できませんでした。", MessageIcon::Error);
    const bool ok = viewer_.relistAfterDelete(selectedRow(folders_));
    showFiles();
    // The folder list is redrawn only when the delete left no folders. Otherwise its rows and
    // current item stay as they were.
    if (viewer_.folders().empty())
        showFolders();
    text_->clear();
    shownLines_.clear();
    showPanels();
    if (!ok)
        showError();
}

void frmFILE::openFile()
{
    const int row = selectedRow(files_);
    if (row < 0)
        return;
    const std::string path = viewer_.files()[static_cast<std::size_t>(row)].path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    // Failing to open only informs; the lists and text are untouched.
    if (!shell_.open(path))
        host_.message("拡張子が関連付けされていません", MessageIcon::Information);
}

void frmFILE::showCaret()
{
    const QTextCursor cursor = text_->textCursor();
    const QTextDocument* document = text_->document();
    const long long before = bytesBefore(document, shownLines_, cursor.position());
    const long long selected = bytesBefore(document, shownLines_, cursor.selectionEnd()) -
                               bytesBefore(document, shownLines_, cursor.selectionStart());
    // The two texts become panels 2 and 3, the caret's offset and the selection's size.
    const std::array<std::string, 2> texts = caretTexts(before, selected);
    viewer_.panels()[2] = texts[0];
    viewer_.panels()[3] = texts[1];
    showPanels();
    // The caret's byte within its own line names the field there.
    const QTextBlock block = document->findBlock(cursor.position());
    const auto line = static_cast<std::size_t>(block.blockNumber());
    QString field;
    if (line < shownLines_.size()) {
        const std::size_t bytes =
            sjisByteOffset(shownLines_[line], static_cast<std::size_t>(cursor.position() - block.position()));
        // fieldPanelText takes a column counted from 1, so a caret before the first byte asks for
        // column 1.
        field = qs(fieldPanelText(shownLines_[line], static_cast<int>(bytes) + 1));
    }
    fieldPanel_->setText(field);
}

bool frmFILE::eventFilter(QObject* watched, QEvent* event)
{
    // Releases are used, not presses, so the caret has already moved when it is measured. The
    // event then goes on to the base filter unchanged.
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonRelease)
        showCaret();
    else if (watched == text_ && event->type() == QEvent::KeyRelease &&
             isCaretKey(static_cast<QKeyEvent*>(event)->key()))
        showCaret();
    return ChildWindow::eventFilter(watched, event);
}

} // namespace hoofline
