#pragma once

#include "engine/scene/component.h"

class Camera;

/// A light meter. It has a small camera draw a spot of the scene, and reads how bright the middle pixel came out.
class LightDetection : public Component {
public:
    static void Describe(Schema<LightDetection>& schema);

    /// From 0 for black to 1 for white.
    float GetLightValue() const { return lightValue; }
    void ResetValue() { lightValue = 0.0f; }

    Event<float> onLightValue;
    /// The latest reading of any meter.
    static inline float s_fLightValue = 0.0f;

private:
    static constexpr int c_iTextureSize = 7;

    void OnEnable() override;
    void OnDisable() override { lightDetectionCoroutine.Stop(); }
    Routine LightDetectionUpdate(float interval);
    float Measure();

    Ref<Camera> m_camLightScan;
    bool m_bLogLightValue = false;
    float m_fUpdateTime = 0.1f;  // seconds

    float lightValue = 0.0f;
    RoutineHandle lightDetectionCoroutine;
};
