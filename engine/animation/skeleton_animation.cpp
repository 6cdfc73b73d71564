/*
 * Runs a few tracks of animations through a Skeleton and writes the figure into mesh renderers.
 * OnLoaded checks the content, builds the figure and poses it once; without a skeleton there is no
 * figure, and OnEnable then does nothing. Animate advances the tracks, and Pose applies them from
 * track 0 up, adds the overlays and solves before FillMeshes builds the meshes.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/content_reading.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("skeleton", &SkeletonAnimation::skeleton).Required();
    schema.Field("animation", &SkeletonAnimation::animation);
    schema.Property("skin", &SkeletonAnimation::skin, &SkeletonAnimation::SetSkin);
    schema.Field("parts", &SkeletonAnimation::parts);
    schema.Field("timeScale", &SkeletonAnimation::timeScale);
    schema.Status("playing", [](SkeletonAnimation& self) { return self.Track().Name(); });
    schema.Operation("SetSkin", &SkeletonAnimation::SetSkin);
    schema.Operation(
        "Play", +[](SkeletonAnimation& self, std::string_view name) {
            self.SetAnimation(0, name, self.RequireAnimation(name).loop);
        });
}

void SkeletonAnimation::OnLoaded() {
    if (!skeleton) return;
    if (parts.empty()) parts.emplace_back(Get<MeshRenderer>());
    Require(std::all_of(parts.begin(), parts.end(), [](const Ref<MeshRenderer>& part) { return bool(part); }),
            "needs a MeshRenderer on its object, or \"parts\"");
    Require(parts.size() == 1 || parts.size() == skeleton->frontSlots.size() + 1,
            "parts: there must be one, or one more than the skeleton's \"front\" slots");
    _skin = &skeleton->skins[animation::RequireNamed(skeleton->skins, "skin", skin)];
    _figure.emplace(*skeleton);
    if (!animation.empty()) SetAnimation(0, animation, RequireAnimation(animation).loop);
    // Gives BoneMatrix and FillMeshes a solved pose even before the first Animate.
    Pose(0.0f);
}

void SkeletonAnimation::OnEnable() {
    if (!_figure) return;
    AnimationSystem::Get().Add(*this);
    FillMeshes();
}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* found = skeleton->FindAnimation(name);
    if (!found) {
        LogError(fmt::format("unknown animation \"{}\"", name));
        return Track(track);
    }
    // The mix is the whole figure's, whichever track changes. A displaced pose is cut from, since
    // melting out of it would slide the figure while its object is moved.
    _figure->StartMix(_showsDisplaced ? 0.0f : found->mix);
    return Track(track) = {.animation = found, .loop = loop};
}

const SkeletonData::Animation& SkeletonAnimation::RequireAnimation(std::string_view name) const {
    return skeleton->animations[animation::RequireNamed(skeleton->animations, "animation", name)];
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    // While the scene is being read the skeleton may not be known yet, and OnLoaded looks the name up.
    if (_figure) {
        const SkeletonData::Skin* found = skeleton->FindSkin(name);
        if (!found) {
            LogError(fmt::format("unknown skin \"{}\"", name));
            return;
        }
        _skin = found;
    }
    skin = name;
}

void SkeletonAnimation::HoldDisplacedPose() {
    if (_showsDisplaced) _heldFrame = Time::Frame();
}

void SkeletonAnimation::Animate() {
    // The tracks don't advance either, so an animation set meanwhile loses none of its time.
    if (_heldFrame == Time::Frame()) return;
    for (TrackEntry& entry : _tracks) entry.trackTime += Time::Delta() * timeScale * entry.timeScale;
    // A frozen or scrubbed figure still finishes its mix, and its cloth still settles.
    Pose(Time::Delta());
    FillMeshes();
}

void SkeletonAnimation::Pose(float deltaTime) {
    _figure->Reset();
    for (const TrackEntry& entry : _tracks) {
        if (!entry.animation) continue;
        const float duration = entry.Duration();
        // A loop wraps round and the rest hold their last pose: 2.5 s into a clip of 1 s, that is
        // 0.5 or 1.
        _figure->Apply(*entry.animation,
                       entry.loop ? Repeat(entry.trackTime, duration) : Clamp(entry.trackTime, 0.0f, duration));
    }
    ApplyOverlays();
    _figure->Solve(deltaTime);
    // Taken when track 0 is posed and not when an animation is set, so that several SetAnimation
    // calls in one frame judge the pose on show.
    _showsDisplaced = Track().animation && Track().animation->displaces;
}

void SkeletonAnimation::ApplyOverlays() {
    for (size_t i = 0; i < _overlays.size(); ++i) {
        const Overlay& overlay = _overlays[i];
        _figure->Add(*overlay.animation, overlay.fraction * overlay.animation->duration, overlay.weight);
        // A layer ends where the number changes, so its overlays must stand side by side: layers
        // 0, 0, 1 end after the second and the third.
        if (i + 1 == _overlays.size() || _overlays[i + 1].layer != overlay.layer) _figure->EndLayer();
    }
}

void SkeletonAnimation::FillMeshes() {
    const int slotCount = static_cast<int>(skeleton->slots.size());
    for (size_t part = 0; part < parts.size(); ++part) {
        const int first = part == 0 ? 0 : skeleton->frontSlots[part - 1];
        // With nine slots and a front slot at 4, the parts draw 0 to 3 and 4 to 8; a lone part
        // draws them all.
        const int end = part + 1 < parts.size() ? skeleton->frontSlots[part] : slotCount;
        _figure->BuildMesh(*_skin, first, end, parts[part]->EditMesh());
    }
}
