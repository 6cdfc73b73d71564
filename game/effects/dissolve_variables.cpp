/*
 * Reads a set of dissolve settings from scene data and copies them into a renderer's shader
 * values.
 */
#include "game/effects/dissolve_variables.h"

void DissolveVariables::Describe(Schema<DissolveVariables>& schema) {
    using Self = DissolveVariables;
    schema.Field("angle", &Self::angle);
    schema.Field("dissolveAmount", &Self::dissolveAmount);
    schema.Field("noiseScale", &Self::noiseScale);
    schema.Field("noiseScrollSpeed", &Self::noiseScrollSpeed);
    schema.Field("noiseCutoff", &Self::noiseCutoff);
    schema.Field("noiseCutoffSmooth", &Self::noiseCutoffSmooth);
    schema.Field("edgeWidth", &Self::edgeWidth);
    schema.Field("edgeColor", &Self::edgeColor);
    schema.Field("spriteColor", &Self::spriteColor);
}

// Each field is written, even one left at its default, so an untouched instance puts zeros and
// clear colours over earlier values. The strings are the shader's names and differ from the
// fields': `spriteColor` goes to "_MainColor", and "_NoiseCuttoff" has a double t.
void DissolveVariables::WriteTo(ShaderValues& values) const {
    values.SetColor("_MainColor", spriteColor);
    values.SetFloat("_Angle", angle);
    values.SetFloat("_DissolveAmount", dissolveAmount);
    values.SetFloat("_NoiseScale", noiseScale);
    values.SetFloat("_NoiseScrollSpeed", noiseScrollSpeed);
    values.SetFloat("_NoiseCuttoff", noiseCutoff);
    values.SetFloat("_NoiseCuttoffSmooth", noiseCutoffSmooth);
    values.SetFloat("_EdgeWidth", edgeWidth);
    values.SetColor("_EdgeColor", edgeColor);
}
