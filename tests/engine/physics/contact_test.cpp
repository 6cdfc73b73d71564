/*
 * Checks which contacts are reported to whom, and how walkers and crates move over seams, steps,
 * ramps and one-way platforms. A ContactLog watches a collider or a body: Take returns "+Name" for
 * each enter and "-Name" for each exit since the last call, while stays and the normal are read
 * directly. Most tests change something in the middle of a contact and expect the log to show
 * neither a false exit nor a second enter.
 */
#include "tests/engine/physics/physics_scene.h"

namespace {

TEST(Triggers, ReportEnterStayAndExitWhateverTheBodies) {
    // No value means a collider without any body. With the trigger flag this makes eight kinds of
    // visitor.
    const std::optional<BodyType> kinds[] = {std::nullopt, BodyType::Static, BodyType::Kinematic, BodyType::Dynamic};
    for (const std::optional<BodyType> kind : kinds) {
        for (const bool isTrigger : {false, true}) {
            PhysicsScene scene;
            BoxCollider& zone = scene.Box("Zone", Vec2(0.0f), Vec2(2.0f));
            zone.SetTrigger(true);
            BoxCollider& visitor = scene.Box("Visitor", {5.0f, 0.0f}, Vec2(1.0f));
            visitor.SetTrigger(isTrigger);
            if (kind) {
                visitor.Object().Add<RigidBody>().SetBodyType(*kind);
                visitor.Body()->SetGravityScale(0.0f);
            }
            ContactLog& zoneLog = scene.Watch(zone);
            ContactLog& visitorLog = scene.Watch(visitor);
            scene.RunFrames();

            // The visitor now spans 0.5 to 1.5 and the zone -1 to 1, so they overlap without
            // sharing a centre.
            visitor.Object().SetPosition({1.0f, 0.0f});
            scene.RunFrames(100);
            // The body must have fallen asleep by now, or the count of stays would not show that
            // sleeping bodies go on reporting.
            EXPECT_TRUE(!kind || visitor.Body()->IsSleeping());
            visitor.Object().SetPosition({5.0f, 0.0f});
            scene.RunFrames(5);

            EXPECT_EQ(zoneLog.Take(), "+Visitor-Visitor");
            EXPECT_EQ(visitorLog.Take(), "+Zone-Zone");
            // One stay for each of the 100 frames inside and none for the five after leaving.
            EXPECT_EQ(zoneLog.stays, 100);
        }
    }
}

TEST(Triggers, StayForAListenerThatComesLateOrThatTheColliderMovesTo) {
    PhysicsScene scene;
    BoxCollider& zone = scene.Box("Zone", Vec2(0.0f), Vec2(2.0f));
    zone.SetTrigger(true);
    BoxCollider& visitor = scene.Box("Visitor", Vec2(0.0f), Vec2(1.0f));
    RigidBody& cart = scene.Add("Cart", {0.0f, -5.0f}).Add<RigidBody>();
    cart.SetKinematic(true);
    ContactLog& zoneLog = scene.Watch(zone);
    ContactLog& cartLog = scene.Watch(cart);
    scene.RunFrames(3);
    ASSERT_GT(zoneLog.stays, 0);

    ContactLog& visitorLog = scene.Watch(visitor);
    scene.RunFrames(3);
    // A late listener gets a stay per frame from now on. The missed enter is not made up for, as
    // the empty logs below confirm.
    EXPECT_EQ(visitorLog.stays, 3);

    // Moves the collider to another body in the middle of an overlap. To the zone it is still the
    // same visitor, so nobody hears an exit or an enter.
    visitor.Object().SetParent(&cart.Object());
    scene.RunFrames(3);
    EXPECT_EQ(visitor.Body(), &cart);
    EXPECT_EQ(cartLog.Take() + visitorLog.Take(), "");
    EXPECT_EQ(cartLog.stays, 3);
    // Three stays from before the move and three after it. The cart has heard just the last three.
    EXPECT_EQ(visitorLog.stays, 6);
}

TEST(Contacts, EveryWayOfSwitchingAColliderOffIsOneExit) {
    // Each way ends the contact by a different route: the collider, its object, its layer or the
    // simulation of its body.
    const std::function<void(RigidBody&)> ways[] = {
        [](RigidBody& body) { body.Get<Collider>()->SetEnabled(false); },
        [](RigidBody& body) { body.Get<Collider>()->Destroy(); },
        [](RigidBody& body) { body.Object().SetActive(false); },
        [](RigidBody& body) { body.Object().Destroy(); },
        [](RigidBody& body) { body.Object().SetLayer(Layers::Find("PlayerOnly")); },
        [](RigidBody& body) { body.SetSimulated(false); },
    };
    for (const auto& switchOff : ways) {
        SCOPED_TRACE(&switchOff - ways);
        PhysicsScene scene;
        // Large enough to hold the crate from its start to its rest, so leaving the zone can come
        // from the switch alone.
        BoxCollider& zone = scene.Box("Zone", Vec2(0.0f), Vec2(50.0f));
        zone.SetTrigger(true);
        BoxCollider& floor = scene.Floor();
        floor.Object().SetLayer(Layers::Find("Ground"));
        zone.Object().SetLayer(Layers::Find("Trigger"));
        ContactLog& zoneLog = scene.Watch(zone);
        ContactLog& floorLog = scene.Watch(floor);
        RigidBody& crate = scene.Crate("Crate", {0.0f, 0.3f});
        scene.Run(2.0f);

        switchOff(crate);
        scene.RunFrames(2);
        // Counted once the exit is through. Two more frames must add nothing, or a contact would
        // live on after its end.
        const int stays = zoneLog.stays + floorLog.stays;
        scene.RunFrames(2);
        // The name must still be known at the exit, even when the crate itself has been destroyed.
        EXPECT_EQ(zoneLog.Take(), "+Crate-Crate");
        EXPECT_EQ(floorLog.Take(), "+Crate-Crate");
        EXPECT_EQ(zoneLog.stays + floorLog.stays, stays);
    }
}

TEST(Contacts, ACallbackMayDestroyBothSides) {
    PhysicsScene scene;
    BoxCollider& floor = scene.Floor();
    for (const float x : {-1.0f, 0.0f, 1.0f}) scene.Crate("Crate", {x, 0.3f});
    // Destroys both sides and then queries the world, all while contacts are being reported. The
    // other crates land at the same time, so their reports are still due when the floor goes.
    scene.Watch(floor).onEnter = [&](Collider& other) {
        other.Object().SetActive(false);
        other.Object().Destroy();
        floor.Object().Destroy();
        Physics::OverlapCircle(Vec2(0.0f), 5.0f);
    };
    scene.Run(1.0f);
    // In one second a crate falls about 5 units, so one that was missed would still be found
    // within 50. Nothing there means that each landing was reported.
    EXPECT_EQ(Physics::OverlapCircle(Vec2(0.0f), 50.0f), nullptr);
}

TEST(Collisions, TellTheColliderAndItsBodyWithTheNormalTowardsThem) {
    PhysicsScene scene;
    RigidBody& lift = scene.Add("Lift", Vec2(0.0f)).Add<RigidBody>();
    lift.SetKinematic(true);
    // The deck hangs below a plain frame object, so its body has to be found two levels up.
    BoxCollider& deck = scene.Box("Deck", {0.0f, -0.1f}, {2.0f, 0.2f}, &scene.Add("Frame", Vec2(0.0f), &lift.Object()));
    RigidBody& walker = scene.Walker({0.0f, 0.2f});
    ContactLog& liftLog = scene.Watch(lift);
    ContactLog& deckLog = scene.Watch(deck);
    ContactLog& walkerLog = scene.Watch(walker);
    lift.SetVelocity({0.0f, 1.0f});
    scene.Run(1.0f);

    EXPECT_EQ(deck.Body(), &lift);
    EXPECT_NEAR(FeetOf(walker), 1.0f, 0.011f);
    // The lift and the deck both hear of the walker, while she hears of the collider she touched
    // and not of the body that carries it.
    EXPECT_EQ(liftLog.Take() + deckLog.Take() + walkerLog.Take(), "+Walker+Walker+Deck");
    // The normal points towards the listener: down for the deck and the lift below her, up for the
    // walker.
    EXPECT_EQ(deckLog.normal, kDown);
    EXPECT_EQ(liftLog.normal, kDown);
    EXPECT_EQ(walkerLog.normal, kUp);
}

TEST(Collisions, LastWhileABlockGrowsAndLiftsWhatSleptOnIt) {
    for (const bool hasBody : {false, true}) {
        PhysicsScene scene;
        scene.Floor();
        BoxCollider& block = scene.Box("Block", {0.0f, 0.515f}, Vec2(1.0f));
        if (hasBody) block.Object().Add<RigidBody>().SetMass(100.0f);
        RigidBody& walker = scene.Walker({0.0f, 1.02f});
        ContactLog& log = scene.Watch(walker);
        scene.RunUntil([&] { return walker.IsSleeping(); });

        // Grows the block by 0.01 in each of 100 frames, from 1 to 2. The sleeping walker has to
        // wake and rise with it.
        for (int frame = 0; frame < 100; ++frame, scene.RunFrames()) block.SetSize(block.Size() + 0.01f);
        scene.Run(0.5f);
        EXPECT_EQ(log.Take(), "+Block");
        EXPECT_NEAR(FeetOf(walker), block.Bounds().max.y, 0.011f);
        // With a body the block stands on the floor and its top reaches about 2. Without one its
        // centre stays at 0.515, so the top ends at 0.515 + 1 = 1.515.
        EXPECT_NEAR(block.Bounds().max.y, hasBody ? 2.0f : 1.515f, 0.02f);
    }
}

TEST(Collisions, LastThroughATurnAndAChangeOfBodyType) {
    PhysicsScene scene;
    scene.Floor();
    RigidBody& walker = scene.Walker(Vec2(0.0f));
    ContactLog& log = scene.Watch(walker);
    scene.Run(1.0f);

    walker.Object().SetLocalScale({0.085f, 0.085f});
    walker.SetKinematic(true);
    walker.SetVelocity(Vec2(0.0f));
    walker.SetKinematic(false);
    scene.RunFrames(3);
    // A new scale and the change to kinematic and back must not look like leaving the floor and
    // landing again.
    EXPECT_EQ(log.Take(), "+Floor");
    EXPECT_NEAR(FeetOf(walker), 0.005f, 0.001f);
}

TEST(Collisions, LastForAListenerThatComesLateOrThatTheColliderMovesTo) {
    PhysicsScene scene;
    scene.Floor(-20.0f, -1.0f);
    BoxCollider& floor = scene.Floor(1.0f, 20.0f);
    RigidBody& cart = scene.Add("Cart", {0.0f, -5.0f}).Add<RigidBody>();
    cart.SetKinematic(true);
    ContactLog& cartLog = scene.Watch(cart);
    RigidBody& crate = scene.Crate("Crate", {-10.0f, 0.25f});
    // Lies on the second floor, so that floor already has a contact when it is handed to the cart.
    scene.Crate("Other", {10.0f, 0.25f});
    scene.Run(0.5f);
    ASSERT_EQ(cartLog.stays, 0);

    ContactLog& crateLog = scene.Watch(crate);
    scene.RunFrames(3);
    EXPECT_EQ(crateLog.stays, 3);

    floor.Object().SetParent(&cart.Object());
    scene.RunFrames(3);
    EXPECT_EQ(floor.Body(), &cart);
    // The contact is older than the floor's move to the cart, so the cart hears stays but no
    // enter.
    EXPECT_EQ(cartLog.Take(), "");
    EXPECT_EQ(cartLog.stays, 3);
}

TEST(Seams, NeitherACapsuleNorACrateHopsOrSnagsOnATiledFloor) {
    for (const bool isWalker : {true, false}) {
        for (const float speed : {0.3f, 1.0f, -2.7f, 6.0f}) {
            SCOPED_TRACE(fmt::format("walker {}, speed {}", isWalker, speed));
            PhysicsScene scene;
            // Lays 80 tiles edge to edge. At each seam a body could catch on the side of the next
            // tile, although the top is level.
            for (float x = -20.0f; x < 20.0f; x += 0.5f) scene.Floor(x, x + 0.5f);
            RigidBody& body = isWalker ? scene.Walker({0.25f, 0.3f}) : scene.Crate("Crate", {0.25f, 0.3f}, Vec2(0.4f));
            body.SetMaterial(Asset<PhysicsMaterial>::Load("NoFriction"));
            scene.Run(1.0f);

            for (int step = 0; step < 180; ++step) {
                body.SetVelocityX(speed);
                scene.RunFrames();
                // Without friction nothing but a bump can change the speed that was just set, so a
                // hop shows in y and a snag in x. At speed 6, three seconds cover 18 units and
                // stay on the tiles.
                ASSERT_THAT(body.Velocity(), IsNear(Vec2(speed, 0.0f), 0.01f)) << "at x = " << body.Position().x;
            }
        }
    }
}

TEST(Seams, ACapsulePressedAgainstATiledWallFallsFreely) {
    PhysicsScene scene;
    // Stacks tiles whose left faces line up at 0.6 - 0.5 = 0.1, just beside her.
    for (float y = -8.0f; y < 2.0f; y += 0.25f) scene.Box("Wall", {0.6f, y}, {1.0f, 0.25f});
    RigidBody& walker = scene.Walker(Vec2(0.0f));
    for (int step = 0; step < 60; ++step, scene.RunFrames()) walker.SetVelocityX(3.0f);
    // After one second of free fall the speed equals gravity itself, so catching on a seam would
    // leave her slower.
    EXPECT_NEAR(walker.Velocity().y, Physics::kGravity.y, 0.01f);
}

TEST(Seams, ACapsuleThatGrazesALedgeHasNoCornerToCatchOnIt) {
    PhysicsScene scene;
    scene.Floor(0.0f, 5.0f);
    // Her half-width is about 0.09, so her side passes within a hair of the ledge's edge at x = 0.
    RigidBody& walker = scene.Walker({-0.091f, -0.06f});
    // Without gravity, only touching the ledge could change her speed.
    walker.SetGravityScale(0.0f);
    walker.SetVelocityY(-0.1f);
    scene.Run(1.0f);
    EXPECT_NEAR(walker.Velocity().y, -0.1f, 0.01f);
}

TEST(Seams, ARealStepStillStopsHerAndARampStillLiftsHer) {
    PhysicsScene scene;
    scene.Floor();
    scene.Box("Step", {-2.0f, 0.0f}, {1.0f, 0.3f});
    scene.Add("Ramp", Vec2(0.0f)).Add<PolygonCollider>().SetPoints({{1.0f, 0.0f}, {9.0f, 0.0f}, {9.0f, 4.0f}});
    RigidBody& walker = scene.Walker(Vec2(0.0f));

    for (int step = 0; step < 90; ++step, scene.RunFrames()) walker.SetVelocityX(-2.0f);
    // The step's face is at -2 + 0.5 = -1.5, and her half-width of about 0.09 stops her centre at
    // -1.41. Unhindered she would have got to -3.
    EXPECT_NEAR(walker.Position().x, -1.41f, 0.01f);
    for (int step = 0; step < 180; ++step, scene.RunFrames()) walker.SetVelocityX(2.0f);
    EXPECT_GT(walker.Position().x, 3.0f);
    // The ramp rises 4 over 8 units from x = 1, so at x = 4 her feet should be at 1.5.
    EXPECT_NEAR(FeetOf(walker), (walker.Position().x - 1.0f) / 2.0f, 0.03f);
}

TEST(OneWayPlatform, HoldsHerOnlyIfHerFeetGetNearlyToItsTop) {
    // Pairs the height her feet reach with the height they come to rest at. The shelf's top is at
    // 0.9 + 0.1 = 1: an apex of 0.8 falls back to the floor, while 0.95 is near enough to be set
    // on top.
    for (const auto& [apex, rest] : {std::pair{0.5f, 0.0f}, {0.8f, 0.0f}, {0.95f, 1.0f}, {1.3f, 1.0f}, {9.0f, 1.0f}}) {
        SCOPED_TRACE(apex);
        PhysicsScene scene;
        scene.Floor();
        scene.Box("Shelf", {0.0f, 0.9f}, {2.0f, 0.2f}).Object().Add<OneWayPlatform>();
        RigidBody& walker = scene.Walker(Vec2(0.0f));
        // v = sqrt(2gh) holds for smooth motion. Moving in steps loses about half a step of
        // gravity, which the second term adds back. For an apex of 0.5 that is roughly 3.13 +
        // 0.08.
        const float speed =
            std::sqrt(2.0f * -Physics::kGravity.y * apex) - Physics::kGravity.y * Time::kFixedStep / 2.0f;
        walker.SetVelocityY(speed);

        const float rising = scene.RunUntil([&] { return walker.Velocity().y <= 0.0f; });
        // The rise must take as long as in open air, so the shelf may not slow her from below.
        EXPECT_NEAR(rising, speed / -Physics::kGravity.y, 0.02f);
        scene.Run(3.0f);
        EXPECT_NEAR(FeetOf(walker), rest, 0.011f);
    }
}

TEST(OneWayPlatform, LetsHerThroughFromTheSideAndCatchesHerOnALooseCrate) {
    PhysicsScene scene;
    scene.Floor();
    RigidBody& crate = scene.Crate("Crate", {1.0f, 0.265f});
    crate.SetMass(100.0f);
    // The crate itself ignores her, which leaves the platform on top as the one thing that could
    // stop or hold her.
    crate.Object().SetLayer(Layers::Find("NoPlayer"));
    // Its place is relative to the crate, which it covers exactly, so its top is at 0.265 + 0.25 =
    // 0.515.
    scene.Box("Top", Vec2(0.0f), Vec2(0.5f), &crate.Object()).Object().Add<OneWayPlatform>();
    RigidBody& walker = scene.Walker(Vec2(0.0f));
    ContactLog& log = scene.Watch(walker);
    walker.SetVelocityX(2.0f);
    scene.Run(1.0f);
    EXPECT_THAT(walker.Position(), IsNear(Vec2(2.0f, scene.kWalkerHalfHeight), 0.011f));
    // She walked through the platform from x = 0 to 2 without a contact being reported.
    EXPECT_EQ(log.Take(), "+Floor");

    // She lands at about 10 units per second, some 0.17 per step. Heights spread over nearly 0.2
    // therefore vary how far above the top the last step before landing begins.
    for (float height = 6.0f; height < 6.2f; height += 0.02f) {
        walker.Object().SetPosition({1.0f, height});
        walker.SetVelocity(Vec2(0.0f));
        scene.Run(2.0f);
        // The platform's top at 0.515 plus the 0.005 gap that she keeps at rest.
        EXPECT_NEAR(FeetOf(walker), 0.52f, 0.011f) << height;
    }
}

}  // namespace
