/*
 * Turns a string into colored quads in two cached steps. Layout parses the text and places its
 * glyphs when the text or the look has changed, and Glyphs rebuilds the quads when the layout, the
 * color or the rectangle's corner has. Draw goes through both, so nothing has to be refreshed by
 * hand. Entries of _characters, _layout.glyphs and _quads with the same index belong to the same
 * character.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/text/utf8.h"
#include "engine/ui/font_family.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(Text);

namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

Vec2 FractionsOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the order of the enum, three to a row from the top: TopRight is 2 and gives (1,
    // 1), BottomLeft is 6 and gives (0, 0).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// The point of the quad that stands for `share` of the glyph's outline, also just outside it.
Vec2 PointOf(const GlyphQuad& quad, Vec2 share) {
    // The inner steps climb the left and right edges, the outer one crosses between them.
    // Unclamped, as a share may lie below 0 or above 1.
    return LerpUnclamped(LerpUnclamped(quad.corners[0], quad.corners[1], share.y),
                         LerpUnclamped(quad.corners[3], quad.corners[2], share.y), share.x);
}

/// The shift that puts a level baseline between two rows of pixels.
Vec2 SnapToRow(const Affine& toPixels, Vec2 origin) {
    // A tilted baseline has no single row to snap to, and a y scale of 0 could not be divided by.
    if (toPixels.x.y != 0.0f || toPixels.y.y == 0.0f) return Vec2(0.0f);
    const float row = toPixels.Point(origin).y;
    // At row 10.3 and a scale of 2, the shift is (10 - 10.3) / 2 = -0.15 units.
    return {0.0f, (std::round(row) - row) / toPixels.y.y};
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>();
    schema.Field("text", &Text::text);
    schema.Field("fontSize", &Text::fontSize);
    schema.Field("minFontSize", &Text::minFontSize);
    schema.Field("style", &Text::style);
    schema.Field("alignment", &Text::alignment);
    schema.Field("wrap", &Text::wrap);
    schema.Field("richText", &Text::richText);
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("letterSpacing", &Text::letterSpacing);
    schema.Field("maxVisibleCharacters", &Text::maxVisibleCharacters);
    schema.Field("fitRect", &Text::fitRect);
    schema.Field("shadowColor", &Text::shadowColor);
    schema.Field("shadowOffset", &Text::shadowOffset);
    schema.Status("overflows", &Text::Overflows);
    schema.Status("missingGlyphs", &Text::MissingGlyphs);
}

void Text::OnLoaded() {
    Require(fontSize > 0.0f, "fontSize must be above 0");
    Require(!fitRect || Get<RectTransform>(), "fitRect needs a RectTransform");
}

void Text::LateUpdate() {
    if (!fitRect) return;
    const Vec2 needed = TextSize();
    Vec2& size = Get<RectTransform>()->size;
    // Wrapped text keeps its width, because its line breaks, and with them its height, follow from
    // that width.
    size = {wrap ? size.x : needed.x, needed.y};
}

std::span<GlyphQuad> Text::Glyphs() {
    // Has to come first, as it may set _quadsAreStale, which the next line tests.
    Layout();
    if (_quadsAreStale || _quadColor != color || _quadOrigin != LocalRect().min) ResetGlyphs();
    return _quads;
}

void Text::ResetGlyphs() {
    const ui::TextLayout& layout = Layout();
    _quadsAreStale = false;
    _quadColor = color;
    _quadOrigin = LocalRect().min;
    _quads.resize(layout.glyphs.size());
    for (size_t index = 0; index < _quads.size(); ++index) {
        const ui::PlacedGlyph& glyph = layout.glyphs[index];
        const std::optional<Color>& marked = _characters[index].color;
        _quads[index].visible = glyph.font != nullptr;
        _quads[index].corners = CornersOf({_quadOrigin + glyph.inkMin, _quadOrigin + glyph.inkMax});
        // A color from the markup replaces the text's own but still fades with it: alphas of 0.5
        // and 0.5 give 0.25.
        _quads[index].colors.fill(marked ? WithAlpha(*marked, marked->a * color.a) : color);
    }
}

Vec2 Text::EndPosition() {
    const ui::TextLayout& layout = Layout();
    const Rect rect = LocalRect();
    const Vec2 fractions = FractionsOf(alignment);
    const float lineHeight = lineSpacing * layout.fontSize;
    // Empty text takes no height, so it is treated as one line. In a centered box 100 high with
    // lines of 40, the bottom is at 30 and the result at 50.
    const float bottom = (rect.Size().y - std::max(layout.size.y, lineHeight)) * fractions.y;
    const float right = layout.glyphs.empty() ? rect.Size().x * fractions.x
                                              : layout.glyphs.back().origin.x + layout.glyphs.back().advance;
    return rect.min + Vec2(right, bottom + 0.5f * lineHeight);
}

std::string Text::MissingGlyphs() { return text::Encode(Layout().missing); }

Text::Look Text::CurrentLook() const {
    const ui::TextFormat format{.fontSize = fontSize,
                                .minFontSize = minFontSize,
                                .lineSpacing = lineSpacing,
                                .letterSpacing = letterSpacing,
                                .wrap = wrap,
                                .box = LocalRect().Size(),
                                .alignment = FractionsOf(alignment)};
    return {format, style, richText};
}

const ui::TextLayout& Text::Layout() {
    const Look look = CurrentLook();
    // The color is not part of the look, so fading a text makes new quads but does not lay it out
    // again.
    if (look == _laidOutLook && text == _laidOutText) return _layout;
    _laidOutLook = look;
    _laidOutText = text;
    _characters = richText ? ui::ParseMarkup(text, style) : ui::PlainText(text, style);
    _layout = ui::LayOut(_characters, ui::FontFamily::Shipped(), look.format);
    _quadsAreStale = true;
    return _layout;
}

void Text::Draw(const Surface& surface, Color shade) {
    // Drawn before the letters so that they cover it. It uses the same quads, so edits to them
    // move and fade the shadow too.
    if (shadowColor.a > 0.0f) DrawGlyphs(surface, shade * shadowColor, shadowOffset);
    DrawGlyphs(surface, shade, Vec2(0.0f));
}

void Text::DrawGlyphs(const Surface& surface, Color shade, Vec2 offset) {
    // This brings _layout up to date as well, which the lines below read directly.
    const std::span<const GlyphQuad> quads = Glyphs();
    const size_t count = maxVisibleCharacters < 0 ? quads.size() : std::min<size_t>(maxVisibleCharacters, quads.size());
    const Affine& toList = surface.list.transform;
    const float em = _layout.fontSize;
    // The size at which the glyph will appear, with the transform's scale counted in, so that the
    // atlas is asked for a picture to match.
    const float pixelsPerEm = em * Length(toList.y) * surface.pixelsPerUnit.value_or(1.0f);

    for (size_t index = 0; index < count; ++index) {
        const GlyphQuad& quad = quads[index];
        const ui::PlacedGlyph& glyph = _layout.glyphs[index];
        // The font is tested too, since an edit may set visible on a blank. Such a glyph has no
        // picture, and its ink may have no size to divide by below.
        if (!quad.visible || !glyph.font || quad.colors[0].a + quad.colors[2].a <= 0.0f) continue;

        const ui::GlyphAtlas::Glyph& picture = ui::GlyphAtlas::Shared().Find(*glyph.font, glyph.id, pixelsPerEm);
        const Vec2 snap = surface.pixelsPerUnit ? Vec2(0.0f) : SnapToRow(toList, _quadOrigin + glyph.origin + offset);
        const std::array<Vec2, 4> bounds = CornersOf(picture.bounds);
        const std::array<Vec2, 4> uvs = CornersOf(picture.uv);
        std::array<Vertex, 4> vertices;
        for (size_t corner = 0; corner < vertices.size(); ++corner) {
            // Finds where the picture's corner lies relative to the ink, so that it follows an
            // edited quad. With ink from 10 to 20, a picture edge at 9 has a share of -0.1, just
            // outside the quad.
            const Vec2 share = (glyph.origin + bounds[corner] * em - glyph.inkMin) / (glyph.inkMax - glyph.inkMin);
            vertices[corner] = {PointOf(quad, share) + offset + snap, uvs[corner], quad.colors[corner] * shade};
        }
        surface.list.AddQuad(picture.texture, vertices);
    }
}
