#pragma once

#include "engine/scene/component.h"

class MeshRenderer;

/// One after-image: it copies her skeleton's meshes, stays where she was, fades, and begins again.
class PlayerGhost : public Component {
public:
    static void Describe(Schema<PlayerGhost>& schema);

    void SetPlayerMesh(std::vector<Ref<MeshRenderer>> parts) { playerMeshFilter = std::move(parts); }
    void SetDelay(float seconds) { _time = -seconds; }
    void SetDuration(float seconds) { _duration = seconds; }
    void ResetDeadBloom() { SetValue("_DeadBloom", 0.0f); }
    void SetHue(float hue) { SetValue("_HueValue", hue); }

    void UpdateGhost();
    bool IsAnimating() const { return animating; }

private:
    void Awake() override { SetValue("_Alpha", 0.0f); }
    void TakeCopy();
    void SetValue(std::string_view name, float value);

    /// One for each of her parts, in their order.
    std::vector<Ref<MeshRenderer>> thisMeshRenderer;
    float _duration = 0.5f;

    std::vector<Ref<MeshRenderer>> playerMeshFilter;
    /// Negative while it waits for its turn.
    float _time = 0.0f;
    bool animating = false;
    Vec2 _position{0.0f};
};
