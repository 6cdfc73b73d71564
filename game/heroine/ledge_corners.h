#pragma once

#include "engine/scene/component.h"

/// Makes every square upper corner of the polygon beside it a ledge that she can catch. She measures a ledge by its
/// bounds, which say nothing about a polygon's corners, so each corner gets a small box of its own.
class LedgeCorners : public Component {
private:
    void OnLoaded() override;
    void Awake() override;
};
