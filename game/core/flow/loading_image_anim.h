#pragma once

#include "engine/scene/component.h"

class Image;

/// Makes the loading logo glow and dim.
class LoadingImageAnim : public Component {
public:
    static void Describe(Schema<LoadingImageAnim>& schema);

private:
    void Update() override;

    Ref<Image> image;
    float min = 0.0f;
    float max = 0.0f;
    /// Seconds from one end to the other.
    float timeToAnim = 1.0f;

    float _time = 0.0f;
};
