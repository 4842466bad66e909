#pragma once
// The outcome of a file operation as a value: no error, or the error numbered and described
// the way the windows show it ("Err " + number + " " + description), with the system's error
// behind it and what failed. Returned by the store's file operations and by the whole-file
// reads and replacements of base (atomic writes, the ini file), so that the reason travels
// with the failure and cannot be overwritten by a later call, as errno can. Also the message
// text a failed filing shows.
#include <string>
#include <string_view>

namespace hoofline {

struct [[nodiscard]] StoreError {
    int number = 0; // 0: no error
    std::string description;
    int errnoValue = 0; // the failed system call's errno (0: none, or not known)
    std::string what;   // what failed, naming its file ("cannot create a temporary file beside …")

    explicit operator bool() const { return number != 0; }
    // "Err " + number + " " + description.
    std::string text() const;
    // What failed and the system's words for it ("cannot write /x/.y.Ab12Cd: No space left on
    // device"), for logs and the command line; the description when nothing more is known.
    std::string detail() const;
    // The error concerns a file (its description contains "ファイル", or its number is 52):
    // the disk-check advice goes with it.
    bool aboutFiles() const;

    // The error for a failed system call (errno value; 0 counts as EIO, an error without a
    // reason given), and what failed.
    static StoreError fromErrno(int errnoValue, std::string what = {});
};

// A blank line and the four lines that advise a disk check (the text begins with CR LF CR LF).
std::string_view diskCheckAdvice();

// The message of a failed store operation: where (a file path, or a group file's name),
// CR LF, "Err " + number + " " + description; when the error concerns a file (its
// description contains "ファイル", or its number is 52) a blank line and the disk-check
// advice follow.
std::string storeFailureText(std::string_view where, const StoreError& error);

} // namespace hoofline
