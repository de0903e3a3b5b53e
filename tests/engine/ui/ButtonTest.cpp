/*
 * Drives buttons through simulated finger input and checks when a click is raised, in what order
 * listeners run and which look the button shows. The tests build a World first, then a canvas and
 * its widgets, send touches at screen points and step frames so that the input is processed.
 * Clicks counts what a button raises, while LookProbe records state transitions as they happen.
 * Both keep their results in plain members that the tests read after the steps.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

struct Clicks {
    int count = 0;
    Subscription subscription;
    // The listener captures this, so a Clicks must stay where it was constructed. Because
    // subscription is declared after count, it is destroyed first, and the listener is gone before
    // the counter it writes to.
    explicit Clicks(Button& b) : subscription(b.onClick.AddListener([this] { ++count; })) {}
};

// A recorder of the looks a selectable goes through.
class LookProbe : public Button {
public:
    std::vector<SelectionState> looks;

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        // The base class does the real transition, tint included; without this call the image
        // colours checked below would not change.
        Button::DoStateTransition(state, instant);
        looks.push_back(state);
    }
};

}  // namespace

TEST(Button, ClicksOnlyWhenPressedAndReleasedOverIt) {
    struct Gesture {
        const char* name;
        std::vector<Vector2> path;  // down at the first point, moves, up at the last
        int clicks;
    };
    // The button spans 100 to 200 on both axes, so the first point is inside it and the second
    // well outside.
    const Vector2 in{150, 150}, out{600, 600};
    const Gesture gestures[] = {
        {"tap", {in, in}, 1},
        {"down inside, up outside", {in, out, out}, 0},
        {"down outside, up inside", {out, in, in}, 0},
        {"out and back in", {in, out, in, in}, 1},
    };
    for (const Gesture& g : gestures) {
        World world;
        GameObject& canvas = MakeCanvas();
        Clicks clicks(MakeButton("Button", canvas, {100, 100, 100, 100}));
        world.FingerDown(0, g.path.front());
        world.Step();
        // Only the points between the first and the last are moves. A tap has two points, so the
        // loop does not run; "out and back in" moves to out and then to in before the release.
        for (std::size_t i = 1; i + 1 < g.path.size(); ++i) {
            world.FingerMove(0, g.path[i]);
            world.Step();
        }
        world.FingerUp(0, g.path.back());
        world.Step();
        EXPECT_EQ(clicks.count, g.clicks) << g.name;
    }
}

TEST(Button, IgnoresClicksWhenItCannotReact) {
    struct Case {
        const char* name;
        void (*disable)(Button&);
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"group not interactable",
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }},
        {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& canvas = MakeCanvas();
        // Both buttons share one rect, so a click counted here means that the tap went through the
        // upper button.
        Button& below = MakeButton("Below", canvas, {100, 100, 100, 100});
        Button& button = MakeButton("Button", canvas, {100, 100, 100, 100});
        Clicks clicks(button), belowClicks(below);
        c.disable(button);
        world.Tap({150, 150});
        // Calling Press directly must be refused as well, so the zero below covers both the touch
        // and the call from code.
        button.Press();
        EXPECT_EQ(clicks.count, 0) << c.name;
        // Its image still lies on top unless the object is gone.
        EXPECT_EQ(belowClicks.count, button.gameObject().activeSelf() ? 0 : 1) << c.name;
    }
}

TEST(Button, SceneListenersRunBeforeCodeListeners) {
    struct Target : Behaviour {
        std::vector<std::string>* order = nullptr;
        void Hit() { order->push_back("scene target"); }
    };
    std::vector<std::string> order;
    World world;
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton("Button", canvas, {100, 100, 100, 100});
    // Added before the scene listeners are bound, yet expected last: the kind of listener decides
    // the order, not the time of registration.
    Subscription code = button.onClick.AddListener([&] { order.push_back("code"); });
    Target& target = GameObject::Create("Target").AddComponent<Target>();
    target.order = &order;
    button.onClick.Bind(target, &Target::Hit);
    button.onClick.Bind([&] { order.push_back("scene free"); });

    world.Click(button);
    EXPECT_EQ(order, (std::vector<std::string>{"scene target", "scene free", "code"}));

    order.clear();
    DestroyImmediate(&target.gameObject());  // a destroyed scene target is skipped
    code.Reset();
    world.Click(button);
    EXPECT_EQ(order, (std::vector<std::string>{"scene free"}));
    // The binding to the destroyed target is skipped when invoked but stays in the list, so the
    // count is still two.
    EXPECT_EQ(button.onClick.GetPersistentEventCount(), 2u);
}

TEST(Button, LookFollowsThePressAndResetsWhenDisabled) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Probe", canvas, {100, 100, 100, 100});
    Image& image = go.AddComponent<Image>();
    // Added after the Image, which the probe is expected to take as its target graphic without
    // being told.
    LookProbe& probe = go.AddComponent<LookProbe>();
    EXPECT_EQ(probe.targetGraphic.Get(), &image);

    world.FingerDown(0, {150, 150});
    world.Step();
    EXPECT_EQ(probe.currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(probe.looks.back(), SelectionState::Pressed);
    world.Seconds(0.2f);  // the tint fade has run
    EXPECT_EQ(image.rendererColor(), probe.colors.pressedColor);

    // Disabled with the finger still down. The press and the tint must be dropped within this
    // call, as no frame runs before the checks.
    probe.SetEnabled(false);
    EXPECT_FALSE(probe.pressState().pointerDown);
    EXPECT_EQ(image.rendererColor(), probe.colors.normalColor);
    // The finger lifts while the probe is disabled, so enabling it again finds no press to resume
    // and the state is Normal.
    world.FingerUp(0, {150, 150});
    world.Step();
    probe.SetEnabled(true);
    EXPECT_EQ(probe.currentSelectionState(), SelectionState::Normal);

    world.Tap({150, 150});
    EXPECT_EQ(probe.currentSelectionState(), SelectionState::Selected);
    world.Tap({600, 600});  // a press on nothing clears the selection
    EXPECT_EQ(probe.currentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);

    // The group's change has to reach the probe at once, since no step follows before the recorded
    // look is read.
    probe.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(probe.looks.back(), SelectionState::Disabled);
}
