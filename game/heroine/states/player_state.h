#pragma once

#include <string_view>

#include "engine/scene/ref.h"

class PlayerController;

/// One way of moving. Each transition makes a new state, and the controller keeps the old one alive until the call
/// that left it returns.
class PlayerState {
public:
    virtual ~PlayerState() = default;

    void Initialize(Ref<PlayerController> controller) { _controller = controller; }

    /// The class's name, for play scripts and the developer tools.
    virtual std::string_view Name() const = 0;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void Exit() {}
    virtual bool CanGoToState(const PlayerState& /*next*/) const { return true; }

protected:
    Ref<PlayerController> _controller;
};
