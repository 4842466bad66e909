/*
 * Turns a silks description into a SilksDesign. parseSilks first makes the text UTF-8, converting
 * it from Shift-JIS unless it already validates as UTF-8. tokenize then reads it into colour,
 * pattern, sleeve, cap and separator tokens, and each separator-delimited run of tokens goes to
 * one PartBuilder for the body, sleeves or cap. Parts the description leaves without a colour are
 * filled last, so the sleeves and cap copy the body's final colour.
 */
#include "acquire/feed/silks_design.h"

#include <optional>

#include "base/sjis.h"

namespace hoofline {
namespace {

struct ColourWord {
    std::string_view word;
    Rgb colour;
};

// JRA's silks colours and the spellings owners' descriptions use for them.
constexpr ColourWord kColours[] = {
    {"白", {255, 255, 255}},   {"黒", {20, 20, 20}},      {"赤", {215, 25, 32}},   {"青", {25, 70, 190}},
    {"黄", {250, 215, 0}},     {"緑", {0, 135, 65}},      {"桃", {245, 150, 185}}, {"水色", {110, 195, 240}},
    {"水", {110, 195, 240}},   {"薄紫", {185, 155, 215}}, {"紫", {115, 40, 145}},  {"えび茶", {115, 30, 40}},
    {"海老茶", {115, 30, 40}}, {"蝦茶", {115, 30, 40}},   {"茶", {135, 80, 35}},   {"ねずみ", {140, 140, 140}},
    {"鼠", {140, 140, 140}},   {"灰", {140, 140, 140}},   {"橙", {245, 130, 20}},  {"紺", {20, 30, 95}},
    {"金", {200, 165, 55}},    {"銀", {190, 190, 200}},
};

struct PatternWord {
    std::string_view word;
    SilksPattern pattern;
};

// Longer spellings win regardless of table order: "山形一本輪" is read as OneChevron, never as "山形"
// skipped and then OneHoop.
constexpr PatternWord kPatterns[] = {
    {"縦縞", SilksPattern::VerticalStripes},
    {"縦じま", SilksPattern::VerticalStripes},
    {"横縞", SilksPattern::HorizontalStripes},
    {"横じま", SilksPattern::HorizontalStripes},
    {"山形一本輪", SilksPattern::OneChevron},
    {"山形二本輪", SilksPattern::TwoChevrons},
    {"一本輪", SilksPattern::OneHoop},
    {"二本輪", SilksPattern::TwoHoops},
    {"三本輪", SilksPattern::ThreeHoops},
    {"十字襷", SilksPattern::CrossSashes},
    {"襷", SilksPattern::Sash},
    {"たすき", SilksPattern::Sash},
    {"元禄", SilksPattern::Genroku},
    {"星散", SilksPattern::Stars},
    {"玉霰", SilksPattern::Dots},
    {"玉あられ", SilksPattern::Dots},
    {"井桁絣", SilksPattern::Igeta},
    {"井桁", SilksPattern::Igeta},
    {"菱山形", SilksPattern::Diamonds},
    {"菱形", SilksPattern::Diamonds},
    {"菱", SilksPattern::Diamonds},
    {"ダイヤモンド", SilksPattern::Diamonds},
    {"格子", SilksPattern::Check},
    {"帯", SilksPattern::Belt},
    {"蛇目", SilksPattern::BullsEye},
    {"鋸歯形", SilksPattern::Sawtooth},
};

enum class TokenKind { Colour, Pattern, Sleeves, Cap, Separator };

struct Token {
    TokenKind kind;
    Rgb colour{};
    SilksPattern pattern{};
};

// Accepts lead bytes C2–DF, E0–EF and F0–F4, each followed by 1, 2 or 3 bytes of the form
// 10xxxxxx. Bytes 80–C1 and F5–FF as leads fail at once.
bool isValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0x80)
            return false;
        // The lead at i needs `extra` more bytes after it. For example, "E3 81" at the end has
        // size−i = 2 ≤ 2, so it fails instead of reading past the end.
        if (s.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// Reads the text into tokens, longest word first; anything else is passed over one
// character at a time.
std::vector<Token> tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        std::string_view rest = text.substr(i);
        size_t best = 0;
        Token token{TokenKind::Separator};
        auto consider = [&](std::string_view word, const Token& t) {
            // The comparison is strictly greater, so on equal lengths the entry considered first
            // keeps the match.
            if (word.size() > best && rest.substr(0, word.size()) == word) {
                best = word.size();
                token = t;
            }
        };
        for (const auto& c : kColours)
            consider(c.word, {TokenKind::Colour, c.colour, {}});
        for (const auto& p : kPatterns)
            consider(p.word, {TokenKind::Pattern, {}, p.pattern});
        consider("袖", {TokenKind::Sleeves});
        consider("帽", {TokenKind::Cap});
        for (std::string_view sep : {"，", ",", "、"})
            consider(sep, {TokenKind::Separator});
        // When no word matches, no token is pushed, so unknown text never separates two parts.
        if (best > 0) {
            tokens.push_back(token);
            i += best;
            continue;
        }
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // Skips one whole UTF-8 character by its lead byte, so a word is never matched from the
        // middle of a character. A stray continuation byte advances by one.
        i += lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    return tokens;
}

struct PartBuilder {
    SilksPart part;
    bool hasBase = false;

