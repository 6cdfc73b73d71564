#pragma once

#include "engine/render/listed.h"

/// Where a camera stands and how much it sees.
struct CameraShot {
    static CameraShot Between(const CameraShot& from, const CameraShot& to, float t);

    Vec2 position{0.0f};
    float rotation = 0.0f;
    float orthographicSize = 3.0f;
};

/// A way of framing the world. The CameraBrain gives the real camera the shot of the one with the highest priority;
/// among equals, of the one whose priority rose last. It has its object's turn, and its place unless it follows.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    int priority = 0;
    /// Half the height of the view, in world units.
    float orthographicSize = 3.0f;

    Ref<SceneObject> follow;
    Vec2 followOffset{0.0f};
    /// About how many seconds it lags behind its target, on each axis.
    Vec2 damping{0.25f, 0.35f};
    /// The size of a box around the view's centre in which the target moves without being followed.
    Vec2 deadZone{0.0f};
    /// The view stays within this rectangle, which is measured from the object's position.
    std::optional<Rect> confines;

    /// At 1 the noise moves the view by up to a tenth of a unit.
    float amplitudeGain = 0.0f;
    /// At 1 the noise changes course a dozen times a second.
    float frequencyGain = 1.0f;

private:
    friend class CameraBrain;

    /// Moves on by one frame. For the frames in which it is live.
    CameraShot Advance(float seconds, float aspect);
    Vec2 Follow(Vec2 target, float seconds, float aspect);
    Vec2 Confined(Vec2 position, float aspect) const;

    Vec2 _position{0.0f};
    Vec2 _velocity{0.0f};
    Vec2 _lastTarget{0.0f};
    float _noiseTime = 0.0f;
    CameraShot _shot;
    uint64_t _lastLiveFrame = 0;
    int _liveFrames = 0;
    std::optional<int> _knownPriority;
    uint64_t _raisedInFrame = 0;
};
