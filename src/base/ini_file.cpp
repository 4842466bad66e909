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

// Compares a name read from the file (CP932) with a name asked for (UTF-8). Names are folded
// as UTF-8: folding CP932 bytes would also fold the second byte of a double-byte character.
bool nameMatches(std::string_view cp932, std::string_view utf8)
{
    if (isAscii(cp932))
        return equalsIgnoringCase(cp932, utf8);
    return equalsIgnoringCase(sjisToUtf8(cp932), utf8);
}

// The name of a section header line ("[name]", blanks allowed around it), or nothing.
std::optional<std::string_view> headerName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    for (std::size_t i = 1; i < line.size();) {
        if (line[i] == ']')
            return trim(line.substr(1, i - 1));
        i += static_cast<std::size_t>(sjisCharWidth(static_cast<unsigned char>(line[i])));
    }
    return std::nullopt;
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

bool FitsCp932(std::string_view utf8)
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
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    IniDocument doc;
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
    std::string out;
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
    return sjisToUtf8(keyLine(lines_[*index])->value);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
        section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
        key.front() == '[' || !FitsCp932(section) || !FitsCp932(key) || !FitsCp932(value))
        return false;

    std::string text(value);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string line = utf8ToSjis(key) + "=" + utf8ToSjis(text);

    auto span = findSection(section);
    if (!span) {
        lines_.push_back("[" + utf8ToSjis(section) + "]");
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
            names.push_back(sjisToUtf8(*name));
    return names;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    std::vector<std::string> names;
    if (auto span = findSection(section))
        for (std::size_t i = span->begin + 1; i < span->end; ++i)
            if (auto kv = keyLine(lines_[i]); kv && !kv->key.empty())
                names.push_back(sjisToUtf8(kv->key));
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
    if (!ReadWholeFile(path_, bytes))
        return {};
    return IniDocument::parse(bytes);
}

bool IniFile::save(const IniDocument& document, int* errorNumber) const
{
    return WriteFileAtomically(path_, document.serialize(), nullptr, durability_, errorNumber);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    return load().value(section, key);
}

bool IniFile::change(const std::function<bool(IniDocument&)>& edit, int* errorNumber) const
{
    const auto failWith = [errorNumber](int number) {
        if (errorNumber)
            *errorNumber = number;
        return false;
    };
    // A change starts from the file as it is. A file that exists but cannot be read must not
    // be replaced by a document that lost its content.
    IniDocument doc;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path_, ec);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status))
            return failWith(std::filesystem::is_directory(status) ? EISDIR : EINVAL);
        std::string bytes;
        errno = 0;
        if (!ReadWholeFile(path_, bytes))
            return failWith(errno ? errno : EIO);
        doc = IniDocument::parse(bytes);
    } else if (ec && ec != std::errc::no_such_file_or_directory) {
        return failWith(ec.value());
    }
    if (!edit(doc))
        return true;
    return save(doc, errorNumber);
}

bool IniFile::write(std::string_view section, std::string_view key, std::string_view value) const
{
    bool valid = true;
    bool saved = change([&](IniDocument& doc) { return valid = doc.set(section, key, value); });
    return valid && saved;
}

bool IniFile::remove(std::string_view section, std::string_view key) const
{
    return change([&](IniDocument& doc) { return doc.remove(section, key); });
}

} // namespace hoofline
