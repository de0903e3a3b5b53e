/*
 * Places colliders at known positions and compares what rays, casts and overlaps report with
 * distances, points and normals worked out by hand. Objects are made after the World is declared,
 * and several tests query with no step at all, so a query has to see objects as they are at the
 * moment of the call. The Names helpers turn results into object names, which lets one comparison
 * cover members, order and repeats. Other tests cover layer and trigger filters, collider bounds
 * and closest points, and the errors that bad arguments log.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders)
        out.push_back(c->gameObject().name);
    return out;
}

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits)
        out.push_back(h.collider->gameObject().name);
    return out;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Unit boxes along +X at 8, 2 and 5, created in that order.
void BoxRow() {
    // Made in an order that differs from the order by distance, so hits listed as they were
    // created would not pass for hits sorted nearest first.
    AddBox(MakeObject("Far", {8, 0, 0}));
    AddBox(MakeObject("Near", {2, 0, 0}));
    AddBox(MakeObject("Middle", {5, 0, 0}));
}

}  // namespace

TEST(Queries, RaycastReportsTheNearestHit) {
    World world;
    BoxRow();
    GameObject& body = MakeObject("Body", {0, 0, 3});
    AddBody(body, true);
    // MakeObject sets the world position after parenting, so the part sits at z = 3 on top of its
    // parent and not at z = 6. The sphere's near side is then at 2.5.
    GameObject& part = MakeObject("Part", {0, 0, 3}, &body.transform());
    SphereCollider& sphere = AddSphere(part);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    ExpectNear(hit.point, {1.5f, 0, 0});
    ExpectNear(hit.normal, {-1, 0, 0});
    // The box has no body, so the hit has no rigidbody and its transform is the collider's own.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &hit.collider->transform());

    // A collider on a child of a body reports the body's transform.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_EQ(hit.rigidbody, body.GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform, &body.transform());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    // The nearest face is 1.5 away, beyond the maximum of 1.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right(), 1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::up()));
}

TEST(Queries, RaycastAllListsEveryColliderOnceNearestFirst) {
    World world;
    BoxRow();
    std::vector<RaycastHit> hits = Physics::RaycastAll({-5, 0, 0}, Vector3::right());
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    ASSERT_EQ(hits.size(), 3u);
    // From x = -5 the near faces at 1.5, 4.5 and 7.5 are 6.5, 9.5 and 12.5 away, so the maximum of
    // 10 below drops just the last.
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
    EXPECT_EQ(Names(Physics::RaycastAll(Ray({-5, 0, 0}, Vector3::right()), 10.0f)),
              (std::vector<std::string>{"Near", "Middle"}));
}

TEST(Queries, RayStartingInsideAColliderDoesNotReportIt) {
    World world;
    BoxRow();
    RaycastHit hit;
    // The ray starts at the centre of Near, so the first collider it can report is the next one
    // along.
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Middle");
}

TEST(Queries, LayerMasksAndTriggerInteraction) {
    World world;
    GameObject& zone = MakeObject("Zone", {2, 0, 0});
    AddBox(zone, {1, 1, 1}, true);
    GameObject& hidden = MakeObject("Hidden", {4, 0, 0});
    hidden.layer = 2;  // the ignore-raycast layer
    AddBox(hidden);
    GameObject& wall = MakeObject("Wall", {6, 0, 0});
    wall.layer = 8;
    AddBox(wall);

    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expect;
    };
    const int everything = Physics::AllLayers;
    const int notWall = Physics::AllLayers & ~(1 << 8);
    // Zone, Hidden and Wall stand in that order along the ray, so the name found tells which
    // filters let a collider through. The global flag matters for UseGlobal alone: Ignore and
    // Collide give the same answer against it. The default mask skips Hidden, which is why Wall is
    // found behind it.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "Wall"},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Wall"},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "Zone"},
        {everything, QueryTriggerInteraction::Ignore, true, "Hidden"},
        {notWall & ~Physics::IgnoreRaycastLayer, QueryTriggerInteraction::Ignore, true, ""},
        {1 << 8, QueryTriggerInteraction::Collide, true, "Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " " + std::to_string(static_cast<int>(c.triggers)) +
                     (c.globalHitsTriggers ? " global on" : " global off"));
        // Set afresh for each case, since the flag would otherwise carry over from the case
        // before.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        bool found =
            Physics::Raycast({0, 0, 0}, Vector3::right(), hit, Mathf::Infinity, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.collider->gameObject().name : "", c.expect);
        // With half extents of 3 on X the box spans x = 1 to 7 and touches all three objects, so
        // an overlap must find something exactly when the ray does.
        auto overlaps =
            Physics::OverlapBox({4, 0, 0}, {3, 1, 1}, Quaternion::identity(), c.mask, c.triggers);
        EXPECT_EQ(!overlaps.empty(), *c.expect != '\0');
    }
}

TEST(Queries, SeeTransformsMovedThisFrameAndOnlyLiveColliders) {
    World world;
    GameObject& box = MakeObject("Box", {2, 0, 0});
    BoxCollider& collider = AddBox(box);
    world.Step(kFixedStep);
    // Moved after the step and queried without another, so the query itself must pick up the new
    // position: nothing is left along X and the box is found along Z.
    box.transform().SetPosition({0, 0, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right()));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    collider.SetSize({1, 1, 6});  // now reaches back to z = 2
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);

    collider.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    collider.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    // No step follows, so a destroyed object must be out of reach of queries at once.
    Destroy(&box);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
}

TEST(Queries, SphereAndCapsuleCastsReportHowFarTheShapeTravelled) {
    World world;
    GameObject& box = MakeObject("Box", {3, 0, 0});
    AddBox(box);
    GameObject& pin = MakeObject("Pin", {3, 1.8f, 0});
    AddBox(pin, {0.2f, 0.2f, 0.2f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Box");
    // The distance is how far the sphere's centre moves, 2.5 - 0.5 = 2, while the point lies on
    // the box's face at x = 2.5.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-2f);
    ExpectNear(hit.point, {2.5f, 0, 0}, 1e-2f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-2f);
    // A ray beside the box misses; a sphere of that width does not.
    EXPECT_FALSE(Physics::Raycast({0, 0.8f, -0.8f}, Vector3::right()));
    // The line passes 0.3 above and 0.3 beside the box, so its nearest edge is about 0.42 away,
    // within the radius of 0.5.
    EXPECT_TRUE(Physics::SphereCast(Ray({0, 0.8f, -0.8f}, Vector3::right()), 0.5f, hit));
    // Touching takes 2 units of travel, so a maximum of 1.5 ends the cast too early.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, Vector3::right(), hit, 1.5f));
    // Starting overlapped: not reported.
    EXPECT_FALSE(Physics::SphereCast({2.4f, 0, 0}, 0.5f, Vector3::up(), hit, 0.5f));

    // A standing capsule reaches the pin above the box; its lowest cap meets the box first.
    ASSERT_TRUE(Physics::CapsuleCast({0, 1.5f, 0}, {0, 2.5f, 0}, 0.25f, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Pin");
    // The pin's near face is at 3 - 0.1 and the capsule's side leads its axis by 0.25, which
    // leaves 2.65. The capsule's lowest point is y = 1.25, well clear of the box's top at 0.5.
    EXPECT_NEAR(hit.distance, 3.0f - 0.1f - 0.25f, 1e-2f);
    ASSERT_TRUE(Physics::CapsuleCast({0, 0, 0}, {0, 2, 0}, 0.25f, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Box");
}

TEST(Queries, OverlapsListCollidersInCreationOrder) {
    World world;
    AddSphere(MakeObject("C", {0, 0, 1}));
    AddSphere(MakeObject("A", {1, 0, 0}));
    AddSphere(MakeObject("Outside", {3, 0, 0}));
    AddBox(MakeObject("B", {-1, 0, 0}));
    AddBox(MakeObject("Trigger", {0, -1, 0}), {1, 1, 1}, true);

    using Names_ = std::vector<std::string>;
    // The order is the one the objects were made in, not distance or name. Outside begins at x =
    // 2.5 and is out of reach, and the trigger is included unless the call says to ignore it.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (Names_{"C", "A", "B", "Trigger"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (Names_{"C", "A", "B"}));
    // Outside's top is at y = 0.5.
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.6f, 0}, 0.11f)), (Names_{"Outside"}));
    // From y = 0.6 a radius of 0.09 reaches down to 0.51, just short of the top, where 0.11
    // reached 0.49.
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.6f, 0}, 0.09f)), (Names_{}));
    // The query reaches back to x = 3.4, just inside Outside's edge at 3.5.
    EXPECT_EQ(Names(Physics::OverlapSphere({4.9f, 0, 0}, 1.5f)), (Names_{"Outside"}));
    EXPECT_TRUE(Physics::CheckSphere({3, 0.9f, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({3, 1.1f, 0}, 0.5f));

    // A thin bar above A reaches down to it only when turned 45 degrees about Z.
    Quaternion turned = Quaternion::Euler(0, 0, 45);
    // Lying flat, the bar goes no lower than y = 0.85, above A's top at 0.5. Turned, its low end
    // is near (0.79, 0.19), well inside A's sphere.
    EXPECT_EQ(Names(Physics::OverlapBox({1.5f, 0.9f, 0}, {1.0f, 0.05f, 0.05f})), (Names_{}));
    EXPECT_EQ(Names(Physics::OverlapBox({1.5f, 0.9f, 0}, {1.0f, 0.05f, 0.05f}, turned)),
              (Names_{"A"}));

    // A capsule along X from A's sphere to the outside one touches both, not C.
    EXPECT_EQ(Names(Physics::OverlapCapsule({1, 0.6f, 0}, {3, 0.6f, 0}, 0.2f)),
              (Names_{"A", "Outside"}));
}

TEST(Queries, MeshCollidersHitFromTheirFrontFaces) {
    World world;
    GameObject& floor = MakeObject("Floor", {0, 0, 0});
    floor.AddComponent<MeshCollider>().SetSharedMesh(FloorMesh());
    GameObject& cube = MakeObject("Cube", {5, 0, 0});
    cube.transform().SetLocalScale({2, 2, 2});
    MeshCollider& hull = cube.AddComponent<MeshCollider>();
    hull.SetSharedMesh(CubeMesh());
    hull.SetConvex(true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 3, 0.5f}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Floor");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    ExpectNear(hit.normal, {0, 1, 0});
    // The floor's triangles face up, so a ray from below meets only their backs and goes through.
    EXPECT_FALSE(Physics::Raycast({0.5f, -3, 0.5f}, Vector3::up()));

    // Passing 0.2 above the floor, the ray meets only the cube, whose scale of 2 puts its near
    // face at x = 4.
    ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, Vector3::right(), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Cube");
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);  // within the hull's margin
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 1.2f, 0}, 0.3f)),
              (std::vector<std::string>{"Cube"}));
}

TEST(Queries, CompoundBodyHitsNameTheirChildCollider) {
    World world;
    GameObject& body = MakeObject("Body", {0, 0, 0});
    // Without gravity the body stays where it was made during the step, so the positions used
    // below still hold.
    AddBody(body, false, false);
    AddBox(body);
    GameObject& arm = MakeObject("Arm", {3, 0, 0}, &body.transform());
    SphereCollider& hand = AddSphere(arm);
    world.Step(kFixedStep);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, Vector3::down(), hit));
    // The collider names the child that was struck, while the transform is that of the body owning
    // the whole compound.
    EXPECT_EQ(hit.collider, &hand);
    EXPECT_EQ(hit.transform, &body.transform());
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0, 0}, 0.1f)), (std::vector<std::string>{"Arm"}));
    ASSERT_TRUE(Physics::SphereCast({3, 5, 0}, 0.1f, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, &hand);
}

TEST(Queries, InvalidArgumentsAreLoggedAndFindNothing) {
    World world;
    // The box sits where the queries with one bad value would otherwise find it, so an empty
    // result comes from the refused argument and not from empty space. For example, the ray down
    // from y = 5 would reach the box after 4.5 but for its maximum of -1.
    AddBox(MakeObject("Box", {0, 0, 0}));
    const float nan = std::nanf("");
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Vector3::right()));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Physics.Raycast: the position"));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::zero()));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Physics.Raycast: the direction (0, 0, 0)"));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), -1.0f));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "maximum distance -1"));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Physics.OverlapSphere: the radius -1"));
    EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, 0.5f, {nan, 1, 0}, hit));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Physics.SphereCast: the direction"));
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {1, 1, 1}, Quaternion(nan, 0, 0, 1)).empty());
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Physics.OverlapBox: the orientation"));
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "layer 40 must be between 0 and 31"));
}

TEST(Queries, BoundsAndClosestPointFollowTheShapeScaleAndPose) {
    World world;
    GameObject& boxObject = MakeObject("Box", {1, 0, 0});
    boxObject.transform().SetLocalScale({2, 1, 1});
    boxObject.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    BoxCollider& box = AddBox(boxObject, {1, 2, 3});
    box.SetCenter({0, 1, 0});

    GameObject& ballObject = MakeObject("Ball", {0, 5, 0});
    // The scale is uneven, and the sphere stays round by taking the largest factor: 0.5 x 3 = 1.5,
    // hence bounds of 3 on every axis.
    ballObject.transform().SetLocalScale({1, 3, 2});
    SphereCollider& ball = AddSphere(ballObject, 0.5f);

    GameObject& pillObject = MakeObject("Pill", {0, -5, 0});
    CapsuleCollider& pill = pillObject.AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along X. Its height of 3 includes the round ends, so they reach
    // x = 1.5 and the straight part runs from -1 to 1.
    pill.SetDirection(0);
    pill.SetHeight(3);
    pill.SetRadius(0.5f);

    GameObject& cubeObject = MakeObject("Cube", {-5, 0, 0});
    MeshCollider& cube = cubeObject.AddComponent<MeshCollider>();
    cube.SetSharedMesh(CubeMesh());
    cube.SetConvex(true);

    struct Case {
        Collider* collider;
        Vector3 center, size;
        Vector3 probe, closest;
    };
    // The box is 2 x 2 x 3 in world units (scale x2 on X), turned so its X runs along world Z.
    const Case cases[] = {
        {&box, {1, 1, 0}, {3, 2, 2}, {5, 1, 0}, {2.5f, 1, 0}},
        {&box, {1, 1, 0}, {3, 2, 2}, {1, 1, 0.5f}, {1, 1, 0.5f}},  // inside
        {&ball, {0, 5, 0}, {3, 3, 3}, {0, 5, 4}, {0, 5, 1.5f}},
        {&pill, {0, -5, 0}, {3, 1, 1}, {4, -5, 0}, {1.5f, -5, 0}},
        {&pill, {0, -5, 0}, {3, 1, 1}, {0.5f, -3, 0}, {0.5f, -4.5f, 0}},
        {&cube, {-5, 0, 0}, {1, 1, 1}, {-5, 3, 0}, {-5, 0.5f, 0}},
        {&cube, {-5, 0, 0}, {1, 1, 1}, {-5, 0.2f, 0.1f}, {-5, 0.2f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider->gameObject().name);
        Bounds b = c.collider->bounds();
        ExpectNear(b.center, c.center);
        ExpectNear(b.size(), c.size);
        ExpectNear(c.collider->ClosestPoint(c.probe), c.closest, 2e-3f);
    }
    // Box spans x = -0.5 to 2.5 and y = 0 to 2, so the small bounds overlap its lower corner; the
    // ball's bounds start at y = 3.5.
    EXPECT_TRUE(box.bounds().Intersects(Bounds({2.4f, 0, 0}, {0.2f, 0.2f, 0.2f})));
    EXPECT_FALSE(box.bounds().Intersects(ball.bounds()));

    box.SetEnabled(false);
    // A disabled collider has bounds of zero size and hands the probe back as its closest point.
    ExpectNear(box.bounds().size(), Vector3::zero());
    ExpectNear(box.ClosestPoint({9, 9, 9}), {9, 9, 9});
}

TEST(Queries, RaysAgreeWithTheExactShapes) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // Half the diagonal of a unit square, about 0.707: how far the turned box's edge stands out
    // from its centre, and also the size of each part of a normal at 45 degrees.
    const float r2 = std::sqrt(0.5f);
    // Curved hits follow from Pythagoras. Off centre by 0.6 on a radius of 0.75, the surface is
    // sqrt(0.5625 - 0.36) = 0.45 above the centre, and the normal is (0.6, 0.45) / 0.75 = (0.8,
    // 0.6). On the capsule's cap, y = 0.9 is 0.4 above the cap's centre, so the surface is 0.3 out
    // and the ray travels 5 - 0.3 = 4.7.
    const Case cases[] = {
        // Sphere of radius 0.75 (0.5 scaled by 1.5) at (10, 2, 3).
        {"sphere, straight on", {5, 2, 3}, {1, 0, 0}, true, 4.25f, {-1, 0, 0}},
        {"sphere, off centre", {10.6f, 9, 3}, {0, -1, 0}, true, 7 - 0.45f, {0.8f, 0.6f, 0}},
        {"sphere, 5 mm inside its rim",
         {5, 2.745f, 3},
         {1, 0, 0},
         true,
         5 - std::sqrt(0.75f * 0.75f - 0.745f * 0.745f),
         {-std::sqrt(1 - 0.9933f * 0.9933f), 0.9933f, 0}},
        {"sphere, 5 mm outside its rim", {5, 2.755f, 3}, {1, 0, 0}, false, 0, {}},
        // Box 2 x 1 x 1 at (0, 0, 20): near its edges and corners.
        {"box, 2 mm from a corner", {-5, 0.498f, 20.498f}, {1, 0, 0}, true, 4, {-1, 0, 0}},
        {"box, 2 mm outside an edge", {-5, 0.502f, 20}, {1, 0, 0}, false, 0, {}},
        {"box, from above near its end", {0.999f, 3, 20.3f}, {0, -1, 0}, true, 2.5f, {0, 1, 0}},
        // Unit cube turned 45 degrees about Y at (0, 0, 40): its vertical edge faces -X.
        {"turned box, 2 mm beside its edge",
         {-5, 0.3f, 40.002f},
         {1, 0, 0},
         true,
         5 - r2 + 0.002f,
         {-r2, 0, r2}},
        // Capsule of radius 0.5 and height 2 along Y at (0, 0, 60).
        {"capsule side", {-5, 0.2f, 60}, {1, 0, 0}, true, 4.5f, {-1, 0, 0}},
        {"capsule cap", {-5, 0.9f, 60}, {1, 0, 0}, true, 4.7f, {-0.6f, 0.8f, 0}},
        {"capsule from above",
         {0.1f, 5, 60},
         {0, -1, 0},
         true,
         5 - 0.5f - std::sqrt(0.24f),
         {0.2f, std::sqrt(0.96f), 0}},
        {"capsule, 5 mm above its top", {-5, 1.005f, 60}, {1, 0, 0}, false, 0, {}},
        {"capsule along its axis", {0, -7, 60}, {0, 1, 0}, true, 6, {0, -1, 0}},
    };
    World world;
    GameObject& ball = MakeObject("Ball", {10, 2, 3});
    ball.transform().SetLocalScale(Vector3::one() * 1.5f);
    AddSphere(ball);
    AddBox(MakeObject("Box", {0, 0, 20}), {2, 1, 1});
    GameObject& turned = MakeObject("Turned", {0, 0, 40});
    turned.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    AddBox(turned);
    auto& capsule = MakeObject("Capsule", {0, 0, 60}).AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit, 50), c.hits);
        // A miss has no distance, point or normal to compare.
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The directions in the table have length 1, so the distance times the direction leads
        // straight to the point.
        ExpectNear(hit.point, c.origin + c.direction * c.distance, 1e-3f);
        ExpectNear(hit.normal, c.normal, 2e-3f);
        // The shapes stand far apart, so a ray that hits one meets no other, and that one must be
        // listed once.
        EXPECT_EQ(Physics::RaycastAll(c.origin, c.direction, 50).size(), 1u);
        // Ending the ray 2 mm short must miss, which shows that the maximum distance is kept as
        // closely as the reported one.
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 2e-3f));
    }
}
