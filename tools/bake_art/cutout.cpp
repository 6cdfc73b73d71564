/*
 * Decodes, trims and stores sprite bitmaps, whose rows run from the bottom up, and finds cheap
 * shapes to draw them with. Cover cuts a large sprite into cells, drops the blank ones and joins
 * the rest into solid or partial boxes. Outline takes that covering and offers one convex shape
 * instead, if it leaves out enough area. Filtering spreads a drawn texel into its clear
 * neighbours, so both keep a pixel round what is drawn.
 */
#include "tools/bake_art/cutout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace bake {

// `bitmap` is left out: PackCutouts adds it to each entry as "pixels", and UnpackCutouts restores
// it after the other fields. A field that is not listed here is lost in the cache.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cutout, name, pixelsPerUnit, frame, pivot, border, offset, repeats)

namespace {

constexpr int kCoverCell = 32;
/// Shrunk art is read from mipmaps of up to a quarter of the size, whose texels and their filtering reach this far.
constexpr int kSolidMargin = 8;

// Blank is only the default of a Run: DrawnRunsOfRow skips blank cells before it picks a fill.
enum class Fill { Blank, Partial, Solid };
constexpr int kSmallestCoveredArea = 192 * 192;
/// A fan of at most six triangles. Each costs a software rasteriser about as much as a few hundred pixels.
constexpr size_t kMaxOutlineCorners = 8;
/// Of the whole box, that an outline must leave out when it stands for the one box round the sprite.
constexpr double kLeastOutlineSaving = 0.2;
/// Of the whole box, that an outline must leave out of what several boxes cover: their triangles are as many as the
/// fan's, or more, so a large soft sprite such as a round glow gains by any share it spares.
constexpr double kLeastSavingOverBoxes = 0.05;

// Adding 127 rounds to the nearest: colour 201 at alpha 128 gives 25855 / 255 = 101, where plain
// division would give 100.
uint8_t Premultiply(uint8_t colour, uint8_t alpha) { return static_cast<uint8_t>((colour * alpha + 127) / 255); }

/// The rect grown by the one pixel that filtering reaches, within the bitmap.
PixelRect WithMargin(const Bitmap& bitmap, PixelRect rect) {
    const int left = std::max(rect.x - 1, 0);
    const int bottom = std::max(rect.y - 1, 0);
    const int right = std::min(rect.x + rect.width + 1, bitmap.width);
    const int top = std::min(rect.y + rect.height + 1, bitmap.height);
    return {left, bottom, right - left, top - bottom};
}

bool IsBlank(const Bitmap& bitmap, PixelRect rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            if (bitmap.At(x, y).a != 0) return false;
        }
    }
    return true;
}

bool IsSolid(const Bitmap& bitmap, PixelRect cell) {
    const PixelRect grown{cell.x - kSolidMargin, cell.y - kSolidMargin, cell.width + 2 * kSolidMargin,
                          cell.height + 2 * kSolidMargin};
    // A margin that leaves the bitmap counts as not solid, so the cells along the left and bottom
    // edges never are, even in an opaque bitmap.
    if (grown.x < 0 || grown.y < 0 || grown.x + grown.width > bitmap.width || grown.y + grown.height > bitmap.height) {
        return false;
    }
    for (int y = grown.y; y < grown.y + grown.height; ++y) {
        for (int x = grown.x; x < grown.x + grown.width; ++x) {
            if (bitmap.At(x, y).a != 255) return false;
        }
    }
    return true;
}

