#pragma once

#include "engine/render/renderer.h"

class EnergyReceiver;

/// The thread of light from a powered receiver to the neighbour that feeds it. Its `local` runs from that neighbour,
/// and "_Length" is its length in world units.
class EnergyLink : public Renderer {
public:
    static void Describe(Schema<EnergyLink>& schema);

private:
    void LateUpdate() override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    Affine DrawTransform() const override { return {}; }

    Ref<EnergyReceiver> receiver;
    float width = 0.3f;

    Vec2 _from{0.0f};
    Vec2 _to{0.0f};
};
