/*
 * Switches the `screenScripts` object on at the start and, by a delayed call to "ResetColor", off
 * one second later.
 */
#include "game/creatures/boss/reset_screens.h"

REGISTER_COMPONENT(ResetScreens);

void ResetScreens::Describe(Schema<ResetScreens>& schema) {
    schema.Field("screenScripts", &ResetScreens::screenScripts).Required();
    schema.Operation("ResetColor", &ResetScreens::ResetColor);
}

void ResetScreens::Start() {
    screenScripts->SetActive(true);
    CallAfter(1.0f, "ResetColor");
}
