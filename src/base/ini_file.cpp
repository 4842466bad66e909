#include "base/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/atomic_file.h"
#include "base/sjis.h"

namespace hoofline {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates, up to U+10FFFF).
bool isValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the first continuation byte
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + n >= s.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                return false;
        }
        i += n + 1;
    }
    return true;
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// "=" never occurs as the second byte of a CP932 character, so a byte search is safe.
std::optional<KeyLine> keyLine(std::string_view line)
{
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

} // namespace

std::string IniDocument::decoded(std::string_view stored) const
{
    return encoding_ == Encoding::Utf8 ? std::string(stored) : sjisToUtf8(stored);
}

std::string IniDocument::encoded(std::string_view utf8) const
{
    return encoding_ == Encoding::Utf8 ? std::string(utf8) : utf8ToSjis(utf8);
}

// Compares a name read from the file with a name asked for (UTF-8). Names are folded as
// UTF-8: folding CP932 bytes would also fold the second byte of a double-byte character.
bool IniDocument::nameMatches(std::string_view stored, std::string_view utf8) const
{
    if (isAscii(stored))
        return equalsIgnoringCase(stored, utf8);
    return equalsIgnoringCase(decoded(stored), utf8);
}

// The name of a section header line ("[name]", blanks allowed around it), or nothing. In
// CP932 the scan steps over double-byte characters, whose second byte may be "]"; in UTF-8
// no byte of a longer character is.
std::optional<std::string_view> IniDocument::headerName(std::string_view line) const
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    for (std::size_t i = 1; i < line.size();) {
        if (line[i] == ']')
            return trim(line.substr(1, i - 1));
        i += encoding_ == Encoding::Utf8 ? 1
                                         : static_cast<std::size_t>(sjisCharWidth(static_cast<unsigned char>(line[i])));
    }
    return std::nullopt;
}

bool fitsCp932(std::string_view utf8)
{
    // The encoder writes "?" for every character it cannot convert.
    return std::count(utf8.begin(), utf8.end(), '?') == [&] {
        const std::string cp932 = utf8ToSjis(utf8);
        return std::count(cp932.begin(), cp932.end(), '?');
    }();
}

IniDocument IniDocument::parse(std::string_view bytes)
{
    // A UTF-8 byte-order mark, as some editors put before the first line, belongs to no line:
    // left there it would hide the first section header, and a write would add that section
    // a second time.
    static constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    IniDocument doc;
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bytes.remove_prefix(kUtf8Bom.size());
        doc.byteOrderMark_ = true;
    }
    // Only text beyond ASCII tells the encodings apart; CP932 Japanese is (all but always)
    // not valid UTF-8.
    if ((doc.byteOrderMark_ || !isAscii(bytes)) && isValidUtf8(bytes))
        doc.encoding_ = Encoding::Utf8;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            doc.lines_.emplace_back(bytes.substr(start));
            break;
        }
        doc.lines_.emplace_back(bytes.substr(start, end - start));
        start = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return doc;
}

std::string IniDocument::serialize() const
{
    std::string out = byteOrderMark_ && encoding_ == Encoding::Utf8 ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::optional<IniDocument::Span> IniDocument::findSection(std::string_view section) const
{
    section = trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto name = headerName(lines_[i]);
        if (!name || !nameMatches(*name, section))
            continue;
        Span span{i, i + 1};
        while (span.end < lines_.size() && !headerName(lines_[span.end]))
            ++span.end;
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const Span& span, std::string_view key) const
{
    key = trim(key);
    for (std::size_t i = span.begin + 1; i < span.end; ++i) {
        auto kv = keyLine(lines_[i]);
        if (kv && !kv->key.empty() && nameMatches(kv->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    auto span = findSection(section);
    if (!span)
        return std::nullopt;
    auto index = findKey(*span, key);
    if (!index)
        return std::nullopt;
    return decoded(keyLine(lines_[*index])->value);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
        section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos || key.front() == '[')
        return false;
    if (encoding_ == Encoding::Cp932 && (!fitsCp932(section) || !fitsCp932(key) || !fitsCp932(value)))
        return false;
    if (encoding_ == Encoding::Utf8 && (!isValidUtf8(section) || !isValidUtf8(key) || !isValidUtf8(value)))
        return false;

    std::string text(value);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string line = encoded(key) + "=" + encoded(text);

    auto span = findSection(section);
    if (!span) {
        lines_.push_back("[" + encoded(section) + "]");
        lines_.push_back(std::move(line));
        return true;
    }
    if (auto index = findKey(*span, key)) {
        lines_[*index] = std::move(line);
        return true;
    }
    // After the last non-blank line of the section, so the blank line before the next
    // section stays where it is.
    std::size_t at = span->end;
    while (at > span->begin + 1 && trim(lines_[at - 1]).empty())
        --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return true;
}

bool IniDocument::remove(std::string_view section, std::string_view key)
{
    auto span = findSection(section);
    if (!span)
        return false;
    auto index = findKey(*span, key);
    if (!index)
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

std::vector<std::string> IniDocument::sections() const
{
    std::vector<std::string> names;
    for (const auto& line : lines_)
        if (auto name = headerName(line))
            names.push_back(decoded(*name));
    return names;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    std::vector<std::string> names;
    if (auto span = findSection(section))
        for (std::size_t i = span->begin + 1; i < span->end; ++i)
            if (auto kv = keyLine(lines_[i]); kv && !kv->key.empty())
                names.push_back(decoded(kv->key));
    return names;
}

IniFile::IniFile(std::filesystem::path path, WriteDurability durability)
    : path_(std::move(path)), durability_(durability)
{
}

bool IniFile::exists() const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

IniDocument IniFile::load() const
{
    std::string bytes;
    if (readWholeFile(path_, bytes))
        return {};
    return IniDocument::parse(bytes);
}

StoreError IniFile::save(const IniDocument& document) const
{
    return writeFileAtomically(path_, document.serialize(), durability_);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    return load().value(section, key);
}

StoreError IniFile::change(const std::function<bool(IniDocument&)>& edit) const
{
    // A change starts from the file as it is: a missing file is an empty one, but a file that
    // exists and cannot be read (a folder or a pipe in its place included) must not be
    // replaced by a document that lost its content.
    IniDocument doc;
    std::string bytes;
    if (StoreError error = readWholeFile(path_, bytes)) {
        if (error.errnoValue != ENOENT)
            return error;
    } else {
        doc = IniDocument::parse(bytes);
    }
    if (!edit(doc))
        return {};
    return save(doc);
}

bool IniFile::write(std::string_view section, std::string_view key, std::string_view value) const
{
    bool valid = true;
    const StoreError error = change([&](IniDocument& doc) { return valid = doc.set(section, key, value); });
    return valid && !error;
}

bool IniFile::remove(std::string_view section, std::string_view key) const
{
    return !change([&](IniDocument& doc) { return doc.remove(section, key); });
}

} // namespace hoofline
