#include "acquire/feed/silks_bitmap.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "base/atomic_file.h"

namespace hoofline {
namespace {

// Where a part lies in the picture (inclusive pixel bounds) and how its shape is cut.
struct Region {
    int x0, y0, x1, y1;
    bool mirrored = false; // the right sleeve: patterns mirrored so both sleeves match
};

constexpr Region kBody{15, 14, 34, 47};
constexpr Region kLeftSleeve{5, 15, 14, 37};
constexpr Region kRightSleeve{35, 15, 44, 37, true};
constexpr Region kCap{16, 2, 33, 11};
constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kOutline{40, 40, 40};

enum PartId : std::uint8_t { None, Body, Sleeve, Cap };

double frac(double x) { return x - std::floor(x); }

bool within(double v, double from, double to) { return v >= from && v < to; }

// Does the pattern cover the point (u, v) of a part (0..1 across and down, w x h pixels)?
bool covers(SilksPattern p, double u, double v, double w, double h)
{
    double x = u * w, y = v * h;
    switch (p) {
    case SilksPattern::VerticalStripes: return static_cast<int>(u * 7) % 2 == 1;
    case SilksPattern::HorizontalStripes: return static_cast<int>(v * 8) % 2 == 1;
    case SilksPattern::OneHoop: return within(v, 0.42, 0.58);
    case SilksPattern::TwoHoops: return within(v, 0.28, 0.40) || within(v, 0.60, 0.72);
    case SilksPattern::ThreeHoops: return within(v, 0.18, 0.28) || within(v, 0.45, 0.55) || within(v, 0.72, 0.82);
    case SilksPattern::OneChevron: return std::abs(v - (0.30 + 0.5 * std::abs(u - 0.5))) < 0.08;
    case SilksPattern::TwoChevrons: {
        double c = 0.22 + 0.5 * std::abs(u - 0.5);
        return std::abs(v - c) < 0.07 || std::abs(v - c - 0.3) < 0.07;
    }
    case SilksPattern::Sash: return std::abs(u - v) < 0.15;
    case SilksPattern::CrossSashes: return std::abs(u - v) < 0.15 || std::abs(u + v - 1) < 0.15;
    case SilksPattern::Genroku: return (static_cast<int>(u * 4) + static_cast<int>(v * 6)) % 2 == 1;
    case SilksPattern::Stars:
    case SilksPattern::Dots: {
        double cell = p == SilksPattern::Stars ? 7 : 5;
        int row = static_cast<int>(y / cell);
        double shift = row % 2 ? cell / 2 : 0;
        double dx = frac((x + shift) / cell) * cell - cell / 2, dy = frac(y / cell) * cell - cell / 2;
        return p == SilksPattern::Stars ? std::abs(dx) + std::abs(dy) <= 2.0 : dx * dx + dy * dy <= 1.3;
    }
    case SilksPattern::Igeta:
        return within(u, 0.28, 0.40) || within(u, 0.60, 0.72) || within(v, 0.28, 0.36) || within(v, 0.62, 0.70);
    case SilksPattern::Diamonds: return std::abs(frac(u * 2) - 0.5) + std::abs(frac(v * 3) - 0.5) < 0.3;
    case SilksPattern::Check: return frac(u * 4) < 0.22 || frac(v * 6) < 0.2;
    case SilksPattern::Belt: return within(v, 0.36, 0.64);
    case SilksPattern::BullsEye: {
        double r = std::hypot(x - w / 2, y - h / 2);
        return r >= 0.2 * w && r < 0.36 * w;
    }
    case SilksPattern::Sawtooth: {
        double tooth = std::abs(frac(u * 3) - 0.5) * 2; // 0..1..0 across each tooth
        return std::abs(v - (0.40 + 0.16 * tooth)) < 0.08;
    }
    }
    return false;
}

// The shape of each part inside its region: the sleeves' outer shoulder falls away, the
// body has a V neck, the cap is a dome over a brim.
bool inShape(PartId part, const Region& r, int x, int y)
{
    switch (part) {
    case Sleeve: {
        int fromOuter = r.mirrored ? r.x1 - x : x - r.x0;
        return fromOuter + 3 >= (r.y0 + 6 - y) * 2;
    }
    case Body: return y - r.y0 >= 4 - std::abs(2 * x - (r.x0 + r.x1)) / 2;
    case Cap: {
        if (y >= r.y1 - 1)
            return true; // brim
        double cx = (r.x0 + r.x1) / 2.0, rx = (r.x1 - r.x0 - 4) / 2.0, ry = r.y1 - 1 - r.y0;
        double dx = (x - cx) / rx, dy = (y - (r.y1 - 1)) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    case None: break;
    }
    return false;
}

void paint(std::vector<Rgb>& px, std::vector<PartId>& owner, PartId id, const Region& r, const SilksPart& part)
{
    double w = r.x1 - r.x0 + 1, h = r.y1 - r.y0 + 1;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            if (!inShape(id, r, x, y))
                continue;
            double u = (x - r.x0 + 0.5) / w, v = (y - r.y0 + 0.5) / h;
            if (r.mirrored)
                u = 1 - u;
            Rgb c = part.base;
            for (const auto& mark : part.marks)
                if (covers(mark.pattern, u, v, w, h))
                    c = mark.colour;
            size_t i = static_cast<size_t>(y) * kSilksWidth + x;
            px[i] = c;
            owner[i] = id;
        }
}

void putLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

SilksImage renderSilks(const SilksDesign& design)
{
    SilksImage img{kSilksWidth, kSilksHeight, std::vector<Rgb>(kSilksWidth * kSilksHeight, kBackground)};
    std::vector<PartId> owner(img.pixels.size(), None);
    paint(img.pixels, owner, Sleeve, kLeftSleeve, design.sleeves);
    paint(img.pixels, owner, Sleeve, kRightSleeve, design.sleeves);
    paint(img.pixels, owner, Body, kBody, design.body);
    paint(img.pixels, owner, Cap, kCap, design.cap);

    // An outline wherever a part meets something else, so that white silks show on white and
    // the sleeves stand apart from the body.
    std::vector<Rgb> out = img.pixels;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            PartId id = owner[static_cast<size_t>(y) * img.width + x];
            if (id == None)
                continue;
            auto differs = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height)
                    return true;
                return owner[static_cast<size_t>(ny) * img.width + nx] != id;
            };
            bool edge = differs(x - 1, y) || differs(x + 1, y) || differs(x, y - 1) || differs(x, y + 1);
            if (edge)
                out[static_cast<size_t>(y) * img.width + x] = kOutline;
        }
    img.pixels = std::move(out);
    return img;
}

