#pragma once
// What the main window shows, as data: the toolbar, the menu bar, the status panels, the
// minimum size. frmHFL only binds these to widgets.
#include <array>
#include <string>
#include <string_view>

namespace hoofline {

// Toolbar strip and button heights, in twips.
inline constexpr int kToolbarHeight = 435;
inline constexpr int kToolbarButtonHeight = 375;

struct ToolbarButton {
    int left;  // twips
    int width; // twips
    std::string_view caption;
    std::string_view tooltip;
    std::string_view window; // child window it shows; empty for the close button
};
inline constexpr int kToolbarButtonCount = 8;
extern const std::array<ToolbarButton, kToolbarButtonCount> kToolbarButtons;

// Top-level menus in menu-bar order. A menu with a command acts when chosen; the others hold
// items. The two hidden ones have no action.
enum class MainMenu { JraVan, Pat, Tfjv, Excel, Settings, Help, Close };
struct MainMenuEntry {
    MainMenu menu;
    std::string_view caption;
    bool hidden;
    bool command; // acts itself instead of opening a list of items
};
inline constexpr int kMainMenuCount = 7;
extern const std::array<MainMenuEntry, kMainMenuCount> kMainMenus;

// Status panel widths (twips), panels 1..4.
inline constexpr std::array<int, 4> kStatusPanelWidths{1800, 5000, 3300, 1500};

// Smallest normal-state size, twips.
inline constexpr int kMainMinWidth = 12315;
inline constexpr int kMainMinHeight = 8900;

// Addresses opened in the default browser.
inline constexpr std::string_view kJvLinkDownloadUrl = "https://jra-van.jp/dlb/";
inline constexpr std::string_view kDataScheduleUrl = "https://jra-van.jp/dlb/sdv/schedule.html";
inline constexpr std::string_view kHomePageUrl = "https://jra-van.jp/";

// Documents of the program folder (the history of changes is also shipped with the program).
inline constexpr std::string_view kHelpFile = "Hoofline.chm";
inline constexpr std::string_view kNotesFile = "Hoofline履歴.txt";

// "Hoofline ver 3.0.12".
std::string mainCaption(std::string_view productName, std::string_view version);

// Panel 1: "JVLinkFile 保存する" for save flag 1, "JVLinkFile 保存しない" for 0.
std::string saveFlagPanelText(int saveFlag);
// Panel 2: "保存先 " + the save folder.
std::string savePathPanelText(std::string_view savePath);
// Panel 3: "JvInit 正常" for 0, else "JvInit エラー" + the result text of the code.
std::string initPanelText(int initResult);
// Panel 4: "JVLink ver " + number of characters 1-2 + "." + character 3 + "." + character 4
// ("0351" gives "JVLink ver 3.5.1"). Missing characters read as empty.
std::string versionPanelText(std::string_view jvLinkVersion);

// The version box's text; it holds the line "ver " + version.
std::string versionBoxText(std::string_view productName, std::string_view version);

} // namespace hoofline