    void setBase(Rgb c)
    {
        part.base = c;
        hasBase = true;
    }

    // Colours, then a pattern: see the header for how they divide.
    void read(const std::vector<Token>& tokens, size_t from, size_t to)
    {
        // Collects the colours seen since the last pattern. With three or more, only the first (as
        // base) and the last (as mark colour) are used. A pattern with no colour before it adds no
        // mark.
        std::vector<Rgb> pending;
        for (size_t i = from; i < to; ++i) {
            const Token& t = tokens[i];
            if (t.kind == TokenKind::Colour) {
                pending.push_back(t.colour);
            } else if (t.kind == TokenKind::Pattern) {
                if (pending.size() >= 2 && !hasBase)
                    setBase(pending.front());
                if (!pending.empty())
                    part.marks.push_back({t.pattern, pending.back()});
                pending.clear();
            }
        }
        if (!pending.empty() && !hasBase)
            setBase(pending.front());
    }
};

} // namespace

bool silksColour(std::string_view word, Rgb& colour)
{
    for (const auto& c : kColours)
        if (c.word == word) {
            colour = c.colour;
            return true;
        }
    return false;
}

SilksDesign parseSilks(std::string_view description)
{
    std::string text = isValidUtf8(description) ? std::string(description) : sjisToUtf8(description);
    std::vector<Token> tokens = tokenize(text);

    PartBuilder body, sleeves, cap;
    size_t start = 0;
    // Running end up to tokens.size() inclusive treats the end of the text as a final separator,
    // so the last part is read too.
    for (size_t end = 0; end <= tokens.size(); ++end) {
        if (end < tokens.size() && tokens[end].kind != TokenKind::Separator)
            continue;
        // One part of the description: tokens [start, end).
        std::optional<size_t> marker;
        // Only the first 袖 or 帽 in a part decides its target. Any later one is passed over by
        // read.
        for (size_t i = start; i < end && !marker; ++i)
            if (tokens[i].kind == TokenKind::Sleeves || tokens[i].kind == TokenKind::Cap)
                marker = i;
        if (!marker) {
            body.read(tokens, start, end);
        } else {
            PartBuilder& target = tokens[*marker].kind == TokenKind::Sleeves ? sleeves : cap;
            for (size_t i = start; i < *marker; ++i)
                if (tokens[i].kind == TokenKind::Colour) {
                    // This is unconditional, so a colour before the marker replaces a colour an
                    // earlier part gave. In "白袖赤一本輪", the sleeves become white, then read finds a
                    // base already set and adds a red hoop.
                    target.setBase(tokens[i].colour);
                    break;
                }
            target.read(tokens, *marker + 1, end);
        }
        start = end + 1;
    }

    // The body is defaulted first so that the sleeves and cap, when undescribed, copy the final
    // body colour, white included.
    if (!body.hasBase)
        body.setBase({255, 255, 255});
    if (!sleeves.hasBase)
        sleeves.setBase(body.part.base);
    if (!cap.hasBase)
        cap.setBase(body.part.base);
    return {body.part, sleeves.part, cap.part};
}

} // namespace hoofline
