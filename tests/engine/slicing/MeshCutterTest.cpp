/*
 * Cuts meshes of known shape with CutMesh or a reused MeshCutter and checks the two halves against
 * geometry worked out by hand. Most tests build a mesh, cut it, assert wasCut and then look at
 * both halves. ExpectHalf holds the rules for a half of a closed mesh, and the two broad tests run
 * it on their cuts, along with a comparison of volumes. The other tests look at one property each,
 * such as blended attributes, bone weights, sub-mesh order or open meshes. The last two cover
 * input that yields no cut: degenerate cases, and inconsistent meshes that also log a warning.
 */
#include "engine/slicing/MeshCutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/slicing/MeshBuilders.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Serves both as the "volume not known" mark in CutCase and as bad input for planes and vertices.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Vertices referenced by the last sub-mesh (the caps).
std::vector<int> CapVertices(const Mesh& half) {
    // A cap vertex is shared by several triangles, so the raw index list repeats it: {5, 3, 4, 5,
    // 4, 6} comes back as {3, 4, 5, 6}. The sort has to come first, because std::unique drops only
    // neighbouring duplicates.
    std::vector<int> caps(half.subMeshes.back());
    std::sort(caps.begin(), caps.end());
    caps.erase(std::unique(caps.begin(), caps.end()), caps.end());
    return caps;
}

bool IsCapVertex(const Mesh& half, int vertex) {
    // binary_search relies on the ascending order CapVertices returns. The list is rebuilt on
    // every call, which is affordable at the size of these meshes.
    std::vector<int> caps = CapVertices(half);
    return std::binary_search(caps.begin(), caps.end(), vertex);
}

// A half of a closed mesh: closed itself, on its side of the plane, the source's sub-meshes
// plus a cap sub-mesh whose triangles and vertices face out of the half, and cut faces on
// the plane.
void ExpectHalf(const Mesh& half, const std::vector<CutFace>& faces, const Plane& plane, float side,
                const Mesh& source) {
    // The check returns a description of the fault, so comparing it with an empty string puts that
    // description in the failure message.
    EXPECT_EQ(ClosedSurfaceFault(half), "");
    EXPECT_EQ(half.Validate(), "");
    // Multiplying by side lets one comparison serve both halves: a vertex 0.3 below the plane has
    // distance -0.3, and side -1 turns that into 0.3. The small negative limit admits vertices on
    // the plane that rounding has put just across it. A failed ASSERT leaves this helper only, not
    // the test that called it.
    for (Vector3 v : half.vertices)
        ASSERT_GE(side * plane.GetDistanceToPoint(v), -1e-4f);
    // Fatal, because the checks below take the last sub-mesh for the caps; with another count they
    // would examine ordinary surface triangles.
    ASSERT_EQ(half.subMeshCount(), source.subMeshCount() + 1);
    // The cap sub-mesh exists even when the cut has no openings, and it is empty in just that
    // case.
    EXPECT_EQ(half.subMeshes.back().empty(), faces.empty());
    EXPECT_EQ(half.name, source.name);
    // Outward from a half means across the plane. For a plane facing up, the positive half lies
    // above it and its cap faces down, (0, -1, 0); the negative half's cap faces up.
    const Vector3 capNormal = plane.normal * -side;
    for (int i : CapVertices(half)) {
        EXPECT_TRUE(half.normals[i] == capNormal);
        EXPECT_GE(half.uv[i].x, 0.0f);
        EXPECT_LE(half.uv[i].x, 1.0f);
        EXPECT_GE(half.uv[i].y, 0.0f);
        EXPECT_LE(half.uv[i].y, 1.0f);
    }
    const std::vector<int>& caps = half.subMeshes.back();
    for (std::size_t i = 0; i < caps.size(); i += 3) {
        Vector3 a = half.vertices[caps[i]], b = half.vertices[caps[i + 1]],
                c = half.vertices[caps[i + 2]];
        // Slivers along outline points that are collinear but for rounding may lie flat.
        float size = (b - a).SqrMagnitude() + (c - a).SqrMagnitude();
        // The cross product is twice the triangle's area along its normal, so a positive dot
        // product means the winding agrees with the cap normal. Area grows with the square of
        // length, hence a limit scaled by squared edge lengths: two edges of 0.1 give a size of
        // 0.02 and a limit of -2e-8.
        ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), capNormal), -1e-6f * size)
            << "cap triangle " << i / 3;
    }
    for (const CutFace& face : faces) {
        ASSERT_GE(face.vertices.size(), 3u);
        // Positions and normals are parallel arrays, so the sizes must match before the loop
        // indexes both with i.
        ASSERT_EQ(face.normals.size(), face.vertices.size());
        for (std::size_t i = 0; i < face.vertices.size(); ++i) {
            EXPECT_NEAR(plane.GetDistanceToPoint(face.vertices[i]), 0, 1e-4);
            EXPECT_TRUE(face.normals[i] == capNormal);
        }
    }
}

