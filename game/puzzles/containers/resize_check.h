#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class Collider;

/// Tells a growing block whether it has room. It probes a thin strip along each side and along the top. What it can
/// shove aside lengthens that side's next strip, so that a wall behind the heroine is found a check later.
class ResizeCheck : public Component {
public:
    static void Describe(Schema<ResizeCheck>& schema);

    bool CanResize();
    void ClearPoints();

private:
    /// One strip, and what the last check found in it.
    struct ColliderSideDetection {
        Vec2 PointA{0.0f};
        Vec2 PointB{0.0f};
        /// The summed widths of what can be shoved: the heroine and other spirit blocks.
        float SideSizeOffset = 0.0f;
        /// How many obstacles.
        int SideColliders = 0;
        bool PlayerDetected = false;
    };

    void CheckSide(ColliderSideDetection& side, float direction);
    void CheckTopSide();
    void CheckColliders(ColliderSideDetection& side);
    int CountObstaclesAtPlayer() const;
    bool CanResizeCheck() const;
    static bool CanResizeSideCheck(const ColliderSideDetection& side, const ColliderSideDetection& opposite);

    LayerMask m_LayerMask;
    Ref<SceneObject> m_IgnoreThatCollisor;
    Ref<BoxCollider> m_ColliderSizeReference;

    Vec2 m_ColliderSize{0.0f};
    // The block's own right and left, as it faces the camera.
    ColliderSideDetection m_RightSide;
    ColliderSideDetection m_LeftSide;
    ColliderSideDetection m_TopSide;
};
