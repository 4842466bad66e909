#pragma once
// A silks description ("赤，白山形一本輪，白袖赤一本輪": body colour; a pattern on the body with
// its colour; sleeves with their colour and pattern; optionally a cap "黄帽") read into the
// colours and patterns of body, sleeves and cap.
//
// The text is split at "，" (or "," / "、"); a part holding "袖" describes the sleeves, one
// holding "帽" the cap, every other part the body. Within a part, colours before a pattern
// word give the pattern's colour (and, when two stand there and the part has no colour yet,
// first the part's own colour: "袖青黄縦縞" = blue sleeves with yellow stripes). Words the
// tables do not know are passed over; whatever stays undescribed takes the body colour, and
// a body with no colour is white.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hoofline {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class SilksPattern {
    VerticalStripes,   // 縦縞
    HorizontalStripes, // 横縞
    OneHoop,           // 一本輪
    TwoHoops,          // 二本輪
    ThreeHoops,        // 三本輪
    OneChevron,        // 山形一本輪
    TwoChevrons,       // 山形二本輪
    Sash,              // 襷
    CrossSashes,       // 十字襷
    Genroku,           // 元禄 (large checks)
    Stars,             // 星散
    Dots,              // 玉霰
    Igeta,             // 井桁
    Diamonds,          // 菱山形, 菱, ダイヤモンド
    Check,             // 格子
    Belt,              // 帯
    BullsEye,          // 蛇目
    Sawtooth,          // 鋸歯形
};

struct SilksMark {
    SilksPattern pattern;
    Rgb colour;
};

struct SilksPart {
    Rgb base;
    std::vector<SilksMark> marks; // drawn in order over the base
};

struct SilksDesign {
    SilksPart body, sleeves, cap;
};

// The colour of a colour word ("赤", "水色", "えび茶", ...); false when it is not one.
bool silksColour(std::string_view word, Rgb& colour);

// description: the silks field as Shift-JIS bytes, or the same text in UTF-8. Never throws;
// any bytes give a design.
SilksDesign parseSilks(std::string_view description);

} // namespace hoofline
