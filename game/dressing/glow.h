#pragma once

#include "engine/render/sprite_renderer.h"

class Light;

/// A sprite that takes the colour and the flicker of a light, such as the halo around a lamp. Its own alpha says how
/// strongly it shows.
class Glow : public SpriteRenderer {
public:
    static void Describe(Schema<Glow>& schema);

private:
    void OnSeen() override;

    Ref<Light> light;
};