std::string encodeBmp(const SilksImage& image)
{
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(image.height);
    std::string out;
    out.reserve(54 + dataBytes);
    out += "BM";
    putLe(out, 54 + dataBytes, 4);
    putLe(out, 0, 4);  // reserved
    putLe(out, 54, 4); // offset of the pixels
    putLe(out, 40, 4); // BITMAPINFOHEADER
    putLe(out, static_cast<std::uint32_t>(image.width), 4);
    putLe(out, static_cast<std::uint32_t>(image.height), 4); // positive: bottom-up rows
    putLe(out, 1, 2);                                        // planes
    putLe(out, 24, 2);                                       // bits per pixel
    putLe(out, 0, 4);                                        // BI_RGB
    putLe(out, dataBytes, 4);
    putLe(out, 3780, 4); // 96 dpi
    putLe(out, 3780, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            Rgb c = image.at(x, y);
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
        }
        out.append(rowBytes - (out.size() - rowStart), '\0');
    }
    return out;
}

namespace {

// Writes a new file as a whole or not at all: the bytes go to an unnamed file in the folder,
// which gets its name only when complete, so a process killed while drawing leaves nothing
// behind (not even a temporary file). A name that exists already, or a file system without
// unnamed files, goes through the replacement beside the target instead.
bool writeWholeNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return !writeFileAtomically(path, bytes);
    bool ok = true;
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno != EINTR)
            ok = false;
        else if (n > 0)
            rest.remove_prefix(static_cast<std::size_t>(n));
    }
    int linked = -1;
    if (ok) {
        linked = ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
        if (linked != 0 && errno != EEXIST) {
            // Older kernels let only privileged processes link a descriptor; the /proc name works for all.
            const std::string self = "/proc/self/fd/" + std::to_string(fd);
            linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
        }
    }
    const bool exists = linked != 0 && errno == EEXIST;
    ::close(fd);
    if (linked == 0)
        return true;
    return (ok || exists) && !writeFileAtomically(path, bytes);
}

} // namespace

int writeSilksBitmap(std::string_view description, const std::string& bitmapPath)
{
    if (bitmapPath.empty())
        return -118;
    std::filesystem::path path(bitmapPath);
    std::error_code ec;
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
        return -118;
    std::string bytes = encodeBmp(renderSilks(parseSilks(description)));
    return writeWholeNewFile(path, bytes) ? 0 : -502;
}

} // namespace hoofline
