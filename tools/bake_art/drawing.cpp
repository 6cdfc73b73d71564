/*
 * Turns an SVG or PNG source into cutouts. An SVG gives one sprite for each element marked with
 * data-sprite, or a single one of the whole document if none is marked. For each, the rest of the
 * document is hidden, rsvg-convert draws the view, and the result is trimmed unless a border or
 * repeating needs the full frame. SVG counts y downwards and bitmaps count it upwards, so pivots
 * are flipped on the way.
 */
#include "tools/bake_art/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/bake_support/files.h"

namespace bake {
namespace {

constexpr float kDefaultPixelsPerUnit = 160;
constexpr int kRepeatBleed = 48;
constexpr int kLongestSide = Bitmap::kMaxSide - 8;  // leaves room for a page's padding

/// As fractions of the frame, from its bottom left.
const std::map<std::string, std::array<float, 2>> kNamedPivots = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

/// The part of the document that is drawn, in its own coordinates, where y runs down.
struct View {
    float x, y, width, height;
};

template <size_t Count>
std::array<float, Count> Numbers(pugi::xml_attribute attribute) {
    std::string text = attribute.value();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    // Fails on a missing or unreadable number and on anything after the last. Where two are
    // wanted, "1,2" passes, but "1" and "1 2 3" throw.
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(
            fmt::format("{}=\"{}\" should be {} number(s)", attribute.name(), attribute.value(), Count));
    }
    return numbers;
}

/// The attribute on the sprite's element, or else on the nearest element around it.
pugi::xml_attribute Inherited(pugi::xml_node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    // If no element up to the root has it, `node` is null by now, and pugixml then gives an empty
    // attribute that tests as false.
    return node.attribute(name);
}

float PositiveNumber(pugi::xml_node node, const char* name, float fallback) {
    const pugi::xml_attribute attribute = Inherited(node, name);
    const float number = attribute ? Numbers<1>(attribute)[0] : fallback;
    if (number <= 0) throw std::runtime_error(fmt::format("{} must be above 0", name));
    return number;
}

View ViewOf(pugi::xml_node sprite) {
    pugi::xml_attribute box = sprite.attribute("data-rect");
    if (!box) box = sprite.root().child("svg").attribute("viewBox");
    if (!box) throw std::runtime_error("the <svg> element needs a viewBox");
    const auto [x, y, width, height] = Numbers<4>(box);
    return {x, y, width, height};
}

/// Moves all but the sprite and its ancestors into <defs>, where it is not drawn but can still be referred to.
void Isolate(pugi::xml_node sprite) {
    // Climbs from the sprite, hiding its siblings at each level. The ancestors stay, as their
    // transforms and styles still apply to it. The <svg> element sits right under the root, so for
    // a sprite of the whole document nothing is hidden.
    for (pugi::xml_node kept = sprite; kept.parent() != kept.root(); kept = kept.parent()) {
        pugi::xml_node hidden = kept.parent().prepend_child("defs");
        while (hidden.next_sibling() != kept) hidden.append_move(hidden.next_sibling());
        while (kept.next_sibling()) hidden.append_move(kept.next_sibling());
    }
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    // Appending alone would leave a second attribute of the same name.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// Filters see nothing beyond the edge of what is drawn, so `bleed` more pixels are drawn all round and cut off.
Bitmap Rasterise(pugi::xml_document& document, View view, float scale, int bleed) {
    const int width = static_cast<int>(std::lround(view.width * scale));
    const int height = static_cast<int>(std::lround(view.height * scale));
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        throw std::runtime_error(fmt::format("{}x{} pixels: a side must be 1 to {}", width, height, kLongestSide));
    }
    const pugi::xml_node svg = document.child("svg");
    // The bleed in the document's own units: 48 pixels at a scale of 2 are 24 units. View and
    // image grow alike, so the drawing keeps its scale.
    const float margin = bleed / scale;
    SetAttribute(svg, "viewBox",
                 fmt::format("{} {} {} {}", view.x - margin, view.y - margin, view.width + 2 * margin,
                             view.height + 2 * margin));
    SetAttribute(svg, "width", std::to_string(width + 2 * bleed));
    SetAttribute(svg, "height", std::to_string(height + 2 * bleed));
    // Rounding can give the image a slightly different shape from the view. Without this, the
    // drawing would be fitted inside it and leave a thin clear strip.
    SetAttribute(svg, "preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return Crop(DecodePng(RunProgram({"rsvg-convert"}, text.str())), {bleed, bleed, width, height});
}

/// In pixels from the view's bottom left. A named pivot lies on `frame`.
std::array<float, 2> PivotOf(pugi::xml_node sprite, View view, float scale, PixelRect frame) {
    const pugi::xml_attribute attribute = Inherited(sprite, "data-pivot");
    // A missing attribute reads as "centre", so below this one exists and must hold two numbers.
    if (const auto named = kNamedPivots.find(attribute.as_string("centre")); named != kNamedPivots.end()) {
        return {frame.x + named->second[0] * frame.width, frame.y + named->second[1] * frame.height};
    }
    const auto [x, y] = Numbers<2>(attribute);
    // In a view from y 10 with a height of 100, at a scale of 2, a pivot at y 30 lies (10 + 100 -
    // 30) * 2 = 160 pixels up.
    return {(x - view.x) * scale, (view.y + view.height - y) * scale};
}

bool Repeats(pugi::xml_node sprite) {
    const std::string_view wrap = sprite.attribute("data-wrap").as_string("clamp");
    if (wrap != "clamp" && wrap != "repeat") throw std::runtime_error("data-wrap must be clamp or repeat");
    return wrap == "repeat";
}

Cutout DrawSprite(pugi::xml_document& document, pugi::xml_node sprite, const std::string& name) {
    const View view = ViewOf(sprite);
    const float scale = PositiveNumber(sprite, "data-scale", 1);
    Cutout cutout{.name = name, .repeats = Repeats(sprite)};
    // The scale multiplies the pixels and the pixels per unit alike: at 2, the default becomes
    // 320, and the sprite gains detail but keeps its size in units.
    cutout.pixelsPerUnit = PositiveNumber(sprite, "data-ppu", kDefaultPixelsPerUnit) * scale;
    const pugi::xml_attribute border = sprite.attribute("data-border");
    if (border) {
        // The attribute lists top before bottom, while the cutout wants bottom before top.
        const auto [left, top, right, bottom] = Numbers<4>(border);
        cutout.border = {left * scale, bottom * scale, right * scale, top * scale};
    }

    Isolate(sprite);
    const Bitmap bitmap = Rasterise(document, view, scale, cutout.repeats ? kRepeatBleed : 0);
    const PixelRect drawn = DrawnBounds(bitmap);
    if (drawn.width == 0) throw std::runtime_error(fmt::format("\"{}\" draws nothing", name));

    // The whole document, or an element with a data-rect, keeps its view as the frame. Another
    // marked element is framed by what it draws, wherever that lies.
    const bool hasOwnFrame = sprite.parent() == document || sprite.attribute("data-rect");
    const PixelRect frame = hasOwnFrame ? PixelRect{0, 0, bitmap.width, bitmap.height} : drawn;
    // Borders are measured from the frame's sides, and a repeating sprite tiles by its whole
    // frame, so neither may lose its clear edges.
    const PixelRect kept = border || cutout.repeats ? frame : drawn;
    const auto [pivotX, pivotY] = PivotOf(sprite, view, scale, frame);
    cutout.frame = {frame.width, frame.height};
    cutout.pivot = {pivotX - frame.x, pivotY - frame.y};
    cutout.offset = {kept.x - frame.x, kept.y - frame.y};
    cutout.bitmap = Crop(bitmap, kept);
    return cutout;
}

}  // namespace

std::vector<Cutout> DrawSvg(std::string_view text, const std::string& name) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
    }
    if (!document.child("svg")) throw std::runtime_error("there is no <svg> element");

    constexpr const char* kSprites = "//*[@data-sprite]";
    const size_t count = document.select_nodes(kSprites).size();
    if (count == 0) return {DrawSprite(document, document.child("svg"), name)};

    std::vector<Cutout> cutouts;
    for (size_t index = 0; index < count; ++index) {
        // Isolate and Rasterise change the document, so each sprite starts from a fresh copy. The
        // copy has the same elements in the same order, so the index finds the same sprite.
        pugi::xml_document copy;
        copy.reset(document);
        const pugi::xml_node sprite = copy.select_nodes(kSprites)[index].node();
        cutouts.push_back(DrawSprite(copy, sprite, sprite.attribute("data-sprite").value()));
    }
    return cutouts;
}

// A PNG is not trimmed: its frame is the whole image, its offset stays 0 and its pivot is the
// centre.
Cutout DrawPng(std::string_view bytes, const std::string& name) {
    Cutout cutout{.name = name, .pixelsPerUnit = kDefaultPixelsPerUnit, .bitmap = DecodePng(bytes)};
    cutout.frame = {cutout.bitmap.width, cutout.bitmap.height};
    cutout.pivot = {cutout.bitmap.width / 2.0f, cutout.bitmap.height / 2.0f};
    if (std::max(cutout.frame[0], cutout.frame[1]) > kLongestSide) throw std::runtime_error("the image is too large");
    return cutout;
}

}  // namespace bake
