/*
 * Tests coroutine helpers that call back after a time or a number of frames, a wrapper that keeps
 * the last value a coroutine yields, and some helpers for layers, files, curves and scrolling.
 * Routines run on a component of a live object, and the test advances the world by hand to see in
 * which frame a callback arrives. World time and the time scale decide the delays, so the order of
 * steps and scale changes matters in these tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <system_error>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/utils/RoutineWithResult.h"
#include "framework/utils/RuntimeUtils.h"

using namespace engine;
using Brightforge::Utils::RoutineWithResult;
using Brightforge::Utils::RuntimeUtils;
using engine::testing::World;

namespace {
// Adds nothing to Behaviour; it only gives the routines a component to run on.
struct Host : Behaviour {};
}  // namespace

TEST(RuntimeUtils, DelayWaitsScaledTimeAtLeastOneFrame) {
    World world;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    int calls = 0;
    host.StartRoutine(RuntimeUtils::CR_Delay(&host, 0, [&] { ++calls; }));
    // Even a delay of 0 does not call back from inside StartRoutine, so callers can rely on the
    // rest of their frame running first.
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1);
    Time::SetTimeScale(0);
    host.StartRoutine(RuntimeUtils::CR_Delay(&host, 0.1f, [&] { ++calls; }));
    // With a scale of 0 a whole second adds nothing to the wait; the same routine finishes only
    // after the scale is back at 1.
    world.Seconds(1);
    EXPECT_EQ(calls, 1);
    Time::SetTimeScale(1);
    world.Seconds(0.2f);
    EXPECT_EQ(calls, 2);
    host.StartRoutine(RuntimeUtils::CR_Delay(&host, 0.1f, nullptr));  // empty callback: just ends
    host.StartRoutine(RuntimeUtils::CR_Delay(&host, 0.1f, [&] { ++calls; }));
    host.gameObject().SetActive(false);  // deactivated before the wait ends: never calls back
    world.Seconds(0.5f);
    EXPECT_EQ(calls, 2);
}

TEST(RuntimeUtils, DelayFramesCountsEndsOfFrames) {
    World world;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> calls;
    host.StartRoutine(RuntimeUtils::CR_DelayFrames(&host, 0, [&] { calls.push_back("zero"); }));
    host.StartRoutine(
        RuntimeUtils::CR_DelayFrames(&host, -3, [&] { calls.push_back("negative"); }));
    // Unlike a delay of 0 seconds, zero or fewer frames calls back inside StartRoutine, before any
    // frame has run.
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "negative"}));
    // Starting from Update matters: the end of that same frame is the first of the two counted, so
    // the callback comes one frame later, not two.
    struct Starter : Behaviour {
        int startedIn = 0, calledIn = 0;
        void Update() override {
            // Zero means not started yet, which keeps Update from launching a routine in every
            // frame.
            if (startedIn) return;
            startedIn = Time::frameCount();
            StartRoutine(
                RuntimeUtils::CR_DelayFrames(this, 2, [this] { calledIn = Time::frameCount(); }));
        }
    };
    auto& starter = host.gameObject().AddComponent<Starter>();
    world.Frames(4);
    EXPECT_EQ(starter.calledIn,
              starter.startedIn + 1);  // end of the frame after the one it started in
}

TEST(RuntimeUtils, LayersFilesAndCurves) {
    World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    GameObject& grandchild = GameObject::Create("Grandchild", &child.transform());
    RuntimeUtils::SetLayerRecursively(root, 5);
    EXPECT_EQ(grandchild.layer, 5);

    auto file = world.dataPath() / "text.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << "héllo";
    EXPECT_EQ(RuntimeUtils::ReadAllText(file.string()), "héllo");
    try {
        // A missing file is reported as a logic_error, whereas a failed read below gives a
        // system_error; neither type derives from the other.
        RuntimeUtils::ReadAllText((world.dataPath() / "missing.txt").string());
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The file does not exist and can not be read.");
    }
    // A regular file whose reading fails (its first page is not mapped) is an error, not "".
    EXPECT_THROW(RuntimeUtils::ReadAllText("/proc/self/mem"), std::system_error);
    EXPECT_EQ(RuntimeUtils::GetCurveTime(AnimationCurve()), 0.0f);
    EXPECT_EQ(RuntimeUtils::GetCurveTime(AnimationCurve::Linear(0, 0, 1.5f, 1)), 1.5f);
}

TEST(RoutineWithResult, KeepsLastProducedValue) {
    World world;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    auto producer = []() -> Routine {
        // Waiting before the first yield leaves the result empty right after construction, which
        // the first check relies on.
        co_await WaitForNextFrame{};
        co_yield std::string("first");
        co_yield std::string("last");
    };
    RoutineWithResult r(host, producer());
    EXPECT_FALSE(r.result().has_value());
    world.Frames(5);
    EXPECT_FALSE(r.routine.IsRunning());
    // Each yield replaces the stored value, and the last one stays readable after the routine has
    // ended.
    EXPECT_EQ(std::any_cast<std::string>(r.result()), "last");
}

TEST(RuntimeUtils, CenterOnItem) {
    World world;
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    auto& view = GameObject::CreateWith<RectTransform>("View", &canvas.transform());
    auto& scroll = view.AddComponent<ScrollRect>();
    // The cast holds because the object was created with a RectTransform in place of the plain
    // Transform; the same goes for the content and the item.
    auto& viewRect = static_cast<RectTransform&>(view.transform());
    viewRect.SetSizeDelta({100, 200});
    auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
    auto& contentRect = static_cast<RectTransform&>(content.transform());
    contentRect.SetSizeDelta({100, 1000});
    scroll.content = &contentRect;
    auto& item = GameObject::CreateWith<RectTransform>("Item", &content.transform());
    auto& itemRect = static_cast<RectTransform&>(item.transform());
    itemRect.SetSizeDelta({100, 100});
    itemRect.SetAnchoredPosition({0, -450});
    // reference 1000 - 100 = 900; v = |(-450 + 25) / 900|; p = 1 - v; times 1 + 100 / 1000
    float expected = (1.0f - 425.0f / 900.0f) * 1.1f;
    EXPECT_NEAR(RuntimeUtils::CenterOnItem(itemRect, scroll, false), expected, 1e-4);
    // The height of the content is a divisor in the formula, so a height of 0 is answered with 0
    // and not with a division by zero.
    contentRect.SetSizeDelta({100, 0});
    EXPECT_EQ(RuntimeUtils::CenterOnItem(itemRect, scroll, false), 0.0f);
}
