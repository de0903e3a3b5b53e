/*
 * Exercises the mesh container on a small quad: its sub-mesh index lists, the recalculated bounds
 * and normals, and the fault text from Validate. The tests write the public vertex and index
 * arrays directly, so derived data changes only when a Recalculate call is made. Each test starts
 * from its own Quad, which keeps edits apart.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// A unit quad in the x-z plane facing +y, split along its diagonal.
Mesh Quad() {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    mesh.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

}  // namespace

TEST(Mesh, SubMeshes) {
    Mesh mesh = Quad();
    // Setting sub-mesh 2 while only 0 exists also creates an empty sub-mesh 1. Reading an index
    // out of range gives an empty list.
    mesh.SetTriangles({2, 1, 0}, 2);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    EXPECT_TRUE(mesh.GetTriangles(7).empty());
    EXPECT_TRUE(mesh.GetTriangles(-1).empty());
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 2, 1, 0}));
    EXPECT_EQ(mesh.indexCount(), 9);
    // A negative sub-mesh is ignored, so the count stays at 3.
    mesh.SetTriangles({0, 1, 2}, -1);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST(Mesh, RecalculateBoundsAndNormals) {
    Mesh mesh = Quad();
    mesh.vertices.push_back({5, 5, 5});  // used by no triangle
    mesh.RecalculateBounds();
    // Bounds cover every vertex, even the unused one, whose normal below stays zero because no
    // face contributes to it.
    EXPECT_TRUE(mesh.bounds.min() == Vector3(0, 0, 0));
    EXPECT_TRUE(mesh.bounds.max() == Vector3(5, 5, 5));
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(mesh.normals[i] == Vector3(0, 1, 0));
    EXPECT_TRUE(mesh.normals[4] == Vector3::zero());

    // Folded along the diagonal 0-2: the corners the faces share weigh them by area, the
    // unit-area face (-1, 1, 1) outweighing the half-area face (0, 1, 0) two to one.
    mesh.vertices[3] = {1, 1, 0};
    mesh.RecalculateNormals();
    EXPECT_TRUE(mesh.normals[1] == Vector3(0, 1, 0));
    EXPECT_TRUE(mesh.normals[3] == Vector3(-1, 1, 1).Normalized());
    // The unnormalized cross products add up: (0, 1, 0) from the first triangle plus (-1, 1, 1)
    // from the second gives (-1, 2, 1).
    EXPECT_TRUE(mesh.normals[0] == Vector3(-1, 2, 1).Normalized());

    Mesh empty;
    empty.RecalculateBounds();
    EXPECT_TRUE(empty.bounds.size() == Vector3::zero());
}

TEST(Mesh, ValidateNamesTheFirstFault) {
    const struct {
        void (*breakIt)(Mesh&);
        const char* fault;
    } cases[] = {
        {[](Mesh&) {}, ""},
        {[](Mesh& m) { m.normals.resize(3); }, "normals has 3 entries for 4 vertices"},
        {[](Mesh& m) { m.uv.resize(5); }, "uv has 5 entries for 4 vertices"},
        {[](Mesh& m) { m.boneWeights.resize(1); }, "boneWeights has 1 entries for 4 vertices"},
        {[](Mesh& m) { m.vertices[2].y = std::numeric_limits<float>::infinity(); },
         "vertex 2 is not finite"},
        {[](Mesh& m) { m.subMeshes[0].pop_back(); },
         "sub-mesh 0 has 5 indices, not a multiple of 3"},
        {[](Mesh& m) {
             // Vertex 4 is the first index past the quad's 0 to 3. The reported position, 1,
             // counts within the sub-mesh.
             m.SetTriangles({0, 4, 1}, 1);
         },
         "sub-mesh 1 index 1 refers to vertex 4 of 4"},
        {[](Mesh& m) { m.subMeshes[0][5] = -2; }, "sub-mesh 0 index 5 refers to vertex -2 of 4"},
    };
    for (const auto& c : cases) {
        // A new quad per case means each mesh carries just the one fault.
        Mesh mesh = Quad();
        c.breakIt(mesh);
        EXPECT_EQ(mesh.Validate(), c.fault);
    }
}
