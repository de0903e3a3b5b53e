/*
 * Rests a ball and a capsule on flat floors made of many triangles and checks that the edges
 * between them neither push a body sideways nor tip it over. Each case drops its body from just
 * above or well above the floor, lets the world run for some seconds, then compares the resting
 * place with the starting x and z. The height is checked too, so a body that fell through also
 * fails.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Primitives.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

GameObject& MeshFloor() {
    GameObject& floor = MakeObject("Floor", {0, 0, 0});
    floor.AddComponent<MeshCollider>().SetSharedMesh(GridFloorMesh());
    return floor;
}

float Horizontal(Vector3 a, Vector3 b) {
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}

}  // namespace

TEST(MeshFloors, BallDroppedNearAnInnerEdgeStaysWhereItLands) {
    // Beside a grid line, on a diagonal, at a vertex where six triangles meet, mid-triangle.
    const Vector3 drops[] = {{0.01f, 0, 0.4f}, {0.3f, 0, 0.31f}, {1, 0, 1}, {0.7f, 0, 0.2f}};
    for (Vector3 drop : drops) {
        // Made before or after the floor, the ball is either side of Bullet's contact pair.
        for (bool floorFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "dropped at " << drop.x << ", " << drop.z
                                              << (floorFirst ? ", floor first" : ", ball first"));
            World world;
            if (floorFirst) MeshFloor();
            GameObject& ball = MakeObject("Ball", drop + Vector3{0, 1.5f, 0});
            AddSphere(ball, 0.25f);
            AddBody(ball);
            if (!floorFirst) MeshFloor();
            world.Seconds(3.0f);
            // A contact normal taken from an inner edge would lean and nudge the ball along the
            // floor, so the allowed drift is tiny.
            EXPECT_LT(Horizontal(ball.transform().position(), drop), 1e-3f);
            EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);
        }
    }
}

TEST(MeshFloors, CapsuleStandingOnInnerEdgesStaysStanding) {
    for (Vector3 stand : {Vector3{0, 0, 0}, Vector3{0.5f, 0, 0.5f}, Vector3{2.02f, 0, -1.3f}}) {
        SCOPED_TRACE(::testing::Message() << "standing at " << stand.x << ", " << stand.z);
        World world;
        MeshFloor();
        // At height 2 the capsule rests with its centre at y = 1, so it starts 0.05 above the
        // floor. Its rotation is left free, so a leaning contact could topple it.
        GameObject& pillar = MakeObject("Pillar", stand + Vector3{0, 1.05f, 0});
        auto& capsule = pillar.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(2);
        AddBody(pillar);
        world.Seconds(4.0f);
        EXPECT_LT(Quaternion::Angle(pillar.transform().rotation(), Quaternion::identity()), 1.0f);
        EXPECT_LT(Horizontal(pillar.transform().position(), stand), 0.01f);
        EXPECT_NEAR(pillar.transform().position().y, 1.0f, 0.02f);
    }
}

TEST(MeshFloors, ThePrimitivePlaneIsAMeshFloor) {
    World world;
    Primitives::CreatePlane();
    GameObject& ball = MakeObject("Ball", {0.02f, 1, -0.02f});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    world.Seconds(2.0f);
    // The ball starts slightly off the centre in x and z and must come down at that same spot.
    EXPECT_LT(Horizontal(ball.transform().position(), {0.02f, 0, -0.02f}), 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
}
