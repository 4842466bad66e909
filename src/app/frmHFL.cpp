#include "app/frmHFL.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

#include "acquire/jv_link.h"
#include "app/database_dialog_qt.h"
#include "app/frmSET.h"
#include "app/help_documents.h"
#include "app/main_window_layout.h"
#include "base/app_start.h"
#include "base/settings_file.h"
#include "base/twips.h"
#include "base/window_placement.h"
#include "ui/child_windows.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/mdi_arrange.h"
#include "ui/window_parts.h"

namespace hoofline {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The windows that save their settings when the main window closes.
constexpr std::array<const char*, 3> kClosedWithMain{"frmDIFF", "frmODDS", "frmFILE"};

PixelRect pixelRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

// The available area (without panels and docks) of the screen a point lies on, or of the
// primary screen when it lies on none.
QRect availableArea(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

frmHFL::frmHFL(AppStart& app, std::unique_ptr<JvLink> jvLink, ChildWindowTable windows, JvLinkMaker makeWindowLink,
               Desktop* desktop, QWidget* parent)
    : QMainWindow(parent), app_(app), jvLink_(std::move(jvLink)), windows_(std::move(windows)),
      makeWindowLink_(std::move(makeWindowLink)), desktop_(desktop ? *desktop : realDesktop_), mdi_(new QMdiArea)
{
    setObjectName(QStringLiteral("frmHFL"));
    setWindowTitle(qs(mainCaption(app_.productName, app_.version)));
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    documentFolders_ = documentFolders(app_.programFolder, QCoreApplication::applicationDirPath().toStdString(),
#ifdef HOOFLINE_SOURCE_DOC_DIR
                                       HOOFLINE_SOURCE_DOC_DIR
#else
                                       {}
#endif
    );
    // As on the desktop's MDI clients: a child window larger than the client area (the
    // download window at the main window's first size) can be scrolled into view.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    buildToolbar();
    buildMenus();
    buildWindowMenu();
    buildStatusBar();
    placeFromSettings();
    initJvLink();
    SetMainControlsEnabled(true);
}

frmHFL::~frmHFL()
{
    // The child windows go with the MDI area after this: their going updates no menu.
    disconnect(mdi_, nullptr, this, nullptr);
}

double frmHFL::dpi() const
{
    const QScreen* s = screen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

int frmHFL::px(int twips) const { return twipsToPixels(twips, dpi()); }

void frmHFL::buildToolbar()
{
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("Toolbar1"));
    installFontSubstitutions();
    strip->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    strip->setFixedHeight(px(kToolbarHeight));
    const int top = (px(kToolbarHeight) - px(kToolbarButtonHeight)) / 2;
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        const ToolbarButton& b = kToolbarButtons[i];
        auto* button = new QPushButton(qs(b.caption), strip);
        button->setObjectName(QStringLiteral("Button%1").arg(i));
        button->setToolTip(qs(b.tooltip));
        button->setGeometry(px(b.left), top, px(b.width), px(kToolbarButtonHeight));
        button->setFocusPolicy(Qt::TabFocus);
        const std::string window(b.window);
        if (window.empty())
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        else
            connect(button, &QPushButton::clicked, this, [this, window] { showChildWindow(window); });
        buttons_[i] = button;
    }
    // The strip sits above the MDI area, both filling the window's width.
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(mdi_, 1);
    setCentralWidget(body);
}

void frmHFL::buildMenus()
{
    QMenuBar* bar = menuBar();
    for (int i = 0; i < kMainMenuCount; ++i) {
        const MainMenuEntry& entry = kMainMenus[i];
        QAction* action = nullptr;
        if (entry.command) {
            action = bar->addAction(qs(entry.caption));
            if (entry.menu == MainMenu::Pat)
                connect(action, &QAction::triggered, this, [this] { showChildWindow("frmPAT"); });
            else
                connect(action, &QAction::triggered, this, &QWidget::close);
        } else {
            QMenu* menu = bar->addMenu(qs(entry.caption));
            action = menu->menuAction();
            auto item = [this, menu](const char* caption, auto slot) {
                QAction* a = menu->addAction(QString::fromUtf8(caption));
                connect(a, &QAction::triggered, this, slot);
                return a;
            };
            switch (entry.menu) {
            case MainMenu::JraVan:
                item("JV-LINK ダウンロード", [this] { desktop_.open(qs(kJvLinkDownloadUrl)); });
                item("データ更新スケジュール", [this] { desktop_.open(qs(kDataScheduleUrl)); });
                menu->addSeparator();
                item("設定内容", [this] { showJvLinkSettings(); });
                break;
            case MainMenu::Settings:
                item("初期設定", [this] { showInitialSettings(); });
                item("設定ファイル", [this] { openSettingsFile(); });
                item("データベース出力", [this] { showDatabaseDialog(); });
                menu->addSeparator();
                item("プリンター", [this] { showPrinterDialog(); });
                break;
            case MainMenu::Help:
                item("開く", [this] { showHelp(); });
                menu->addSeparator();
                item("補足テキスト", [this] { openNotes(); });
                menu->addSeparator();
                item("ホームページ", [this] { desktop_.open(qs(kHomePageUrl)); });
                item("バージョン", [this] { showVersionBox(); });
                break;
            default: break; // the hidden menus have no items and no action
            }
        }
        action->setObjectName(QStringLiteral("Menu%1").arg(i));
        action->setVisible(!entry.hidden);
        menus_[i] = action;
    }
}

void frmHFL::buildWindowMenu()
{
    // After the other menus. It opens no window, so it stays usable while a download holds
    // the others: the user can look at another window meanwhile.
    windowMenu_ = menuBar()->addMenu(QStringLiteral("ウィンドウ(&W)"));
    windowMenu_->menuAction()->setObjectName(QStringLiteral("MenuWindow"));
    connect(windowMenu_, &QMenu::aboutToShow, this, &frmHFL::fillWindowMenu);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmHFL::fillWindowMenu);

