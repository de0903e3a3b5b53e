/*
 * Builds lathe and plane meshes and checks them by counts, bounds and the direction their
 * triangles face. Facing comes from the cross product of two edges, so a flipped index order fails
 * even where the counts are right. Validate runs first in each test, before vertices are looked up
 * through indices.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "engine/render/MeshShapes.h"

using namespace engine;

// Every triangle faces away from the axis or, on a cap, away from the shape.
TEST(MeshShapes, LatheClosesItsEndsAndFacesOutwards) {
    auto mesh = MeshShapes::Lathe("Can", {{0.5f, -1}, {0.5f, 1}}, 8);
    EXPECT_TRUE(mesh->Validate().empty());
    // Two rings of 8 plus a centre vertex for each cap. The wall has 8 * 2 triangles and the two
    // caps 8 each, 32 in all.
    EXPECT_EQ(mesh->vertexCount(), 8 * 2 + 2);
    EXPECT_EQ(mesh->GetTriangles(0).size(), static_cast<size_t>((8 * 2 + 8 * 2) * 3));
    const auto& tris = mesh->GetTriangles(0);
    for (size_t i = 0; i < tris.size(); i += 3) {
        Vector3 a = mesh->vertices[tris[i]], b = mesh->vertices[tris[i + 1]],
                c = mesh->vertices[tris[i + 2]];
        Vector3 facing = Vector3::Cross(b - a, c - a);
        Vector3 centre = (a + b + c) / 3.0f;
        // The can is convex and centred on the origin, so a triangle's own centre serves as its
        // outward direction.
        EXPECT_GT(Vector3::Dot(facing, centre), 0) << "triangle " << i / 3;
    }
    EXPECT_NEAR(mesh->bounds.extents.y, 1, 1e-6f);
    EXPECT_NEAR(mesh->bounds.extents.x, 0.5f, 1e-6f);
}

TEST(MeshShapes, PointedEndsAreNotCappedAndSidesAreAtLeastThree) {
    auto gem = MeshShapes::Lathe("Gem", {{0, -1}, {1, 0}, {0, 1}}, 1);
    EXPECT_TRUE(gem->Validate().empty());
    // The single side asked for becomes 3, and each of the 3 profile points, tips included, has 3
    // vertices.
    EXPECT_EQ(gem->vertexCount(), 3 * 3);
    EXPECT_EQ(gem->GetTriangles(0).size(), static_cast<size_t>(2 * 3 * 2 * 3));
}

TEST(MeshShapes, ThePlaneIsATenUnitSquareFacingUp) {
    auto plane = MeshShapes::Plane();
    EXPECT_TRUE(plane->Validate().empty());
    EXPECT_EQ(plane, MeshShapes::Plane());  // one shared mesh
    const auto& tris = plane->GetTriangles(0);
    ASSERT_EQ(tris.size(), 6u);
    for (size_t i = 0; i < tris.size(); i += 3) {
        Vector3 a = plane->vertices[tris[i]], b = plane->vertices[tris[i + 1]],
                c = plane->vertices[tris[i + 2]];
        EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0);
    }
    for (const Vector3& n : plane->normals)
        EXPECT_EQ(n, Vector3::up());
    EXPECT_EQ(plane->bounds.size(), (Vector3{10, 0, 10}));
    EXPECT_EQ(plane->bounds.center, Vector3{});
}