// One row of the table below. The mesh is held as a function, so it is built when its row runs.
struct CutCase {
    const char* name;
    std::function<Mesh()> mesh;
    Plane plane;
    std::size_t faces;             // cut faces per side
    // Rows that leave this out get NaN, and the test then checks just the sum of the two volumes.
    double positiveVolume = kNaN;  // when known
};

}  // namespace

TEST(MeshCutter, ClosedMeshesGiveClosedHalvesThatKeepTheVolume) {
    // The wrappers fix the builders' arguments, since the table needs functions callable with
    // none.
    auto box = [] { return Box(); };
    auto sphere = [] { return UvSphere(1, 24, 16); };
    // The plain box is a unit cube centred on the origin, so a plane through its centre leaves 0.5
    // on either side. The corner row cuts off a right-angled tetrahedron, whose volume is the
    // product of its three legs over 6: 0.216 / 6 = 0.036.
    const CutCase cases[] = {
        {"box through the middle", box, Plane({0, 1, 0}, Vector3{}), 1, 0.5},
        {"box tilted", box, Plane({1, 2, 3}, Vector3{0.05f, 0, 0}), 1},
        {"box along a diagonal, through its corners", box, Plane({1, -1, 0}, Vector3{}), 1, 0.5},
        // x + y + z = 0.9 leaves the corner (0.5, 0.5, 0.5) a tetrahedron with legs 0.6.
        {"box corner", box, Plane({1, 1, 1}, Vector3{0.3f, 0.3f, 0.3f}), 1, 0.6 * 0.6 * 0.6 / 6},
        {"sphere at its equator, through vertices", sphere, Plane({0, 1, 0}, Vector3{}), 1},
        {"sphere tilted, off centre", sphere, Plane({0.3f, 1, 0.2f}, Vector3{0.1f, 0.2f, 0}), 1},
        {"two boxes: four openings",
         [] {
             // Each box reaches up to y = 0.5, so the plane at 0.2 leaves a slab 0.3 high of each
             // above it. Both boxes are opened once, which gives two faces per side.
             return Merge(Box({-2, 0, 0}), Box({2, 0, 0}));
         },
         Plane({0, 1, 0}, Vector3{0, 0.2f, 0}), 2, 2 * 0.3},
        // Faces lying in the plane close the half they face away from: no openings.
        {"a box on a box, cut where they touch",
         [] {
             // The lower box's top and the upper box's bottom both lie at y = 0. The positive half
             // is therefore the whole upper box, 0.5 * 1 * 0.5 = 0.25.
             return Merge(Box({0, -0.5f, 0}), Box({0, 0.5f, 0}, {0.5f, 1, 0.5f}));
         },
         Plane({0, 1, 0}, Vector3{}), 0, 0.25},
        // The openings of boxes meeting at a corner touch there: two simple outlines.
        {"boxes touching at a corner",
         [] {
             // The boxes share the corner (0.5, 0.5, 0.5), and the plane x = z runs through it and
             // halves both boxes: 0.5 + 0.5 = 1.
             return Merge(Box(), Box({1, 1, 1}));
         },
         Plane({1, 0, -1}, Vector3{}), 2, 1},
        {"tube: an opening with a hole", SquareTube, Plane({0, 1, 0}, Vector3{0, 0.25f, 0}), 1,
         3 * 0.75},
        // Through two opposite inner corners: the ring-shaped section falls apart in two.
        {"tube through two inner corners", SquareTube,
         Plane({1, -1, -1}, Vector3{0, -0.25f, 0.25f}), 2},
        {"star prism: a concave opening", StarPrism, Plane({0, 1, 0.1f}, Vector3{}), 1},
        // Far from the origin the tolerance follows float precision there, not the distance.
        {"box far from the origin, a thin slice",
         [] {
             // The box ends at x = 1000.5, so the slice is 0.004 thick. Floats near 1000 are about
             // 6e-5 apart, which makes the slice some 65 steps wide: a tolerance that grew in
             // proportion to the distance could swallow it.
             return Box({1000, 0, 0});
         },
         Plane({1, 0, 0}, Vector3{1000.496f, 0, 0}), 1, 0.004},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = c.mesh();
        // A gap already in the source would show up in the halves and be blamed on the cut.
        ASSERT_EQ(ClosedSurfaceFault(mesh), "");
        MeshCutResult result = CutMesh(mesh, c.plane);
        ASSERT_TRUE(result.wasCut);
        // ExpectHalf's limits are lengths, so it gets the plane from the result, whose normal has
        // unit length.
        ExpectHalf(result.positive, result.positiveFaces, result.plane, 1, mesh);
        ExpectHalf(result.negative, result.negativeFaces, result.plane, -1, mesh);
        EXPECT_EQ(result.positiveFaces.size(), c.faces);
        EXPECT_EQ(result.negativeFaces.size(), c.faces);
        double volume = Volume(mesh);
        EXPECT_NEAR(Volume(result.positive) + Volume(result.negative), volume, 1e-4 * volume);
        // A comparison with NaN is false, so without this test the rows of unknown volume would
        // fail.
        if (!std::isnan(c.positiveVolume)) {
            EXPECT_NEAR(Volume(result.positive), c.positiveVolume, 1e-4 * volume);
        }
    }
}

