#pragma once

#include <vector>

#include "engine/animation/animator_data.h"

/// Where each layer of an animator stands, and how time and the parameters move it on. It writes to nothing.
class AnimatorMachine {
public:
    /// A state, and how many times it has played through.
    struct Playhead {
        const AnimatorData::State* state = nullptr;
        double time = 0.0;
    };

    /// A clip to be shown at some point of it.
    struct Sample {
        const AnimatorData::Motion* motion = nullptr;
        float fraction = 0.0f;
        /// The weights of one layer's samples add up to 1.
        float weight = 0.0f;
    };

    /// `data` must outlive it.
    explicit AnimatorMachine(const AnimatorData& data);

    /// Back to the first states. The parameters keep their values.
    void Restart();
    float Parameter(int index) const { return _parameters[index]; }
    void SetParameter(int index, float value);
    void Play(int layer, int state, float normalizedTime);
    const Playhead& Current(int layer) const { return _layers[layer].current; }

    /// Adds the calls of the events passed to `calls`, and tells whether the samples may have changed.
    bool Advance(float deltaTime, std::vector<int>& calls);
    void CollectSamples(int layer, std::vector<Sample>& samples) const;

private:
    struct Layer {
        Playhead current;
        Playhead fading;
        float fadeTime = 0.0f;
        float fadeDuration = 0.0f;
        /// The state has not yet been advanced, so that an event at its very start is still to come.
        bool justEntered = true;
    };

    bool AdvanceLayer(Layer& layer, float deltaTime, std::vector<int>& calls) const;
    void TakeTransitions();
    bool IsOpen(const AnimatorData::Transition& transition, const Playhead& from) const;
    bool Holds(const AnimatorData::Condition& condition) const;
    void Move(Playhead& playhead, float deltaTime) const;
    void AddSamples(const Playhead& playhead, float weight, std::vector<Sample>& samples) const;
    float Resolve(const AnimatorData::Amount& amount) const;

    const AnimatorData* _data;
    std::vector<float> _parameters;
    std::vector<Layer> _layers;
    bool _changed = true;
};
