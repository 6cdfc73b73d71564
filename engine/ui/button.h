#pragma once

#include "engine/ui/selectable.h"

class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    /// Clicks it, if it is interactable.
    void Submit() override;

    SceneEvent<> onClick;

private:
    void OnPointerClick(Vec2) override { Submit(); }
};