// Many planes per mesh. Planes along axes and diagonals run through vertices, edges and
// faces; planes nearly along the sphere's seam cross its doubled edges at a glancing angle;
// planes just off vertices leave distinct cut points very near each other; planes nearly
// along the cylinder's axis leave long runs of almost collinear points on
// the outlines of its end caps.
TEST(MeshCutter, PlanesInManyDirectionsGiveClosedHalves) {
    // A mesh with the planes to cut it by, so that one loop can run all the families.
    struct Family {
        Mesh mesh;
        std::vector<Plane> planes;
    };
    std::vector<Family> families;
    const Vector3 directions[] = {{1, 0, 0}, {0, 1, 0},  {0, 0, 1}, {1, 1, 0},  {1, 0, -1},
                                  {1, 1, 1}, {-1, 1, 1}, {1, 2, 3}, {3, -1, 2}, {0.3f, 1, -0.2f}};
    for (Mesh mesh : {Box(), UvSphere(1, 16, 12), StarPrism()}) {
        Family family{mesh, {}};
        for (Vector3 direction : directions) {
            for (float offset : {-0.35f, 0.0f, 0.2f, 0.5f}) {
                // The point lies offset units from the origin along the normal, whatever the
                // length of direction: (1, 1, 0) with 0.2 gives about (0.141, 0.141, 0). Ten
                // directions and four offsets make 40 planes per mesh.
                family.planes.push_back(Plane(direction, direction.Normalized() * offset));
            }
        }
        families.push_back(family);
    }
    Family seam{UvSphere(1, 16, 12), {}};
    for (int a = -2; a <= 2; ++a) {
        for (int b = -2; b <= 2; ++b) {
            for (int c = -2; c <= 2; ++c) {
                // The normals lean away from z by at most about 0.0028 radians and the planes
                // shift by at most 0.001, which gives 125 planes in a very narrow bundle.
                seam.planes.push_back(Plane(Vector3{a * 1e-3f, b * 1e-3f, 1}, c * 5e-4f));
            }
        }
    }
    families.push_back(seam);
    Family nearVertices{UvSphere(1, 24, 16), {}};
    for (int a : {6, 8}) {
        for (int c = -2; c <= 2; ++c) {
            // The normal leans from y towards x by 0.942 or 1.256 radians. It has unit length as
            // built from a sine and cosine, so c * 0.1 moves the plane by -0.2 to 0.2.
            float tilt = a * 0.157f;
            nearVertices.planes.push_back(
                Plane(Vector3{std::sin(tilt), std::cos(tilt), 0}, c * 0.1f));
        }
    }
    families.push_back(nearVertices);
    Family lengthwise{Cylinder(0.5f, 2, 12, 3, [](float) { return BoneWeight{}; }), {}};
    for (int a = 0; a < 24; ++a) {
        for (int b : {-3, 0, 3}) {
            for (int c : {-3, 0, 3}) {
                // 24 steps of 0.2618 make 6.283, one full turn. The y part of the normal is at
                // most 0.06 against a horizontal length of 1, so the planes stay within about 3.5
                // degrees of the cylinder's axis.
                float angle = a * 0.2618f + 0.05f;
                lengthwise.planes.push_back(
                    Plane(Vector3{std::cos(angle), b * 0.02f, std::sin(angle)},
                          Vector3{c * 0.01f, 0.3f, 0}));
            }
        }
    }
    families.push_back(lengthwise);

    // One cutter serves all the families, so each cut also runs on buffers left behind by
    // different meshes and planes.
    MeshCutter cutter;
    for (const Family& family : families) {
        const double volume = Volume(family.mesh);
        int cuts = 0;
        for (const Plane& plane : family.planes) {
            MeshCutResult result = cutter.Cut(family.mesh, plane);
            // Some planes just touch their mesh, such as offset 0.5 along an axis, which lies in a
            // face of the box. These count as no cut and have nothing to check.
            if (!result.wasCut) continue;
            ++cuts;
            SCOPED_TRACE(family.mesh.name + " along (" + std::to_string(plane.normal.x) + ", " +
                         std::to_string(plane.normal.y) + ", " + std::to_string(plane.normal.z) +
                         ") at " + std::to_string(plane.distance));
            ExpectHalf(result.positive, result.positiveFaces, result.plane, 1, family.mesh);
            ExpectHalf(result.negative, result.negativeFaces, result.plane, -1, family.mesh);
            EXPECT_NEAR(Volume(result.positive) + Volume(result.negative), volume, 1e-4 * volume);
        }
        // Guards the skip above: if the cutter refused everything, the loop would pass without a
        // single check. With 40 planes at least 21 must cut.
        EXPECT_GT(cuts, static_cast<int>(family.planes.size()) / 2) << family.mesh.name;
    }
}

