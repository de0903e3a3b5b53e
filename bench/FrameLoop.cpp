// bench-deps: engine_ui engine_anim engine_tween engine_render engine_input
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "tests/support/BusyScene.h"
#include "tests/support/HeapCounter.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Runs `step` 120 times for a warm-up, then once per iteration, and reports heap allocations
// and bytes per step (`per` names it).
template <typename F>
void Measure(benchmark::State& state, const std::string& per, F step) {
    for (int i = 0; i < 120; ++i)
        step();
    heapcount::Count start = heapcount::Now();
    for (auto _ : state)
        step();
    heapcount::Count used = heapcount::Since(start);
    state.counters["allocs/" + per] = benchmark::Counter(static_cast<double>(used.allocations),
                                                         benchmark::Counter::kAvgIterations);
    state.counters["bytes/" + per] =
        benchmark::Counter(static_cast<double>(used.bytes), benchmark::Counter::kAvgIterations);
}

// Frames of the busy scene, idle or with a finger moving to and fro over a widget.
void BusyFrames(benchmark::State& state, bool finger) {
    Engine engine;
    busy::Build();
    int moves = 0;
    if (finger) InputDriver::TouchDown(0, busy::WidgetPoint(0));
    Measure(state, "frame", [&] {
        if (finger)
            InputDriver::TouchMove(
                0, busy::WidgetPoint(0) + Vector2{static_cast<float>(moves++ % 30), 0});
        engine.Step(kFrame);
    });
}

void FrameIdle(benchmark::State& state) {
    BusyFrames(state, false);
}
void FrameWithFinger(benchmark::State& state) {
    BusyFrames(state, true);
}
BENCHMARK(FrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithFinger)->Unit(benchmark::kMicrosecond);

// A tap on a button of the busy scene (two frames): its fades start and its click runs a
// scene listener and a code listener.
void Click(benchmark::State& state) {
    Engine engine;
    busy::Build();
    auto* button = FindObjectsOfType<Button>().front();
    int clicks = 0;
    button->onClick.Bind(*button, [&clicks](Button&) { ++clicks; });
    Subscription code = button->onClick.AddListener([&clicks] { ++clicks; });
    const Vector2 at =
        RectTransformUtility::ScreenCenter(*button->gameObject().GetComponent<RectTransform>());
    Measure(state, "click", [&] {
        InputDriver::TouchDown(0, at);
        engine.Step(kFrame);
        InputDriver::TouchUp(0, at);
        engine.Step(kFrame);
    });
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(Click)->Unit(benchmark::kMicrosecond);

Routine Fade(int frames, float& value) {
    float from = value;
    for (int i = 0; i < frames; ++i) {
        co_await WaitForNextFrame{};
        value = from + static_cast<float>(i);
    }
}

// A frame of the busy scene in which a routine starts; each runs a few frames.
void RoutineStart(benchmark::State& state) {
    Engine engine;
    busy::Build();
    auto& owner = GameObject::Create("Owner").AddComponent<busy::Spinner>();
    float value = 0;
    int frame = 0;
    Measure(state, "frame", [&] {
        owner.StartRoutine(Fade(1 + frame++ % 4, value));
        engine.Step(kFrame);
    });
    benchmark::DoNotOptimize(value);
}
BENCHMARK(RoutineStart)->Unit(benchmark::kMicrosecond);

// A scene of `count` root objects, each with a child and a behaviour.
void RegisterScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    for (int count : {1000, 16000})
        SceneManager::Register("Objects" + std::to_string(count), [count] {
            for (int i = 0; i < count / 2; ++i) {
                GameObject& go = GameObject::Create("Root");
                go.AddComponent<busy::Spinner>();
                GameObject::Create("Child", &go.transform());
            }
        });
    SceneManager::Register("Empty", [] {});
}

// Seconds to unload a loaded scene of `count` objects (by loading an empty one).
double UnloadSeconds(Engine& engine, int count) {
    SceneManager::LoadScene("Objects" + std::to_string(count));
    engine.ApplyPendingSceneLoads();
    SceneManager::LoadScene("Empty");
    auto start = std::chrono::steady_clock::now();
    engine.ApplyPendingSceneLoads();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void UnloadScene(benchmark::State& state) {
    RegisterScenes();
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
        state.SetIterationTime(UnloadSeconds(engine, count));
}
BENCHMARK(UnloadScene)->Arg(1000)->Arg(16000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The unload time of 16,000 objects over that of 1,000 (16 when the cost is linear).
void UnloadRatio(benchmark::State& state) {
    RegisterScenes();
    Engine engine;
    double small = 0, large = 0;
    for (auto _ : state) {
        small += UnloadSeconds(engine, 1000);
        large += UnloadSeconds(engine, 16000);
    }
    state.counters["ratio"] = large / small;
}
BENCHMARK(UnloadRatio)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
