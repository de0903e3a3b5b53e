// bench-deps: assets_scenes
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "assets/scenes/LevelScene.h"
#include "assets/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/slicing/Sliceable.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/level/SliceGameController.h"

#include "tests/support/HeapCounter.h"

namespace {

using namespace engine;
using Orvo::Game::DamageableSliceable;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUp = 60;
constexpr int kCutFrames = 600;
constexpr int kIdleFrames = 120;

struct FrameStats {
    double totalMs = 0;
    double worstMs = 0;
    long allocations = 0;
    int frames = 0;
};

// One frame, timed and with its allocations counted.
void TimedStep(Engine& engine, FrameStats& stats) {
    const heapcount::Count before = heapcount::Now();
    const auto start = std::chrono::steady_clock::now();
    engine.Step(kFrame);
    const auto end = std::chrono::steady_clock::now();
    const long allocations = static_cast<long>(heapcount::Since(before).allocations);
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    stats.totalMs += ms;
    stats.worstMs = std::max(stats.worstMs, ms);
    stats.allocations += allocations;
    ++stats.frames;
}

// Cuts one standing crate through its middle; its halves are cleared and a fresh crate takes
// its place once the cut has finished, so the level keeps 50 targets.
void CutOne(std::vector<Ref<GameObject>>& crates, int frame) {
    Ref<GameObject>& slot = crates[static_cast<std::size_t>(frame) % crates.size()];
    GameObject* crate = slot.Get();
    if (!crate) return;
    auto* target = crate->GetComponent<DamageableSliceable>();
    const Vector3 at = crate->transform().position();
    target->Sliceable()->Slice(Plane(Vector3{1, 0.2f, 0.1f}, at + Vector3{0, 0.35f, 0}), 0,
                               [&slot, at](const SliceResult& result) {
                                   Destroy(result.negative);
                                   Destroy(result.positive);
                                   GameObject* fresh = Instantiate(Scenes::kLevelTarget);
                                   fresh->transform().SetPosition(at);
                                   slot = fresh;
                               });
}

// A level with 50 crates along a rail of four corners, the cart riding from "GO!", and one
// cut a frame for 600 frames after a warm-up; then frames without a cut.
void BM_LevelFrame(benchmark::State& state) {
    Scenes::RegisterAll();
    FrameStats cutting, idle;
    for (auto _ : state) {
        Engine engine;
        engine.Build([] { Scenes::BuildLevel({4, 50}); });
        auto* level = FindObjectOfType<Orvo::Game::Saber::SliceGameController>();
        level->Initialise();
        std::vector<Ref<GameObject>> crates;
        for (DamageableSliceable* target : FindObjectsOfType<DamageableSliceable>())
            crates.emplace_back(&target->gameObject());
        for (int i = 0; i < kWarmUp; ++i) {
            CutOne(crates, i);
            engine.Step(kFrame);
        }
        for (int i = 0; i < kCutFrames; ++i) {
            CutOne(crates, kWarmUp + i);
            TimedStep(engine, cutting);
        }
        for (int i = 0; i < 30; ++i)  // the last cuts finish
            engine.Step(kFrame);
        for (int i = 0; i < kIdleFrames; ++i)
            TimedStep(engine, idle);
    }
    state.counters["cut_mean_ms"] = cutting.totalMs / cutting.frames;
    state.counters["cut_worst_ms"] = cutting.worstMs;
    state.counters["cut_allocs_per_frame"] =
        static_cast<double>(cutting.allocations) / cutting.frames;
    state.counters["idle_mean_ms"] = idle.totalMs / idle.frames;
    state.counters["idle_worst_ms"] = idle.worstMs;
    state.counters["idle_allocs_per_frame"] = static_cast<double>(idle.allocations) / idle.frames;
}
BENCHMARK(BM_LevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
