/*
 * Checks which trigger and collision calls objects receive, in what order and with what data.
 * Probes on the objects write each call into a ContactLog as "Receiver.Hook(Other)", and the tests
 * compare the log after stepping the world. Enter comes on the step that first sees a touch, Stay
 * on later ones and Exit when the shapes part; Changes() gives the log without the Stay entries.
 * The log is declared before the World, so it is destroyed after the world whose probes write to
 * it.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Entries = std::vector<std::string>;

namespace {

// Static means a collider without any Rigidbody; the other two have a body and differ in its
// kinematic flag.
enum class Kind { Static, Kinematic, Dynamic };

const char* Name(Kind k) {
    return k == Kind::Static ? "static" : k == Kind::Kinematic ? "kinematic" : "dynamic";
}

// Bodies are made without gravity, so a pair stays where the test put it and overlap alone decides
// what is reported.
GameObject& MakeBox(const std::string& name, Vector3 position, Kind kind, bool trigger,
                    ContactLog& log) {
    GameObject& go = MakeObject(name, position);
    AddBox(go, {1, 1, 1}, trigger);
    if (kind != Kind::Static) AddBody(go, kind == Kind::Kinematic, false);
    AddProbe(go, log);
    return go;
}

// A static trigger zone and a kinematic sphere that starts inside it.
struct ZoneScene {
    ContactLog log;
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;

    // Has to run after the World exists, while the scene with its log is declared before it; that
    // is why this is a separate call. The zone is made before the mover, which puts the zone's
    // call first in the expected entries.
    void Build() {
        zone = &MakeObject("Zone", {0, 0, 0});
        AddBox(*zone, {2, 2, 2}, true);
        AddProbe(*zone, log);
        mover = &MakeObject("Mover", {0, 0, 0});
        AddSphere(*mover, 0.25f);
        AddBody(*mover, true);
        AddProbe(*mover, log);
    }
};

}  // namespace

// The table comes down to two rules. If either side is a trigger, the pair reports Trigger calls
// as long as at least one side has a body, kinematic or not. If neither is a trigger, it reports
// Collision calls as long as at least one side is dynamic.
TEST(Contacts, PairsReportByBodyKindsAndTriggerFlags) {
    struct Case {
        Kind a;
        bool aTrigger;
        Kind b;
        bool bTrigger;
        const char* expect;  // "Trigger", "Collision" or "" for nothing
    };
    const Case cases[] = {
        {Kind::Static, false, Kind::Static, false, ""},
        {Kind::Static, true, Kind::Static, false, ""},
        {Kind::Static, true, Kind::Static, true, ""},
        {Kind::Dynamic, false, Kind::Static, false, "Collision"},
        {Kind::Dynamic, false, Kind::Static, true, "Trigger"},
        {Kind::Dynamic, true, Kind::Static, false, "Trigger"},
        {Kind::Kinematic, false, Kind::Static, false, ""},
        {Kind::Kinematic, false, Kind::Static, true, "Trigger"},
        {Kind::Kinematic, true, Kind::Static, true, "Trigger"},
        {Kind::Kinematic, false, Kind::Kinematic, false, ""},
        {Kind::Kinematic, true, Kind::Kinematic, false, "Trigger"},
        {Kind::Dynamic, false, Kind::Kinematic, false, "Collision"},
        {Kind::Dynamic, false, Kind::Kinematic, true, "Trigger"},
        {Kind::Dynamic, false, Kind::Dynamic, false, "Collision"},
        {Kind::Dynamic, true, Kind::Dynamic, false, "Trigger"},
        {Kind::Dynamic, true, Kind::Dynamic, true, "Trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.a)) + (c.aTrigger ? " trigger" : "") + " vs " + Name(c.b) +
                     (c.bTrigger ? " trigger" : ""));
        ContactLog log;
        World world;
        MakeBox("A", {0, 0, 0}, c.a, c.aTrigger, log);
        // Two unit boxes 0.8 apart overlap by 0.2 on x, so the first step already finds the pair
        // touching.
        MakeBox("B", {0.8f, 0, 0}, c.b, c.bTrigger, log);
        world.Step(kFixedStep);
        std::string hook = std::string(c.expect) + "Enter";
        Entries expected;
        // Both sides must hear about the touch, A first because it was created first. For rows
        // without a report the list stays empty, and any logged call fails the check.
        if (*c.expect) expected = {"A." + hook + "(B)", "B." + hook + "(A)"};
        EXPECT_EQ(log.entries, expected);
    }
}

TEST(Contacts, KinematicBodyFollowsItsTransformThroughATrigger) {
    ContactLog log;
    World world;
    GameObject& zone = MakeObject("Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    AddProbe(zone, log);
    // The sphere's right edge is at -1.51 + 0.5 = -1.01 and the zone's side is at -1.
    GameObject& mover = MakeObject("Mover", {-1.51f, 0, 0});  // 0.01 short of touching
    AddSphere(mover, 0.5f);
    AddBody(mover, true);
    world.Step(kFixedStep);
    EXPECT_TRUE(log.entries.empty());

    mover.transform().SetPosition({0, 0, 0});
    // The first step inside gives Enter and the second gives Stay. After the move to x = 3, the
    // first step gives Exit and the second must add nothing.
    world.Step(kFixedStep);
    world.Step(kFixedStep);
    mover.transform().SetPosition({3, 0, 0});
    world.Step(kFixedStep);
    world.Step(kFixedStep);
    EXPECT_EQ(log.entries, (Entries{"Zone.TriggerEnter(Mover)", "Zone.TriggerStay(Mover)",
                                    "Zone.TriggerExit(Mover)"}));
}

// Exit is reserved for shapes that move apart. When a collider is disabled, deactivated or
// destroyed, the contact is dropped silently on both sides; if it returns while still overlapping,
// the touch counts as new and Enter is sent again.
TEST(Contacts, ColliderThatLeavesEndsItsContactsWithoutExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject& target)> leave;
        std::function<void(GameObject& target)> comeBack;  // empty when it cannot
    };
    const Case cases[] = {
        {"collider disabled",
         [](GameObject& go) { go.GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject& go) { go.GetComponent<Collider>()->SetEnabled(true); }},
        {"object deactivated", [](GameObject& go) { go.SetActive(false); },
         [](GameObject& go) { go.SetActive(true); }},
        {"collider destroyed", [](GameObject& go) { Destroy(go.GetComponent<Collider>()); }, {}},
        {"object destroyed", [](GameObject& go) { Destroy(&go); }, {}},
        {"collider destroyed at once",
         [](GameObject& go) { DestroyImmediate(go.GetComponent<Collider>()); },
         {}},
    };
    for (const Case& c : cases) {
        // Runs each way of leaving once for the static trigger and once for the kinematic body, as
        // either side of a pair may vanish.
        for (bool zoneLeaves : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (zoneLeaves ? " (zone)" : " (mover)"));
            ZoneScene scene;
            World world;
            scene.Build();
            world.Step(kFixedStep);
            // The contact must exist before one side leaves; otherwise the empty log checked below
            // would prove nothing.
            ASSERT_EQ(scene.log.Changes(),
                      (Entries{"Zone.TriggerEnter(Mover)", "Mover.TriggerEnter(Zone)"}));
            scene.log.entries.clear();
            GameObject& target = zoneLeaves ? *scene.zone : *scene.mover;
            c.leave(target);
            // Several frames give a late Exit, or a destruction that is carried out later, time to
            // show.
            world.Frames(3);
            EXPECT_TRUE(scene.log.entries.empty());
            // An empty std::function tests as false; the destroyed cases have no way back and end
            // here.
            if (!c.comeBack) continue;
            c.comeBack(target);
            world.Step(kFixedStep);
            // The zone is reported first again, even when it is the side that left and came back.
            EXPECT_EQ(scene.log.Changes(),
                      (Entries{"Zone.TriggerEnter(Mover)", "Mover.TriggerEnter(Zone)"}));
        }
    }
}

TEST(Contacts, RigidBodyObjectHearsTheContactsOfItsChildColliders) {
    ContactLog log;
    World world;
    GameObject& zone = MakeObject("Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    AddProbe(zone, log);
    GameObject& body = MakeObject("Body", {0, 0, 0});
    AddBody(body, true);
    AddProbe(body, log);
    // A second probe on the same object, switched off. A call to a disabled component would add
    // another Body entry to the log.
    AddProbe(body, log).SetEnabled(false);
    GameObject& hand = MakeObject("Hand", {0, 0, 0}, &body.transform());
    AddSphere(hand);
    AddProbe(hand, log);
    world.Step(kFixedStep);
    // The zone hears one call, naming the child that holds the collider rather than the body's
    // object. On the other side the collider's own object hears first and the object with the
    // Rigidbody after it.
    EXPECT_EQ(log.entries, (Entries{"Zone.TriggerEnter(Hand)", "Hand.TriggerEnter(Zone)",
                                    "Body.TriggerEnter(Zone)"}));
}

TEST(Contacts, CollidersOfOneBodyNeverTouchEachOther) {
    ContactLog log;
    World world;
    for (bool kinematic : {false, true}) {
        // The two bodies stand 5 apart, so they cannot touch each other. Within each body the box
        // and the child's trigger sphere overlap fully, and only their common Rigidbody keeps them
        // from reporting.
        GameObject& body =
            MakeObject(kinematic ? "Kinematic" : "Dynamic", {kinematic ? 5.0f : 0, 0, 0});
        AddBody(body, kinematic, false);
        AddBox(body);
        AddProbe(body, log);
        GameObject& sensor = MakeObject("Sensor", body.transform().position(), &body.transform());
        AddSphere(sensor, 0.5f, true);
        AddProbe(sensor, log);
    }
    world.Frames(3);
    EXPECT_TRUE(log.entries.empty());
}

TEST(Contacts, CompoundBodyReportsTheChildColliderThatTouches) {
    ContactLog log;
    World world;
    GameObject& body = MakeObject("Body", {0, 0, 0});
    AddBody(body, false, false);
    // The body is made of two colliders: the torso at the origin and the arm 3 to the side. The
    // torso overlaps the wall by 0.1 and the arm lies inside the zone, so one step yields a
    // collision and a trigger touch through different colliders.
    BoxCollider& torso = AddBox(body);
    GameObject& arm = MakeObject("Arm", {3, 0, 0}, &body.transform());
    AddSphere(arm);
    AddProbe(arm, log);
    GameObject& zone = MakeObject("Zone", {3, 0, 0});
    AddBox(zone, {1, 1, 1}, true);
    AddProbe(zone, log);
    GameObject& wall = MakeObject("Wall", {0, -0.9f, 0});
    AddBox(wall);
    AddProbe(wall, log);
    world.Step(kFixedStep);
    // Pairs in creation order of their first collider: torso and wall, then arm and zone.
    EXPECT_EQ(log.Changes(), (Entries{"Wall.CollisionEnter(Body)", "Arm.TriggerEnter(Zone)",
                                      "Zone.TriggerEnter(Arm)"}));
    ASSERT_FALSE(log.collisions.empty());
    // This is what the wall received. It names the exact collider that touched, while gameObject
    // is the object with the Rigidbody; Body has no probe, so it adds no entry of its own.
    const Collision& onWall = log.collisions.front();
    EXPECT_EQ(onWall.collider, &torso);
    EXPECT_EQ(onWall.gameObject, &body);
    ASSERT_FALSE(onWall.contacts.empty());
    EXPECT_EQ(onWall.contacts.front().otherCollider, &torso);
}

TEST(Contacts, CollisionCarriesOtherSideNormalsAndApproachVelocity) {
    ContactLog log;
    World world;
    GameObject& ground = MakeObject("Ground", {0, 0, 0});
    AddBox(ground, {10, 1, 10});
    AddProbe(ground, log);
    GameObject& ball = MakeObject("Ball", {0, 3, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& rb = AddBody(ball);
    AddProbe(ball, log);
    // Stops on the frame of first contact, before the ball settles, so that the approach velocity
    // is still the one recorded. The 200 frames are an upper limit of 4 s; the fall takes about
    // 0.64 s.
    ASSERT_TRUE(world.FramesUntil([&] { return !log.collisions.empty(); }, 200, kFixedStep));
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0], "Ground.CollisionEnter(Ball)");
    const Collision& onGround = log.collisions[0];
    const Collision& onBall = log.collisions[1];

    // A Collision describes the other side. The ball receives the ground's collider and object,
    // and a null rigidbody because the ground has none, while thisCollider is the ball's own.
    EXPECT_EQ(onBall.collider, ground.GetComponent<Collider>());
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.gameObject, &ground);
    ASSERT_GT(onBall.contactCount(), 0);
    // The normal points from the other object towards the receiver: up for the ball, down for the
    // ground. The contact point lies on the slab's top at y = 0.5.
    EXPECT_GT(onBall.GetContact(0).normal.y, 0.99f);
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_EQ(onBall.GetContact(0).thisCollider, ball.GetComponent<Collider>());
    // Falling 2 m gives about 6.3 m/s; the ground approaches the ball upward.
    EXPECT_NEAR(onBall.relativeVelocity.y, 6.3f, 0.4f);

    // The ground's view of the same touch: the normal and the relative velocity have the opposite
    // sign.
    EXPECT_EQ(onGround.rigidbody, &rb);
    EXPECT_LT(onGround.GetContact(0).normal.y, -0.99f);
    EXPECT_NEAR(onGround.relativeVelocity.y, -6.3f, 0.4f);

    world.Seconds(1.0f);
    EXPECT_EQ(log.Changes(),
              (Entries{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));
    // One second is 50 steps. The limit is kept low because the exact number of Stay calls is not
    // the point here.
    EXPECT_GT(log.Count("Ball.CollisionStay(Ground)"), 10);
}

TEST(Contacts, CollisionExitsWhenBodiesPartAndRestingBodyFallsWhenFloorGoes) {
    ContactLog log;
    World world;
    GameObject& floor = MakeObject("Floor", {0, 0, 0});
    BoxCollider& floorBox = AddBox(floor, {4, 1, 4});
    GameObject& ball = MakeObject("Ball", {0, 1, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& rb = AddBody(ball);
    AddProbe(ball, log);
    world.Seconds(4.0f);
    // The ball must be asleep before the floor moves, otherwise the test would not show that a
    // sleeping body is woken.
    ASSERT_TRUE(rb.IsSleeping());
    floor.transform().SetPosition({10, 0, 0});  // the sleeping ball must notice
    world.Seconds(0.5f);
    // Here the floor moved away but still exists, so an Exit is due, unlike in the second half,
    // where its collider is switched off.
    EXPECT_EQ(log.Changes(), (Entries{"Ball.CollisionEnter(Floor)", "Ball.CollisionExit(Floor)"}));
    EXPECT_LT(ball.transform().position().y, 0.0f);

    // Landing again, then the floor's collider goes: the ball falls, with no exit call.
    floor.transform().SetPosition({0, -10, 0});
    // Waits for the second landing. The floor's top is now at -9.5, so the ball comes to rest at y
    // = -9, and falling below -10 later shows that it lost its support.
    ASSERT_TRUE(world.FramesUntil([&] { return log.Count("Ball.CollisionEnter(Floor)") == 2; }, 200,
                                  kFixedStep));
    world.Seconds(4.0f);
    log.entries.clear();
    floorBox.SetEnabled(false);
    world.Seconds(1.0f);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_LT(ball.transform().position().y, -10.0f);
}

TEST(Contacts, StaticColliderMovedIntoASleepingBodyWakesIt) {
    ContactLog log;
    World world;
    AddBox(MakeObject("Floor", {0, 0, 0}), {4, 1, 4});
    GameObject& ball = MakeObject("Ball", {0, 1, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& rb = AddBody(ball);
    AddProbe(ball, log);
    GameObject& wall = MakeObject("Wall", {-3, 1, 0});
    AddBox(wall);
    world.Seconds(4.0f);
    ASSERT_TRUE(rb.IsSleeping());
    // The wall's right face moves to -0.1 while the ball's left edge is at -0.5, an overlap of
    // 0.4. The wall has no body, so the wake-up must come from its changed transform alone.
    wall.transform().SetPosition({-0.6f, 1, 0});
    world.Step(kFixedStep);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_EQ(log.Count("Ball.CollisionEnter(Wall)"), 1);
    world.Seconds(0.5f);
    EXPECT_GT(ball.transform().position().x, 0.05f);  // pushed out of the wall
}

TEST(Contacts, HandlersMayDeactivateOrDestroyEitherSide) {
    struct Case {
        const char* name;
        std::function<void(GameObject& other)> act;
    };
    const Case cases[] = {
        {"deactivate", [](GameObject& other) { other.SetActive(false); }},
        {"destroy", [](GameObject& other) { Destroy(&other); }},
        {"destroy at once", [](GameObject& other) { DestroyImmediate(&other); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene scene;
        World world;
        scene.Build();
        // Set before the first step, so the handler runs inside the very first Enter. With
        // DestroyImmediate the mover is gone while its pair is still being reported, and its own
        // call has to be skipped.
        scene.zone->GetComponent<ContactProbe>()->onEnter = c.act;
        world.Frames(3);
        // The zone hears first; the mover is gone before its own call.
        EXPECT_EQ(scene.log.entries, (Entries{"Zone.TriggerEnter(Mover)"}));
    }
}

TEST(Contacts, IgnoredLayerPairsNeitherCollideNorReport) {
    ContactLog log;
    World world;
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting belongs to the pair, not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    GameObject& ground = MakeObject("Ground", {0, 0, 0});
    ground.layer = 9;
    AddBox(ground, {10, 1, 10});
    AddProbe(ground, log);
    GameObject& ghost = MakeObject("Ghost", {0, 2, 0});
    ghost.layer = 8;
    AddBox(ghost);
    AddBody(ghost);
    GameObject& crate = MakeObject("Crate", {3, 2, 0});
    AddBox(crate);
    AddBody(crate);
    world.Seconds(1.5f);
    // The ghost drops through the slab while the crate, on a layer that is not ignored, lands on
    // it. In 1.5 s a free fall covers about 11 m.
    EXPECT_LT(ghost.transform().position().y, -1.0f);
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(log.Changes(), (Entries{"Ground.CollisionEnter(Crate)"}));

    // Children of one body are filtered by their own layers.
    GameObject& body = MakeObject("Body", {-3, 3, 0});
    AddBody(body, false, false);
    AddBox(body);
    // The arm's sphere is centred on the slab's top and overlaps it deeply, while the body's box
    // hangs well clear at y = 3. A contact would push the body, so its exactly unchanged position
    // shows that the arm was left out.
    GameObject& arm = MakeObject("Arm", {-3, 0.5f, 0}, &body.transform());
    arm.layer = 8;
    AddSphere(arm);
    AddProbe(arm, log);
    world.Seconds(0.2f);
    EXPECT_EQ(log.Count("Arm.CollisionEnter(Ground)"), 0);
    EXPECT_EQ(body.transform().position(), Vector3(-3, 3, 0));

    // Taking the pair out of the matrix applies to the next contacts.
    Physics::IgnoreLayerCollision(8, 9, false);
    ghost.transform().SetPosition({0, 2, 0});
    // The ghost has been falling for seconds, and moving its transform does not clear its
    // velocity. Without this reset it would hit the ground at high speed.
    ghost.GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
    world.Seconds(1.5f);
    EXPECT_NEAR(ghost.transform().position().y, 1.0f, 0.05f);
}

TEST(Contacts, TriggersTouchOnlyWhileTheShapesOverlap) {
    // Each shape kind, about a unit across, as the moving trigger and as the target.
    struct Shape {
        const char* name;
        std::function<Collider&(GameObject&)> add;
    };
    // The moves run along x, so just the width matters: each shape reaches 0.5 from its centre,
    // including the capsule, whose height is 2.
    const Shape shapes[] = {
        {"sphere", [](GameObject& go) -> Collider& { return AddSphere(go, 0.5f); }},
        {"box", [](GameObject& go) -> Collider& { return AddBox(go); }},
        {"capsule",
         [](GameObject& go) -> Collider& {
             auto& capsule = go.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.5f);
             capsule.SetHeight(2);
             return capsule;
         }},
        {"convex mesh",
         [](GameObject& go) -> Collider& {
             auto& mesh = go.AddComponent<MeshCollider>();
             mesh.SetSharedMesh(CubeMesh());
             mesh.SetConvex(true);
             return mesh;
         }},
    };
    // A closed mesh of triangles can only be the target (Bullet has no mesh-mesh test).
    std::vector<Shape> targets(std::begin(shapes), std::end(shapes));
    targets.push_back({"triangle mesh", [](GameObject& go) -> Collider& {
                           auto& mesh = go.AddComponent<MeshCollider>();
                           mesh.SetSharedMesh(CubeMesh());
                           return mesh;
                       }});
    for (const Shape& blade : shapes) {
        for (const Shape& target : targets) {
            SCOPED_TRACE(std::string(blade.name) + " trigger past a " + target.name);
            ContactLog log;
            World world;
            GameObject& t = MakeObject("Target", {0, 0, 0});
            target.add(t);
            AddProbe(t, log);
            GameObject& b = MakeObject("Blade", {-3, 0, 0});
            // The add functions return the collider so that the trigger flag can be set whatever
            // the shape kind.
            blade.add(b).SetIsTrigger(true);
            // The body is kinematic, so the blade goes exactly where its transform is put, and it
            // gives the pair the body that a trigger touch needs.
            AddBody(b, true);
            // Each move is seen by the next step.
            auto moveTo = [&](float x) {
                b.transform().SetPosition({x, 0, 0});
                world.Step(kFixedStep);
            };
            moveTo(0.3f);   // across the target's side (a mesh of triangles is hollow)
            // The two half-widths add up to 1, so at 1.03 the shapes are 0.03 apart and Exit is
            // due at once. At -1.03 the same gap is on the other side.
            moveTo(1.03f);  // stopped just past: the boxes around the shapes still overlap
            EXPECT_EQ(log.Changes(),
                      (Entries{"Target.TriggerEnter(Blade)", "Target.TriggerExit(Blade)"}));
            moveTo(0.2f);  // swiped back through the target: a second touch
            moveTo(-1.03f);
            EXPECT_EQ(log.Changes(),
                      (Entries{"Target.TriggerEnter(Blade)", "Target.TriggerExit(Blade)",
                               "Target.TriggerEnter(Blade)", "Target.TriggerExit(Blade)"}));
        }
    }
}

TEST(Contacts, BodyAsleepInsideATriggerStaysInside) {
    ContactLog log;
    World world;
    AddBox(MakeObject("Ground", {0, -0.5f, 0}), {20, 1, 20});
    GameObject& zone = MakeObject("Zone", {0, 1, 0});
    AddBox(zone, {4, 2, 4}, true);
    AddProbe(zone, log);
    GameObject& crate = MakeObject("Crate", {0, 0.5f, 0});
    AddBox(crate);
    Rigidbody& body = AddBody(crate);
    // Long enough for the crate to fall asleep. The ground's top is at y = 0, so the crate starts
    // at its resting height, inside the zone that spans y = 0 to 2.
    world.Seconds(4.0f);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(log.Changes(), (Entries{"Zone.TriggerEnter(Crate)"}));
    // A sleeping body must still count as inside: no Exit was sent, and the newest entry is a
    // Stay.
    EXPECT_EQ(log.entries.back(), "Zone.TriggerStay(Crate)");
}
