// bench-deps: engine_anim engine_core
#include <benchmark/benchmark.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Json.h"

namespace {

// A controller of `n` bool parameters and one layer of `n` states, each state with a
// transition to the next state on its own parameter: every name is looked up once.
engine::Json WideController(int n) {
    engine::Json parameters = engine::Json::array();
    engine::Json states = engine::Json::array();
    for (int i = 0; i < n; ++i) {
        std::string parameter = "p" + std::to_string(i);
        parameters.push_back({{"name", parameter}, {"type", "Bool"}});
        engine::Json transition = {{"to", "s" + std::to_string((i + 1) % n)},
                                   {"conditions", {{{"parameter", parameter}, {"mode", "If"}}}}};
        states.push_back({{"name", "s" + std::to_string(i)}, {"transitions", {transition}}});
    }
    return {{"name", "Wide"},
            {"parameters", parameters},
            {"layers", {{{"name", "Base"}, {"defaultState", "s0"}, {"states", states}}}}};
}

// Reading and checking costs time linear in the number of states and parameters (the
// reported complexity is O(N)); a search per lookup would make it quadratic.
void BM_ReadWideController(benchmark::State& state) {
    const engine::Json json = WideController(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto controller = engine::AnimatorController::FromJson(engine::JsonReader(json, "Wide"));
        benchmark::DoNotOptimize(controller);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadWideController)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
