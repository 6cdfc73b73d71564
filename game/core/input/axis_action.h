#pragma once

#include <string>
#include <vector>

#include "game/core/input/base_input_action.h"

struct AxisEventData {
    float value = 0.0f;
};

struct AxisConfig {
    static void Describe(Schema<AxisConfig>& schema);

    std::string positivePath;
    std::string negativePath;
    /// Stored but not applied: the device layer has a dead zone of its own.
    float deadZone = 0.05f;
};

/// Turns pairs of opposite controls into one value from -1 to 1, reported at every tick whether it changed or not.
class AxisAction : public BaseInputAction, public ActionHandlers<AxisEventData> {
public:
    static void Describe(Schema<AxisAction>& schema);

    AxisAction() = default;
    AxisAction(const AxisAction& other) : BaseInputAction(other), axis(other.axis), inverted(other.inverted) {}

    void InitializeInputAction(const DeviceReport& reportDevice) override;
    void SetEnabled(bool enabled) override;
    void UpdateInputState(float deltaTime);

    std::vector<AxisConfig> axis;
    bool inverted = false;
};
