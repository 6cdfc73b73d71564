#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Starts and stops meshed gears, which turn at the "_Speed" turns a second of their sprites.
class ElevatorGears : public Component {
public:
    static void Describe(Schema<ElevatorGears>& schema);

    void TurnOn() { SetSpeeds(0.25f, -0.34f); }
    void TurnOff() { SetSpeeds(0.0f, 0.0f); }

private:
    void SetSpeeds(float big, float small);

    std::vector<Ref<SpriteRenderer>> bigGears;
    std::vector<Ref<SpriteRenderer>> smallGears;
};