/// The part of a box that filtering can draw anything in: what is within a pixel of something drawn.
PixelRect Trimmed(const Bitmap& bitmap, PixelRect box) {
    // Looks a pixel beyond the box, since a texel drawn just outside it is filtered into it.
    const PixelRect reach = WithMargin(bitmap, box);
    int left = reach.x + reach.width;
    int bottom = reach.y + reach.height;
    int right = reach.x - 1;
    int top = reach.y - 1;
    for (int y = reach.y; y < reach.y + reach.height; ++y) {
        for (int x = reach.x; x < reach.x + reach.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    // The result is held within the box, so that trimmed boxes stay disjoint. In a box from x 32
    // to 64, texels drawn at 40 to 50 give x0 = 39 and x1 = 52, where x1 is the first column left
    // out.
    const int x0 = std::max(left - 1, box.x);
    const int y0 = std::max(bottom - 1, box.y);
    const int x1 = std::min(right + 2, box.x + box.width);
    const int y1 = std::min(top + 2, box.y + box.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Touching cells of one fill, joined along a row first and then, in Cover, upwards over rows.
struct Run {
    PixelRect box;
    Fill fill = Fill::Blank;
};

std::vector<Run> DrawnRunsOfRow(const Bitmap& bitmap, int y) {
    std::vector<Run> runs;
    for (int x = 0; x < bitmap.width; x += kCoverCell) {
        const PixelRect cell{x, y, std::min(kCoverCell, bitmap.width - x), std::min(kCoverCell, bitmap.height - y)};
        // The margin keeps a clear cell that lies right beside something drawn, because filtering
        // reaches into it.
        if (IsBlank(bitmap, WithMargin(bitmap, cell))) continue;
        const Fill fill = IsSolid(bitmap, cell) ? Fill::Solid : Fill::Partial;
        // A run grows only if it ends where this cell starts. A skipped blank cell leaves a gap,
        // so the next drawn cell starts a new run.
        if (!runs.empty() && runs.back().box.x + runs.back().box.width == x && runs.back().fill == fill) {
            runs.back().box.width += cell.width;
        } else {
            runs.push_back({cell, fill});
        }
    }
    return runs;
}

struct Point {
    double x = 0.0, y = 0.0;
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator*(double scale) const { return {x * scale, y * scale}; }
    // By x, then by y: the order in which ConvexHull must sweep the points.
    bool operator<(Point other) const { return x < other.x || (x == other.x && y < other.y); }
};

// Above 0 when b points counter-clockwise from a, with y running up, and 0 when they are parallel.
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// Counter-clockwise, without points on its edges.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    // Too few points for a shape come back as they are, so the caller has to check the count.
    if (points.size() < 3) return points;
    std::vector<Point> hull(points.size() * 2);
    size_t size = 0;
    // Drops the corners that the new point makes straight or clockwise, then adds it. `floor` is
    // the index of a corner that must stay, along with all before it.
    const auto add = [&](Point point, size_t floor) {
        while (size >= floor + 2 && Cross(hull[size - 1] - hull[size - 2], point - hull[size - 2]) <= 0.0) --size;
        hull[size++] = point;
    };
    for (const Point point : points) add(point, 0);
    const size_t lower = size - 1;
    // The way back, over the upper side, starts from the last but one point, as the last already
    // ends the lower side.
    for (size_t i = points.size() - 1; i-- > 0;) add(points[i], lower);
    // The way back ends on the first point again, so that repeat is cut off.
    hull.resize(size - 1);
    return hull;
}

// Positive for counter-clockwise corners. The unit square from (0, 0) sums to 0 + 1 + 1 + 0 = 2,
// which halves to 1.
double Area(const std::vector<Point>& polygon) {
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2.0;
}

/// Takes corners away, each time where it adds the least area: an edge goes, and its neighbours reach on until they
/// meet. All stays within the box of `size`.
void Simplify(std::vector<Point>& polygon, Point size) {
    constexpr double kSlack = 1e-9;
    while (polygon.size() > kMaxOutlineCorners) {
        const size_t count = polygon.size();
        double leastAdded = std::numeric_limits<double>::infinity();
        size_t best = count;
        Point meeting;
        for (size_t i = 0; i < count; ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % count];
            // Both directions point towards the edge from a to b: `before` runs on past a, and
            // `after` runs on past b.
            const Point before = a - polygon[(i + count - 1) % count];
            const Point after = b - polygon[(i + 2) % count];
            const double turn = Cross(before, after);
            // Parallel neighbours never meet, and dividing by their turn would blow up.
            if (std::abs(turn) <= kSlack) continue;
            // With neighbours from (0, 0) to a = (8, 0) and from (10, 10) to b = (10, 2), the turn
            // is -64 and t is -16 / -64 = 0.25, so they meet at (10, 0). That adds a triangle of
            // area 2.
            const double t = Cross(b - a, after) / turn;
            const Point point = a + before * t;
            // A factor below 0 means that a neighbour would have to run backwards, so the lines do
            // not meet beyond this edge.
            if (t < 0.0 || Cross(b - a, before) / turn < 0.0) continue;
            if (point.x < -kSlack || point.y < -kSlack || point.x > size.x + kSlack || point.y > size.y + kSlack)
                continue;
            const double added = Cross(point - a, b - a) / 2.0;
            if (added < leastAdded) {
                leastAdded = added;
                best = i;
                meeting = point;
            }
        }
        // No edge can go without leaving the box. The polygon then keeps too many corners, and
        // Outline turns it down.
        if (best == count) return;
        polygon[best] = meeting;
        // The meeting point has replaced a, so b goes. The remainder handles the edge from the
        // last corner to the first.
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % count));
    }
}

}  // namespace

std::string PackCutouts(const std::vector<Cutout>& cutouts) {
    nlohmann::json list = nlohmann::json::array();
    for (const Cutout& cutout : cutouts) {
        const std::string pixels = PackBitmap(cutout.bitmap);
        list.emplace_back(cutout)["pixels"] = nlohmann::json::binary({pixels.begin(), pixels.end()});
    }
    std::string bytes;
    nlohmann::json::to_cbor(list, bytes);
    return bytes;
}

