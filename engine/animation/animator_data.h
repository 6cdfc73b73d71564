#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

/// A state machine and its clips, as read from content/animators or from a prefab (see docs/animation.md).
struct AnimatorData {
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        /// Flags and triggers are 0 or 1.
        float initial = 0.0f;
        bool isTrigger = false;
    };

    /// A constant, or whatever a parameter holds.
    struct Amount {
        float constant = 0.0f;
        int parameter = kNone;
    };

    struct Condition {
        enum class Test { Set, Clear, Above, Below };

        int parameter = 0;
        Test test = Test::Set;
        float threshold = 0.0f;
    };

    struct Transition {
        int state = 0;
        std::vector<Condition> conditions;
        /// The normalised time before which it is not taken.
        float after = 0.0f;
        float fade = 0.0f;  // seconds
    };

    /// Something that clips write to, as "<object path>:<member>".
    struct Channel {
        std::string name;
        bool isNumber = true;
    };

    /// An operation that clips call, as "<object path>:<Component>.<Operation>".
    struct Call {
        std::string name;
        Value argument;
    };

    struct Event {
        float time = 0.0f;  // normalised
        int call = 0;
    };

    /// One of the clips that a state blends.
    struct Motion {
        /// The value of the blend parameter at which it plays alone.
        float threshold = 0.0f;
        Clip clip;
        /// The animation of the object's skeleton that is stretched over the clip, if any.
        std::string skeletonAnimation;
    };

    struct State {
        std::string name;
        float duration = 1.0f;  // seconds
        bool loop = false;
        /// Nothing in it changes with time.
        bool isStill = false;
        Amount speed{1.0f};
        /// Added to the normalised time.
        Amount offset;
        Amount blend;
        /// At least one, by rising threshold.
        std::vector<Motion> motions;
        std::vector<Event> events;
        /// In order of precedence.
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;
        int start = 0;
    };

    // These throw ContentError.
    static std::shared_ptr<AnimatorData> Load(const std::string& name);
    static AnimatorData Read(const Value& file);

    std::vector<Parameter> parameters;
    std::vector<Channel> channels;
    std::vector<Call> calls;
    /// Later layers are laid over earlier ones.
    std::vector<Layer> layers;
    bool posesSkeleton = false;
};