    // The keys belong to the main window, so that they act whichever child has the focus.
    auto key = [this](const QString& name, const QKeySequence& sequence, auto slot) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcut(sequence);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
    };
    key(QStringLiteral("ActionCloseChild"), QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { closeActiveChild(); });
    key(QStringLiteral("ActionNextChild"), QKeySequence(Qt::CTRL | Qt::Key_Tab),
        [this] { activateNeighbour(mdi_, 1); });
    key(QStringLiteral("ActionPreviousChild"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
        [this] { activateNeighbour(mdi_, -1); });
    fillWindowMenu();
}

void frmHFL::fillWindowMenu()
{
    windowMenu_->clear();
    QAction* cascade = windowMenu_->addAction(QStringLiteral("重ねて表示"), this, [this] { cascadeWindows(mdi_); });
    cascade->setObjectName(QStringLiteral("MenuCascade"));
    QAction* tile = windowMenu_->addAction(QStringLiteral("並べて表示"), this, [this] { tileWindows(mdi_); });
    tile->setObjectName(QStringLiteral("MenuTile"));
    const QList<QMdiSubWindow*> windows = openWindows(mdi_);
    if (windows.isEmpty())
        return;
    windowMenu_->addSeparator();
    int n = 0;
    for (QMdiSubWindow* sub : windows) {
        ++n;
        // "&1 ..." up to nine, the rest without an access key.
        const QString number = n <= 9 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n);
        QAction* item = windowMenu_->addAction(number + sub->widget()->windowTitle());
        item->setObjectName(QStringLiteral("MenuWindow_") + sub->widget()->objectName());
        item->setCheckable(true);
        item->setChecked(sub == mdi_->activeSubWindow());
        const QPointer<QMdiSubWindow> target(sub);
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                bringForward(mdi_, target);
            fillWindowMenu();
        });
    }
}

