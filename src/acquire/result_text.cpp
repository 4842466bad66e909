/*
 * Turns a result code into its display text by a linear search of a fixed table of codes and
 * messages. The codes are distinct, so the first match is the only one.
 */
#include "acquire/result_text.h"

#include <array>
#include <string_view>

namespace hoofline {
namespace {

struct ResultMessage {
    int code;
    std::string_view message;
};

// The 29 in the type must equal the number of entries: any extra slots would hold code 0 with an
// empty message, so code 0 would give "0 " with a trailing blank.
constexpr std::array<ResultMessage, 29> kMessages{{
    {-1, "ファイル切り替わり"},
    {-2, "セットアップダイアログでキャンセルが押された"},
    {-3, "ダウンロード中"},
    {-100, "パラメータが不正あるいはレジストリへの保存"},
    {-101, "sidが設定されていない"},
    {-102, "sidが64byteを超えている"},
    {-103, "sidが不正（ sidの１桁目がスペース）"},
    {-111, "dataspecパラメータが不正"},
    {-112, "fromtimeパラメータが不正"},
    {-114, "keyパラメータが不正"},
    {-115, "optionパラメータが不正"},
    {-116, "dataspecとoptionの組み合わせが不正"},
    {-118, "filepathパラメータが不正"},
    {-201, "ＪＶＩｎｉｔが行なわれていない"},
    {-202, "前回のJVOpen/JVRTOpenに対してJVCloseが呼ばれていない (オープン中)"},
    {-203, "ＪＶＯｐｅｎが行なわれていない"},
    {-211, "レジストリ内容が不正（レジストリ内容が不正に変更された）"},
    {-401, "JV-Link内部エラー"},
    {-402, "ダウンロードしたファイルが異常 JVFileDelete 削除"},
    {-403, "ダウンロードしたファイルが異常（データ内容） 同上"},
    {-411, "サーバーエラー（ HTTP ステータス404 レジストリが直接変更されたか、Data Lab.用サーバNotFount）"},
    {-412, "サーバーエラー（ HTTP ステータス403 Data Lab.用サーバーに問題が発生したと思われまForbidden）"},
    {-413, "サーバーエラー（HTTPステータス200,403,404以外）"},
    {-421, "サーバーエラー（サーバーの応答が不正）"},
    {-431, "サーバーエラー（サーバーアプリケーション内部エラー）"},
    {-501, "セットアップ処理においてＣＤ－ＲＯＭが無効"},
    {-502, "ダウンロード失敗（通信エラーやディスクエラーなど）"},
    {-503, "ファイルが見つからない"},
    {-504, "サーバーがメンテナンス中です。"},
}};

} // namespace

// For example, -3 gives "-3 ダウンロード中", and -999, which has no entry, gives "-999".
std::string ResultText(int code)
{
    std::string text = std::to_string(code);
    for (const auto& entry : kMessages)
        if (entry.code == code)
            return text + " " + std::string(entry.message);
    return text;
}

} // namespace hoofline
