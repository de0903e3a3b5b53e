// bench-deps: engine_slicing
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/slicing/MeshCutter.h"
#include "engine/slicing/Sliceable.h"
#include "tests/engine/slicing/MeshBuilders.h"

using namespace engine;

namespace {

// A tilted plane through the middle of the mesh: every kind of triangle split occurs.
const Plane kPlane({0.3f, 1, 0.2f}, Vector3{0.05f, 0.1f, 0});

// Shared loop of the two MeshCutter benchmarks. The mesh is const, so each iteration cuts the same
// input with the same cutter, and DoNotOptimize keeps the otherwise unused result from being
// dropped.
void Cut(benchmark::State& state, const Mesh& mesh) {
    MeshCutter cutter;
    for (auto _ : state) {
        MeshCutResult result = cutter.Cut(mesh, kPlane);
        benchmark::DoNotOptimize(result.positive.vertices.data());
    }
    const int triangles = mesh.indexCount() / 3;
    state.counters["triangles"] = triangles;
    // The complexity fit requested when BM_CutSphere is registered uses this number as N, so time
    // is fitted against triangles and not against the segment argument.
    state.SetComplexityN(triangles);
}

// UV spheres of 50 and 160 segments and stacks: 4,900 and 50,880 triangles.
void BM_CutSphere(benchmark::State& state) {
    // The sphere has 2 * segments * (segments - 1) triangles: for 50 that is 2 * 50 * 49 = 4,900.
    const int segments = static_cast<int>(state.range(0));
    Cut(state, testing::UvSphere(1, segments, segments));
}

// A skinned limb: 4,992 triangles, each vertex on two of five bones along its length.
void BM_CutSkinnedCylinder(benchmark::State& state) {
    // Height picks the bone pair: y = 0.75 gives along = 1.5, so bones 1 and 2 weigh half each.
    // The clamp to 3.999 keeps the lower index at 3 or less at the top (y = 2), so bone + 1 stays
    // within the five bind poses.
    Mesh limb = testing::Cylinder(0.5f, 2, 64, 38, [](float y) {
        float along = std::clamp(y * 2, 0.0f, 3.999f);
        int bone = static_cast<int>(along);
        float up = along - bone;
        return BoneWeight{{bone, bone + 1, 0, 0}, {1 - up, up, 0, 0}};
    });
    for (int bone = 0; bone < 5; ++bone)
        limb.bindposes.push_back(Matrix4x4::identity());
    Cut(state, limb);
}

// A character of six limbs (body, head, arms, legs) on two bones each, 4,992 triangles.
struct Limb {
    // Where the limb starts; its lower bone is placed at this point too.
    Vector3 base;
    Quaternion turn;  // the limb grows along turn * up
    float radius, length;
};
// The position in this table fixes the bone numbers: limb l uses bones 2 * l and 2 * l + 1. The
// arms turn by 100 degrees, so they point outward and slightly down; the legs turn by 180 and run
// from y = 1 to the ground.
const Limb kLimbs[] = {
    {{0, 1, 0}, Quaternion::identity(), 0.3f, 0.8f},
    {{0, 1.8f, 0}, Quaternion::identity(), 0.15f, 0.3f},
    {{0.35f, 1.7f, 0}, Quaternion::Euler(0, 0, -100), 0.08f, 0.7f},
    {{-0.35f, 1.7f, 0}, Quaternion::Euler(0, 0, 100), 0.08f, 0.7f},
    {{0.15f, 1, 0}, Quaternion::Euler(180, 0, 0), 0.1f, 1},
    {{-0.15f, 1, 0}, Quaternion::Euler(180, 0, 0), 0.1f, 1},
};

// Builds all limbs into one mesh in the rest pose. Character() must create its bones in the same
// order as the bind poses are added here.
std::shared_ptr<Mesh> CharacterMesh() {
    Mesh character;
    for (int l = 0; l < 6; ++l) {
        const Limb& limb = kLimbs[l];
        // Weight moves evenly from the lower to the upper bone: halfway up limb 2, bones 4 and 5
        // have 0.5 each.
        Mesh part = testing::Cylinder(limb.radius, limb.length, 32, 12, [&](float y) {
            float up = y / limb.length;
            return BoneWeight{{2 * l, 2 * l + 1, 0, 0}, {1 - up, up, 0, 0}};
        });
        // Points are turned and then moved to the base; normals are directions, so below they are
        // only turned.
        for (Vector3& v : part.vertices)
            v = limb.base + limb.turn * v;
        for (Vector3& n : part.normals)
            n = limb.turn * n;
        character = l == 0 ? part : testing::Merge(character, part);
        // One bind pose at the limb's start and one at half its length, each the inverse of the
        // bone's rest pose, in the order the weights number them.
        for (float along : {0.0f, limb.length * 0.5f}) {
            Vector3 at = limb.base + limb.turn * Vector3{0, along, 0};
            character.bindposes.push_back(Matrix4x4::TRS(at, limb.turn, Vector3::one()).Inverse());
        }
    }
    return std::make_shared<Mesh>(std::move(character));
}

GameObject& Character(const std::shared_ptr<Mesh>& mesh) {
    GameObject& root = GameObject::Create("Character");
    auto& skin = GameObject::Create("Skin", &root.transform()).AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    // Lower bone first, then upper, to match the weights and bind poses of CharacterMesh().
    for (const Limb& limb : kLimbs) {
        GameObject& lower = GameObject::Create("Bone", &root.transform());
        lower.transform().SetLocalPosition(limb.base);
        lower.transform().SetLocalRotation(limb.turn);
        GameObject& upper = GameObject::Create("Bone", &lower.transform());
        // The offset is along plain up because the parent bone already has the limb's turn.
        upper.transform().SetLocalPosition({0, limb.length * 0.5f, 0});
        upper.transform().SetLocalRotation(Quaternion::Euler(0, 0, 20));  // bent
        skin.bones.emplace_back(&lower.transform());
        skin.bones.emplace_back(&upper.transform());
    }
    root.AddComponent<SkinnedMeshSliceable>();
    return root;
}

// The whole cut of a posed character through the frame loop: preparation, cut, halves.
void BM_SliceSkinnedCharacter(benchmark::State& state) {
    Engine engine;
    const std::shared_ptr<Mesh> mesh = CharacterMesh();
    const Plane plane({0.4f, 1, 0.1f}, Vector3{0, 1.4f, 0});
    int cuts = 0;
    for (auto _ : state) {
        // Building the character is left out of the measured time; the mesh is shared by all of
        // them.
        state.PauseTiming();
        GameObject& character = Character(mesh);
        state.ResumeTiming();
        character.GetComponent<SkinnedMeshSliceable>()->Slice(plane, [&](const SliceResult& r) {
            cuts += r.wasCut;
            // Both halves are destroyed so that they don't pile up in the scene from one iteration
            // to the next.
            Destroy(r.negative);
            Destroy(r.positive);
        });
        engine.Step(1.0f / 60);
    }
    // Each iteration has to report exactly one cut. A plane that misses, or a callback that hasn't
    // run, leaves the sum short and fails the benchmark instead of giving a flattering time.
    if (cuts != state.iterations()) state.SkipWithError("the character was not cut");
    state.counters["triangles"] = mesh->indexCount() / 3;
}

}  // namespace

BENCHMARK(BM_CutSphere)
    ->Arg(50)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CutSkinnedCylinder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliceSkinnedCharacter)->Unit(benchmark::kMicrosecond);