void frmHFL::closeActiveChild()
{
    if (QMdiSubWindow* sub = mdi_->activeSubWindow())
        sub->close();
}

void frmHFL::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setMinimumWidth(px(kStatusPanelWidths[i]));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel);
        panels_[i] = panel;
    }
}

void frmHFL::placeFromSettings()
{
    // Below the minimum the window is raised to it; the settings hold 0 on a first run.
    setMinimumSize(px(kMainMinWidth), px(kMainMinHeight));
    const WindowPlacement p = readWindowPlacement("Main", app_.settingsFile);
    // Position of the frame, size of the inner area: as the close saves them. Whatever the
    // file says, the window starts on the screen (its frame is known once it is shown).
    PixelRect placed{px(p.left), px(p.top), std::max(px(p.width), minimumWidth()),
                     std::max(px(p.height), minimumHeight())};
    const QRect area = availableArea(QPoint(placed.left, placed.top));
    if (!area.isEmpty())
        placed = keepInside(placed, pixelRect(area), minimumWidth(), minimumHeight());
    move(placed.left, placed.top);
    resize(placed.width, placed.height);
}

void frmHFL::keepOnScreen()
{
    const QRect frame = frameGeometry();
    const QRect area = availableArea(frame.topLeft());
    if (area.isEmpty() || area.contains(frame))
        return;
    const QSize margins = frame.size() - size();
    const PixelRect kept = keepInside(pixelRect(frame), pixelRect(area), minimumWidth() + margins.width(),
                                      minimumHeight() + margins.height());
    resize(kept.width - margins.width(), kept.height - margins.height());
    move(kept.left, kept.top);
}

void frmHFL::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Once the window system has placed the frame.
        QTimer::singleShot(0, this, &frmHFL::keepOnScreen);
    }
}

void frmHFL::initJvLink()
{
    const int r = jvLink_ ? jvLink_->JvInit(app_.softwareId) : -1;
    if (jvLink_) {
        std::error_code ec;
        const std::string folder = jvLink_->savePath();
        if (folder.empty() || !std::filesystem::is_directory(folder, ec))
            jvLink_->settingsDialog();
    }
    panels_[0]->setText(qs(saveFlagPanelText(jvLink_ ? jvLink_->saveFlag() : 0)));
    panels_[1]->setText(qs(savePathPanelText(jvLink_ ? jvLink_->savePath() : std::string())));
    panels_[2]->setText(qs(initPanelText(r)));
    panels_[3]->setText(qs(versionPanelText(jvLink_ ? jvLink_->version() : std::string())));
}

void frmHFL::SetMainControlsEnabled(bool enabled)
{
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        const std::string window(kToolbarButtons[i].window);
        // A button whose window is not built into this program stays disabled.
        const bool available = window.empty() || windows_.count(window) > 0;
        buttons_[i]->setEnabled(enabled && available);
    }
    for (QAction* menu : menus_)
        menu->setEnabled(enabled);
}

QWidget* frmHFL::childWindow(const std::string& name) const
{
    auto it = children_.find(name);
    return it != children_.end() && it->second ? it->second->widget() : nullptr;
}

