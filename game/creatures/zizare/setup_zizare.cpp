/*
 * Passes the settings held by this component to the companion of the current LevelEditor, which
 * must exist before Setup runs.
 */
#include "game/creatures/zizare/setup_zizare.h"

#include "game/core/framework/level_editor.h"

REGISTER_COMPONENT(SetupZizare);

void SetupZizare::Describe(Schema<SetupZizare>& schema) {
    schema.Field("m_ZizareConfig", &SetupZizare::m_ZizareConfig);
    schema.Operation("Setup", &SetupZizare::Setup);
}

void SetupZizare::Setup() { LevelEditor::instance->lightCreature->SetZizare(m_ZizareConfig); }
