#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Fades a group of sprites from the first one's colour to another. It touches one sprite a frame, in turn.
class ChangeColor : public Component {
public:
    static void Describe(Schema<ChangeColor>& schema);

    void SetColor() { StartRoutine(SetColorAnim()); }

private:
    void OnLoaded() override { Require(!spritesList.empty(), "needs at least one sprite"); }
    Routine SetColorAnim();

    Color colorToChange = kWhite;
    float duration = 0.5f;  // seconds
    std::vector<Ref<SpriteRenderer>> spritesList;
    Color initialColor = kWhite;
};
