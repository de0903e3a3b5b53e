// bench-deps: engine_core
#include <benchmark/benchmark.h>

#include "engine/core/Json.h"

namespace {

// One object of `state.range(0)` members, about 1 MB at 60000 members.
void BM_ParseWideObject(benchmark::State& state) {
    // Built before the timed loop, so only parsing is measured. Two members give
    // {"member0":0,"member1":1}; the comma is left out before the first.
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? ",\"member" : "\"member") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TryParseJson(text));
    // Total bytes over all iterations, from which the library reports throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseWideObject)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