TEST(MeshCutter, HalvesCutAgainStayClosed) {
    Mesh sphere = UvSphere(1, 20, 12);
    MeshCutter cutter;
    MeshCutResult first = cutter.Cut(sphere, Plane({0, 1, 0.2f}, Vector3{}));
    ASSERT_TRUE(first.wasCut);
    // The input now contains the first cut's cap, so the new plane also has to split that cap and
    // close the outline across it.
    MeshCutResult second = cutter.Cut(first.positive, Plane({1, 0, 0}, Vector3{0.1f, 0, 0}));
    ASSERT_TRUE(second.wasCut);
    for (const Mesh* piece : {&second.positive, &second.negative}) {
        EXPECT_EQ(ClosedSurfaceFault(*piece), "");
        // The sphere's one sub-mesh, the first cut's cap, which is now an ordinary sub-mesh, and
        // the second cut's cap.
        EXPECT_EQ(piece->subMeshCount(), 3);
    }
    EXPECT_NEAR(Volume(second.positive) + Volume(second.negative), Volume(first.positive), 1e-4);

    // The cutter's buffers from these cuts leave a later cut unchanged.
    Mesh box = Box();
    MeshCutResult reused = cutter.Cut(box, Plane({0, 1, 1}, Vector3{}));
    MeshCutResult fresh = CutMesh(box, Plane({0, 1, 1}, Vector3{}));
    EXPECT_EQ(reused.positive.vertexCount(), fresh.positive.vertexCount());
    EXPECT_EQ(reused.negative.triangles(), fresh.negative.triangles());
}