void frmHFL::showWorkAfterClose(const std::string& window, const std::string& text)
{
    if (text.empty())
        workAfterClose_.erase(window);
    else
        workAfterClose_[window] = text;
    QString message;
    for (const auto& [name, work] : workAfterClose_)
        message += (message.isEmpty() ? QString() : QStringLiteral("　")) + qs(work);
    if (message.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(message);
}

QWidget* frmHFL::showChildWindow(const std::string& name)
{
    auto it = children_.find(name);
    if (it != children_.end() && it->second) {
        QMdiSubWindow* sub = it->second;
        QWidget* window = sub->widget();
        // A window that closed itself (its own "閉じる") leaves a frame that goes too; the
        // window is made anew below.
        if (window && !(window->isHidden() && !sub->isHidden())) {
            sub->showNormal();
            keepInsideMdiArea(sub);
            mdi_->setActiveSubWindow(sub);
            window->setFocus();
            return window;
        }
        sub->close();
        children_.erase(it);
    }
    auto entry = windows_.find(name);
    if (entry == windows_.end())
        return nullptr;
    const ChildWindowFactory& make = entry->second;
    ChildWindowContext context{
        app_, *this, this, [this](const std::string& n) { return showChildWindow(n); }, makeWindowLink_, &desktop_};
    QWidget* window = make(context);
    if (!window)
        return nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        dialog->exec();
        delete dialog;
        return nullptr;
    }
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    leaveKeysToMainWindow(sub);
    // However the window is closed (its frame's close box or its own "閉じる" button), its
    // frame goes with it rather than staying empty on the screen.
    connect(window, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    sub->setObjectName(QString::fromStdString(name) + QStringLiteral("Frame"));
    children_[name] = sub;
    sub->show();
    mdi_->setActiveSubWindow(sub);
    window->setFocus();
    return window;
}

void frmHFL::showInitialSettings()
{
    frmSET dialog(app_, desktop_, this);
    dialog.exec();
}

void frmHFL::showVersionBox()
{
    desktop_.message(this, versionBoxText(app_.productName, app_.version), MessageIcon::Information);
}

void frmHFL::showHelp()
{
    // A help file of the program folder opens in its own program; otherwise the user guide
    // shipped with the program opens in the desktop's browser. Without either nothing happens.
    const std::filesystem::path help = app_.programFolder / std::string(kHelpFile);
    std::error_code ec;
    if (std::filesystem::is_regular_file(help, ec)) {
        desktop_.open(QString::fromStdString(help.string()));
        return;
    }
    if (const auto guide = findDocument(kGuideFile, documentFolders_))
        desktop_.open(QString::fromStdString(guide->string()));
}

void frmHFL::openNotes()
{
    // The history of changes: the program folder's own copy, else the one shipped beside the guide.
    if (const auto notes = findDocument(kNotesFile, documentFolders_))
        desktop_.open(QString::fromStdString(notes->string()));
    else
        desktop_.open(QString::fromStdString((app_.programFolder / std::string(kNotesFile)).string()));
}

void frmHFL::showDatabaseDialog()
{
    editDatabaseSettings(app_.settings, QString::fromStdString((app_.programFolder / "Hoofline.db").string()), this);
}

void frmHFL::openSettingsFile()
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(app_.settingsFile, ec))
        desktop_.open(QString::fromStdString(app_.settingsFile.string()));
}

void frmHFL::showPrinterDialog()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    QPrintDialog dialog(printer_.get(), this);
    dialog.exec(); // cancelling keeps the printer as it was
}

void frmHFL::showJvLinkSettings()
{
    if (jvLink_) {
        jvLink_->settingsDialog();
        panels_[0]->setText(qs(saveFlagPanelText(jvLink_->saveFlag())));
        panels_[1]->setText(qs(savePathPanelText(jvLink_->savePath())));
    }
}

void frmHFL::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    WriteIni(kSectionApp, "Version", app_.version, app_.settingsFile);
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // The frame's position and the inner area's size, as the load restores them.
    const QPoint at = pos();
    const double d = dpi();
    saveWindowPlacement(
        "Main",
        {pixelsToTwips(at.y(), d), pixelsToTwips(at.x(), d), pixelsToTwips(width(), d), pixelsToTwips(height(), d)},
        true, normal, app_.settingsFile);
    // These windows save their own settings as they close; the others are not asked.
    for (const char* name : kClosedWithMain) {
        auto it = children_.find(name);
        if (it != children_.end() && it->second)
            it->second->close();
    }
    event->accept();
    emit closed();
}

} // namespace hoofline
