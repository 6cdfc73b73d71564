/*
 * Turns calls from the creature and the scene into two scene events. AddDarururAttackAnim and
 * HandleDarururAttack raise the same one, so its listeners cannot tell them apart, and they may
 * hear it several times.
 */
#include "game/creatures/boss/darurur_controller.h"

REGISTER_COMPONENT(DarururController);

void DarururController::Describe(Schema<DarururController>& schema) {
    schema.Extends<Singleton>();
    schema.Field("OnDarururAttack", &DarururController::OnDarururAttack);
    schema.Field("OnDarururAttakEnd", &DarururController::OnDarururAttakEnd);
    schema.Operation("AddDarururAttackAnim", &DarururController::AddDarururAttackAnim);
    schema.Operation("HandleDarururAttack", &DarururController::HandleDarururAttack);
    schema.Operation("EndDarururAttackAnim", &DarururController::EndDarururAttackAnim);
}
