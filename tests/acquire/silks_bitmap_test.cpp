#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "acquire/feed/feed_jv_link.h"
#include "acquire/feed/silks_bitmap.h"
#include "acquire/feed/silks_design.h"
#include "base/sjis.h"
#include "support/temp_folder.h"

namespace hoofline {
namespace {

using testing::TempFolder;

Rgb colour(const char* word)
{
    Rgb c;
    EXPECT_TRUE(silksColour(word, c)) << word;
    return c;
}

const Rgb kWhite{255, 255, 255};

// The silks field as the owner record carries it: 60 Shift-JIS bytes, blank-padded.
std::string field(const std::string& utf8)
{
    std::string sjis = utf8ToSjis(utf8);
    sjis.resize(60, ' ');
    return sjis;
}

TEST(SilksDesign, ReadsBodySleevesAndCap)
{
    SilksDesign d = parseSilks(field("赤，白山形一本輪，白袖赤一本輪"));
    EXPECT_EQ(d.body.base, colour("赤"));
    ASSERT_EQ(d.body.marks.size(), 1u);
    EXPECT_EQ(d.body.marks[0].pattern, SilksPattern::OneChevron);
    EXPECT_EQ(d.body.marks[0].colour, kWhite);
    EXPECT_EQ(d.sleeves.base, kWhite);
    ASSERT_EQ(d.sleeves.marks.size(), 1u);
    EXPECT_EQ(d.sleeves.marks[0].pattern, SilksPattern::OneHoop);
    EXPECT_EQ(d.sleeves.marks[0].colour, colour("赤"));
    EXPECT_EQ(d.cap.base, colour("赤")); // no cap described: the body colour

    // Two colours after 袖: the sleeves' own colour, then the pattern's.
    d = parseSilks(field("青，黄縦縞，袖青黄縦縞，黄帽"));
    EXPECT_EQ(d.body.base, colour("青"));
    ASSERT_EQ(d.body.marks.size(), 1u);
    EXPECT_EQ(d.body.marks[0].pattern, SilksPattern::VerticalStripes);
    EXPECT_EQ(d.body.marks[0].colour, colour("黄"));
    EXPECT_EQ(d.sleeves.base, colour("青"));
    ASSERT_EQ(d.sleeves.marks.size(), 1u);
    EXPECT_EQ(d.sleeves.marks[0].colour, colour("黄"));
    EXPECT_EQ(d.cap.base, colour("黄"));

    // Longest words win: 十字襷 is not 襷, 水色 not 水, 薄紫 not 紫.
    d = parseSilks(field("黒，赤十字襷，黄袖"));
    ASSERT_EQ(d.body.marks.size(), 1u);
    EXPECT_EQ(d.body.marks[0].pattern, SilksPattern::CrossSashes);
    EXPECT_EQ(d.sleeves.base, colour("黄"));
    EXPECT_TRUE(d.sleeves.marks.empty());
    d = parseSilks(field("水色，薄紫袖"));
    EXPECT_EQ(d.body.base, colour("水色"));
    EXPECT_EQ(d.sleeves.base, colour("薄紫"));
    EXPECT_NE(colour("薄紫"), colour("紫"));

    // The same text given in UTF-8 reads the same.
    SilksDesign utf8 = parseSilks("緑，白二本輪，袖白縦縞");
    SilksDesign sjis = parseSilks(field("緑，白二本輪，袖白縦縞"));
    EXPECT_EQ(utf8.body.base, sjis.body.base);
    EXPECT_EQ(utf8.sleeves.marks.size(), 1u);
    EXPECT_EQ(utf8.sleeves.base, colour("緑")); // 袖 with one colour: pattern colour only
    EXPECT_EQ(utf8.sleeves.marks[0].colour, kWhite);
}

TEST(SilksDesign, UnknownWordsFallBackToTheBodyColour)
{
    struct Case {
        const char* what;
        std::string text;
        Rgb body;
    };
    const Case cases[] = {
        {"an unknown pattern", field("桃，赤唐草模様，袖謎"), colour("桃")},
        {"empty", "", kWhite},
        {"blanks", std::string(60, ' '), kWhite},
        {"garbage bytes", std::string("\xFF\x81\x00\x9F\xE0\x7F\x80\xFC", 8), kWhite},
        {"a lone lead byte", "\x90", kWhite},
        {"no colour at all", field("縦縞，袖一本輪，帽"), kWhite},
    };
    for (const auto& c : cases) {
        SilksDesign d = parseSilks(c.text);
        EXPECT_EQ(d.body.base, c.body) << c.what;
        EXPECT_TRUE(d.body.marks.empty()) << c.what;
        EXPECT_EQ(d.sleeves.base, c.body) << c.what;
        EXPECT_TRUE(d.sleeves.marks.empty()) << c.what;
        EXPECT_EQ(d.cap.base, c.body) << c.what;
    }
}

TEST(SilksDesign, AnyBytesGiveAPicture)
{
    // Deterministic noise over the bytes that matter: Shift-JIS lead and trail ranges,
    // UTF-8 lead bytes, separators and the words of the tables cut in the middle.
    const std::string pieces[] = {"\x90\xD4", "\x81\x43", "\x91\xB3", "\xE8\xA2", "\xE5\xB8\xBD", "\xFF",
                                  "\x00",     ",",        "\x82",     "\xE3\x80", "\x96\xCA"};
    std::uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        int n = static_cast<int>(seed % 40);
        for (int k = 0; k < n; ++k) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        seed = seed * 1103515245u + 12345u;
        SilksImage img = renderSilks(parseSilks(text));
        ASSERT_EQ(img.pixels.size(), static_cast<size_t>(kSilksWidth * kSilksHeight)) << i;
    }
}

// A parsed 24-bit BMP, read by the format's own rules so that a faulty writer cannot agree
// with itself.
struct Bmp {
    bool valid = false;
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // top row first
    Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::uint32_t le(const std::string& b, size_t pos, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
    return v;
}

Bmp parseBmp(const std::string& b)
{
    Bmp bmp;
    if (b.size() < 54 || b.compare(0, 2, "BM") != 0 || le(b, 2, 4) != b.size() || le(b, 14, 4) != 40 ||
        le(b, 26, 2) != 1 || le(b, 28, 2) != 24 || le(b, 30, 4) != 0)
        return bmp;
    bmp.width = static_cast<int>(le(b, 18, 4));
    bmp.height = static_cast<int>(le(b, 22, 4));
    size_t offset = le(b, 10, 4);
    size_t row = (static_cast<size_t>(bmp.width) * 3 + 3) / 4 * 4;
    if (bmp.width <= 0 || bmp.height <= 0 || offset + row * bmp.height != b.size())
        return bmp;
    for (int y = 0; y < bmp.height; ++y) {
        size_t start = offset + row * (bmp.height - 1 - y); // rows are stored bottom-up
        for (int x = 0; x < bmp.width; ++x) {
            size_t p = start + 3 * static_cast<size_t>(x);
            bmp.pixels.push_back({static_cast<std::uint8_t>(b[p + 2]), static_cast<std::uint8_t>(b[p + 1]),
                                  static_cast<std::uint8_t>(b[p])});
        }
    }
    bmp.valid = true;
    return bmp;
}

int countColour(const Bmp& bmp, Rgb c, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += bmp.at(x, y) == c;
    return n;
}

TEST(SilksBitmap, EveryDescriptionGivesAValidBitmapOfTheChosenSize)
{
    TempFolder tmp;
    const std::string texts[] = {
        field("赤，白山形一本輪，白袖赤一本輪"),
        field("青，黄縦縞，袖青黄縦縞，黄帽"),
        field("黒，赤十字襷，黄袖"),
        field("白，紫元禄，袖紫一本輪"),
        field("緑，白星散，桃袖"),
        field("えび茶，水色井桁，水色袖えび茶二本輪"),
        field("紺，橙菱山形，橙袖"),
        field("黄，黒格子，黒袖"),
        field("赤，青帯，青袖赤蛇目"),
        field("白，赤鋸歯形，赤袖"),
        field("黒，白襷，白袖黒三本輪，赤帽"),
        "",
        std::string("\xFF\xFE\x00\x81", 4),
        std::string(60, '\x82'),
    };
    FeedJvLink link(FeedSettings{});
    for (size_t i = 0; i < std::size(texts); ++i) {
        std::string path = (tmp / ("BN" + std::to_string(i) + ".bmp")).string();
        ASSERT_EQ(link.silksBitmap(texts[i], path), 0) << i;
        Bmp bmp = parseBmp(testing::readBytes(path));
        ASSERT_TRUE(bmp.valid) << i;
        EXPECT_EQ(bmp.width, kSilksWidth);
        EXPECT_EQ(bmp.height, kSilksHeight);
    }
    // A folder that is not there, or no path at all, is refused.
    EXPECT_EQ(link.silksBitmap(texts[0], (tmp / "missing" / "BN1.bmp").string()), -118);
    EXPECT_EQ(link.silksBitmap(texts[0], ""), -118);

    if (const char* out = std::getenv("HOOFLINE_SILKS_SAMPLES")) // to look at them by eye
        for (size_t i = 0; i < std::size(texts); ++i)
            link.silksBitmap(texts[i], std::string(out) + "/silks" + std::to_string(i) + ".bmp");
}

TEST(SilksBitmap, PicturesShowTheDescribedColoursWhereTheyBelong)
{
    TempFolder tmp;
    std::string path = (tmp / "a.bmp").string();
    ASSERT_EQ(writeSilksBitmap(field("赤，白山形一本輪，黄袖青一本輪，緑帽"), path), 0);
    Bmp bmp = parseBmp(testing::readBytes(path));
    ASSERT_TRUE(bmp.valid);
    const Rgb red = colour("赤"), yellow = colour("黄"), blue = colour("青"), green = colour("緑");
    // Body below the neck: red with a white chevron somewhere in it.
    EXPECT_EQ(bmp.at(25, 44), red);
    EXPECT_GT(countColour(bmp, kWhite, 17, 19, 32, 45), 20);
    // Sleeves on both sides: yellow with a blue hoop, mirrored.
    EXPECT_GT(countColour(bmp, yellow, 6, 16, 13, 36), 40);
    EXPECT_GT(countColour(bmp, blue, 6, 16, 13, 36), 10);
    EXPECT_EQ(countColour(bmp, blue, 6, 16, 13, 36), countColour(bmp, blue, 36, 16, 43, 36));
    // The cap above, the background white in the corners, no body colour outside the jersey.
    EXPECT_GT(countColour(bmp, green, 16, 2, 33, 11), 30);
    EXPECT_EQ(bmp.at(0, 0), kWhite);
    EXPECT_EQ(bmp.at(49, 49), kWhite);
    EXPECT_EQ(countColour(bmp, red, 0, 0, 49, 12), 0);

    // Plain silks have no second colour on the body.
    ASSERT_EQ(writeSilksBitmap(field("赤"), path), 0);
    bmp = parseBmp(testing::readBytes(path));
    EXPECT_EQ(countColour(bmp, kWhite, 17, 19, 32, 45), 0);
}

} // namespace
} // namespace hoofline
