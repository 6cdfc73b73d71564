/*
 * Holds one set of dissolve values, filled through the schema and copied out in a single call.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/scene/schema.h"

/// The settings of the material "dissolve_sweep", for one renderer.
struct DissolveVariables {
    static void Describe(Schema<DissolveVariables>& schema);

    // Copies the values as they are now; a field changed later needs another call.
    void WriteTo(ShaderValues& values) const;

    float angle = 0.0f;
    float dissolveAmount = 0.0f;
    float noiseScale = 0.0f;
    float noiseScrollSpeed = 0.0f;
    float noiseCutoff = 0.0f;
    float noiseCutoffSmooth = 0.0f;
    float edgeWidth = 0.0f;
    Color edgeColor = kClear;
    Color spriteColor = kClear;
};
