// bench-deps: engine_physics
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

// 500 boxes piled on a ground box, kept awake, then one fixed step and 1,000 downward
// raycasts over the pile per iteration.
void StepAndRaycast(benchmark::State& state) {
    Engine engine;
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>().SetSize({60, 1, 60});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 500; ++i) {
        GameObject& go = GameObject::Create("Crate");
        // Five layers of 10 by 10 crates, 2 apart sideways and 1.5 in height. Crate 237 is in
        // layer 2, row 3, column 7: (5, 4, -3).
        go.transform().SetPosition(
            {(i % 10) * 2.0f - 9.0f, 1.0f + (i / 100) * 1.5f, ((i / 10) % 10) * 2.0f - 9.0f});
        go.AddComponent<BoxCollider>();
        bodies.push_back(&go.AddComponent<Rigidbody>());
    }
    for (int i = 0; i < 50; ++i)
        engine.Step(0.02f);  // let the pile settle

    int hits = 0;
    for (auto _ : state) {
        // Sleeping bodies cost a solver little, so without this the settled pile would make later
        // steps look cheaper.
        for (Rigidbody* rb : bodies)
            rb->WakeUp();
        engine.Step(0.02f);
        for (int r = 0; r < 1000; ++r) {
            RaycastHit hit;
            // 40 columns 0.5 apart by 25 rows 0.8 apart, from height 50; the last ray, 999, starts
            // at x = 9.5, z = 9.2.
            Vector3 origin{(r % 40) * 0.5f - 10.0f, 50.0f, (r / 40) * 0.8f - 10.0f};
            hits += Physics::Raycast(origin, Vector3::down(), hit);
        }
    }
    benchmark::DoNotOptimize(hits);
    // One item is a whole iteration: the step and its 1,000 rays.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StepAndRaycast)->Unit(benchmark::kMillisecond);

}  // namespace
