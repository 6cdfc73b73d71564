#pragma once

#include "engine/scene/component.h"

/// Keeps each account's checkpoints apart. Every checkpoint save passes through it, and when it wakes it hands the
/// signed-in account's checkpoints to the SaveManager.
class VavOzaTest : public Component {
public:
    static void Describe(Schema<VavOzaTest>& schema);

    static void SaveCurrentLevel(int level);
    /// Also makes it the SaveManager's current checkpoint.
    static void SaveUnlockedLevel(int level);
    static void SwitchAccount();

    void JumpToLevel(int level);
    /// Always goes to the hub.
    void LoadScene(std::string_view ignored);
    void ShowThanks();

private:
    void Awake() override;
};
