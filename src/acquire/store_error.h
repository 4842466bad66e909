#pragma once
// Errors of store file operations, numbered and described the way the windows show them
// ("Err " + number + " " + description), and the message text a failed filing shows.
#include <string>
#include <string_view>

namespace hoofline {

struct StoreError {
    int number = 0; // 0: no error
    std::string description;

    explicit operator bool() const { return number != 0; }
    // "Err " + number + " " + description.
    std::string text() const;
    // The error concerns a file (its description contains "ファイル", or its number is 52):
    // the disk-check advice goes with it.
    bool aboutFiles() const;

    // The error for a failed system call (errno value).
    static StoreError fromErrno(int errnoValue);
};

// A blank line and the four lines that advise a disk check (the text begins with CR LF CR LF).
std::string_view diskCheckAdvice();

// The message of a failed store operation: where (a file path, or a group file's name),
// CR LF, "Err " + number + " " + description; when the error concerns a file (its
// description contains "ファイル", or its number is 52) a blank line and the disk-check
// advice follow.
std::string storeFailureText(std::string_view where, const StoreError& error);

} // namespace hoofline
