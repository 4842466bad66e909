/*
 * Builds StoreError values from errno by looking the value up in a fixed table of numbers and
 * descriptions, falling back to number 75 with the system's own text. It also renders them as the
 * short "Err" line, the longer detail line and the full failure message. storeFailureText joins
 * where with text() and, through aboutFiles(), decides whether the disk-check advice follows.
 */
#include "base/store_error.h"

#include <cerrno>
#include <cstring>

namespace hoofline {
namespace {

// One mapping row; several errno values may share a number and description, as EACCES, EPERM and
// EROFS do.
struct ErrnoRow {
    int errnoValue;
    int number;
    const char* description;
};

// System errors mapped onto the file-error numbers the messages use.
constexpr ErrnoRow kErrnoRows[] = {
    {ENAMETOOLONG, 52, "ファイル名または番号が不正です。"},
    {EINVAL, 52, "ファイル名または番号が不正です。"},
    {ENOENT, 53, "ファイルが見つかりません。"},
    {EIO, 57, "デバイス I/O エラーです。"},
    {EEXIST, 58, "既に同名のファイルが存在しています。"},
    {ENOSPC, 61, "ディスクの空き容量が不足しています。"},
    {EDQUOT, 61, "ディスクの空き容量が不足しています。"},
    {EMFILE, 67, "ファイルが多すぎます。"},
    {ENFILE, 67, "ファイルが多すぎます。"},
    {EACCES, 70, "書き込みできません。"},
    {EPERM, 70, "書き込みできません。"},
    {EROFS, 70, "書き込みできません。"},
    {EISDIR, 75, "パス名またはファイル名が無効です。"},
    {ENOTDIR, 76, "パスが見つかりません。"},
};

constexpr std::string_view kAdvice = "\r\n\r\nハードディスクの異常が考えられます"
                                     "\r\nファイルシステムエラーを自動修復をチェック"
                                     "\r\n不良セクタをスキャンし回復するをチェック"
                                     "\r\nハードディスクのプロパティ－エラーチェックを実行してください";

} // namespace

StoreError StoreError::fromErrno(int errnoValue, std::string what)
{
    // Zero takes the EIO row (number 57), and the result records EIO rather than 0 as its
    // errnoValue.
    if (errnoValue == 0)
        errnoValue = EIO;
    for (const ErrnoRow& row : kErrnoRows)
        if (row.errnoValue == errnoValue)
            return {row.number, row.description, errnoValue, std::move(what)};
    // Anything else is a file access error; the system's own words follow.
    return {75, std::string("ファイルにアクセスできません。(") + std::strerror(errnoValue) + ")", errnoValue,
            std::move(what)};
}

std::string StoreError::text() const { return "Err " + std::to_string(number) + " " + description; }

std::string StoreError::detail() const
{
    // fromErrno never leaves errnoValue at 0, so this branch serves errors built directly; it
    // falls back to the description.
    if (errnoValue == 0)
        return what.empty() ? description : what;
    const std::string reason = std::strerror(errnoValue);
    return what.empty() ? reason : what + ": " + reason;
}

bool StoreError::aboutFiles() const { return number == 52 || description.find("ファイル") != std::string::npos; }

std::string_view diskCheckAdvice() { return kAdvice; }

std::string storeFailureText(std::string_view where, const StoreError& error)
{
    std::string text(where);
    text += "\r\n" + error.text();
    if (error.aboutFiles())
        text += kAdvice;
    return text;
}

} // namespace hoofline
