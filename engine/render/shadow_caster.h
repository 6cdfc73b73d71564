#pragma once

#include "engine/render/listed.h"

struct Lighting;

/// An outline that stops the lights whose `shadowStrength` is above 0. A light inside it shines out unhindered.
class ShadowCaster : public Listed<ShadowCaster> {
public:
    static void Describe(Schema<ShadowCaster>& schema);

    Rect Bounds() const;
    /// Adds its shadow to the last light.
    void CastInto(Lighting& lighting) const;

    /// In the object's own space, either way round. With none, the outline is a box of `size` around `offset`.
    std::vector<Vec2> points;
    Vec2 size{1.0f};
    Vec2 offset{0.0f};
    bool castsShadows = true;
    /// Its own inside is dark too.
    bool selfShadows = false;

private:
    size_t CornerCount() const { return points.empty() ? 4 : points.size(); }
    /// In the world. The index wraps.
    Vec2 Corner(size_t index) const;
};
