/*
 * Plays simulated finger and mouse input into a World and checks which objects the pointer events
 * reach, and in what order. A test builds images or buttons under a canvas, passes those it
 * watches to Record so that their events land in a log, then compares the whole log. After raw
 * finger or mouse calls the tests run Step before they check anything; Tap and Drag play a full
 * gesture.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;
using Log = std::vector<std::string>;

TEST(Pointer, TapReachesTheFirstHandlerAboveTheHitObject) {
    // Declared before the world, so it is destroyed after it; the recorded handlers go on writing
    // to it after Record returns.
    Log log;
    World world;
    GameObject& canvas = MakeCanvas();
    Image& panel = MakeImage("Panel", canvas, {100, 100, 200, 200});
    Record(panel.gameObject(), log);
    // The rect is relative to the panel, so the icon covers 150 to 200 on both canvas axes.
    MakeImage("Icon", panel.gameObject(), {50, 50, 50, 50});  // no handlers of its own

    world.Tap({175, 175});  // on the icon
    EXPECT_EQ(log, (Log{"enter:Panel", "down:Panel", "up:Panel", "click:Panel", "exit:Panel"}));
}

TEST(Pointer, DragBeginsPastTheThresholdAndFollowsTheFinger) {
    Log log;
    World world;
    GameObject& canvas = MakeCanvas();
    Image& a = MakeImage("A", canvas, {0, 0, 100, 100});
    Image& b = MakeImage("B", canvas, {100, 0, 100, 100});
    Record(a.gameObject(), log);
    Record(b.gameObject(), log);

    world.FingerDown(0, {50, 50});
    world.Step();
    world.FingerMove(0, {55, 50});  // within the 10 pixel threshold
    world.Step();
    EXPECT_EQ(log, (Log{"enter:A", "down:A"}));
    // The jump crosses the threshold and leaves A in one step. Hover moves to B before the drag
    // begins, but the drag stays with A, which took the press. The release over B then gives A no
    // click.
    world.FingerMove(0, {150, 50});  // onto B
    world.Step();
    world.FingerMove(0, {160, 50});
    world.Step();
    world.FingerUp(0, {160, 50});
    world.Step();
    EXPECT_EQ(log, (Log{"enter:A", "down:A", "exit:A", "enter:B", "begin:A", "drag:A", "drag:A",
                        "up:A", "end:A", "exit:B"}));
}

TEST(Pointer, ReleaseAfterDraggingThePressedObjectClicksBeforeTheDragEnds) {
    Log log;
    World world;
    GameObject& canvas = MakeCanvas();
    Image& knob = MakeImage("Knob", canvas, {0, 0, 200, 200});
    Record(knob.gameObject(), log);
    // Two steps of 50 pixels: the first gives begin and drag, the second only drag. The release at
    // x 150 is still on the 200 wide knob, hence the click.
    world.Drag({50, 50}, {150, 50}, 2);
    EXPECT_EQ(log, (Log{"enter:Knob", "down:Knob", "begin:Knob", "drag:Knob", "drag:Knob",
                        "up:Knob", "click:Knob", "end:Knob", "exit:Knob"}));
}

TEST(Pointer, DragHandledAboveThePressedObjectCancelsItsPress) {
    Log log;
    World world;
    GameObject& canvas = MakeCanvas();
    Image& list = MakeImage("List", canvas, {0, 0, 400, 400});
    Record(list.gameObject(), log);
    Button& item = MakeButton("Item", list.gameObject(), {0, 0, 200, 200});
    int clicks = 0;
    Subscription s = item.onClick.AddListener([&] { ++clicks; });

    world.Drag({50, 50}, {50, 150}, 3);  // the press goes to the item, the drag to the list
    // The finger was lifted at y 150, still inside the 200 high item, so only the cancelled press
    // keeps this at 0.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item.pressState().pointerDown);
    EXPECT_EQ(log, (Log{"enter:List", "begin:List", "drag:List", "drag:List", "drag:List",
                        "end:List", "exit:List"}));
}

TEST(Pointer, IsPointerOverGameObjectFollowsEachPointer) {
    World world;
    GameObject& canvas = MakeCanvas();
    MakeImage("Panel", canvas, {0, 0, 100, 100});
    world.FingerDown(0, {50, 50});
    world.FingerDown(1, {500, 500});
    world.Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(-1));
    world.FingerMove(0, {300, 300});
    world.Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));
    world.FingerMove(0, {50, 50});
    world.FingerUp(1, {500, 500});
    world.Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    // A lifted finger is over nothing, even if it was inside the panel.
    world.FingerUp(0, {50, 50});
    world.Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));

    // The mouse hovers without a press.
    InputDriver::MouseMove({50, 50});
    world.Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(-1));
}

TEST(Pointer, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
    World world;
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton("Once", canvas, {0, 0, 100, 100});
    // The object goes away while its own click is being delivered. After that, button is a
    // dangling reference, so the final check looks the object up by name.
    Subscription s = button.onClick.AddListener([&] { DestroyImmediate(&button.gameObject()); });
    world.Tap({50, 50});
    world.Tap({50, 50});
    EXPECT_EQ(GameObject::Find("Once"), nullptr);
}
