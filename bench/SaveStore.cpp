// bench-deps: framework_save engine_testing GTest::gtest
#include <benchmark/benchmark.h>

#include "engine/testing/World.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"

namespace {

// A saveable with a few hundred members of the usual kinds.
struct WideRecord : SaveableBehaviour {
    // 300 members in all, 100 of each type, with equal values within a type.
    std::vector<int> ints = std::vector<int>(100, 7);
    std::vector<float> floats = std::vector<float>(100, 0.25f);
    std::vector<std::string> texts = std::vector<std::string>(100, "part-id");

    // The prefix keeps names unique across the three lists: i0, f0 and s0 are separate members.
    // Names depend on position, so a list of another length describes other members.
    void DescribeSaved(SaveMembers& m) override {
        for (size_t i = 0; i < ints.size(); ++i)
            m.Field("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            m.Field("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < texts.size(); ++i)
            m.Field("s" + std::to_string(i), texts[i]);
    }
    // Must return this very class; a subclass with more members would need its own override.
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override {
        return std::make_unique<WideRecord>();
    }
};

void BM_SaveThenLoad(benchmark::State& state) {
    engine::testing::World world;
    SaveManager* manager = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::Create("SaveManager");
        manager = &go.AddComponent<SaveManager>();
        go.AddComponent<SaveMetaData>();
        engine::GameObject::Create("Record").AddComponent<WideRecord>();
    });
    // Each iteration writes all members and then reads them back, so the time covers both
    // directions.
    for (auto _ : state) {
        manager->Save();
        manager->Load();
    }
}
BENCHMARK(BM_SaveThenLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
