#pragma once

#include "engine/scene/component.h"

class Text;

/// Writes into the text beside it, a character at a time.
class TypeWriterEffect : public Component {
public:
    static void Describe(Schema<TypeWriterEffect>& schema);

    static Ref<TypeWriterEffect> GetInstance() { return inst; }

    void StartEffect(const std::optional<std::string>& word);
    void SetCharsPerSecond(float interval) { charsPerSecond = interval; }
    /// -1 before it has started, then 0, and 1 once the whole text stands.
    int GetShowEnd() const { return showEnd; }

private:
    /// The interval from the first line break on.
    static constexpr float defaultSpeed = 0.2f;
    static inline Ref<TypeWriterEffect> inst;

    void Awake() override { inst = this; }
    void Start() override;
    void Update() override;

    /// In spite of its name, the seconds between two characters.
    float charsPerSecond = 0.05f;

    Ref<Text> myText;
    std::string words;
    int currentPos = 0;  // in code points
    float timer = 0.0f;
    bool isActive = false;
    int showEnd = -1;
};
