#pragma once

#include "engine/ui/text.h"

/// Animates the glyphs of a text: each springs up and fades in as it is revealed, and on request all sink away.
class CharacterAnim : public Component {
public:
    static void Describe(Schema<CharacterAnim>& schema);

    /// By code point. A space, or an index outside the text, is ignored.
    void NewAnimChar(int index);
    /// Reveals as many glyphs as `textLeft` has, from `index` on.
    void CompleteAnimChar(int index, std::string_view textLeft);
    /// For when the text is replaced, and the indices mean other glyphs.
    void StopAppearing() { _charList.clear(); }
    /// The caller replaces the text when TimeToAnimDesappearText has passed, or it comes back.
    void DesappearText();
    void ChangeText(std::string text) { glyphText->text = std::move(text); }
    float TimeToAnimDesappearText() const { return _timeToAnimDesappearText; }

    bool inDessappearText = false;

private:
    struct VertexAnim {
        float time = 0.0f;  // seconds since the glyph was revealed
        int index = 0;
    };

    void Awake() override { __initialColor = glyphText->color; }
    void OnDisable() override;
    /// After whatever writes the text: a change to it would undo the frame's animation.
    void LateUpdate() override;

    void AnimVertexPosition(std::span<GlyphQuad> glyphs);
    void Sink(std::span<GlyphQuad> glyphs) const;
    Routine AnimDesappearText();

    Ref<Text> glyphText;
    float _timeToAnimCharPerChar = 0.3f;
    float _timeToAnimDesappearText = 0.3f;

    std::vector<VertexAnim> _charList;
    Color __initialColor = kWhite;
    float _sunk = 0.0f;  // from 0 to 1
    bool _glyphsEdited = false;
    RoutineHandle __desappearTextRoutine;
};
