/*
 * Keeps the key in a described field, so scene data can replace Escape.
 */
#pragma once

#include "engine/scene/component.h"

/// Quits at a key.
class QuitGameOnKeypress : public Component {
public:
    static void Describe(Schema<QuitGameOnKeypress>& schema);

private:
    void Update() override;

    std::string key = "<Keyboard>/escape";
};
