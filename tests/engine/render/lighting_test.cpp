/*
 * Draws small scenes off-screen and checks what lights and shadows do to single pixels of them.
 * The shared builder puts the test's objects before a white wall with the ambient light at zero,
 * so a pixel's color is the light that reaches it. Each reading captures a fresh frame, finds the
 * pixel through the main camera and compares red, green and blue within 0.04 in all, leaving alpha
 * out. Tests change live objects between readings, so an expectation depends on the changes above
 * it.
 */
#include "engine/render/light.h"
#include "engine/render/shadow_caster.h"
#include "tests/engine/render/stage.h"

namespace {

/// A white wall in the dark, and these objects.
Stage DarkRoom(std::string_view objects) {
    // The wall is a unit square scaled by 500, so it still fills the view for tests that work 100
    // units from the origin. The objects follow a comma in the list, so at least one must be
    // given.
    return Stage(fmt::format(R"({{"name": "Wall", "scale": 500, "components": {{"SpriteRenderer": {{}}}}}},
        {{"name": "Night", "components": {{"Light": {{"type": "Global", "intensity": 0, "haze": 0}}}}}}, {})",
                             objects));
}

TEST(Light, APointLightFadesBetweenItsRadiiAndAcrossItsCone) {
    Stage stage = DarkRoom(R"({"name": "Lamp", "position": [1, 0], "components": {"Light": {
        "color": "#ff0000", "innerRadius": 1, "outerRadius": 3, "falloffPower": 1}}})");
    // The lamp stands at x = 1, so the three spots lie 0.8, 2 and 3.1 from it: inside the inner
    // radius, halfway between the radii, and past the outer one.
    EXPECT_THAT(stage.At(1.8f, 0), Shows(kRed));
    EXPECT_THAT(stage.At(1, -2), Shows(kRed * 0.5f));
    EXPECT_THAT(stage.At(-2.1f, 0), Shows(kBlack));

    auto& lamp = stage.Get<Light>("Lamp");
    lamp.innerAngle = 40;
    lamp.outerAngle = 90;
    // An unturned cone points up, and a quarter turn counterclockwise points it left. Both spots
    // are 0.8 from the lamp, so only the angle tells them apart: one is on the axis, the other 90
    // degrees off it.
    lamp.Object().SetRotation(90);
    EXPECT_THAT(stage.At(0.2f, 0), Shows(kRed));
    EXPECT_THAT(stage.At(1, 0.8f), Shows(kBlack));

    // An unlit material shows its own color even where no light falls.
    stage.Call("Wall", "SpriteRenderer.material", "unlit");
    EXPECT_THAT(stage.At(1, 0.8f), Shows(kWhite));
}

// Halfway between its radii a light's strength is a half, raised to its falloff's power.
TEST(Light, FallsOffByItsPower) {
    // 1.5 and 1.6 give 0.354 and 0.330 at the halfway spot. That is further apart than the
    // tolerance of 0.02, so one cannot pass for the other.
    for (const float power : {1.0f, 1.5f, 1.6f, 2.0f, 3.0f}) {
        Stage stage = DarkRoom(fmt::format(R"({{"components": {{"Light": {{
            "color": "#ff0000", "innerRadius": 1, "outerRadius": 3, "falloffPower": {}}}}}}})",
                                           power));
        EXPECT_NEAR(stage.At(2, 0).r, std::pow(0.5f, power), 0.02f) << power;
        // At 1.5 the smooth step is a quarter of the way along: 0.25 * 0.25 * (3 - 0.5) = 0.156,
        // which leaves 0.844. A straight fade would leave 0.75.
        EXPECT_NEAR(stage.At(0, -1.5f).r, std::pow(1.0f - glm::smoothstep(1.0f, 3.0f, 1.5f), power), 0.02f) << power;
    }
}

TEST(Light, AFreeFormLightFillsAConcaveOutline) {
    // Scaled by 2, the outline is an L with its inner corner on the origin. The spot (1, 1) lies
    // in the notch, 1 unit from the nearest edge, so filling the outline's convex hull would
    // wrongly light it.
    Stage stage = DarkRoom(R"({"scale": 2, "components": {"Light": {"type": "FreeForm", "falloff": 0.4,
        "falloffPower": 1, "points": [[-1, -1], [1, -1], [1, 0], [0, 0], [0, 1], [-1, 1]]}}})");
    EXPECT_THAT(stage.At(1, -1), Shows(kWhite));
    EXPECT_THAT(stage.At(-1, 1), Shows(kWhite));
    EXPECT_THAT(stage.At(1, 1), Shows(kBlack));
    // The left edge is at x = -2, so this spot is 0.2 outside, half of the falloff of 0.4. The
    // falloff is in world units: if the object's scale doubled it to 0.8, this spot would be
    // brighter and the one at -2.5 would not be black.
    EXPECT_NEAR(stage.At(-2.2f, 0).r, 0.5f, 0.1f);
    EXPECT_THAT(stage.At(-2.5f, 0), Shows(kBlack));
}

TEST(Light, AmbientLightFollowsTheCamerasRegionAndHazeShowsLampsOnBlack) {
    Stage stage = DarkRoom(R"({"position": [100, 0], "components": {"Light": {
            "type": "Global", "color": "#0000ff", "regionSize": 20, "falloff": 4, "haze": 0.25}}},
        {"position": [100, 0], "components": {"Light": {"color": "#ff0000", "innerRadius": 1}}})");
    EXPECT_THAT(stage.At(0, 0), Shows(kBlack));
    // The region is 20 wide about x = 100 and so begins at 90. From 88 there are 2 units to go,
    // half of the falloff of 4, which leaves half the blue.
    stage.Object("Camera").SetPosition({88, 0});
    EXPECT_THAT(stage.At(88, 0), Shows(kBlue * 0.5f));

    stage.Object("Camera").SetPosition({100, 0});
    stage.Get<Renderer>("Wall").color = kBlack;
    // A black wall reflects nothing, so what shows here is haze alone: a quarter of the lamp's
    // red, with none of the ambient blue.
    EXPECT_THAT(stage.At(100, 0), Shows(kRed * 0.25f));
    EXPECT_THAT(stage.At(104, 0), Shows(kBlack));
}

// Sprites heaped over each other are laid unlit and lit once; they must show what lighting each would.
TEST(Light, AHeapOfLitSpritesIsLitWhereItLies) {
    // The heap spans -1 to 1 and the lamp sits on its left edge, so one lamp lights both the heap
    // and the bare wall beside it.
    Stage stage = DarkRoom(R"({"each": 4, "scale": 2, "components": {"SpriteRenderer": {"color": "#00ff0080"}}},
        {"position": [-1, 0], "components": {"Light": {"innerRadius": 0.6, "outerRadius": 0.8}}})");
    // Four layers at half alpha over the white wall leave a sixteenth of it.
    EXPECT_THAT(stage.At(-0.8f, 0), Shows(Color(0.0625f, 1.0f, 0.0625f, 1.0f)));
    EXPECT_THAT(stage.At(-1.2f, 0), Shows(kWhite)) << "the wall beside the heap";
    EXPECT_THAT(stage.At(0.8f, 0), Shows(kBlack)) << "the heap out of the light";

    // The same world spots land on other pixels now, so a heap that was lit at a shifted place
    // would show here.
    stage.Object("Camera").SetPosition({0.3f, 0.2f});
    EXPECT_THAT(stage.At(-0.8f, 0), Shows(Color(0.0625f, 1.0f, 0.0625f, 1.0f))) << "with the view moved";
    EXPECT_THAT(stage.At(0.8f, 0), Shows(kBlack));
}

// A heap that lies as it did in the last picture is not laid again; it is still lit anew, and a change to it shows.
// Each place is asked for three pictures, which must agree.
TEST(Light, AHeapThatStaysPutIsLitAnewAndShowsEveryChange) {
    Stage stage = DarkRoom(R"({"each": 3, "scale": 2, "components": {"SpriteRenderer": {"color": "#00ff0080"}}},
        {"name": "Top", "scale": 2, "components": {"SpriteRenderer": {"color": "#00ff0080"}}},
        {"name": "Lamp", "position": [-1, 0], "components": {"Light": {"innerRadius": 0.6, "outerRadius": 0.8}}})");
    const auto steady = [&](float x, float y) {
        const Color first = stage.At(x, y);
        // This compares exactly, without the tolerance of Shows, so even a slight drift between a
        // heap laid anew and one kept from the last picture fails.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(stage.At(x, y), first) << x << " " << y;
        return first;
    };
    EXPECT_THAT(steady(-0.8f, 0), Shows(Color(0.0625f, 1.0f, 0.0625f, 1.0f)));
    EXPECT_THAT(steady(0.8f, 0), Shows(kBlack));

    stage.Object("Lamp").SetPosition({1, 0});
    EXPECT_THAT(steady(0.8f, 0), Shows(Color(0.0625f, 1.0f, 0.0625f, 1.0f)));
    EXPECT_THAT(steady(-0.8f, 0), Shows(kBlack));
    // The three green layers below leave (0.125, 1, 0.125) of the wall. Half of that plus half of
    // red gives (0.5625, 0.5, 0.0625), which also proves that Top is drawn last.
    stage.Get<SpriteRenderer>("Top").color = {1, 0, 0, 0.5f};
    EXPECT_THAT(steady(0.8f, 0), Shows(Color(0.5625f, 0.5f, 0.0625f, 1.0f)));
    // With three layers left, an eighth of the wall shows through instead of a sixteenth.
    stage.Object("Top").SetActive(false);
    EXPECT_THAT(steady(0.8f, 0), Shows(Color(0.125f, 1.0f, 0.125f, 1.0f)));
}

TEST(Shadow, FallsBehindACasterWithASoftEdge) {
    // The same unit box in three forms: as it is by default, mirrored, and with its points listed
    // clockwise. Mirroring reverses the direction in which an outline runs, and the shadow must
    // not depend on that direction.
    for (const std::string_view caster :
         {R"("components": {"ShadowCaster": {}})", R"("scale": [-1, 1], "components": {"ShadowCaster": {}})",
          R"("components": {"ShadowCaster": {"points":
                                              [[-0.5, -0.5], [-0.5, 0.5], [0.5, 0.5], [0.5, -0.5]]}})"}) {
        SCOPED_TRACE(caster);
        Stage stage = DarkRoom(fmt::format(R"({{"name": "Box", {}}},
            {{"name": "Lamp", "position": [-2.5, 0], "components": {{"Light": {{"color": "#ff0000",
                "innerRadius": 20, "outerRadius": 21, "shadowStrength": 1, "sourceRadius": 0.3}}}}}},
            {{"components": {{"Light": {{"color": "#0000ff", "innerRadius": 20, "outerRadius": 21}}}}}})",
                                           caster));
        const Color both = kRed + kBlue;
        EXPECT_THAT(stage.At(-1, 0), Shows(both));
        EXPECT_THAT(stage.At(0, 0), Shows(both));
        EXPECT_THAT(stage.At(3.5f, 0), Shows(kBlue));
        // The ray from the lamp's center past the box's near corner rises 0.5 over 2 units, so it
        // is 1.5 high after 6. From the two ends of the source, 0.3 up and down, the rays arrive
        // at 0.9 and 2.1. The soft edge lies between these, and 2.4 is clear of it.
        EXPECT_NEAR(stage.At(3.5f, 1.5f).r, 0.5f, 0.1f) << "half the source is hidden here";
        EXPECT_NEAR(stage.At(3.5f, -1.5f).r, 0.5f, 0.1f);
        EXPECT_THAT(stage.At(3.5f, 2.4f), Shows(both));

        stage.Get<ShadowCaster>("Box").selfShadows = true;
        // The spot is inside the box, which stays lit until it is told to shadow itself.
        EXPECT_THAT(stage.At(0, 0), Shows(kBlue));
        stage.Object("Lamp").SetPosition({0, 0});
        EXPECT_THAT(stage.At(3.5f, 0), Shows(both)) << "a light inside a caster shines out";
        stage.Object("Lamp").SetPosition({-2.5f, 0});
        stage.Get<ShadowCaster>("Box").castsShadows = false;
        EXPECT_THAT(stage.At(3.5f, 0), Shows(both));
    }
}

TEST(Shadow, ComesFromCastersOutOfView) {
    Stage stage = DarkRoom(R"({"position": [0, 8], "components": {"ShadowCaster": {"size": [0.5, 0.2]}}},
        {"position": [0, 10], "components": {"Light": {"innerRadius": 20, "outerRadius": 21, "shadowStrength": 0.5}}})");
    // The view ends 3 units up, so both the caster and the light are outside it. The shadow has
    // spread to about 1.3 units on either side here, which leaves x = 3 clear, and a strength of
    // 0.5 lets half the light through.
    EXPECT_THAT(stage.At(0, 0), Shows(Gray(0.5f)));
    EXPECT_THAT(stage.At(3, 0), Shows(kWhite));
}

TEST(Camera, ReadsBackTheLightAtASpotFromSevenBySevenPixels) {
    // The unlit sprite on the UI layer covers the measured spot and would read as white, so the
    // meter's culling mask has to leave it out. The meter is disabled and draws when Render is
    // called on it.
    Stage stage = DarkRoom(R"({"name": "Lamp", "position": [40, 0], "components": {"Light": {
            "intensity": 0.6, "innerRadius": 1, "shadowStrength": 1}}},
        {"name": "Box", "active": false, "position": [40.4, 0], "components": {"ShadowCaster": {"size": [0.1, 2]}}},
        {"layer": "UI", "position": [40.8, 0], "components": {"SpriteRenderer": {"material": "unlit"}}},
        {"name": "Meter", "position": [40.8, 0], "components": {"Camera": {
            "enabled": false, "orthographicSize": 0.1, "cullingMask": ["Default"]}}})");
    auto& meter = stage.Get<Camera>("Meter");
    // An odd size has a middle pixel, (3, 3), which looks at the meter's own position, 0.8 from
    // the lamp and inside its inner radius.
    meter.targetTexture = std::make_shared<RenderTexture>(7, 7);
    const auto measure = [&] {
        meter.Render();
        return meter.targetTexture->ReadPixels().At(3, 3);
    };
    EXPECT_THAT(measure(), Shows(Gray(0.6f)));
    stage.Object("Box").SetActive(true);
    EXPECT_THAT(measure(), Shows(kBlack));
}

}  // namespace