TEST(MeshCutter, NewVerticesBlendTheirEdgesAttributes) {
    // Attributes linear in the position survive interpolation exactly; the sphere's
    // normals stay radial.
    Mesh sphere = UvSphere(1, 16, 10);
    // Maps coordinates from -1..1 to 0..1. Being linear, it gives the same colour from a point as
    // from blending the edge's ends: a quarter of the way from y = -1 to y = 1, both ways give
    // green 0.25.
    auto colorAt = [](Vector3 p) { return Color{(p.x + 1) / 2, (p.y + 1) / 2, (p.z + 1) / 2, 1}; };
    for (int i = 0; i < sphere.vertexCount(); ++i) {
        Vector3 p = sphere.vertices[i];
        sphere.colors.push_back(colorAt(p));
        sphere.uv[i] = {p.x + 2 * p.y, p.z};
        float up = (p.y + 1) / 2;
        // Bone 1 weighs 0 at the bottom of the sphere and 1 at the top; the two unused slots carry
        // no weight.
        sphere.boneWeights.push_back({{0, 1, 0, 0}, {1 - up, up, 0, 0}});
    }
    MeshCutResult result = CutMesh(sphere, Plane({0.4f, 1, -0.3f}, Vector3{0, 0.15f, 0}));
    ASSERT_TRUE(result.wasCut);
    for (const Mesh* half : {&result.positive, &result.negative}) {
        for (int i = 0; i < half->vertexCount(); ++i) {
            Vector3 p = half->vertices[i];
            const BoneWeight& w = half->boneWeights[i];
            EXPECT_NEAR(w.Sum(), 1, 1e-5);
            // Colours blend along cut edges; cap vertices take their outline point's.
            ASSERT_EQ(half->colors.size(), half->vertices.size());
            Color c = half->colors[i], expected = colorAt(p);
            EXPECT_NEAR(c.r, expected.r, 1e-4);
            EXPECT_NEAR(c.g, expected.g, 1e-4);
            EXPECT_NEAR(c.b, expected.b, 1e-4);
            EXPECT_EQ(c.a, 1);
            // Adds up the weight on bone 1 from the first two slots, so the check holds whichever
            // of the two bones stands first.
            EXPECT_NEAR(w.weight[0] * (w.boneIndex[0] == 1) + w.weight[1] * (w.boneIndex[1] == 1),
                        (p.y + 1) / 2, 1e-4);
            // Cap vertices have the plane's normal and texture coordinates of their own, so the
            // surface formulas below don't apply to them.
            if (IsCapVertex(*half, i)) continue;
            EXPECT_NEAR(half->uv[i].x, p.x + 2 * p.y, 1e-4);
            EXPECT_NEAR(half->uv[i].y, p.z, 1e-4);
            // On a unit sphere a vertex's normal equals its position. A cut point lies on a chord
            // inside the sphere, so its blended normal has to be brought back to length 1.
            EXPECT_NEAR(Vector3::Distance(half->normals[i], p.Normalized()), 0, 1e-4);
        }
    }
}

TEST(MeshCutter, SkinnedCylinderKeepsFourHeaviestBonesAndItsBindPoses) {
    // Bottom ring on bones 0-3, top ring on bones 4-7. A cut a quarter up blends
    // 0.75 * (.4 .3 .2 .1) with 0.25 * (.4 .3 .2 .1): bones 0, 1, 2, 4 weigh most.
    const BoneWeight bottom{{0, 1, 2, 3}, {0.4f, 0.3f, 0.2f, 0.1f}};
    const BoneWeight top{{4, 5, 6, 7}, {0.4f, 0.3f, 0.2f, 0.1f}};
    // The rings stand at y = 0 and y = 2, so any side edge crossing y = 0.5, upright or diagonal,
    // is cut a quarter of the way up. All cut points therefore share one blend.
    Mesh cylinder = Cylinder(0.5f, 2, 12, 1, [&](float y) { return y < 1 ? bottom : top; });
    for (int bone = 0; bone < 8; ++bone) {
        // A different offset for each bone makes a swapped or missing bind pose visible.
        cylinder.bindposes.push_back(
            Matrix4x4::TRS({0, -0.25f * bone, 0}, Quaternion::identity(), Vector3::one()));
    }
    MeshCutResult result = CutMesh(cylinder, Plane({0, 1, 0}, Vector3{0, 0.5f, 0}));
    ASSERT_TRUE(result.wasCut);

    // The blend gives bones 0-3 the weights 0.3, 0.225, 0.15, 0.075 and bones 4-7 the weights 0.1,
    // 0.075, 0.05, 0.025. The four heaviest add up to 0.775, and dividing by that brings the sum
    // back to 1: about 0.387, 0.290, 0.194 and 0.129.
    const float sum = 0.3f + 0.225f + 0.15f + 0.1f;
    const BoneWeight expected{{0, 1, 2, 4}, {0.3f / sum, 0.225f / sum, 0.15f / sum, 0.1f / sum}};
    auto expectBlend = [&](const BoneWeight& w) {
        // The index arrays are compared whole, so the bones must also come heaviest first.
        EXPECT_EQ(w.boneIndex, expected.boneIndex);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(w.weight[k], expected.weight[k], 1e-5);
    };
    for (const Mesh* half : {&result.positive, &result.negative}) {
        EXPECT_EQ(ClosedSurfaceFault(*half), "");
        ASSERT_EQ(half->bindposes.size(), cylinder.bindposes.size());
        for (std::size_t b = 0; b < cylinder.bindposes.size(); ++b) {
            EXPECT_EQ(half->bindposes[b].m, cylinder.bindposes[b].m);
        }
        for (int i = 0; i < half->vertexCount(); ++i) {
            EXPECT_NEAR(half->boneWeights[i].Sum(), 1, 1e-5);
            // The source has no vertices near y = 0.5, so this picks out the cut and cap vertices.
            if (std::fabs(half->vertices[i].y - 0.5f) < 1e-4f) expectBlend(half->boneWeights[i]);
        }
    }
    for (const auto* faces : {&result.positiveFaces, &result.negativeFaces}) {
        ASSERT_EQ(faces->size(), 1u);
        ASSERT_EQ((*faces)[0].boneWeights.size(), (*faces)[0].vertices.size());
        for (const BoneWeight& w : (*faces)[0].boneWeights)
            expectBlend(w);
    }
}

