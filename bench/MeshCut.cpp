// bench-deps: engine_slicing
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/slicing/MeshCutter.h"
#include "tests/engine/slicing/MeshBuilders.h"

using namespace engine;

namespace {

// A tilted plane through the middle of the mesh: every kind of triangle split occurs.
const Plane kPlane({0.3f, 1, 0.2f}, Vector3{0.05f, 0.1f, 0});

void Cut(benchmark::State& state, const Mesh& mesh) {
    MeshCutter cutter;
    for (auto _ : state) {
        MeshCutResult result = cutter.Cut(mesh, kPlane);
        benchmark::DoNotOptimize(result.positive.vertices.data());
    }
    const int triangles = mesh.indexCount() / 3;
    state.counters["triangles"] = triangles;
    state.SetComplexityN(triangles);
}

// UV spheres of 50 and 160 segments and stacks: 4,900 and 50,880 triangles.
void BM_CutSphere(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    Cut(state, testing::UvSphere(1, segments, segments));
}

// A skinned limb: 4,992 triangles, each vertex on two of five bones along its length.
void BM_CutSkinnedCylinder(benchmark::State& state) {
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

}  // namespace

BENCHMARK(BM_CutSphere)
    ->Arg(50)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CutSkinnedCylinder)->Unit(benchmark::kMicrosecond);
