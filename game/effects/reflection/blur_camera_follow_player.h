#pragma once

#include "engine/scene/component.h"

class BlurBehavior;
class BoxCollider;

/// How one blurred sprite's picture slides.
struct BlurOffset {
    static void Describe(Schema<BlurOffset>& schema);

    Ref<BlurBehavior> blurBehavior;
    Vec2 initialOffset{0.0f};
    Vec2 speedMult{1.0f};
    Vec2 speed{1.0f};
};

/// Slides the pictures on blurred sprites as an object moves away from the middle of a box.
class BlurCameraFollowPlayer : public Component {
public:
    static void Describe(Schema<BlurCameraFollowPlayer>& schema);

private:
    void LateUpdate() override;

    Ref<SceneObject> objectToFollowPlayer;
    Ref<BoxCollider> cc;
    std::vector<BlurOffset> blurClasses;
};