TEST(MeshCutter, KeepsSubMeshesAndAddsTheCapsAsTheLast) {
    Mesh box = Box({}, Vector3::one(), true);  // sub-mesh = axis of the face normal
    MeshCutResult result = CutMesh(box, Plane({0, 1, 0}, Vector3{0, 0.1f, 0}));
    ASSERT_TRUE(result.wasCut);
    for (const Mesh* half : {&result.positive, &result.negative}) {
        ASSERT_EQ(half->subMeshCount(), 4);
        // Sub-mesh 1 holds the faces looking up and down. The plane is parallel to both, so each
        // half keeps one of them uncut.
        EXPECT_EQ(half->GetTriangles(1).size(), 6u);  // its end face, two triangles
        for (int s = 0; s < 3; ++s) {
            // A box normal has a single nonzero component, so component s is nonzero only for
            // faces that belong in sub-mesh s.
            for (int i : half->GetTriangles(s))
                EXPECT_NE(half->normals[i][s], 0.0f);
        }
        EXPECT_FALSE(half->GetTriangles(3).empty());
    }
}

TEST(MeshCutter, OpenMeshIsSplitWithoutCaps) {
    Mesh quad;
    quad.name = "Quad";
    // A lone quad has a free border all round. The plane crosses it in one open line, which
    // encloses no area to cap.
    AddQuad(quad, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, -1});
    MeshCutResult result = CutMesh(quad, Plane({0, 1, 0}, Vector3{0, 0.3f, 0}));
    ASSERT_TRUE(result.wasCut);
    EXPECT_TRUE(result.positiveFaces.empty());
    EXPECT_TRUE(result.negativeFaces.empty());
    // The cap sub-mesh is added here too, but empty. If it were missing, the last sub-mesh would
    // be the quad's own triangles.
    EXPECT_TRUE(result.positive.subMeshes.back().empty());
    EXPECT_NEAR(result.positive.bounds.min().y, 0.3f, 1e-6);
    EXPECT_NEAR(result.negative.bounds.max().y, 0.3f, 1e-6);
}

TEST(MeshCutter, PlaneIsNormalisedBeforeTheCut) {
    Plane plane;
    plane.normal = {0, 4, 0};
    plane.distance = -1;  // 4y - 1 = 0: y = 0.25
    MeshCutResult result = CutMesh(Box(), plane);
    ASSERT_TRUE(result.wasCut);
    EXPECT_TRUE(result.plane.normal == Vector3(0, 1, 0));
    // Both parts are divided by the normal's length, 4. Scaling the normal alone would put the
    // plane at y = 1, above the box's top at 0.5.
    EXPECT_FLOAT_EQ(result.plane.distance, -0.25f);
    EXPECT_NEAR(result.positive.bounds.min().y, 0.25f, 1e-6);
    EXPECT_NEAR(Volume(result.positive), 0.25, 1e-5);
}

