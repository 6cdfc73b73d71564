/*
 * Layers clips into a row of channel values, solves that row into bone matrices and turns slots
 * into textured quads. Apply, or Add followed by EndLayer, changes _pose; Solve mixes it with an
 * earlier pose into _solvedPose, from which the bones and meshes are made. Bones are placed in
 * index order, parents before children, and a limb is bent just before its upper bone is placed.
 * BuildMesh draws the last Solve, whatever has been applied since.
 */
#include "engine/animation/skeleton.h"

#include <utility>

#include "engine/assets/sprite.h"
#include "engine/render/mesh.h"

namespace {

constexpr float kSpringDamping = 0.4f;
constexpr float kLongestSpringStep = 1.0f / 120.0f;
/// A limb gives this much before its end leaves the target, which hides the snap of a straightening knee.
constexpr float kLongestStretch = 1.08f;

// Scales by `factor` along the axis and leaves what lies across it alone: axis (2, 0) with factor
// 1.05 gives the columns (1.05, 0) and (0, 1).
Affine StretchAlong(Vec2 axis, float factor) {
    const Vec2 direction = Normalized(axis);
    const Vec2 gain = direction * (factor - 1.0f);
    return {kRight + gain * direction.x, kUp + gain * direction.y};
}

/// Where the middle joint of a limb lies when its root is on the origin and its end on `end`.
Vec2 MiddleJoint(Vec2 end, float upperLength, float lowerLength, float bend) {
    const float distance = std::max(Length(end), 1e-4f);
    const float length = upperLength + lowerLength;
    // Out of reach the limb is straight and the joint divides it in proportion: lengths 3 and 4
    // with the end 7.35 away put it at 3.15, and Reach then stretches both bones by 1.05.
    if (distance >= length) return end * (upperLength / length);
    // The law of cosines gives how far the joint lies along the line to the end. Lengths 3 and 4
    // with distance 5 give 1.8 along and 2.4 aside.
    const float wanted = (distance + (upperLength * upperLength - lowerLength * lowerLength) / distance) * 0.5f;
    // An end nearer than the difference of the lengths allows no triangle, and the square root
    // below would get a negative number.
    const float along = Clamp(wanted, -upperLength, upperLength);
    const float aside = std::sqrt(upperLength * upperLength - along * along);
    return (end * along - Perpendicular(end) * aside * bend) / distance;
}

void AddQuad(const Sprite& sprite, const Affine& matrix, Color color, Mesh& mesh) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)}) {
        mesh.vertices.push_back({.position = matrix.Point(sprite.quad.min + corner * sprite.quad.Size()),
                                 .uv = sprite.uv.min + corner * sprite.uv.Size(),
                                 .color = color,
                                 .local = corner});
    }
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    if (mesh.sections.empty() || mesh.sections.back().texture != TextureRef(sprite.page)) {
        mesh.sections.push_back({.texture = sprite.page});
    }
    mesh.sections.back().indexCount += 6;
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : _data(&data),
      _pose(data.restPose),
      _layerChange(data.restPose.size()),
      _solvedPose(data.restPose),
      _rotations(data.bones.size()),
      _bones(data.bones.size()) {}

void Skeleton::Reset() { _pose = _data->restPose; }

void Skeleton::Apply(const Clip& clip, float time) {
    Add(clip, time, 1.0f);
    EndLayer();
}

void Skeleton::Add(const Clip& clip, float time, float weight) {
    for (const NumberTrack& track : clip.numbers) {
        // Clips of a layer are measured against the pose below it, so one doesn't disturb
        // another's numbers. Over 10, samples of 20 and 30 with weights 0.25 and 0.75 add 2.5 and
        // 15, and EndLayer makes that 27.5.
        const float below = _pose[track.channel];
        _layerChange[track.channel] += (track.Sample(time, below) - below) * weight;
    }
    // Switches can't be blended, so they go straight into the pose from a clip with at least half
    // the weight; of two at 0.5 the later wins.
    if (weight < 0.5f) return;
    for (const SwitchTrack& track : clip.switches) _pose[track.channel] = track.Sample(time).AsFloat();
}

