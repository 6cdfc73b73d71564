/*
 * Measures brightness in an endless routine that runs while the component is enabled. Each reading
 * is stored, shared through the static value, and then sent to listeners, so both values are up to
 * date when they are called.
 */
#include "game/puzzles/light_sensing/light_detection.h"

#include "engine/render/camera.h"

REGISTER_COMPONENT(LightDetection);

void LightDetection::Describe(Schema<LightDetection>& schema) {
    schema.Field("m_camLightScan", &LightDetection::m_camLightScan).Required();
    schema.Field("m_bLogLightValue", &LightDetection::m_bLogLightValue);
    schema.Field("m_fUpdateTime", &LightDetection::m_fUpdateTime);
    schema.Status("lightValue", &LightDetection::lightValue);
    schema.Operation("ResetValue", &LightDetection::ResetValue);
}

void LightDetection::OnEnable() {
    m_camLightScan->targetTexture = std::make_shared<RenderTexture>(c_iTextureSize, c_iTextureSize);
    // The interval is handed over once, so a change to `m_fUpdateTime` counts from the next
    // enabling.
    Restart(lightDetectionCoroutine, LightDetectionUpdate(m_fUpdateTime));
}

Routine LightDetection::LightDetectionUpdate(float interval) {
    while (true) {
        co_await Seconds(interval);
        lightValue = Measure();
        s_fLightValue = lightValue;
        onLightValue.Raise(lightValue);
        if (m_bLogLightValue) Log::Info("Light Value: {:f}", lightValue);
    }
}

float LightDetection::Measure() {
    m_camLightScan->Render();
    // In a texture 7 pixels wide, 7 / 2 gives index 3, the middle of 0 to 6.
    const Color pixel = m_camLightScan->targetTexture->ReadPixels().At(c_iTextureSize / 2, c_iTextureSize / 2);
    return (pixel.r + pixel.g + pixel.b) / 3.0f;
}
