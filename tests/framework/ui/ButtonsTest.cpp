/*
 * Drives four UI widgets with simulated fingers and calls from code, then compares their state and
 * the events they raised. Each fixture owns a World and the widgets in it, and listeners append
 * words to a Heard list, so a test can check the order of events as well as the outcome. Raw
 * finger calls are followed by a step of the World before anything is checked, while changes made
 * from code are checked at once. The hold tests step in fixed ticks, because their results depend
 * on summed frame time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiKit.h"
#include "framework/ui/DraggableButton.h"
#include "framework/ui/HoldOrTapButton.h"
#include "framework/ui/RadioToggle.h"
#include "framework/ui/TextTintButton.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;
using Heard = std::vector<std::string>;

namespace {

template <typename T>
T& MakeWidget(std::string name, GameObject& parent, Rect r) {
    GameObject& go = MakeRect(std::move(name), parent, r);
    go.AddComponent<Image>();
    return go.AddComponent<T>();
}

// The listener keeps references to both the toggle and the list, so both must outlive the
// subscription. Tests declare the list before the subscriptions, which destroys it after them.
Subscription Listen(Toggle& t, Heard& heard) {
    return t.onValueChanged.AddListener(
        [&heard, &t](bool on) { heard.push_back(t.name() + (on ? " on" : " off")); });
}

// Three radio toggles A, B, C side by side under one canvas, started.
struct Radios {
    World world;
    RadioToggle *a = nullptr, *b = nullptr, *c = nullptr;

    Radios() {
        // One Build for all three, so that no toggle wakes before its siblings exist; the step
        // after it lets them start and settle on A.
        world.Build([&] {
            GameObject& canvas = MakeCanvas();
            a = &MakeWidget<RadioToggle>("A", canvas, {0, 0, 100, 100});
            b = &MakeWidget<RadioToggle>("B", canvas, {100, 0, 100, 100});
            c = &MakeWidget<RadioToggle>("C", canvas, {200, 0, 100, 100});
        });
        world.Step();
    }
    std::vector<bool> States() const { return {a->isOn(), b->isOn(), c->isOn()}; }
};

}  // namespace

TEST(RadioToggle, GroupWithNoneOnStartsWithTheFirstToStartOn) {
    Radios r;
    EXPECT_EQ(r.States(), (std::vector<bool>{true, false, false}));
}

TEST(RadioToggle, TappingAnotherLeavesOnlyItOnThroughTheCascade) {
    Radios r;
    Heard heard;
    Subscription sa = Listen(*r.a, heard), sb = Listen(*r.b, heard), sc = Listen(*r.c, heard);
    r.world.Click(*r.b);
    EXPECT_EQ(r.States(), (std::vector<bool>{false, true, false}));
    // Comparing the whole list checks the switching inside the cascade too: a listener on B hears
    // it go off in between, although B ends on.
    EXPECT_EQ(heard, (Heard{"B on", "B off", "A off", "B on"}));  // B: on, off, on; A: off

    heard.clear();
    r.c->SetIsOn(true);  // from code, too
    EXPECT_EQ(r.States(), (std::vector<bool>{false, false, true}));
}

TEST(RadioToggle, SwitchingTheOnlyOneOffTurnsItStraightBackOn) {
    Radios r;
    Heard heard;
    Subscription sa = Listen(*r.a, heard);
    r.world.Click(*r.a);
    EXPECT_EQ(r.States(), (std::vector<bool>{true, false, false}));
    // A's own reaction to going off runs before this listener is reached. The last word heard is
    // therefore "A off" while A is on, so only isOn() gives the settled state.
    EXPECT_EQ(heard, (Heard{"A on", "A off"}));  // the inner switch-on is heard first

    // Toggles under another parent, or on inactive objects, are not of the group.
    r.b->gameObject().SetActive(false);
    // Sets the flag on the hidden B without starting a cascade, so B reads on while A is on too.
    // If B still counted, A could be switched off below and stay off.
    r.b->SetIsOnWithoutNotify(true);
    RadioToggle* d = nullptr;
    r.world.Build([&] {
        GameObject& other = MakeCanvas("Other");
        d = &MakeWidget<RadioToggle>("D", other, {0, 200, 100, 100});
    });
    r.world.Step();
    EXPECT_TRUE(d->isOn());  // its own group had none on
    // B and D both read on here. A coming back on shows that neither was counted as another lit
    // toggle of A's group.
    r.a->SetIsOn(false);
    EXPECT_TRUE(r.a->isOn());
    EXPECT_TRUE(d->isOn());
}

TEST(RadioToggle, GroupIsTheDirectSiblingsNotDeeperToggles) {
    Radios r;
    RadioToggle* nested = nullptr;
    r.world.Build([&] {
        GameObject& panel =
            MakeRect("Panel", r.a->transform().parent()->gameObject(), {0, 200, 300, 100});
        nested = &MakeWidget<RadioToggle>("Nested", panel, {0, 200, 100, 100});
    });
    r.world.Step();
    EXPECT_TRUE(nested->isOn());  // alone in its own group
    EXPECT_EQ(r.States(), (std::vector<bool>{true, false, false}));
    r.c->SetIsOn(true);
    EXPECT_TRUE(nested->isOn());
    EXPECT_EQ(r.States(), (std::vector<bool>{false, false, true}));
    // C is on at this point, so a group that reached up to the panel's siblings would let the
    // nested toggle stay off.
    nested->SetIsOn(false);
    EXPECT_TRUE(nested->isOn());  // the only one of its group
    EXPECT_TRUE(r.c->isOn());
}

namespace {

// The callbacks capture this, so a Draggable must stay at the address where it was constructed.
struct Draggable {
    World world;
    DraggableButton* button = nullptr;
    int clicks = 0;
    Heard drags;
    // Declared last and so destroyed first, before the counter its listener writes to.
    Subscription clicked;

    Draggable() {
        GameObject& canvas = MakeCanvas();
        button = &MakeWidget<DraggableButton>("Floating", canvas, {100, 100, 300, 300});
        clicked = button->onClick.AddListener([this] { ++clicks; });
        button->onBeginDragEvent.Bind([this] { drags.push_back("begin"); });
        button->onDragEvent.Bind([this] { drags.push_back("drag"); });
        button->onEndDragEvent.Bind([this] { drags.push_back("end"); });
    }
    Vector2 Position() const {
        Vector3 p = button->transform().position();
        return {p.x, p.y};
    }
};

}  // namespace

TEST(DraggableButton, DragMovesItAndTheReleaseDoesNotClickButATapDoes) {
    Draggable d;
    Vector2 start = d.Position();
    Vector2 to = Centre(*d.button) + Vector2{200, 100};
    d.world.Drag(Centre(*d.button), to, 4);
    EXPECT_EQ(d.clicks, 0);
    EXPECT_FALSE(d.button->IsDragging());
    EXPECT_EQ(d.drags.front(), "begin");
    EXPECT_EQ(d.drags.back(), "end");
    EXPECT_GE(d.drags.size(), 3u);
    // The button keeps the offset the finger had when the drag began.
    Vector2 now = d.Position();
    EXPECT_NEAR(now.x, to.x - d.button->inputOffset().x, 1e-3f);
    EXPECT_NEAR(now.y, to.y - d.button->inputOffset().y, 1e-3f);
    // The finger travels 200, but the distance it covers before the drag begins goes into the
    // offset and does not move the button, so the test asks only for more than 100.
    EXPECT_GT(now.x - start.x, 100);
    EXPECT_FLOAT_EQ(d.button->transform().position().z, 0);

    d.world.Click(*d.button);
    EXPECT_EQ(d.clicks, 1);
}

TEST(DraggableButton, MadeUninteractableMidDragStaysDraggingAndSwallowsClicks) {
    Draggable d;
    Vector2 from = Centre(*d.button);
    d.world.FingerDown(0, from);
    d.world.Step();
    d.world.FingerMove(0, from + Vector2{60, 0});
    d.world.Step();
    ASSERT_TRUE(d.button->IsDragging());
    d.button->SetInteractable(false);
    d.world.FingerUp(0, from + Vector2{60, 0});
    d.world.Step();
    EXPECT_TRUE(d.button->IsDragging());  // the end of the drag was ignored

    d.button->SetInteractable(true);
    // Becoming interactable again does not end the stale drag. While it lasts, a tap neither
    // clicks the button nor selects it.
    d.world.Click(*d.button);
    EXPECT_EQ(d.clicks, 0);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);

    // A complete drag on the interactable button delivers the missing end, and taps count again.
    d.world.Drag(Centre(*d.button), Centre(*d.button) + Vector2{0, 60}, 2);
    EXPECT_FALSE(d.button->IsDragging());
    d.world.Click(*d.button);
    EXPECT_EQ(d.clicks, 1);
}

namespace {

constexpr float kTick = 1.0f / 16;  // exact in binary, so held times add up exactly

struct Holdable {
    World world;
    HoldOrTapButton* button = nullptr;
    Heard heard;

    Holdable() {
        GameObject& canvas = MakeCanvas();
        button = &MakeWidget<HoldOrTapButton>("Claim", canvas, {100, 100, 200, 100});
        button->onPressDown.Bind([this] { heard.push_back("down"); });
        button->onRelease.Bind([this] { heard.push_back("release"); });
        button->onTap.Bind([this] { heard.push_back("tap"); });
        button->onHold.Bind([this] { heard.push_back("hold"); });
    }
    void Press() {
        world.FingerDown(0, Centre(*button));
        world.Step(kTick);
    }
    void Release() {
        world.FingerUp(0, Centre(*button));
        world.Step(kTick);
    }
    // Holds for the given time rounded down to whole ticks, counting the frame in Press. 4.9 s
    // gives 78 ticks, so 77 frames run here and the finger lifts after 4.875 s; 5.1 s gives 81
    // ticks, or 5.0625 s. The two fall on either side of the 5 s limit. Times below one tick would
    // give a negative frame count.
    void HoldFor(float seconds) {
        Press();
        world.Frames(static_cast<int>(seconds / kTick) - 1, kTick);
        Release();
    }
};

}  // namespace

// A tap is decided at release and heard before it, and a completed hold rules the tap out. The 12
// s case passes 10 s, where a repeating hold would be heard a second time.
TEST(HoldOrTapButton, ShortPressIsATapLongPressHoldsOnce) {
    struct Case {
        float seconds;
        Heard expected;
    };
    for (const Case& c :
         {Case{4.9f, {"down", "tap", "release"}}, Case{5.1f, {"down", "hold", "release"}},
          Case{12.0f, {"down", "hold", "release"}}}) {
        Holdable h;
        h.HoldFor(c.seconds);
        EXPECT_EQ(h.heard, c.expected) << c.seconds << " s";
        EXPECT_FALSE(h.button->IsHoldingDown());
        EXPECT_FLOAT_EQ(h.button->HoldProgress(), 0);
    }
}

TEST(HoldOrTapButton, ProgressReadsOneJustBeforeTheHoldAndRestartsFromZero) {
    Holdable h;
    h.Press();
    EXPECT_TRUE(h.button->IsHoldingDown());
    float before = 0;
    // "down" is already in the list, so the loop ends on the frame that adds "hold", leaving in
    // before the progress read one frame earlier.
    while (h.heard.size() < 2) {
        before = h.button->HoldProgress();
        h.world.Step(kTick);
    }
    EXPECT_EQ(h.heard, (Heard{"down", "hold"}));
    EXPECT_FLOAT_EQ(before, 1);
    EXPECT_FLOAT_EQ(h.button->HoldProgress(), 0);
    // 16 ticks are 1 s of the required 5, hence 0.2: progress counts again while the finger stays
    // down, though no second hold follows.
    h.world.Frames(16, kTick);
    EXPECT_FLOAT_EQ(h.button->HoldProgress(), 0.2f);
}

TEST(HoldOrTapButton, HoldCompletesWhileGameTimeIsPaused) {
    Holdable h;
    Time::SetTimeScale(0);
    h.HoldFor(5.5f);
    // The time scale is set through a static call and not on this world, so it is put back before
    // the test ends.
    Time::SetTimeScale(1);
    EXPECT_EQ(h.heard, (Heard{"down", "hold", "release"}));
}

TEST(HoldOrTapButton, ASecondFingerNeitherRestartsNorEndsTheHold) {
    Holdable h;
    h.Press();
    h.world.Frames(40, kTick);  // 2.5 s
    const float held = h.button->holdTime();
    h.world.FingerDown(1, Centre(*h.button) + Vector2{10, 0});
    h.world.Step(kTick);
    EXPECT_GT(h.button->holdTime(), held);
    h.world.FingerUp(1, Centre(*h.button) + Vector2{10, 0});
    h.world.Step(kTick);
    EXPECT_TRUE(h.button->IsHoldingDown());
    h.world.Frames(36, kTick);  // 4.9375 s from the first finger
    EXPECT_EQ(h.heard, (Heard{"down"}));
    // 79 frames have passed. The 80th reaches exactly 5 s, where progress reads 1, and the 81st
    // raises the hold, so one frame would not be enough.
    h.world.Frames(2, kTick);  // past 5 s
    EXPECT_EQ(h.heard, (Heard{"down", "hold"}));
    h.Release();
    EXPECT_EQ(h.heard, (Heard{"down", "hold", "release"}));
}

TEST(HoldOrTapButton, EnablingResetsAndTheRequiredTimeIsTheButtons) {
    Holdable h;
    h.button->SetHoldTimeRequired(1);
    h.HoldFor(1.1f);
    EXPECT_EQ(h.heard, (Heard{"down", "hold", "release"}));
    h.heard.clear();
    h.HoldFor(0.9f);
    EXPECT_EQ(h.heard, (Heard{"down", "tap", "release"}));

    h.heard.clear();
    h.Press();
    h.world.Frames(8, kTick);
    h.button->SetEnabled(false);
    h.button->SetEnabled(true);
    EXPECT_FALSE(h.button->IsHoldingDown());
    EXPECT_FLOAT_EQ(h.button->holdTime(), 0);
    // The finger is still down, and 2 s is twice the required time, so a hold that had survived
    // the reset would be heard by now.
    h.world.Frames(32, kTick);
    EXPECT_FLOAT_EQ(h.button->HoldProgress(), 0);  // no hold runs after the reset
    EXPECT_EQ(h.heard, (Heard{"down"}));
}

TEST(TextTintButton, LabelTakesTheBlockColourOfEachStateAtOnce) {
    World world;
    GameObject& canvas = MakeCanvas();
    TextTintButton* button = nullptr;
    Text* label = nullptr;
    world.Build([&] {
        button = &MakeWidget<TextTintButton>("Buy", canvas, {100, 100, 200, 100});
        // The label is never assigned to the button. Waking waits for the end of Build, so the
        // button can find this child then, with its colours already set.
        label = &MakeRect("Label", button->gameObject(), {0, 0, 200, 100}).AddComponent<Text>();
        button->textColors.normalColor = Color::red();
        button->textColors.pressedColor = Color::green();
        button->textColors.selectedColor = Color::blue();
        button->textColors.disabledColor = Color::black();
        button->textColors.colorMultiplier = 0.5f;  // not applied to the label
    });
    EXPECT_EQ(button->label.Get(), label);
    EXPECT_EQ(label->color(), Color::red());

    world.FingerDown(0, Centre(*button));
    world.Step();
    EXPECT_EQ(label->color(), Color::green());
    world.FingerUp(0, Centre(*button));
    world.Step();
    EXPECT_EQ(label->color(), Color::blue());  // the press selected it
    // No step follows: the label must change within the call itself.
    button->SetInteractable(false);
    EXPECT_EQ(label->color(), Color::black());
}

TEST(TextTintButton, WithoutAnActiveLabelItIsAPlainButton) {
    World world;
    GameObject& canvas = MakeCanvas();
    TextTintButton* button = nullptr;
    Text* hidden = nullptr;
    world.Build([&] {
        button = &MakeWidget<TextTintButton>("Plain", canvas, {100, 100, 200, 100});
        GameObject& child = MakeRect("Hidden", button->gameObject(), {0, 0, 10, 10});
        hidden = &child.AddComponent<Text>();
        child.SetActive(false);
        button->textColors.pressedColor = Color::green();
    });
    EXPECT_FALSE(button->label);
    int clicks = 0;
    Subscription s = button->onClick.AddListener([&] { ++clicks; });
    world.Click(*button);
    EXPECT_EQ(clicks, 1);
    // The press would have turned a tinted label green. White shows that the inactive child was
    // left alone, not merely missing from the label field.
    EXPECT_EQ(hidden->color(), Color::white());
}
