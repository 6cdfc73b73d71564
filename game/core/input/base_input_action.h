#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/schema.h"

class InputAction;
class InputDevice;

/// Told which device started an action.
using DeviceReport = std::function<void(const InputDevice*)>;

/// A named input that the game reacts to. It lives as long as its InputManager: keep it in a Ref.
class BaseInputAction : public Entity {
public:
    static void Describe(Schema<BaseInputAction>& schema);

    BaseInputAction();
    /// A copy has the stored fields alone: it is closed, has no handlers and is not yet initialised.
    BaseInputAction(const BaseInputAction& other);
    ~BaseInputAction() override;

    virtual void InitializeInputAction(const DeviceReport& reportDevice);

    /// The gate, closed at first. Whoever needs the action opens it; closing it tells the handlers at once.
    virtual void SetEnabled(bool enabled) { _enabled = enabled; }
    bool enabled() const { return _enabled; }

    std::string actionName;
    std::string displayName;
    std::unique_ptr<InputAction> inputAction;

protected:
    virtual void OnStarted() {}

private:
    bool _enabled = false;
};

/// The handlers of an action. Each is an owner with one of its methods, as for an Event.
template <class EventData>
class ActionHandlers {
public:
    template <class Owner, class Method>
    void Bind(Owner* owner, Method method) {
        onUpdatedState.Add(owner, std::move(method));
    }

    /// For a component's OnEnable: unbinds itself when the component is next disabled.
    template <class Owner, class Method>
    void BindWhileEnabled(Owner* owner, Method method) {
        onUpdatedState.AddWhileEnabled(owner, std::move(method));
    }

    template <class Method>
    void Unbind(const Entity* owner, Method method) {
        onUpdatedState.Remove(owner, std::move(method));
    }

    bool HasHandlers() const { return onUpdatedState.HasHandlers(); }

protected:
    Event<EventData> onUpdatedState;
};
