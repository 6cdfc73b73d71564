#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/scene/curve.h"
#include "engine/scene/math.h"

namespace {

TEST(Numbers, EdgesThatGameCodeRelyOnGiveNumbers) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Progress(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Normalized(Vec2(0.0f)), Vec2(0.0f));
}

TEST(Curve, IsHeldAtItsEndsAndJoinsItsKeysStraightOrSmoothly) {
    EXPECT_EQ(Curve().Evaluate(3.0f), 0.0f);

    const Curve straight({{2.0f, 4.0f}, {0.0f, 0.0f}});
    EXPECT_EQ(straight.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(straight.Evaluate(9.0f), 4.0f);

    // Flat at both keys, so it eases out and in, and never leaves the range between them.
    const Curve smooth = Curve::EaseInOut(1.0f, 3.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 2.0f);
    EXPECT_LT(smooth.Evaluate(0.05f) - 1.0f, 0.05f);
    float before = smooth.Evaluate(0.0f);
    for (float t = 0.01f; t <= 1.0f; t += 0.01f) {
        const float value = smooth.Evaluate(t);
        EXPECT_GE(value, before) << t;
        EXPECT_LE(value, 3.0f) << t;
        before = value;
    }

    // A slope given at a key is the slope with which the curve leaves it.
    const Curve sloped({{0.0f, 0.0f, 2.0f, true}, {1.0f, 0.0f, 0.0f, true}});
    EXPECT_NEAR(sloped.Evaluate(0.001f) / 0.001f, 2.0f, 0.01f);
}

TEST(SmoothDamp, ArrivesWithoutPassingItsTargetAndKeepsToItsTopSpeed) {
    for (const float topSpeed : {kInfinity, 5.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            const float next = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f, topSpeed);
            EXPECT_GE(next, value) << frame;
            EXPECT_LE(next, 10.0f) << frame;
            EXPECT_LE((next - value) * 60.0f, topSpeed + 0.01f) << frame;
            value = next;
        }
        EXPECT_NEAR(value, 10.0f, 0.01f) << topSpeed;
    }
    // A spring that is already moving fast overshoots in plain arithmetic; this one stops at the target.
    float velocity = 100.0f;
    EXPECT_EQ(SmoothDamp(9.9f, 10.0f, velocity, 0.3f, 1.0f / 60.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Rect, PiecesTogetherHoldAWholeOnlyWhereTheyLeaveNoPartOfItOut) {
    const Rect whole{{0.0f, 0.0f}, {4.0f, 2.0f}};
    // Four overlapping bands round a hole in the middle: more than enough area, and every edge reached.
    const std::vector<Rect> frame{{{0.0f, 0.0f}, {4.0f, 0.9f}},
                                  {{0.0f, 1.1f}, {4.0f, 2.0f}},
                                  {{0.0f, 0.0f}, {1.9f, 2.0f}},
                                  {{2.1f, 0.0f}, {4.0f, 2.0f}}};
    std::vector<Rect> patched = frame;
    patched.push_back({{1.8f, 0.8f}, {2.2f, 1.2f}});
    const std::pair<std::vector<Rect>, bool> cases[] = {
        {{}, false},
        {{whole}, true},
        {{{{0.0f, 0.0f}, {1.5f, 2.0f}}, {{1.5f, 0.0f}, {4.0f, 2.0f}}}, true},
        {{{{0.0f, 0.0f}, {1.5f, 2.0f}}, {{1.6f, 0.0f}, {4.0f, 2.0f}}}, false},
        {{{{-3.0f, -1.0f}, {2.5f, 3.0f}}, {{1.5f, -1.0f}, {9.0f, 5.0f}}}, true},
        // The upper one first: the lower must still be found to reach up to it.
        {{{{0.0f, 1.0f}, {4.0f, 2.0f}}, {{0.0f, 0.0f}, {4.0f, 1.0f}}}, true},
        {{{{0.0f, 1.0f}, {4.0f, 2.0f}}, {{0.0f, 0.0f}, {4.0f, 0.99f}}, {{-1.0f, 0.0f}, {8.0f, 0.5f}}}, false},
        {{{{-5.0f, -5.0f}, {0.0f, 5.0f}}, {{4.0f, -5.0f}, {9.0f, 5.0f}}, {{0.0f, 2.0f}, {4.0f, 7.0f}}}, false},
        {frame, false},
        {patched, true},
    };
    for (const auto& [pieces, held] : cases) {
        EXPECT_EQ(TogetherHold(pieces, whole), held) << pieces.size() << " pieces";
    }
}

}  // namespace
