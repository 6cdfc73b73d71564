/*
 * Switches a set of sprites and objects between a powered and an unpowered look. Start records the
 * powered colours and gear speed, and SetPowered then writes either those or black and zero. Start
 * therefore has to run before the first cut, or the recorded look would not be the real one.
 */
#include "game/creatures/boss/screens_off.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ScreensOff);

void ScreensOff::Describe(Schema<ScreensOff>& schema) {
    schema.Field("transformers", &ScreensOff::transformers);
    schema.Field("gears", &ScreensOff::gears);
    schema.Field("cables", &ScreensOff::cables);
    schema.Field("screens", &ScreensOff::screens);
    schema.Field("lightning", &ScreensOff::lightning);
    schema.Field("lights", &ScreensOff::lights);
    schema.Field("sparks", &ScreensOff::sparks);
    schema.Field("transfColor", &ScreensOff::transfColor);
    schema.Field("cableColor", &ScreensOff::cableColor);
    schema.Field("gearsSpeed", &ScreensOff::gearsSpeed);
    schema.Operation("EnableEffect", &ScreensOff::EnableEffect);
    schema.Operation("ResetEffect", &ScreensOff::ResetEffect);
}

void ScreensOff::Start() {
    // One value stands for the whole list, so members that differ from the first take on its look
    // when the power returns. For an empty list the field keeps its loaded value.
    if (!transformers.empty()) transfColor = transformers.front()->GetColor("_PulseColor");
    if (!cables.empty()) cableColor = cables.front()->GetColor("_Color");
    if (!gears.empty()) gearsSpeed = gears.front()->GetFloat("_Speed");
}

void ScreensOff::SetPowered(bool powered) {
    for (const auto& coil : transformers) coil->values.SetColor("_PulseColor", powered ? transfColor : kBlack);
    for (const auto& cable : cables) cable->values.SetColor("_Color", powered ? cableColor : kBlack);
    for (const auto& gear : gears) gear->values.SetFloat("_Speed", powered ? gearsSpeed : 0.0f);
    // The flag is inverted: 1 makes a screen show the fixed colour, which is the look without
    // power.
    for (const auto& screen : screens) screen->values.SetInt("_FixedColor", powered ? 0 : 1);
    for (const auto& light : lights) light->SetActive(powered);
    for (const auto& arc : lightning) arc->SetActive(powered);
    for (const auto& spark : sparks) spark->SetActive(!powered);
}
