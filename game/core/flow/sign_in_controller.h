#pragma once

#include "engine/scene/component.h"

class TextField;

/// The sign-in scene: it takes an account name, and nothing else.
class SignInController : public Component {
public:
    static void Describe(Schema<SignInController>& schema);

    void SignIn();

private:
    Ref<TextField> nameField;
};
