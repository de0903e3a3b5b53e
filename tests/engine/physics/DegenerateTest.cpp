/*
 * Feeds invalid sizes, meshes, poses and body values to physics and checks that they are reported
 * without disturbing the rest of the simulation. A bad shape or pose is logged and kept out of the
 * world, and takes part again once it is mended; a bad value passed to a Rigidbody is logged and
 * dropped, so the old one stays. Raycasts tell whether a shape is present, and a falling ball
 * shows that other bodies still move with finite positions. Each table row runs in a World of its
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

const float kNan = std::nanf("");

// Returns a copy of the floor mesh that a case may damage without changing the one from
// FloorMesh(). It has 4 vertices and a single list of 6 indices, on which the error texts below
// depend.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    *mesh = *FloorMesh();
    return mesh;
}

MeshCollider& AddMesh(GameObject& go, std::shared_ptr<const Mesh> mesh) {
    auto& collider = go.AddComponent<MeshCollider>();
    collider.SetSharedMesh(std::move(mesh));
    return collider;
}

}  // namespace

// Each row makes one invalid setup on 'Thing' and names a piece of the message it must log. The
// message has to name the component or object and the bad value, so that the cause can be found.
TEST(Degenerate, InvalidShapesAreLoggedOnceAndLeftOutOfPhysics) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> make;
        const char* error;
    };
    const Case cases[] = {
        {"zero box",
         [](GameObject& go) {
             AddBox(go, {0, 1, 1});
         },
         "BoxCollider on 'Thing': size (0, 1, 1) must be positive and finite on every axis; the "
         "collider is left out of physics"},
        {"negative box",
         [](GameObject& go) {
             AddBox(go, {1, -1, 1});
         },
         "BoxCollider on 'Thing': size (1, -1, 1) must be positive"},
        {"zero sphere", [](GameObject& go) { AddSphere(go, 0); },
         "SphereCollider on 'Thing': radius 0 must be positive and finite"},
        {"negative capsule height",
         [](GameObject& go) { go.AddComponent<CapsuleCollider>().SetHeight(-1); },
         "CapsuleCollider on 'Thing': height -1 must be zero or more and finite"},
        {"capsule direction",
         [](GameObject& go) { go.AddComponent<CapsuleCollider>().SetDirection(3); },
         "CapsuleCollider on 'Thing': direction 3 must be 0 (X), 1 (Y) or 2 (Z)"},
        {"no mesh", [](GameObject& go) { AddMesh(go, nullptr); },
         "MeshCollider on 'Thing' has no mesh"},
        {"no triangles",
         [](GameObject& go) {
             auto mesh = Quad();
             mesh->subMeshes[0].clear();
             AddMesh(go, mesh);
         },
         "MeshCollider on 'Thing': the mesh has no triangles"},
        {"bad index",
         [](GameObject& go) {
             auto mesh = Quad();
             // Valid indices for 4 vertices are 0 to 3, so 9 is out of range while the list still
             // has a multiple of 3 entries.
             mesh->subMeshes[0][4] = 9;
             AddMesh(go, mesh);
         },
         "MeshCollider on 'Thing': triangle index 9 is outside the mesh's 4 vertices"},
        {"partial triangle",
         [](GameObject& go) {
             auto mesh = Quad();
             // Leaves 5 of the 6 indices, one short of two full triangles.
             mesh->subMeshes[0].pop_back();
             AddMesh(go, mesh);
         },
         "the triangle list of sub-mesh 0 has 5 indices, not a multiple of 3"},
        {"nan vertex",
         [](GameObject& go) {
             auto mesh = Quad();
             mesh->vertices[2].y = kNan;
             AddMesh(go, mesh);
         },
         "MeshCollider on 'Thing': vertex 2 is not finite"},
        {"flat scale",
         [](GameObject& go) {
             // Zero on one axis is an error, whereas zero on all three is accepted silently;
             // CollidersScaledToNothingAreSilentlyLeftOutUntilTheyGrow covers that case.
             go.transform().SetLocalScale({1, 0, 1});
             AddBox(go);
         },
         "Physics: 'Thing' has a zero or non-finite scale (1, 0, 1)"},
        {"nan position",
         [](GameObject& go) {
             go.transform().SetPosition({0, kNan, 0});
             AddBox(go);
         },
         "Physics: 'Thing' has a non-finite position or rotation"},
        {"non-convex mesh on a moving body",
         [](GameObject& go) {
             // The floor mesh is valid by itself; the error comes from combining it with a body
             // that is neither convex nor kinematic.
             AddMesh(go, FloorMesh());
             AddBody(go, false, false);
         },
         "MeshCollider on 'Thing': a non-convex mesh cannot belong to the non-kinematic "
         "Rigidbody on 'Thing'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& thing = MakeObject("Thing", {0, 0, 0});
        c.make(thing);
        GameObject& ball = MakeObject("Ball", {0.5f, 2, 0.5f});
        AddSphere(ball, 0.25f);
        AddBody(ball);
        world.Seconds(1.0f);
        // The bad shape is present for all 50 steps of the second, so a count of 1 shows that the
        // message is not repeated on each of them.
        EXPECT_EQ(world.CountLogs(LogType::Error, c.error), 1);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.error));
        EXPECT_TRUE(ball.transform().position().IsFinite());
        EXPECT_LT(ball.transform().position().y, -1.0f);  // fell through the left-out shape
        // The ray starts at y = 5 and ends at -0.5, which covers the place where the shape would
        // be. The ball is near y = -2.9 by now and out of its reach.
        EXPECT_FALSE(Physics::Raycast({0.2f, 5, 0.2f}, Vector3::down(), 5.5f));
    }
}

TEST(Degenerate, MendedShapesAndPosesTakePartAgain) {
    World world;
    GameObject& thing = MakeObject("Thing", {0, 0, 0});
    BoxCollider& box = AddBox(thing, {0, 0, 0});
    GameObject& body = MakeObject("Body", {5, kNan, 0});
    AddSphere(body);
    Rigidbody& rb = AddBody(body);
    world.Frames(3);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "BoxCollider on 'Thing'"));
    // The bad pose is reported twice, once for the Rigidbody and once for the object's collider,
    // and both messages are expected.
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Rigidbody on 'Body' has a non-finite position"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Physics: 'Body' has a non-finite position"));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down()));
    EXPECT_FALSE(std::isfinite(body.transform().position().y));  // left as the game set it

    box.SetSize({1, 1, 1});
    body.transform().SetPosition({5, 0, 0});
    // No step has run since the size was set, so the query itself has to pick up the mended box.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down()));
    world.Seconds(0.5f);
    EXPECT_LT(body.transform().position().y, -0.5f);
    EXPECT_TRUE(rb.velocity().IsFinite());
}

// An object scaled to nothing on every axis (a blade grown from zero) is out of physics without
// an error, whichever way it got there, and takes part again once it has a size.
TEST(Degenerate, CollidersScaledToNothingAreSilentlyLeftOutUntilTheyGrow) {
    for (bool mesh : {false, true}) {
        SCOPED_TRACE(mesh ? "mesh" : "box");
        World world;
        GameObject& thing = MakeObject("Thing", {0, 0, 0});
        if (mesh)
            AddMesh(thing, FloorMesh());
        else
            AddBox(thing);
        world.Frames(2);
        // First proves that the ray hits at full scale, so that the miss further down can be put
        // down to the scaling.
        EXPECT_TRUE(Physics::Raycast({0.2f, 5, 0.2f}, Vector3::down(), 5.5f));
        // Here the shape already exists in physics and has to be taken out, rather than being
        // refused when it is created.
        thing.transform().SetLocalScale({0, 0, 0});  // shrinks an existing shape
        world.Frames(2);
        EXPECT_FALSE(Physics::Raycast({0.2f, 5, 0.2f}, Vector3::down(), 5.5f));
        thing.transform().SetLocalScale({1, 1, 1});
        world.Frames(2);
        EXPECT_TRUE(Physics::Raycast({0.2f, 5, 0.2f}, Vector3::down(), 5.5f));
        EXPECT_EQ(world.CountLogs(LogType::Error, "Physics:"), 0);
    }
}

TEST(Degenerate, InvalidBodyValuesAreLoggedAndIgnored) {
    struct Case {
        std::function<void(Rigidbody&)> act;
        const char* error;
    };
    // NaN and infinity go through the same checks as values out of range, and the message prints
    // them as nan and inf.
    const Case cases[] = {
        {[](Rigidbody& rb) { rb.SetMass(0); },
         "Rigidbody on 'Ball': mass 0 must be positive and finite; the mass stays 1"},
        {[](Rigidbody& rb) { rb.SetMass(kNan); }, "mass nan must be positive"},
        {[](Rigidbody& rb) { rb.SetDrag(-1); },
         "Rigidbody on 'Ball': drag -1 must be zero or more"},
        {[](Rigidbody& rb) {
             rb.SetVelocity({INFINITY, 0, 0});
         },
         "Rigidbody on 'Ball': velocity (inf, 0, 0) is not finite and is ignored"},
        {[](Rigidbody& rb) {
             rb.AddForce({0, kNan, 0}, ForceMode::Impulse);
         },
         "Rigidbody on 'Ball': force (0, nan, 0) is not finite"},
        {[](Rigidbody& rb) {
             rb.AddTorque({kNan, 0, 0});
         },
         "torque (nan, 0, 0) is not finite"},
        {[](Rigidbody& rb) {
             rb.MovePosition({kNan, 0, 0});
         },
         "position (nan, 0, 0) is not finite"},
        {[](Rigidbody& rb) {
             rb.MoveRotation({kNan, 0, 0, 1});
         },
         "a non-finite rotation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        World world;
        GameObject& ball = MakeObject("Ball", {0, 0, 0});
        AddSphere(ball);
        Rigidbody& rb = AddBody(ball, false, false);
        // A known velocity is set before the bad call, so that a rejected value can be told apart
        // from one that reset the body to zero.
        rb.SetVelocity({1, 0, 0});
        c.act(rb);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.error));
        world.Step(kFixedStep);
        EXPECT_EQ(rb.mass(), 1.0f);
        EXPECT_EQ(rb.drag(), 0.0f);
        EXPECT_EQ(rb.velocity(), Vector3(1, 0, 0));
        // The body goes on as if the call had not been made: 1 m/s over one 0.02 s step gives x =
        // 0.02, with no trace of the bad force, move or rotation.
        EXPECT_EQ(ball.transform().position(), Vector3(0.02f, 0, 0));
        EXPECT_EQ(rb.angularVelocity(), Vector3::zero());
    }
}
