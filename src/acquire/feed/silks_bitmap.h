#pragma once
// The silks picture: a jersey seen from the front (body, two sleeves, cap above), drawn from a
// silks description and written as a 24-bit BMP.
#include <string>
#include <string_view>
#include <vector>

#include "acquire/feed/silks_design.h"

namespace hoofline {

inline constexpr int kSilksWidth = 50;
inline constexpr int kSilksHeight = 50;

struct SilksImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // row by row from the top
    Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

SilksImage renderSilks(const SilksDesign& design);

// BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits, rows bottom-up, each padded to 4 bytes.
std::string encodeBmp(const SilksImage& image);

// Draws the description and writes the bitmap. 0 on success; -118 when the path is empty or
// its folder does not exist; -502 when the file cannot be written.
int writeSilksBitmap(std::string_view description, const std::string& bitmapPath);

} // namespace hoofline
