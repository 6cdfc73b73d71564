/*
 * Opens a font file twice over, with FreeType for outlines and bitmaps and with HarfBuzz for
 * shaping. Shape turns a run of code points into glyph ids with measures in ems, independent of
 * any pixel size. Rasterise takes such an id and a size in pixels, and returns the glyph's
 * coverage. Both rely on Open having filled all the handles, as it returns null if FreeType cannot
 * load the file.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <array>

namespace ui {
namespace {

// The destroying function is part of the type, so a Handle stores nothing but the pointer.
template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Ligatures and contextual alternates are off, since Shape keeps one entry per code point and a
// merged glyph would leave entries unfilled. Lining figures are on.
constexpr std::array kFeatures = {
    Feature(HB_TAG('l', 'i', 'g', 'a'), false),
    Feature(HB_TAG('c', 'l', 'i', 'g'), false),
    Feature(HB_TAG('c', 'a', 'l', 't'), false),
    Feature(HB_TAG('l', 'n', 'u', 'm'), true),
};

}  // namespace

// Members are destroyed in reverse order, which matters: the face has to go before the library
// that it belongs to.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

Font::Font() : _handles(std::make_unique<Handles>()) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& path) {
    std::unique_ptr<Font> font(new Font);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // Owned at once, so that the early returns below release it.
    font->_handles->library.reset(library);

    FT_Face outlines = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &outlines) != 0) return nullptr;
    font->_handles->outlines.reset(outlines);
    // Fonts made only of bitmaps have no usable units per em, by which Shape divides.
    if (!FT_IS_SCALABLE(outlines)) return nullptr;

    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // HarfBuzz counts references, so the font keeps the face and its data alive after the local
    // handles let go. Its scale starts as the face's units per em.
    font->_handles->shaper.reset(hb_font_create(face.get()));
    return font;
}

// Index 0 stands for the missing glyph.
bool Font::Has(char32_t codePoint) const { return FT_Get_Char_Index(_handles->outlines.get(), codePoint) != 0; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
    hb_font_t* shaper = _handles->shaper.get();
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index is passed as the cluster value, which later tells the code point that a glyph came
    // from.
    for (unsigned index = 0; index < run.size(); ++index) hb_buffer_add(buffer.get(), run[index], index);
    // At this level HarfBuzz does not merge clusters, so code points keep separate values.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be taken from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script; direction and language stay as given.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper, buffer.get(), kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = 1.0f / static_cast<float>(_handles->outlines->units_per_EM);
    // One entry per code point, not per glyph; an entry that no glyph points to keeps its
    // defaults.
    std::vector<ShapedGlyph> glyphs(run.size());
    for (unsigned index = 0; index < count; ++index) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(shaper, infos[index].codepoint, &ink);
        // Font units become ems: with 1000 units per em, an advance of 500 is 0.5. The ink height
        // is negative, counted down from the top, so a bearing of 700 and a height of -710 put the
        // bottom at -0.01.
        glyphs[infos[index].cluster] = {
            .id = infos[index].codepoint,
            .advance = static_cast<float>(positions[index].x_advance) * em,
            .offset = glm::vec2(positions[index].x_offset, positions[index].y_offset) * em,
            .inkMin = glm::vec2(ink.x_bearing, ink.y_bearing + ink.height) * em,
            .inkMax = glm::vec2(ink.x_bearing + ink.width, ink.y_bearing) * em,
        };
    }
    return glyphs;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, glm::ivec2 pixelsPerEm) const {
    // Though the method is const, it sets the size of the one face and loads into its single glyph
    // slot, so two threads must not rasterise with the same Font at once.
    FT_Face outlines = _handles->outlines.get();
    if (FT_Set_Pixel_Sizes(outlines, pixelsPerEm.x, pixelsPerEm.y) != 0) return {};
    // Unhinted outlines keep the proportions that Shape measured, and bitmaps embedded in the font
    // are passed over.
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = outlines->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = {source.width, source.rows};
    // The top is measured upwards from the baseline: a top of 12 with 15 rows puts the bottom at
    // -3.
    bitmap.bottomLeft = {outlines->glyph->bitmap_left, outlines->glyph->bitmap_top - bitmap.size.y};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows may be padded, so the source steps by pitch while only the width is copied. The
        // copy is needed because the next load reuses the slot.
        const std::uint8_t* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace ui
