#include "engine/render/virtual_camera.h"

REGISTER_COMPONENT(VirtualCamera);

namespace {

constexpr float kNoiseAmplitude = 0.1f;
constexpr float kNoiseFrequency = 12.0f;
/// A target that gets farther than this in one frame was put there, and the camera cuts to it.
constexpr float kLongestFollowedStep = 6.0f;
/// Whoever moves a target may begin only on seeing that the camera is live, a frame after it became so.
constexpr int kFramesWithoutLag = 2;

}  // namespace

CameraShot CameraShot::Between(const CameraShot& from, const CameraShot& to, float t) {
    return {Lerp(from.position, to.position, t), LerpAngle(from.rotation, to.rotation, t),
            Lerp(from.orthographicSize, to.orthographicSize, t)};
}

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("priority", &VirtualCamera::priority);
    schema.Field("orthographicSize", &VirtualCamera::orthographicSize);
    schema.Field("follow", &VirtualCamera::follow);
    schema.Field("followOffset", &VirtualCamera::followOffset);
    schema.Field("damping", &VirtualCamera::damping);
    schema.Field("deadZone", &VirtualCamera::deadZone);
    schema.Field("confines", &VirtualCamera::confines);
    schema.Field("amplitudeGain", &VirtualCamera::amplitudeGain);
    schema.Field("frequencyGain", &VirtualCamera::frequencyGain);
}

CameraShot VirtualCamera::Advance(float seconds, float aspect) {
    const uint64_t frame = Time::Frame();
    if (_liveFrames > 0 && _lastLiveFrame == frame) return _shot;
    _liveFrames = _lastLiveFrame + 1 == frame ? std::min(_liveFrames, kFramesWithoutLag) + 1 : 1;
    _lastLiveFrame = frame;

    _position = follow ? Follow(follow->Position() + followOffset, seconds, aspect) : Position();
    _noiseTime += seconds * frequencyGain * kNoiseFrequency;
    const Vec2 noise = Vec2(SmoothNoise(_noiseTime), SmoothNoise(_noiseTime, 37.0f)) * 2.0f - 1.0f;
    _shot = {_position + noise * (amplitudeGain * kNoiseAmplitude), Object().Rotation(), orthographicSize};
    return _shot;
}

Vec2 VirtualCamera::Follow(Vec2 target, float seconds, float aspect) {
    const bool jumped = Distance(std::exchange(_lastTarget, target), target) > kLongestFollowedStep;
    if (jumped || _liveFrames <= kFramesWithoutLag) {
        _velocity = Vec2(0.0f);
        return Confined(target, aspect);
    }
    if (seconds <= 0.0f) return _position;

    const Vec2 slack = glm::abs(deadZone) * 0.5f;
    const Vec2 goal = Confined(glm::clamp(_position, target - slack, target + slack), aspect);
    return {SmoothDamp(_position.x, goal.x, _velocity.x, damping.x, seconds),
            SmoothDamp(_position.y, goal.y, _velocity.y, damping.y, seconds)};
}

Vec2 VirtualCamera::Confined(Vec2 position, float aspect) const {
    if (!confines) return position;
    // Along an axis on which the view is the larger, it stays in the middle.
    const Vec2 room = glm::max(confines->Extents() - Vec2(aspect, 1.0f) * orthographicSize, 0.0f);
    const Vec2 center = Position() + confines->Center();
    return glm::clamp(position, center - room, center + room);
}
