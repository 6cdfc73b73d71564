#pragma once

#include "game/puzzles/activation/activated_object.h"

class Objects;

/// Hands out a small, pushable size block each time it is switched on. Past its limit it takes back the oldest.
class BoxCreatorBehavior : public ActivatedObject {
public:
    static void Describe(Schema<BoxCreatorBehavior>& schema);

    void DoAction(bool active) override;
    void CreateObject();
    /// Takes every block back.
    void ResetObject();

private:
    void BringOut(Ref<Objects> piece);
    void SetUp(Objects& piece) const;

    /// Spirit blocks that wait inactive in the scene.
    std::vector<Ref<Objects>> poolObject;
    int objectLimit = 0;
    // What a block is given.
    Vec2 originalSize{0.0f};
    Vec2 _sizeChangePercentage{2.0f};
    float m_rigidbodyMass = 100.0f;
    float duration = 0.0f;
    float waitIn = 0.0f;
    float waitOut = 0.0f;

    /// The blocks that are out, oldest first.
    std::vector<Ref<Objects>> _objectsList;
};