TEST(MeshCutter, DegenerateInputIsNoCut) {
    // Sets the fields directly, so the zero, NaN and infinite values reach the cutter as written.
    auto plane = [](Vector3 n, float d) {
        Plane p;
        p.normal = n;
        p.distance = d;
        return p;
    };
    Mesh flat;  // three points on a line across the plane
    // The plane y = 0 separates the first point from the other two, so only the missing area rules
    // out a cut.
    flat.vertices = {{0, -1, 0}, {0, 0.5f, 0}, {0, 1, 0}};
    flat.subMeshes = {{0, 1, 2}};
    Mesh pointsOnly = Box();
    pointsOnly.subMeshes.clear();
    // The rows cover planes without a usable normal or distance, planes that miss the mesh or
    // merely touch it, and meshes without any surface to cut.
    const struct {
        const char* name;
        Mesh mesh;
        Plane plane;
    } cases[] = {
        {"zero normal", Box(), plane({0, 0, 0}, 0)},
        {"NaN normal", Box(), plane({kNaN, 1, 0}, 0)},
        {"infinite normal", Box(), plane({kInf, 0, 0}, 0)},
        {"NaN distance", Box(), plane({0, 1, 0}, kNaN)},
        {"plane misses the mesh", Box(), Plane({0, 1, 0}, Vector3{0, 5, 0})},
        {"plane on a face", Box(), Plane({0, 1, 0}, Vector3{0, 0.5f, 0})},
        {"plane on a face, facing in", Box(), Plane({0, -1, 0}, Vector3{0, -0.5f, 0})},
        {"plane touches a corner", Box(), Plane({1, 1, 1}, Vector3{0.5f, 0.5f, 0.5f})},
        {"empty mesh", Mesh{}, Plane({0, 1, 0}, Vector3{})},
        {"vertices without triangles", pointsOnly, Plane({0, 1, 0}, Vector3{})},
        {"triangles without area", flat, Plane({0, 1, 0}, Vector3{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshCutResult result = CutMesh(c.mesh, c.plane);
        EXPECT_FALSE(result.wasCut);
        // Counts can't be negative, so a sum of 0 means both halves are empty.
        EXPECT_EQ(result.positive.vertexCount() + result.negative.vertexCount(), 0);
        EXPECT_EQ(result.positive.subMeshCount() + result.negative.subMeshCount(), 0);
        EXPECT_TRUE(result.positiveFaces.empty() && result.negativeFaces.empty());
    }
}

TEST(MeshCutter, InconsistentMeshIsRefusedWithAWarning) {
    std::vector<std::string> warnings;
    // Declared after warnings and so destroyed before it, which matters because the callback
    // writes to that vector by reference.
    Subscription listening = Debug::messageReceived.Subscribe(
        [&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(message);
        });
    auto broken = [](const std::function<void(Mesh&)>& breakIt) {
        Mesh mesh = Box();
        mesh.name = "Crate";
        breakIt(mesh);
        return mesh;
    };
    // In order: an index past the vertices, a negative index, an index count that isn't a multiple
    // of three, fewer normals than vertices, and a vertex that isn't finite. The plane would halve
    // an intact box, so a refusal comes from the damage.
    const Mesh cases[] = {
        broken([](Mesh& m) { m.subMeshes[0][4] = 99; }),
        broken([](Mesh& m) { m.subMeshes[0][4] = -1; }),
        broken([](Mesh& m) { m.subMeshes[0].pop_back(); }),
        broken([](Mesh& m) { m.normals.pop_back(); }),
        broken([](Mesh& m) { m.vertices[3].x = kNaN; }),
    };
    for (const Mesh& mesh : cases) {
        // Emptied for each mesh, so the count below means one warning per refused cut.
        warnings.clear();
        MeshCutResult result = CutMesh(mesh, Plane({0, 1, 0}, Vector3{}));
        EXPECT_FALSE(result.wasCut);
        EXPECT_EQ(result.positive.vertexCount(), 0);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning must name the mesh, in quotes, so that a reader of the log can find it.
        EXPECT_NE(warnings[0].find("\"Crate\""), std::string::npos) << warnings[0];
    }
}
