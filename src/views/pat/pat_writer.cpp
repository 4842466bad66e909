/*
 * Holds the write step the PAT writers share, the factory that picks a layout class by PatType,
 * and the helpers that shape fixed-width fields of a PAT line. A writer keeps the names of the
 * files it wrote and its first error. Once an error is set, write refuses every later file, so a
 * run's output ends at the first failure and error() names that file.
 */
#include "views/pat/pat_writer.h"

#include <filesystem>

#include "base/atomic_file.h"
#include "base/sjis.h"
#include "base/text_ops.h"

namespace hoofline {

PatWriter::PatWriter(const PatLayout& layout, const StoreRoots& roots, UiHost* host)
    : layout_(layout), roots_(roots), host_(host)
{
}

bool PatWriter::write(const std::string& folder, const std::string& name, const std::string& line)
{
    // The first failure sticks: error_ is never cleared, so this writer object writes nothing
    // more.
    if (!error_.empty())
        return false; // after a failure nothing more is written
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // CR LF is appended after the conversion to Shift-JIS. The file replaces one of the same name;
    // on failure error_ keeps the full path and the store's reason, and the name is not added to
    // written_.
    if (const StoreError error = writeFileAtomically(path, utf8ToSjis(line) + "\r\n")) {
        error_ = path.string() + ": " + error.detail();
        return false;
    }
    written_.push_back(name);
    return true;
}

std::unique_ptr<PatWriter> makePatWriter(PatType type, const StoreRoots& roots, UiHost* host)
{
    switch (type) {
    case PatType::PAT95: return std::make_unique<PAT95>(roots, host);
    case PatType::PAT98: return std::make_unique<PAT98>(roots, host);
    case PatType::PAT50: return std::make_unique<PAT50>(roots, host);
    case PatType::PAT60: return std::make_unique<PAT60>(roots, host);
    }
    // Reached only for a PatType outside the four cases, which then writes the PAT95 layout.
    return std::make_unique<PAT95>(roots, host);
}

// Group 3 gives "UY-C.JRA"; group 0, a negative group or 12 and beyond give "UY-.JRA".
std::string meetingFileName(int group)
{
    constexpr std::string_view letters = "ABCDEFGHIJK";
    std::string name = "UY-";
    if (group >= 1 && group <= static_cast<int>(letters.size()))
        name += letters[static_cast<size_t>(group - 1)];
    return name + ".JRA";
}

bool isRaceKey(const std::string& key)
{
    return key.size() == 12 && key.find_first_not_of("0123456789") == std::string::npos;
}

std::string patOddsPart(const std::string& oddsText, int n)
{
    // The largest odds n characters hold with one decimal: 9999.9 for six.
    const std::string cap = std::string(static_cast<size_t>(n > 2 ? n - 2 : 0), '9') + ".9";
    // Compared as numbers: with n 6 the cap is "9999.9", so "12345.6" is written as "9999.9". With
    // n 2 or less the cap is ".9".
    const std::string& text = numberValue(oddsText) > numberValue(cap) ? cap : oddsText;
    const int length = ByteLen(text);
    // ByteMid is 1-based: for length 8 and n 6 it starts at byte 3 and keeps the last six bytes.
    if (length >= n)
        return ByteMid(text, length - n + 1, n);
    // Shorter texts (the cancelled mark of the exacta reader) keep the block's width.
    return std::string(static_cast<size_t>(n - length), ' ') + text;
}

std::string patFixed(const std::string& text, int width)
{
    // Widths count the bytes of the Shift-JIS form; a longer text keeps its first width bytes.
    const int length = ByteLen(text);
    if (length >= width)
        return ByteMid(text, 1, width);
    return text + std::string(static_cast<size_t>(width - length), ' ');
}

} // namespace hoofline
