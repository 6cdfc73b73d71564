#pragma once

#include "engine/scene/component.h"
#include "game/core/fade/fade_data.h"

/// A developer's tool: I covers the screen with one fade, and O uncovers it with another.
class FadeTest : public Component {
public:
    static void Describe(Schema<FadeTest>& schema);

private:
    void Update() override;

    Asset<Quellmark::Fade::FadeData> fadeDataIn;
    Asset<Quellmark::Fade::FadeData> fadeDataOut;
};