std::vector<Cutout> UnpackCutouts(std::string_view bytes) {
    std::vector<Cutout> cutouts;
    for (const nlohmann::json& entry : nlohmann::json::from_cbor(bytes)) {
        const auto& pixels = entry.at("pixels").get_binary();
        std::optional<Bitmap> bitmap = UnpackBitmap({reinterpret_cast<const char*>(pixels.data()), pixels.size()});
        if (!bitmap) throw std::runtime_error("the cache is damaged");
        cutouts.push_back(entry.get<Cutout>());
        cutouts.back().bitmap = std::move(*bitmap);
    }
    return cutouts;
}

Bitmap DecodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("not a PNG image");

    Bitmap bitmap(width, height);
    const stbi_uc* in = pixels.get();
    // stb_image gives the top row first, so the rows are filled from the highest y down while `in`
    // runs straight on.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, in += 4) {
            bitmap.At(x, y) = {Premultiply(in[0], in[3]), Premultiply(in[1], in[3]), Premultiply(in[2], in[3]), in[3]};
        }
    }
    return bitmap;
}

// The rect must lie within the bitmap, as nothing is clipped here.
Bitmap Crop(const Bitmap& bitmap, PixelRect rect) {
    Bitmap part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&bitmap.At(rect.x, rect.y + y), rect.width, &part.At(0, y));
    return part;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::all_of(bitmap.texels.begin(), bitmap.texels.end(), [](Texel texel) { return texel.a == 255; });
}

PixelRect DrawnBounds(const Bitmap& bitmap) {
    int left = bitmap.width;
    int bottom = bitmap.height;
    int right = 0;
    int top = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            top = std::max(top, y + 1);
        }
    }
    // `right` is one past the last drawn column, so 0 can only mean that nothing is drawn.
    if (right == 0) return {};
    return WithMargin(bitmap, {left, bottom, right - left, top - bottom});
}

std::vector<std::array<float, 2>> Outline(const Bitmap& bitmap, const Covering& covering) {
    if (covering.solid > 0) return {};
    // The corners of each row's drawn run, grown by the pixel that filtering reaches.
    std::vector<Point> points;
    for (int y = 0; y < bitmap.height; ++y) {
        int left = bitmap.width;
        int right = -1;
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = x;
        }
        if (right < 0) continue;
        // Only the ends of a row matter to a convex shape. Row 10, drawn from x 20 to 29, gives
        // corners at x 19 and 31 and at y 9 and 12.
        const double x0 = std::max(left - 1, 0);
        const double x1 = std::min(right + 2, bitmap.width);
        const double y0 = std::max(y - 1, 0);
        const double y1 = std::min(y + 2, bitmap.height);
        points.insert(points.end(), {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}});
    }
    std::vector<Point> outline = ConvexHull(std::move(points));
    Simplify(outline, {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)});
    const double whole = static_cast<double>(bitmap.width) * bitmap.height;
    double boxes = 0.0;
    for (const PixelRect& box : covering.boxes) boxes += static_cast<double>(box.width) * box.height;
    // For a sprite of 400 by 400, the whole is 160000. Against a single box the outline may cover
    // up to 128000. Against several that cover 120000, it may cover up to 112000.
    const double most =
        covering.boxes.size() == 1 ? (1.0 - kLeastOutlineSaving) * whole : boxes - kLeastSavingOverBoxes * whole;
    if (outline.size() < 3 || outline.size() > kMaxOutlineCorners || Area(outline) > most) {
        return {};
    }
    std::vector<std::array<float, 2>> corners;
    for (const Point point : outline) corners.push_back({static_cast<float>(point.x), static_cast<float>(point.y)});
    return corners;
}

Covering Cover(const Bitmap& bitmap) {
    // A small bitmap is not worth cutting up: one box holds all of it, and `solid` stays 0 even if
    // it is opaque.
    if (bitmap.width * bitmap.height < kSmallestCoveredArea) return {{{0, 0, bitmap.width, bitmap.height}}};

    std::vector<Run> runs;
    for (int y = 0; y < bitmap.height; y += kCoverCell) {
        for (const Run& run : DrawnRunsOfRow(bitmap, y)) {
            // Only a run that ends just where this row starts, with the same x, width and fill, is
            // extended. Partial runs at x 32, 64 wide, in the rows at y 0 and 32 become one box 64
            // high.
            const auto below = std::find_if(runs.begin(), runs.end(), [&](const Run& other) {
                return other.box.x == run.box.x && other.box.width == run.box.width &&
                       other.box.y + other.box.height == y && other.fill == run.fill;
            });
            if (below == runs.end()) {
                runs.push_back(run);
            } else {
                below->box.height += run.box.height;
            }
        }
    }
    // `solid` is only a count, so the solid boxes have to lead the list for it to tell which they
    // are.
    std::stable_partition(runs.begin(), runs.end(), [](const Run& run) { return run.fill == Fill::Solid; });
    Covering covering;
    for (const Run& run : runs) {
        // The cells are coarse: a partial box need not reach further than what is drawn in it.
        covering.boxes.push_back(run.fill == Fill::Solid ? run.box : Trimmed(bitmap, run.box));
        covering.solid += run.fill == Fill::Solid;
    }
    return covering;
}

}  // namespace bake
