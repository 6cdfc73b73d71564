/*
 * Stores the field's text as the login name and only then asks for the next scene, so the name is
 * already set when that scene starts.
 */
#include "game/core/flow/sign_in_controller.h"

#include "engine/ui/text_field.h"
#include "game/core/flow/loading.h"
#include "game/core/save/share_data.h"

REGISTER_COMPONENT(SignInController);

void SignInController::Describe(Schema<SignInController>& schema) {
    schema.Field("nameField", &SignInController::nameField).Required();
    schema.Operation("SignIn", &SignInController::SignIn);
}

void SignInController::SignIn() {
    ShareData::SetLoginName(nameField->text);
    Loading::Instance()->LoadScene("InitializerHub", true);
}
