#pragma once

#include "engine/flowchart/flow_command.h"
#include "engine/scene/component.h"

/// A command whose block goes on at once, whatever it has set going.
class InstantCommand : public FlowCommand {
protected:
    virtual void Perform() = 0;

    void OnEnter() override {
        Perform();
        Continue();
    }
};

// For summaries.

template <class T>
std::string NameOr(const Ref<T>& target, std::string_view none) {
    return target ? target->Name() : std::string(none);
}

inline std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }
