/*
 * Checks rigid bodies, ropes, joints and the handling of bad numbers in small scenes that are
 * built in code or loaded from JSON. A test sets up its bodies, lets the scene run for some
 * frames, some seconds or until a condition holds, and compares positions and speeds. Expected
 * values are worked out from the setup, with small tolerances for the gap that resting bodies keep
 * and for the solver.
 */
#include "tests/engine/physics/physics_scene.h"

namespace {

using testing::HasSubstr;

/// Links of 0.2 that hang from the origin, each hinged to the next, the way the game's ropes are built.
std::vector<RigidBody*> HangRope(PhysicsScene& scene, int count) {
    std::vector<RigidBody*> links;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.Add("Link", {0.0f, -0.2f * static_cast<float>(i)});
        object.SetLayer(Layers::Find("Rope"));
        object.Add<CapsuleCollider>().SetSize({0.04f, 0.2f});
        links.push_back(&object.Add<RigidBody>());
        links.back()->SetDrag(0.5f);
        if (i == 0) continue;
        // The hinge sits on the upper link of each pair, so cutting the rope below link i means
        // changing the hinge of link i.
        HingeJoint& hinge = links[i - 1]->Object().Add<HingeJoint>();
        // Half a link below the centre, where the next link's top end begins.
        hinge.SetAnchor({0.0f, -0.1f});
        hinge.SetConnectedBody(links[i]);
        hinge.SetLimits({-45.0f, 45.0f});
        hinge.SetUseLimits(true);
    }
    // Pins the top link to a target, and the rest of the rope hangs from it.
    links[0]->Object().Add<TargetJoint>();
    return links;
}

TEST(RigidBody, MassIsWhatWasSetWhateverTheColliders) {
    PhysicsScene scene;
    RigidBody& crate = scene.Crate("Crate", Vec2(0.0f));
    crate.SetMass(4.0f);
    crate.SetGravityScale(0.0f);
    BoxCollider& extra = scene.Box("Extra", {3.0f, 0.0f}, Vec2(5.0f), &crate.Object());
    scene.RunFrames();
    // The added collider is large and off centre. If it still counted, the body would be heavier
    // or would start to spin.
    extra.SetEnabled(false);

    crate.AddForce({120.0f, 0.0f});
    crate.AddForce({120.0f, 0.0f});
    crate.AddImpulse({0.0f, 8.0f});
    scene.RunFrames(3);
    // Both forces act together for one step of 1/60 s: 240 / 4 / 60 = 1. The impulse adds 8 / 4 =
    // 2 at once. Two more frames add nothing, since a force has to be applied anew for each step.
    EXPECT_THAT(crate.Velocity(), IsNear(Vec2(1.0f, 2.0f), 1e-4f));
    EXPECT_EQ(crate.AngularVelocity(), 0.0f);
}

TEST(RigidBody, EachAxisFreezesOnItsOwn) {
    // Three flags give eight combinations, from nothing frozen to everything frozen.
    for (int bits = 0; bits < 8; ++bits) {
        SCOPED_TRACE(bits);
        const auto constraints = static_cast<BodyConstraints>(bits);
        PhysicsScene scene;
        RigidBody& crate = scene.Crate("Crate", Vec2(0.0f));
        crate.SetConstraints(constraints);
        // Moved after freezing, so a frozen axis must hold the new place and not the one where it
        // was frozen.
        crate.Object().SetPosition({3.0f, 3.0f});
        // The force pushes sideways one unit above the centre, so it also turns the crate, and
        // gravity pulls it down. Each axis would therefore move if it were free.
        for (int step = 0; step < 30; ++step, scene.RunFrames())
            crate.AddForceAt({20.0f, 0.0f}, crate.Position() + kUp);

        EXPECT_EQ(std::abs(crate.Position().x - 3.0f) < 1e-5f, Includes(constraints, BodyConstraints::FreezePositionX));
        EXPECT_EQ(std::abs(crate.Position().y - 3.0f) < 1e-5f, Includes(constraints, BodyConstraints::FreezePositionY));
        EXPECT_EQ(crate.Object().Rotation() == 0.0f, crate.IsRotationFrozen());

        const float height = crate.Position().y;
        crate.SetConstraints(BodyConstraints::None);
        scene.Run(0.5f);
        // Catches a crate that stays asleep or stuck after its constraints are lifted.
        EXPECT_LT(crate.Position().y, height - 1.0f);
    }
}

TEST(RigidBody, OutOfTheSimulationItHangsStillAndDropsItsLoad) {
    PhysicsScene scene;
    scene.Floor();
    RigidBody& lower = scene.Crate("Lower", {0.0f, 0.265f});
    RigidBody& upper = scene.Crate("Upper", {0.0f, 0.78f});
    // The upper crate has to be asleep first, so that the test shows it being woken when its
    // support vanishes.
    scene.RunUntil([&] { return upper.IsSleeping(); });

    lower.SetSimulated(false);
    lower.Object().SetPosition({3.0f, 2.0f});
    scene.Run(1.0f);
    EXPECT_EQ(lower.Position(), Vec2(3.0f, 2.0f));
    // Out of the simulation the crate is also hidden from queries.
    EXPECT_EQ(Physics::OverlapCircle(lower.Position(), 0.1f), nullptr);
    // The crate fell to the floor and rests with the small gap that the starting heights allow
    // for: 0.25 + 0.015 = 0.265.
    EXPECT_NEAR(FeetOf(upper), 0.015f, 0.006f);

    lower.SetSimulated(true);
    scene.Run(1.0f);
    EXPECT_NEAR(FeetOf(lower), 0.015f, 0.006f);
}

TEST(RigidBody, ItsMaterialTakesEffectOnContactsThatItAlreadyHas) {
    PhysicsScene scene;
    scene.Floor().Object().SetRotation(30.0f);
    RigidBody& walker = scene.Walker({0.0f, 0.1f});
    walker.SetMaterial(Asset<PhysicsMaterial>::Load("FullFriction"));
    scene.Run(0.3f);
    EXPECT_THAT(walker.Velocity(), IsNear(Vec2(0.0f), 1e-3f));

    // A sleeping body keeps its old contact, so the new material has to wake it and reach that
    // contact as well.
    scene.RunUntil([&] { return walker.IsSleeping(); });
    walker.SetMaterial(Asset<PhysicsMaterial>::Load("NoFriction"));
    scene.Run(0.5f);
    // With gravity near 9.8, half a second without friction gives about 9.8 * sin 30° * 0.5 = 2.45
    // along the slope, of which 2.1 is in x.
    EXPECT_LT(walker.Velocity().x, -2.0f);
}

TEST(RigidBody, UnderAMovingBodyAKinematicOneRidesAlongAndADynamicOneDoesNot) {
    PhysicsScene scene;
    RigidBody& loose = scene.Crate("Loose", {0.0f, 5.0f});
    RigidBody& cart = scene.Crate("Cart", Vec2(0.0f));
    RigidBody& rider = scene.Crate("Rider", {0.0f, 20.0f});
    // Mirrored and doubled, so a mistake in turning the child's local place into a world one would
    // show up as a wrong side or distance.
    cart.Object().SetLocalScale({-2.0f, 2.0f});
    for (RigidBody* body : {&loose, &rider}) body->Object().SetParent(&cart.Object());
    for (RigidBody* body : {&cart, &rider}) body->SetKinematic(true);
    cart.SetVelocityX(4.0f);
    scene.Run(0.5f);

    EXPECT_NEAR(loose.Position().x, 0.0f, 1e-4f);
    // The cart moves 4 * 0.5 = 2. The query asks the physics world, so the rider's collider must
    // have moved along and not just its object.
    EXPECT_EQ(Physics::OverlapCircle({2.0f, 20.0f}, 0.01f), rider.Get<Collider>());
}

TEST(Rope, HoldsItsLengthSwingingUnderAHeavyLoad) {
    for (const float load : {1.0f, 10.0f, 100.0f}) {
        PhysicsScene scene;
        const std::vector<RigidBody*> links = HangRope(scene, 20);
        links.back()->SetMass(load);
        links.back()->SetVelocityX(4.0f);

        float longest = 0.0f;
        float widest = 0.0f;
        for (int step = 0; step < 600; ++step, scene.RunFrames()) {
            // Starts with the distance from the origin to the top link, so a top that is dragged
            // off its target counts as stretch too.
            float length = Length(links[0]->Position());
            for (size_t i = 1; i < links.size(); ++i)
                length += Distance(links[i - 1]->Position(), links[i]->Position());
            longest = std::max(longest, length);
            widest = std::max(widest, links.back()->Position().x);
        }
        // Twenty links have 19 gaps of 0.2, which makes 3.8, and 2% of stretch is allowed.
        EXPECT_LT(longest, 3.8f * 1.02f) << load;
        // A rope that had locked up would keep its length as well, so it also has to swing.
        EXPECT_GT(widest, 0.3f) << load;
    }
}

TEST(Rope, FollowsItsTargetSleepsAndFallsWhereItIsCut) {
    PhysicsScene scene;
    const std::vector<RigidBody*> links = HangRope(scene, 12);
    TargetJoint& top = *links[0]->Get<TargetJoint>();
    for (int step = 1; step <= 60; ++step, scene.RunFrames()) top.SetTarget({static_cast<float>(step) / 60.0f, 0.0f});
    EXPECT_THAT(links[0]->Position(), IsNear(Vec2(1.0f, 0.0f), 0.01f));

    scene.RunUntil(
        [&] {
            // Setting the same target again in each step must not keep the rope awake.
            top.SetTarget({1.0f, 0.0f});
            return links.back()->IsSleeping();
        },
        40.0f);

    links[3]->Get<HingeJoint>()->SetConnectedBody(nullptr);
    scene.Run(1.0f);
    // Link 3 hangs 3 * 0.2 = 0.6 below the target and stays there, while link 4 and those below it
    // fall.
    EXPECT_THAT(links[3]->Position(), IsNear(Vec2(1.0f, -0.6f), 0.02f));
    EXPECT_LT(links[4]->Position().y, -4.0f);

    // The hinge on link 0 still refers to link 1 when that is destroyed, so this order tests a
    // joint that loses its other body first.
    links[1]->Object().Destroy();
    links[0]->Object().Destroy();
    scene.Run(0.1f);
}

TEST(Joints, AHingeStopsAtItsLimitAndACordAtItsLength) {
    PhysicsScene scene(R"([
        {"name": "Flap", "position": [1, 0], "scale": 2, "components": {"RigidBody": {}, "BoxCollider": {"size": [1, 0.1]},
         "HingeJoint": {"anchor": [-0.5, 0], "useLimits": true, "limits": [-30, 0]}}},
        {"name": "Bob", "position": [9, -1], "components": {"RigidBody": {},
         "DistanceJoint": {"connectedAnchor": [9, 0], "distance": 3, "maxDistanceOnly": true}}}])");
    // The cord limits only the greatest distance, so the bob first falls freely, about 0.21 in 0.2
    // s, and is held once it is 3 below its anchor.
    scene.Run(0.2f);
    EXPECT_NEAR(scene.Object("Bob").Position().y, -1.21f, 0.01f);
    scene.Run(2.0f);
    EXPECT_NEAR(scene.Object("Bob").Position().y, -3.0f, 0.01f);
    EXPECT_NEAR(scene.Object("Flap").Rotation(), -30.0f, 2.1f);
    // The anchor is scaled with the object: -0.5 * 2 puts it one unit left of the flap's centre,
    // at the origin. No body is connected, so it must stay there.
    EXPECT_THAT(scene.Object("Flap").PointToWorld({-0.5f, 0.0f}), IsNear(Vec2(0.0f), 0.01f));
}

TEST(Joints, ASliderTakesHerDownWithAPlatformAndLetsHerStandAgainAfterwards) {
    PhysicsScene scene;
    RigidBody& lift = scene.Crate("Lift", {0.0f, -0.1f}, {4.0f, 0.2f});
    lift.SetKinematic(true);
    RigidBody& walker = scene.Walker(Vec2(0.0f));
    SliderJoint& slider = lift.Object().Add<SliderJoint>();
    slider.SetConnectedBody(&walker);
    lift.SetVelocityY(-5.0f);
    walker.SetVelocityX(1.0f);
    scene.Run(0.3f);
    // The lift sinks 5 * 0.3 = 1.5, and 0.005 of gap remains under her feet. Falling freely she
    // would have covered only about 0.44, so it is the slider that keeps her on it, while x stays
    // free.
    EXPECT_THAT(Vec2(walker.Position().x, FeetOf(walker)), IsNear(Vec2(0.3f, -1.495f), 0.01f));

    lift.SetVelocity(Vec2(0.0f));
    walker.SetVelocity(Vec2(0.0f));
    scene.Run(1.0f);
    slider.SetEnabled(false);
    scene.Run(1.0f);
    // Without the slider an ordinary contact must take over at the same height, so she neither
    // sinks in nor pops up.
    EXPECT_NEAR(FeetOf(walker), -1.495f, 0.01f);
}

TEST(BadNumbers, AreLoggedAndPlayGoesOn) {
    // Static, so that the lambdas can use it without capturing it.
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::function<void(RigidBody&)> mistakes[] = {
        [](RigidBody& body) { body.Get<BoxCollider>()->SetSize({0.0f, 1.0f}); },
        [](RigidBody& body) { body.Get<BoxCollider>()->SetOffset({kNaN, 1.0f}); },
        [](RigidBody& body) { body.Get<BoxCollider>()->SetEdgeRadius(kInfinity); },
        [](RigidBody& body) { body.Object().SetLocalScale(Vec2(0.0f)); },
        [](RigidBody& body) { body.Object().SetPosition(Vec2(1e30f)); },
        [](RigidBody& body) { body.Object().Add<CircleCollider>().SetRadius(0.0f); },
        [](RigidBody& body) { body.Object().Add<CapsuleCollider>().SetSize({1.0f, kNaN}); },
        [](RigidBody& body) { body.Object().Add<PolygonCollider>().SetPoints({{0, 0}, {1, 1}, {2, 2}}); },
        [](RigidBody& body) { body.Object().Add<PolygonCollider>().SetPoints({{0, 0}, {2, 1}, {2, 0}, {0, 3}}); },
        [](RigidBody& body) { body.Object().Add<HingeJoint>().SetConnectedBody(&body); },
        [](RigidBody& body) { body.Object().Add<HingeJoint>().SetAnchor(Vec2(kNaN)); },
        [](RigidBody& body) { body.Object().Add<TargetJoint>().SetTarget(Vec2(kNaN)); },
        [](RigidBody& body) { body.SetMass(0.0f); },
        [](RigidBody& body) { body.SetDrag(kNaN); },
        [](RigidBody& body) { body.SetVelocity(Vec2(kInfinity)); },
        [](RigidBody& body) { body.AddForce(Vec2(kNaN)); },
        [](RigidBody&) { Physics::Raycast(Vec2(kNaN), kUp, 1.0f); },
    };
    for (const auto& mistake : mistakes) {
        // The distance from the start of the array is the index of the mistake, which names the
        // failing case.
        SCOPED_TRACE(&mistake - mistakes);
        PhysicsScene scene;
        scene.Floor();
        RigidBody& crate = scene.Crate("Crate", {0.0f, 0.3f});
        // Runs a frame first, so the mistake meets a body that is already being simulated.
        scene.RunFrames();
        mistake(crate);
        scene.Run(0.2f);
        EXPECT_NE(scene.TakeErrors(), "");
        // Also fails if the speed has become NaN, since a comparison with NaN is false.
        EXPECT_LT(Length(crate.Velocity()), 10.0f);
    }
}

TEST(BadNumbers, InContentStopTheLoadAndNameTheObject) {
    for (const char* component :
         {R"("BoxCollider": {"size": [1, 0]})", R"("PolygonCollider": {})", R"("HingeJoint": {})",
          R"("RigidBody": {"mass": -1})", R"("CircleCollider": {"material": "Jelly"})"}) {
        PhysicsScene scene;
        // Doubled braces stand for single ones in fmt, so "PolygonCollider": {} ends up inside
        // "components": { }.
        EXPECT_FALSE(scene.Load(fmt::format(R"([{{"name": "Culprit", "components": {{{}}}}}])", component)));
        EXPECT_THAT(scene.TakeErrors(), HasSubstr("Culprit")) << component;
    }
}

}  // namespace
