#pragma once
// Sectioned key=value files (the settings file, the download log and its copy, the feed's own
// settings). Text on disk is CP932 with CR LF line ends; the API speaks UTF-8. A file that an
// editor saved as UTF-8 (valid UTF-8 with bytes beyond ASCII, with or without a byte-order
// mark) is read as UTF-8 and written back as UTF-8, so that its Japanese paths keep their
// meaning.
//
// Behaviour callers rely on:
// - section and key names match without regard to ASCII case; the first matching section and,
//   within it, the first matching key win;
// - a key line is "key=value"; blanks around key and value are trimmed;
// - lines that are neither a section header nor a key line are kept as they are, byte for byte;
// - a write replaces the first matching key, or adds the key after the last non-blank line of
//   the section, or adds the section at the end of the file;
// - every change replaces the whole file atomically (temporary file beside it, fsync, rename),
//   so a crash never leaves a half-written file; a file opened with WriteDurability::Renamed
//   skips the fsyncs (see there).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"

namespace hoofline {

// True when the UTF-8 text has a CP932 form, i.e. it can be stored and read back unchanged.
bool fitsCp932(std::string_view utf8);

// The parsed lines of one file. Pure: no file access.
class IniDocument {
public:
    enum class Encoding { Cp932, Utf8 };

    IniDocument() = default;
    // Splits the file's bytes into lines (CR LF, LF or CR end a line); its encoding is UTF-8
    // when the bytes are valid UTF-8 and hold a byte beyond ASCII, CP932 otherwise.
    static IniDocument parse(std::string_view bytes);
    // The file's bytes: every line ended by CR LF, in the file's encoding (a UTF-8 file keeps
    // its byte-order mark).
    std::string serialize() const;
    Encoding encoding() const { return encoding_; }

    // The value in UTF-8, or nothing when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Sets key=value. Returns false (and changes nothing) when the section or key name could
    // not be read back as written (empty, line breaks, "=" in a key, "]" in a section) or,
    // in a CP932 file, when a name or the value has characters without a CP932 form (a folder
    // path would otherwise come back as a different path). Line breaks in the value become blanks so
    // that a value can never add lines.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the first matching key line. Returns whether one was removed.
    bool remove(std::string_view section, std::string_view key);

    // Names of the sections, and of the keys of the first matching section, in file order.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Span {
        std::size_t begin = 0; // index of the header line
        std::size_t end = 0;   // one past the last line of the section
    };
    std::optional<Span> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const Span& span, std::string_view key) const;
    std::optional<std::string_view> headerName(std::string_view line) const;
    bool nameMatches(std::string_view stored, std::string_view utf8) const;
    std::string decoded(std::string_view stored) const;
    std::string encoded(std::string_view utf8) const;

    std::vector<std::string> lines_; // in the file's encoding, without line ends
    Encoding encoding_ = Encoding::Cp932;
    bool byteOrderMark_ = false;
};

// One file on disk. Every call reads the file afresh (several windows write their own keys
// to the same file); writes replace it atomically.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path, WriteDurability durability = WriteDurability::Flushed);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // The current content; a missing or unreadable file reads as an empty document.
    IniDocument load() const;
    // Replaces the file atomically with the document; the error is the one of the step that
    // failed.
    StoreError save(const IniDocument& document) const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Writes key=value, creating the section and the file when missing.
    bool write(std::string_view section, std::string_view key, std::string_view value) const;
    // Removes the key; a missing key or file is not an error (returns true).
    bool remove(std::string_view section, std::string_view key) const;
    // Several changes in one replacement: `edit` changes the current content and returns
    // whether there is anything to save. An error when a file that exists cannot be read (it
    // is then left alone; EISDIR or EINVAL for a path that is a folder or another kind of
    // non-regular file) or the replacement fails, with the system's error of the step that
    // failed.
    StoreError change(const std::function<bool(IniDocument&)>& edit) const;

private:
    std::filesystem::path path_;
    WriteDurability durability_;
};

} // namespace hoofline
