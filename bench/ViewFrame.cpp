// bench-deps: engine_view engine_testing
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "tests/engine/slicing/MeshBuilders.h"

namespace {
// Counts calls to operator new from any thread. BM_BusyFrame only uses differences between two
// readings, so what was allocated earlier doesn't matter.
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of the program is counted (malloc and free underneath).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough: only the number counts, and no other data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form instead of the plain one, so both must hand the memory
// back to free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 1170;

// A wall of 10 columns and 20 rows at depths 8 to 10, lit by one sun. Object 137 is in column 7,
// row 13, at (3, 4.2, 10). The mesh is shared, but each object has its own material.
void BuildMeshes() {
    auto mesh = std::make_shared<Mesh>(engine::testing::Box());
    mesh->RecalculateBounds();
    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>().type = LightType::Directional;
    sun.transform().SetEulerAngles({50, -30, 0});
    for (int i = 0; i < 200; ++i) {
        GameObject& go = GameObject::Create("Mesh " + std::to_string(i));
        go.transform().SetPosition(
            {(i % 10 - 4.5f) * 1.2f, (i / 10 % 20 - 9.5f) * 1.2f, 8.0f + i % 3});
        go.transform().SetEulerAngles({i * 7.0f, i * 13.0f, 0});
        go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        auto material = std::make_shared<Material>("Standard");
        // Hue runs once round the colour circle; every tenth object gets alpha 0.5, 20 of the 200.
        material->SetColor(Color::HSVToRGB(i / 200.0f, 0.6f, 0.9f) *
                           Color(1, 1, 1, i % 10 ? 1 : 0.5f));
        go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    }
}

// Emission over time is off and each system is filled to its limit of 500 in one go. With a
// lifetime of 1000 the particles outlast the run's simulated frames unless it is very long, so the
// load stays at 2,000.
void BuildParticles() {
    for (int i = 0; i < 4; ++i) {
        GameObject& go = GameObject::Create("Particles " + std::to_string(i));
        go.transform().SetPosition({i * 2.0f - 3, 0, 5});
        auto& system = go.AddComponent<ParticleSystem>();
        system.main.maxParticles = 500;
        system.main.startLifetime = 1000;
        system.main.startSpeed = 0.5f;
        system.main.startSize = 0.2f;
        system.emission.rateOverTime = 0;
        system.Emit(500);
    }
}

void BuildCanvas() {
    GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        GameObject& go = GameObject::CreateWith<RectTransform>("Widget " + std::to_string(i),
                                                               &canvas.transform());
        // Holds because CreateWith made the transform a RectTransform; for another type this cast
        // would throw.
        auto& rect = dynamic_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta({100, 40});
        // Anchored to one corner in five columns and 20 rows. Widget 7 is in column 2, row 1, at
        // (270, 85); a pitch of 105 leaves a gap of 5 between widgets 100 wide.
        rect.SetAnchoredPosition({60.0f + (i % 5) * 105, 30.0f + (i / 5) * 55});
        // Odd widgets are images sharing seven sprite names, even ones are labels whose colour tag
        // splits the text into two styles.
        if (i % 2) {
            go.AddComponent<Image>().sprite = "icon_" + std::to_string(i % 7);
        } else {
            auto& text = go.AddComponent<Text>();
            text.SetFontSize(18);
            text.SetText("Label <color=#FFCC00>" + std::to_string(i) + "</color>");
        }
    }
}

void BM_BusyFrame(benchmark::State& state) {
    engine::testing::World world;
    std::string error;
    auto view = View::OpenOffscreen(kWidth, kHeight, error);
    // Without an offscreen view the benchmark is reported as skipped with the reason, and the
    // scene is never built.
    if (!view) {
        state.SkipWithError(("no offscreen view: " + error).c_str());
        return;
    }
    world.Build([] {
        GameObject& camera = GameObject::Create("Camera");
        camera.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
        BuildMeshes();
        BuildParticles();
        BuildCanvas();
    });
    world.Frames(2);
    view->Present();  // glyphs, placeholders and buffers are made in the first frame
    long frames = 0, allocated = 0;
    for (auto _ : state) {
        // The world's step runs with the clock stopped and before the first reading, so time and
        // allocations both cover Present and not the scene update.
        state.PauseTiming();
        world.Step();
        const long before = allocations.load();
        state.ResumeTiming();
        view->Present();
        state.PauseTiming();
        allocated += allocations.load() - before;
        ++frames;
        state.ResumeTiming();
    }
    // The lower bound of 1 avoids dividing by zero if no frame ran.
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / std::max(frames, 1L);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
