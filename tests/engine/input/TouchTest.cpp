/*
 * Checks how raw finger and mouse input becomes finger records and touch events. Input is queued,
 * a world step applies it, and the events of that frame come out as downs, updates and ups, with a
 * tap after the up of its finger. A log turns the events into short strings so that a whole frame
 * can be compared at once. Other tests read the finger records, the GUI flags, the tap limits and
 * the warnings for inconsistent input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputDriver.h"
#include "engine/input/Touch.h"
#include "engine/testing/World.h"
#include "engine/ui/UiKit.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;
using Entries = std::vector<std::string>;

namespace {

// Records every touch event as "<event> <index>" (subscribe it after the World).
struct FingerLog {
    Entries entries;
    // Declared after entries, so the subscriptions are destroyed before the vector that their
    // handlers write to.
    std::vector<Subscription> subs;
    FingerLog() {
        Listen(Touch::OnFingerDown, "down");
        Listen(Touch::OnFingerUpdate, "update");
        Listen(Touch::OnFingerUp, "up");
        Listen(Touch::OnFingerTap, "tap");
    }
    void Listen(Event<const Finger&>& e, std::string what) {
        // The handler keeps a plain pointer to this log, so a copied or moved log would leave its
        // handlers writing to the old object.
        subs.push_back(e.Subscribe([this, what](const Finger& f) {
            entries.push_back(what + " " + std::to_string(f.Index));
        }));
    }
    // Hands over the events since the last call and leaves the log empty, so that the next
    // comparison sees new events alone.
    Entries Take() { return std::exchange(entries, {}); }
};

std::vector<int> Indices() {
    std::vector<int> out;
    for (const Finger& f : Touch::Fingers())
        out.push_back(f.Index);
    return out;
}

// Needs no base class: a finger just calls these two methods on it. The arithmetic is simple
// enough to work by hand: screen point (130, 90) at depth 5 becomes (1.3, 0.9, 5 - 10 = -5).
struct FakeCamera {
    Ray ScreenPointToRay(Vector3 p) const { return Ray({p.x, p.y, -10}, Vector3::forward()); }
    Vector3 ScreenToWorldPoint(Vector3 p) const { return {p.x / 100, p.y / 100, p.z - 10}; }
};

}  // namespace

TEST(Touch, EachFrameRaisesDownsThenUpdatesThenUps) {
    World world;
    FingerLog log;
    world.FingerDown(0, {100, 100});
    world.Step();
    EXPECT_EQ(log.Take(), (Entries{"down 0", "update 0"}));

    world.FingerDown(1, {200, 200});
    world.FingerUp(0, {100, 100});
    world.Step();
    // Although finger 0 was lifted in this step, it still gets its update before its up.
    EXPECT_EQ(log.Take(), (Entries{"down 1", "update 0", "update 1", "up 0", "tap 0"}));
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));  // the lifted finger stays for its frame

    world.Step();
    EXPECT_EQ(log.Take(), (Entries{"update 1"}));
    EXPECT_EQ(Indices(), (std::vector<int>{1}));

    InputDriver::MouseDown({5, 5});
    world.FingerDown(2, {300, 300});  // down and up before one frame: all in that frame
    world.FingerUp(2, {300, 300});
    world.Step();
    // The mouse shows up as finger -1 and comes first among the downs and the updates. Finger 2
    // was pressed and lifted before the step, yet it gets its full set of events.
    EXPECT_EQ(log.Take(),
              (Entries{"down -1", "down 2", "update -1", "update 1", "update 2", "up 2", "tap 2"}));

    // A press that follows a release of the same finger waits for the next frame.
    world.FingerUp(1, {200, 200});
    world.FingerDown(1, {250, 250});
    world.Step();
    EXPECT_EQ(log.Take(), (Entries{"update -1", "update 1", "up 1", "tap 1"}));
    world.Step();
    EXPECT_EQ(log.Take(), (Entries{"down 1", "update -1", "update 1"}));
}

TEST(Touch, FingerRecordFollowsTheTouch) {
    World world;
    world.FingerDown(0, {100, 100});
    world.Step();
    const Finger& down = Touch::Fingers().front();
    EXPECT_TRUE(down.Down && down.Set);
    EXPECT_FLOAT_EQ(down.Age, 0);
    world.FingerMove(0, {130, 90});
    world.Step(0.1f);
    const Finger& f = Touch::Fingers().front();
    EXPECT_FALSE(f.Down);
    EXPECT_EQ(f.ScreenPosition, Vector2(130, 90));
    EXPECT_EQ(f.LastScreenPosition, Vector2(100, 100));
    // The current position minus that of the frame before: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(f.ScreenDelta(), Vector2(30, -10));
    EXPECT_EQ(f.StartScreenPosition, Vector2(100, 100));
    EXPECT_FLOAT_EQ(f.Age, 0.1f);
    world.Step();
    // A frame without a move brings the last position up to the current one, so the delta falls
    // back to zero.
    EXPECT_EQ(Touch::Fingers().front().ScreenDelta(), Vector2::zero());

    FakeCamera camera;
    Ray ray = f.GetRay(camera);
    EXPECT_EQ(ray.origin, Vector3(130, 90, -10));
    EXPECT_EQ(f.GetWorldPosition(5, camera), Vector3(1.3f, 0.9f, -5));

    InputDriver::MouseMove({50, 50});  // hovering is no finger
    world.Step();
    EXPECT_EQ(Indices(), (std::vector<int>{0}));
    InputDriver::MouseDown({50, 50});
    world.Step();
    EXPECT_EQ(Indices(), (std::vector<int>{-1, 0}));
    EXPECT_TRUE(Touch::Fingers().front().IsMouse());
}

TEST(Touch, StartedOverGuiIsFixedAtThePressAndIsOverGuiIsLive) {
    // Declared before the World so that it outlives the widgets that record into it.
    Entries order;
    World world;
    GameObject& canvas = MakeCanvas();
    Image& panel = MakeImage("Panel", canvas, {0, 0, 100, 100});
    Record(panel.gameObject(), order);
    // Writes into the same list as the panel's own events, which makes the order between the two
    // visible.
    Subscription sub = Touch::OnFingerDown.Subscribe([&](const Finger& f) {
        order.push_back(std::string("finger down, over gui ") + (f.IsOverGui() ? "yes" : "no"));
    });

    world.FingerDown(0, {50, 50});
    world.FingerDown(1, {500, 500});
    world.Step();
    EXPECT_EQ(order, (Entries{"finger down, over gui yes", "finger down, over gui no",
                              "enter:Panel", "down:Panel"}));  // the widgets hear it after
    // The fingers trade places: finger 0 leaves the panel and finger 1 moves onto it. The flag set
    // at the press must stay as it was, while IsOverGui must follow the new positions.
    world.FingerMove(0, {500, 500});
    world.FingerMove(1, {50, 50});
    world.Step();
    const auto& fingers = Touch::Fingers();
    EXPECT_TRUE(fingers[0].StartedOverGui);
    EXPECT_FALSE(fingers[0].IsOverGui());
    EXPECT_FALSE(fingers[1].StartedOverGui);
    EXPECT_TRUE(fingers[1].IsOverGui());
}

TEST(Touch, TapsAreShortAndNearlyStill) {
    struct Case {
        const char* name;
        int heldFrames;
        float moved;
        int referenceDpi;  // the screen has 400
        bool tap;
    };
    // The last two rows move the same 80 pixels. A reference DPI of 200 on a screen of 400 scales
    // the distance by 0.5, so the move counts as 40 and still passes as a tap.
    const Case cases[] = {
        {"quick", 1, 0, 0, true},
        {"long press", 30, 0, 0, false},
        {"swipe", 1, 80, 0, false},
        {"short move at a lower reference DPI", 1, 80, 200, true},
    };
    for (const Case& c : cases) {
        World world;
        FingerLog log;
        Touch::SetReferenceDpi(c.referenceDpi);
        world.FingerDown(0, {100, 100});
        world.Frames(c.heldFrames);
        world.FingerUp(0, {100 + c.moved, 100});
        world.Step();
        // A tap is raised after the up of its finger, so it is the last entry if there is one;
        // otherwise the last entry is "up 0".
        bool tapped = log.entries.back() == "tap 0";
        EXPECT_EQ(tapped, c.tap) << c.name;
    }
}

TEST(Touch, ScalingFactorAndDampening) {
    World world;
    EXPECT_FLOAT_EQ(Touch::ScalingFactor(), 1);  // no reference DPI
    Touch::SetReferenceDpi(200);
    // The reference DPI divided by the screen's: 200 / 400.
    EXPECT_FLOAT_EQ(Touch::ScalingFactor(), 0.5f);
    CanvasScreen::SetDpi(0);  // an unknown screen DPI
    EXPECT_FLOAT_EQ(Touch::ScalingFactor(), 1);
    // A negative reference is stored as 0, the value that turns scaling off.
    Touch::SetReferenceDpi(-5);
    EXPECT_EQ(Touch::ReferenceDpi(), 0);

    struct Case {
        float dampening, dt, factor;
    };
    // The factors follow 1 - exp(-dampening * dt): 50 * 0.02 = 1 gives 1 - 1/e, and zero dampening
    // or zero time gives 0. A negative dampening is a case of its own and gives the full factor of
    // 1.
    const Case cases[] = {
        {-1, 0.02f, 1}, {0, 0.02f, 0}, {50, 0.02f, 1 - std::exp(-1.0f)}, {10, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Touch::GetDampenFactor(c.dampening, c.dt), c.factor) << c.dampening;
}

TEST(Touch, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    World world;
    FingerLog log;
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton("Button", canvas, {400, 400, 100, 100});
    int clicks = 0;
    Subscription sub = button.onClick.AddListener([&] { ++clicks; });
    Touch::SetMultiTouchEnabled(false);
    world.FingerDown(0, {100, 100});
    world.Step();
    log.Take();
    // The tap lasts two frames, and the two updates belong to the finger already held. The tapping
    // finger raises no event and does not reach the button; the same tap clicks once finger 0 is
    // up.
    world.Tap({450, 450}, 1);
    EXPECT_EQ(log.Take(), (Entries{"update 0", "update 0"}));
    EXPECT_EQ(clicks, 0);
    world.FingerUp(0, {100, 100});
    world.Step();
    world.Tap({450, 450}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(Touch, InconsistentInputIsDroppedWithAWarning) {
    World world;
    FingerLog log;
    // Finger 3 lifts without having gone down, and finger 0 goes down twice. Both are dropped, so
    // the second press must not move finger 0 to (10, 10).
    world.FingerUp(3, {0, 0});
    world.FingerDown(0, {0, 0});
    world.FingerDown(0, {10, 10});
    world.Step();
    EXPECT_EQ(log.Take(), (Entries{"down 0", "update 0"}));
    EXPECT_EQ(world.CountLogs(LogType::Warning, "finger 3 is not down"), 1);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "finger 0 is already down"), 1);
    EXPECT_EQ(Touch::Fingers().front().ScreenPosition, Vector2(0, 0));
}
