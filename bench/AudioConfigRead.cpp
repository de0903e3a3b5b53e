// bench-deps: engine_audio engine_core
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioConfig.h"
#include "engine/core/Json.h"

namespace {

// An audio configuration of `n` buses, `n` sound groups each on its own bus, `n` playlists
// and one snapshot naming every bus: every name is checked once.
engine::Json WideConfiguration(int n) {
    engine::Json buses = engine::Json::array();
    engine::Json groups = engine::Json::array();
    engine::Json playlists = engine::Json::array();
    engine::Json volumes = engine::Json::object();
    for (int i = 0; i < n; ++i) {
        std::string bus = "bus" + std::to_string(i);
        buses.push_back({{"name", bus}});
        groups.push_back({{"name", "group" + std::to_string(i)},
                          {"busName", bus},
                          {"variations", {{{"clip", "c"}, {"length", 1}}}}});
        playlists.push_back({{"name", "playlist" + std::to_string(i)},
                             {"songs", {{{"clip", "s"}, {"length", 1}}}}});
        volumes[bus] = 0.5;
    }
    return {{"buses", buses},
            {"groups", groups},
            {"playlists", playlists},
            {"snapshots", {{{"name", "Default"}, {"busVolumes", volumes}}}}};
}

// Reading costs time linear in the number of entries (the reported complexity is O(N)); a
// search per name would make it quadratic.
void BM_ReadWideConfiguration(benchmark::State& state) {
    const engine::Json json = WideConfiguration(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto config = engine::AudioConfig::FromJson(engine::JsonReader(json, "Wide"));
        benchmark::DoNotOptimize(config);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadWideConfiguration)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
