/*
 * Feeds pairs of opposite controls into one engine action and passes its value to the handlers at
 * each tick while the gate is open.
 */
#include "game/core/input/axis_action.h"

#include "engine/input/input_action.h"

void AxisConfig::Describe(Schema<AxisConfig>& schema) {
    schema.Field("positivePath", &AxisConfig::positivePath);
    schema.Field("negativePath", &AxisConfig::negativePath);
    schema.Field("deadZone", &AxisConfig::deadZone);
}

void AxisAction::Describe(Schema<AxisAction>& schema) {
    schema.Extends<BaseInputAction>();
    schema.Field("axis", &AxisAction::axis);
    schema.Field("inverted", &AxisAction::inverted);
}

void AxisAction::InitializeInputAction(const DeviceReport& reportDevice) {
    // Must come first, because it creates the inputAction that the pairs are added to.
    BaseInputAction::InitializeInputAction(reportDevice);
    for (const AxisConfig& pair : axis) inputAction->AddAxis(pair.positivePath, pair.negativePath);
}

void AxisAction::SetEnabled(bool enabled) {
    BaseInputAction::SetEnabled(enabled);
    // Ticks report nothing once the gate is closed, so without this zero the handlers would keep
    // acting on the last value.
    if (!enabled) onUpdatedState.Raise({0.0f});
}

void AxisAction::UpdateInputState(float /*deltaTime*/) {
    if (!enabled()) return;
    const float value = inputAction->ReadValue();
    // With inverted set, a reading of 0.5 is reported as -0.5.
    onUpdatedState.Raise({inverted ? -value : value});
}
