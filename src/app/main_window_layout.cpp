/*
 * Holds the fixed toolbar and menu tables of the main window and builds the texts of its caption,
 * status panels and version box.
 */
#include "app/main_window_layout.h"

#include "acquire/result_text.h"
#include "base/settings_file.h"

namespace hoofline {

// The last button, 閉じる, names no child window.
const std::array<ToolbarButton, kToolbarButtonCount> kToolbarButtons{{
    {0, 1215, "レース情報", "レース情報データベース", "frmDIFF"},
    {1200, 1215, "速報オッズ", "速報オッズ今週データ", "frmODDS"},
    {2400, 1215, "データビュア", "データビュア", "frmFILE"},
    {3600, 1215, "馬主勝負服", "馬主勝負服", "frmFUKU"},
    {4800, 3255, "特別登録・出馬表・新聞・血統", "特別登録馬・開催出走馬・競馬新聞・五代血統表", "frmDEN"},
    {8040, 1935, "払戻シュミレーション", "払戻シュミレーション", "frmPAY"},
    {9960, 1095, "お知らせ", "お知らせ（速報開催情報・変更内容）", "frmINFO"},
    {11040, 1095, "閉じる", "閉じる", ""},
}};

const std::array<MainMenuEntry, kMainMenuCount> kMainMenus{{
    {MainMenu::JraVan, "JRA-VAN(&V)", false, false},
    {MainMenu::Pat, "PATデータ出力(&P)", false, true},
    {MainMenu::Tfjv, "TFJVファイル(&T)", true, false},
    {MainMenu::Excel, "エクセルファイル(&E)", true, false},
    {MainMenu::Settings, "設定(&S)", false, false},
    {MainMenu::Help, "ヘルプ(&H)", false, false},
    {MainMenu::Close, "閉じる(&X)", false, true},
}};

std::string mainCaption(std::string_view productName, std::string_view version)
{
    // For example ("Hoofline", "1.0") gives "Hoofline ver 1.0".
    return std::string(productName) + " ver " + std::string(version);
}

std::string saveFlagPanelText(int saveFlag)
{
    // Only 1 shows 保存する; every other value shows 保存しない.
    return std::string("JVLinkFile ") + (saveFlag == 1 ? "保存する" : "保存しない");
}

std::string savePathPanelText(std::string_view savePath) { return "保存先 " + std::string(savePath); }

std::string initPanelText(int initResult)
{
    // Zero shows success; any other code has its ResultText appended after エラー.
    return initResult == 0 ? std::string("JvInit 正常") : "JvInit エラー" + ResultText(initResult);
}

std::string versionPanelText(std::string_view v)
{
    // Parts past the end come out empty rather than throwing, so "0312" gives "JVLink ver 3.1.2"
    // and a shorter string leaves empty parts.
    auto part = [v](std::size_t pos, std::size_t len) {
        return pos < v.size() ? std::string(v.substr(pos, len)) : std::string();
    };
    // The first two characters are a number ("03" shows as 3), as a settings value reads.
    return "JVLink ver " + std::to_string(IniNumber(part(0, 2))) + "." + part(2, 1) + "." + part(3, 1);
}

std::string versionBoxText(std::string_view productName, std::string_view version)
{
    // Lines are separated by CR LF.
    return std::string(productName) + "\r\nver " + std::string(version) +
           "\r\n\r\nJRA-VAN データの蓄積・閲覧ソフト\r\nHoofline 開発チーム";
}

} // namespace hoofline
