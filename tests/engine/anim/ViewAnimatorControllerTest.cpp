/*
 * Drives a view's animator controller through its IsOpen and IsFocused parameters and checks which
 * state each layer reaches on which frame. The base layer goes through Closed, Opening, Open and
 * Closing, while a second layer follows focus independently. A test sets a parameter, steps the
 * world and then reads the state, because a change shows up only once the animator has updated.
 * The default frame is 1/60 s, which is what the frame counts rest on.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/anim/ViewAnimatorController.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace animtest;
using engine::testing::World;
using Names = std::vector<std::string>;

namespace {

Animator& MakeView(ViewAnimatorTimings timings = {}) {
    return MakeAnimator(MakeViewAnimatorController(timings), "Screen");
}

// Opens the view from the routine phase and notes, at each end of frame, what a view's open
// routine would read: the base layer's state ("~" while it is in a transition).
struct Opener : Behaviour {
    Names seen;
    Routine Open(Animator& a) {
        co_await WaitForNextFrame{};
        a.SetBool("IsOpen", true);
        a.SetBool("IsFocused", true);
        for (;;) {
            co_await WaitForEndOfFrame{};
            seen.push_back(Current(a) + (a.IsInTransition(0) ? "~" : ""));
            // Ending here leaves exactly one "Open" in the list, as its last entry.
            if (seen.back() == "Open") co_return;
        }
    }
};

}  // namespace

TEST(ViewAnimatorController, OpeningLastsItsLengthAndIsSeenAtTheEndOfTheFrameThatOpened) {
    World world;
    Animator& view = MakeView({.openingLength = 0.3f});
    auto& opener = view.gameObject().AddComponent<Opener>();
    world.Step();
    opener.StartRoutine(opener.Open(view));
    // One frame passes before the routine sets the parameters and 19 notes follow, so 25 frames
    // leave some to spare.
    world.Frames(25);
    // The first note already says Opening, so the animator updates between the routine phase and
    // the end of the frame. No entry carries "~" because the default transition takes no time.
    Names expected(18, "Opening");  // the frame of the change and 17 more: 0.283 s
    expected.push_back("Open");     // 18 frames after the change: 0.3 s
    EXPECT_EQ(opener.seen, expected);
    EXPECT_EQ(Current(view, 1), "Focused");
}

TEST(ViewAnimatorController, ClosesThroughClosingAndTurnsBackWhenChangedMidway) {
    World world;
    Animator& view = MakeView({.openingLength = 0.2f, .closingLength = 0.4f});
    EXPECT_EQ(Current(view), "Closed");
    view.SetBool("IsOpen", true);
    world.Frames(5);
    EXPECT_EQ(Current(view), "Opening");
    view.SetBool("IsOpen", false);  // closed while opening
    world.Step();
    EXPECT_EQ(Current(view), "Closing");
    world.Frames(10);
    view.SetBool("IsOpen", true);  // opened again while closing
    world.Step();
    EXPECT_EQ(Current(view), "Opening");
    world.Seconds(0.2f);
    EXPECT_EQ(Current(view), "Open");
    world.Seconds(1);
    EXPECT_EQ(Current(view), "Open");  // it holds while IsOpen
    view.SetBool("IsOpen", false);
    world.Step();
    EXPECT_EQ(Current(view), "Closing");
    // The step above entered Closing; 23 more frames make 0.383 s, just short of 0.4 s.
    world.Frames(23);
    EXPECT_EQ(Current(view), "Closing");
    world.Step();  // 24 frames: 0.4 s
    EXPECT_EQ(Current(view), "Closed");
}

TEST(ViewAnimatorController, RunsOnRealTimeSoAPausedGameStillOpensItsScreens) {
    World world;
    Animator& view = MakeView();
    Time::SetTimeScale(0);
    view.SetBool("IsOpen", true);
    world.Seconds(0.5f);
    EXPECT_EQ(Current(view), "Open");

    // In Normal mode the state still changes to Opening, but its time stands still at scale 0 and
    // it never gets to Open.
    Animator& scaled = MakeView({.updateMode = AnimatorUpdateMode::Normal});
    scaled.SetBool("IsOpen", true);
    world.Seconds(0.5f);
    EXPECT_EQ(Current(scaled), "Opening");
}

TEST(ViewAnimatorController, TransitionDurationShowsAsInTransition) {
    World world;
    Animator& view = MakeView({.transitionDuration = 0.1f});
    view.SetBool("IsOpen", true);
    world.Step();
    EXPECT_TRUE(view.IsInTransition(0));
    // During a transition the current state is still the one being left; the one being entered is
    // read as the next state.
    EXPECT_EQ(Current(view), "Closed");
    EXPECT_EQ(Next(view), "Opening");
    world.Seconds(0.1f);
    EXPECT_FALSE(view.IsInTransition(0));
    EXPECT_EQ(Current(view), "Opening");
}

TEST(ViewAnimatorController, FocusLayerFollowsIsFocused) {
    World world;
    Animator& view = MakeView();
    ASSERT_EQ(view.layerCount(), 2);
    EXPECT_EQ(view.GetLayerName(1), "Focus");
    world.Step();
    EXPECT_EQ(Current(view, 1), "Unfocused");
    // The base layer is not given IsOpen in this test, so a change there would mean the layers are
    // not independent.
    view.SetBool("IsFocused", true);
    world.Step();
    EXPECT_EQ(Current(view, 1), "Focused");
    view.SetBool("IsFocused", false);
    world.Step();
    EXPECT_EQ(Current(view, 1), "Unfocused");
    EXPECT_EQ(Current(view, 0), "Closed");  // focus alone opens nothing
}