void Skeleton::EndLayer() {
    for (size_t i = 0; i < _pose.size(); ++i) _pose[i] += std::exchange(_layerChange[i], 0.0f);
}

void Skeleton::StartMix(float seconds) {
    // What was last solved may itself be halfway through a mix, and starting there avoids a jump.
    // Before the first Solve the duration is 0 and the new pose shows at once.
    _mixFrom = _solvedPose;
    _mixTime = 0.0f;
    _mixDuration = _everSolved ? seconds : 0.0f;
}

void Skeleton::Solve(float deltaTime) {
    Mix(deltaTime);
    const int boneCount = static_cast<int>(_bones.size());
    for (int i = 0; i < boneCount; ++i) {
        // Rotations and stretches are set for all bones before one is placed, because Reach, run
        // at the upper bone, rewrites those of bones further on.
        _rotations[i] = _data->bones[i].rotation + _solvedPose[_data->BoneChannelIndex(i, SkeletonData::kRotation)];
        _bones[i].stretch = {};
    }
    for (int i = 0; i < boneCount; ++i) PlaceBone(i, deltaTime);
    _everSolved = true;
}

void Skeleton::Mix(float deltaTime) {
    _solvedPose = _pose;
    _mixTime += deltaTime;
    if (_mixTime >= _mixDuration) return;

    const float share = SmoothStep(_mixTime / _mixDuration);
    for (size_t i = 0; i < _pose.size(); ++i) _solvedPose[i] = Lerp(_mixFrom[i], _pose[i], share);
    for (int slot = 0; slot < static_cast<int>(_data->slots.size()); ++slot) {
        const int image = _data->SlotChannelIndex(slot, SkeletonData::kImage);
        // An image channel holds an index, and halfway between images 2 and 6 lies the unrelated
        // 4, so it switches at the middle instead.
        _solvedPose[image] = share < 0.5f ? _mixFrom[image] : _pose[image];
    }
}

void Skeleton::PlaceBone(int index, float deltaTime) {
    const SkeletonData::Bone& bone = _data->bones[index];
    if (bone.limb != SkeletonData::kNone) Reach(bone.limb);

    const BoneState& parent = ParentOf(index);
    BoneState& state = _bones[index];
    state.angle = _rotations[index] + (bone.upright ? 0.0f : parent.angle);
    if (bone.spring > 0.0f) state.angle = Swing(state, bone.spring, state.angle, deltaTime);

    const float* channels = &_solvedPose[_data->BoneChannelIndex(index)];
    const Vec2 scale = bone.scale * Vec2(channels[SkeletonData::kScaleX], channels[SkeletonData::kScaleY]);
    // The parent's stretch moves this joint but is kept out of the matrices, so children keep
    // their size.
    const Vec2 position = parent.stretch.Vector(LocalPosition(index));
    // The parent's matrix already holds the parent's angle: under a parent at 0.5, an upright bone
    // with rotation 0 is turned by -0.5.
    state.matrix = parent.matrix * Affine::From(position, state.angle - parent.angle, scale);
}

