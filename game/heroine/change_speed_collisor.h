#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"
#include "game/heroine/state_animation.h"

/// A zone in which she moves at the zone's speed and with its gait: sand, a crawl, a beam, a scared walk.
class ChangeSpeedCollisor : public Component {
public:
    struct Gait {
        /// With none, her speed decides.
        std::optional<StateAnimation> moving;
        /// Still moving with the stick let go.
        StateAnimation drifting = StateAnimation::IDLE;
        StateAnimation standing = StateAnimation::IDLE;
    };

    static void Describe(Schema<ChangeSpeedCollisor>& schema);

    float GetSpeed() const { return __speed; }
    Gait GetGait() const;
    /// Here she turns round at once, without a turn animation.
    bool IsScared() const;

    bool blockJump = false;
    bool blockWalkLeft = false;

private:
    void OnLoaded() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Detects(const Collider& other) const;
    static Routine WaitToDetectAgain();

    StateAnimation stateAnimations = StateAnimation::IDLE;
    float speed = 0.0f;
    /// Seconds to reach that speed from rest, and to regain her own after leaving.
    float fadeSpeedTime = 0.0f;
    float fadeOutTime = 0.5f;
    bool desactiveAfterPlayerExit = false;
    DoSAction DoActionOnFinish;

    float __time = 0.0f;
    float __speed = 0.0f;
    float __initialSpeed = 0.0f;
    bool _oldOnIdle = false;
    RoutineHandle _waitToDetectAgainCoroutine;
};
