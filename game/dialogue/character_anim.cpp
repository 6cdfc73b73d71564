/*
 * Animates a text by editing its glyph quads in place each frame. NewAnimChar queues the revealed
 * glyphs, and LateUpdate grows each from its center until its time is up. DesappearText drops that
 * queue and sinks the whole text instead. Each frame's edits start from reset glyphs, since they
 * would otherwise add up.
 */
#include "game/dialogue/character_anim.h"

#include "engine/text/utf8.h"
#include "game/core/framework/mathfx.h"

REGISTER_COMPONENT(CharacterAnim);

namespace {

constexpr Vec2 kSinkOffset{0.0f, -40.0f};

}  // namespace

void CharacterAnim::Describe(Schema<CharacterAnim>& schema) {
    schema.Field("glyphText", &CharacterAnim::glyphText).Required();
    schema.Field("_timeToAnimCharPerChar", &CharacterAnim::_timeToAnimCharPerChar);
    schema.Field("_timeToAnimDesappearText", &CharacterAnim::_timeToAnimDesappearText);
    schema.Status("inDessappearText", &CharacterAnim::inDessappearText);
    schema.Operation("DesappearText", &CharacterAnim::DesappearText);
    schema.Operation("ChangeText", &CharacterAnim::ChangeText);
}

void CharacterAnim::OnDisable() {
    __desappearTextRoutine.Stop();
    // The stopped routine can no longer clear this flag, and a text enabled again would go on
    // sinking.
    inDessappearText = false;
    StopAppearing();
}

void CharacterAnim::NewAnimChar(int index) {
    const std::span<const GlyphQuad> glyphs = glyphText->Glyphs();
    if (index >= 0 && index < std::ssize(glyphs) && glyphs[index].visible) _charList.push_back({0.0f, index});
}

void CharacterAnim::CompleteAnimChar(int index, std::string_view textLeft) {
    // Counts code points, not bytes, to match the glyph indices: "não" adds 3 although it takes 4
    // bytes.
    const int end = index + static_cast<int>(text::Length(textLeft));
    while (index < end) NewAnimChar(index++);
}

void CharacterAnim::DesappearText() {
    inDessappearText = true;
    StopAppearing();
    Restart(__desappearTextRoutine, AnimDesappearText());
}

Routine CharacterAnim::AnimDesappearText() {
    co_await Over(_timeToAnimDesappearText, [this](float t) { _sunk = t; });
    inDessappearText = false;
}

void CharacterAnim::LateUpdate() {
    // The flag still tells of the last frame here. This gives one more reset after an animation
    // ends, which puts the glyphs back as laid out.
    if (_glyphsEdited) glyphText->ResetGlyphs();
    _glyphsEdited = inDessappearText || !_charList.empty();
    if (inDessappearText) {
        Sink(glyphText->Glyphs());
    } else if (!_charList.empty()) {
        AnimVertexPosition(glyphText->Glyphs());
    }
}

void CharacterAnim::AnimVertexPosition(std::span<GlyphQuad> glyphs) {
    // Runs before any glyph is touched, because the text may have become shorter than a queued
    // index.
    std::erase_if(_charList, [&](const VertexAnim& entry) {
        return entry.time >= _timeToAnimCharPerChar || entry.index >= std::ssize(glyphs);
    });
    for (VertexAnim& entry : _charList) {
        GlyphQuad& glyph = glyphs[entry.index];
        const float progress = Progress(entry.time, _timeToAnimCharPerChar);
        // Corners 0 and 2 lie opposite each other, so their average is the middle of the glyph.
        const Vec2 center = (glyph.corners[0] + glyph.corners[2]) * 0.5f;
        for (Vec2& corner : glyph.corners) corner = Mathfx::Berp(center, corner, progress);
        glyph.colors.fill(Mathfx::Sinerp(WithAlpha(__initialColor, 0.0f), __initialColor, progress));
        // Added after drawing, so a new glyph shows its first frame at progress 0.
        entry.time += Time::Delta();
    }
}

void CharacterAnim::Sink(std::span<GlyphQuad> glyphs) const {
    for (GlyphQuad& glyph : glyphs) {
        // The offset is added to the laid-out corners: at 0 the text is in place, and at 1 it is
        // shifted by the full 40 units and transparent.
        for (Vec2& corner : glyph.corners) corner += Mathfx::Sinerp(Vec2(0.0f), kSinkOffset, _sunk);
        glyph.colors.fill(Mathfx::Sinerp(__initialColor, WithAlpha(__initialColor, 0.0f), _sunk));
    }
}