void Skeleton::Reach(int limbIndex) {
    const SkeletonData::Limb& limb = _data->limbs[limbIndex];
    const float weight = Clamp01(_solvedPose[_data->LimbChannelIndex(limbIndex, SkeletonData::kWeight)]);
    if (weight == 0.0f) return;

    // All of this is in the space of the upper bone's parent, counted from the upper bone.
    const BoneState& parent = ParentOf(limb.upper);
    const Vec2 upperAxis = LocalPosition(limb.lower);
    const Vec2 lowerAxis = LocalPosition(limb.end);
    const float upperLength = Length(upperAxis);
    const float lowerLength = Length(lowerAxis);
    // Keys can still move a bone onto its parent, though the reader refuses such rest positions,
    // and the stretches below divide by these lengths.
    if (upperLength == 0.0f || lowerLength == 0.0f) return;
    const Vec2 target = parent.matrix.Inverse().Point(_bones[limb.target].matrix.origin) - LocalPosition(limb.upper);
    const Vec2 end = ClampLength(target, (upperLength + lowerLength) * kLongestStretch);
    const float bend = _solvedPose[_data->LimbChannelIndex(limbIndex, SkeletonData::kBend)];
    const Vec2 middle = MiddleJoint(end, upperLength, lowerLength, bend);

    const float upperRotation = SignedAngle(upperAxis, middle);
    // Rotations count from the parent bone, so the upper bone's turn is taken off.
    const float lowerRotation = SignedAngle(lowerAxis, end - middle) - upperRotation;
    _rotations[limb.upper] = LerpAngle(_rotations[limb.upper], upperRotation, weight);
    _rotations[limb.lower] = LerpAngle(_rotations[limb.lower], lowerRotation, weight);
    _bones[limb.upper].stretch = StretchAlong(upperAxis, Lerp(1.0f, Length(middle) / upperLength, weight));
    _bones[limb.lower].stretch = StretchAlong(lowerAxis, Lerp(1.0f, Distance(middle, end) / lowerLength, weight));
    if (!limb.turnsEnd) return;
    const float lowerAngle = parent.angle + _rotations[limb.upper] + _rotations[limb.lower];
    _rotations[limb.end] = LerpAngle(_rotations[limb.end], _bones[limb.target].angle - lowerAngle, weight);
}

float Skeleton::Swing(BoneState& state, float frequency, float angle, float deltaTime) const {
    if (!_everSolved) state.springAngle = angle;
    const float rate = 2.0f * kPi * frequency;
    // A frame of 0.02 s runs as two steps of 1/120 s and one of about 0.0033 s; a frame of 0
    // leaves the spring as it was.
    for (float left = deltaTime; left > 0.0f; left -= kLongestSpringStep) {
        // An implicit step, which is stable however stiff the spring.
        const float step = std::min(left, kLongestSpringStep);
        const float pull = rate * rate * DeltaAngle(state.springAngle, angle);
        const float drag = 1.0f + rate * step * (2.0f * kSpringDamping + rate * step);
        state.springSpeed = (state.springSpeed + pull * step) / drag;
        state.springAngle += state.springSpeed * step;
    }
    return state.springAngle;
}

Vec2 Skeleton::LocalPosition(int bone) const {
    const float* channels = &_solvedPose[_data->BoneChannelIndex(bone)];
    return _data->bones[bone].position + Vec2(channels[SkeletonData::kX], channels[SkeletonData::kY]);
}

const Skeleton::BoneState& Skeleton::ParentOf(int bone) const {
    static const BoneState kObject;
    const int parent = _data->bones[bone].parent;
    return parent == SkeletonData::kNone ? kObject : _bones[parent];
}

void Skeleton::BuildMesh(const SkeletonData::Skin& skin, int firstSlot, int endSlot, Mesh& mesh) const {
    mesh.Clear();
    for (int i = firstSlot; i < endSlot; ++i) {
        const float* channels = &_solvedPose[_data->SlotChannelIndex(i)];
        // The channel is still a whole number here, since number tracks can't key images and Mix
        // doesn't blend them.
        const Sprite* sprite = skin.sprites[static_cast<size_t>(channels[SkeletonData::kImage])];
        const float alpha = Clamp01(channels[SkeletonData::kAlpha]);
        if (!sprite || alpha == 0.0f) continue;
        const SkeletonData::Slot& slot = _data->slots[i];
        const BoneState& bone = _bones[slot.bone];
        AddQuad(*sprite, bone.matrix * bone.stretch * slot.placement, WithAlpha(slot.color, alpha), mesh);
    }
}
