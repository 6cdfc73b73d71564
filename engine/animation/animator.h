#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator_machine.h"
#include "engine/animation/channel_binding.h"
#include "engine/scene/component.h"

class Renderer;
class SkeletonAnimation;

/// A state machine whose clips write the fields and transforms of objects and call their operations.
/// docs/animation.md describes its `controller`.
class Animator : public Component {
public:
    struct StateInfo {
        bool IsName(std::string_view stateName) const { return name == stateName; }

        std::string_view name;
        /// How many times the state has played through. It goes on rising after the end.
        float normalizedTime = 0.0f;
        float length = 0.0f;  // seconds
    };

    static void Describe(Schema<Animator>& schema);

    // A parameter that the controller does not declare reads as 0, and setting it does nothing.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// It stays set until a transition spends it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Cuts to a state, on the first layer that has it unless one is given. An unknown state is a logged error.
    void Play(std::string_view state, int layer = kAnyLayer, float normalizedTime = 0.0f);
    bool HasState(std::string_view state, int layer = kAnyLayer) const;
    StateInfo CurrentState(int layer = 0) const;

    static constexpr int kAnyLayer = -1;

    float speed = 1.0f;

private:
    friend class AnimationSystem;

    /// What the layers make of one channel in this frame.
    struct Output {
        ChannelBinding binding;
        float number = 0.0f;
        float layerChange = 0.0f;
        const Value* value = nullptr;
    };

    struct Call {
        Ref<Entity> target;
        BoundCall run;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void ReadController(const Value& source);
    void BindSkeleton();
    std::optional<std::pair<int, int>> FindState(std::string_view state, int layer) const;

    void Animate();
    bool IsSeen() const;
    void Evaluate();
    void AddLayer(int layer);

    Value controller;
    /// For looping scenery: nothing is written while no camera sees a renderer on or below the object.
    bool onlyWhenSeen = false;

    Asset<AnimatorData> _data;
    std::optional<AnimatorMachine> _machine;
    std::vector<Output> _outputs;
    std::vector<Call> _calls;
    std::vector<int> _dueCalls;
    std::vector<AnimatorMachine::Sample> _samples;
    std::vector<Ref<Renderer>> _renderers;
    Ref<SkeletonAnimation> _skeleton;
    bool _outOfDate = true;
    bool _listed = false;
};
