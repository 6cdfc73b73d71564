#pragma once

#include "engine/scene/component.h"
#include "game/puzzles/spirits/spirit_type.h"

class Animator;
class CopyPosition;
class LookAtEye;
class Renderer;
class RigidBody;

/// The strings of a spirit that is only a puppet, for clips and events to pull: its moods, its colours and its eye.
class SpiritParticleControl : public Component {
public:
    static void Describe(Schema<SpiritParticleControl>& schema);

    void SetAnimState();
    void SetAlphaSpirit(float alpha);
    void SetMoving(bool value);
    /// On a kinetic spirit the effect is its vertical one.
    void SetEffect(bool value);
    void SetNope(bool value);

    /// Brings the eye to its target, and steps the parts that follow.
    void UpdateScript();
    void SetBasePosition(Vec2 position);
    void SetTargetPosition(Vec3 position) { _positionTarget->SetPosition3(position); }

private:
    void Start() override;
    void SetSpirit();

    SpiritType spiritType = SpiritType::ENERGY;
    Ref<RigidBody> eye;
    Ref<SceneObject> basePart;
    Ref<SceneObject> _positionTarget;
    Ref<LookAtEye> lookAtEye;
    Ref<CopyPosition> copyPosition;
    std::vector<Ref<Renderer>> baseList;
    std::vector<Ref<Renderer>> arrowList;
    Color mainColor = kWhite;
    Color arrowColor = kWhite;
    bool moving = true;
    bool nope = false;
    bool vertical = false;
    bool horizontal = false;
    bool effect = false;

    Ref<Animator> anim;
};
