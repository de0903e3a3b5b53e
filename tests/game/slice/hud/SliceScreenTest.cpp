/*
 * Exercises the in-level screen on a small canvas: its input prompt, its handling of repeated
 * loads and its destruction meter. Each test builds the hierarchy, loads the screen with the flags
 * it needs and then moves time or touches forward to watch the result. The prompt and the meter
 * run over many frames, so the waits are chosen just before or just after a change is due. The
 * meter also listens to the static game-initialised event, which the test raises itself without a
 * game controller.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ViewAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenManager.h"
#include "game/slice/hud/SliceScreen.h"
#include "game/slice/level/LevelData.h"
#include "game/slice/level/SliceGameController.h"

using engine::testing::World;
using Orvo::Game::Saber::SliceGameController;
using Orvo::UI::SaberDestructionMeter;
using Orvo::UI::SaberSliceScreenData;
using Orvo::UI::SliceScreen;

namespace {

// The in-level screen on a canvas with its prompt, icon and meter (no power button).
struct Hud {
    // The view is assembled and left inactive, so loading it is what shows it. Every reference the
    // screen uses here is set before that.
    explicit Hud(World& world) {
        world.Build([&] {
            auto& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<ScreenManager>();
            auto& view = engine::GameObject::CreateWith<engine::RectTransform>("SliceScreen",
                                                                               &canvas.transform());
            view.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
                engine::MakeViewAnimatorController());
            screen = &view.AddComponent<SliceScreen>();
            auto& prompt = engine::GameObject::Create("Prompt", &view.transform());
            screen->inputPrompt = &prompt.AddComponent<engine::Animation>();
            screen->infinityIcon =
                &engine::GameObject::CreateWith<engine::RectTransform>("Icon", &view.transform())
                     .AddComponent<engine::Image>();
            auto& meterObject =
                engine::GameObject::CreateWith<engine::RectTransform>("Meter", &view.transform());
            slider = &meterObject.AddComponent<engine::Slider>();
            meter = &meterObject.AddComponent<SaberDestructionMeter>();
            meter->sliderFlash = &meterObject.AddComponent<engine::Image>();
            // Connects the slider to the meter: a later SetValue reaches AnimateSlider through
            // this binding, and without it the meter would not react to the tests' values.
            slider->onValueChanged.Bind(*meter,
                                        [](SaberDestructionMeter& m, float) { m.AnimateSlider(); });
            screen->destructionMeter = meter;
            view.SetActive(false);
        });
    }
    // The flag fills the last field of the screen data, which asks for the prompt. The final
    // argument stays false here; the reload test passes true to put the screen on top of the
    // stack.
    void Load(bool prompt) {
        screen->Load(SaberSliceScreenData{nullptr, false, false, prompt}, false);
    }

    SliceScreen* screen = nullptr;
    SaberDestructionMeter* meter = nullptr;
    engine::Slider* slider = nullptr;
};

// The static cast relies on the meter's object having been created with a RectTransform; on an
// object with a plain Transform it would be undefined behaviour.
float Y(SaberDestructionMeter& meter) {
    return static_cast<engine::RectTransform&>(meter.transform()).anchoredPosition().y;
}

}  // namespace

TEST(SliceScreen, ThePromptHidesOnTouchAndReturnsAfterThreeSecondsOfGameTime) {
    World world;
    Hud h(world);
    h.Load(true);
    world.Step();
    EXPECT_TRUE(h.screen->PromptShown());
    world.FingerDown(0, {10, 10});
    world.Frames(3);
    EXPECT_FALSE(h.screen->PromptShown());
    world.FingerUp(0, {10, 10});
    // Just short of the three seconds, which count from lifting the finger and not from the touch.
    world.Seconds(2.9f);
    EXPECT_FALSE(h.screen->PromptShown());
    engine::Time::SetTimeScale(0);  // a pause stops the timer
    world.Seconds(2);
    EXPECT_FALSE(h.screen->PromptShown());
    engine::Time::SetTimeScale(1);
    // Game time since the lift is now 2.9 + 0.2 = 3.1 s; the two paused seconds do not count.
    world.Seconds(0.2f);
    EXPECT_TRUE(h.screen->PromptShown());
}

TEST(SliceScreen, ASecondLoadRunsOnePromptAndOneHideHandler) {
    World world;
    Hud h(world);
    h.Load(true);
    world.Step();
    // Taken after the first load as the baseline. Loading again must replace the hide handler, not
    // add one, or the count would grow with every showing.
    const std::size_t handlers = h.screen->OnHide.Count();
    h.Load(true);
    h.Load(false);  // stops the running prompt
    EXPECT_EQ(h.screen->OnHide.Count(), handlers);
    world.FingerDown(0, {10, 10});
    world.Step();
    world.FingerUp(0, {10, 10});
    // Longer than the three-second return delay, so a prompt routine left over from either earlier
    // load would have shown the prompt again by now.
    world.Seconds(4);
    EXPECT_FALSE(h.screen->PromptShown());
}

// A failed level replaces the screen and loads it again on top in the same frame: the hide of
// the replaced showing must not stop the new showing's open.
TEST(SliceScreen, ReloadedOnTopWhileItClosesEndsOpenOnTop) {
    World world;
    Hud h(world);
    h.Load(true);
    // Gives the opening animation time to finish, so the close that follows starts from a fully
    // open screen.
    world.Frames(60);
    ScreenManager* stack = h.screen->GetScreenManager();
    UIView* failed = nullptr;
    world.Build([&] {
        auto& view =
            engine::GameObject::CreateWith<engine::RectTransform>("Failed", &stack->transform());
        view.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
            engine::MakeViewAnimatorController());
        failed = &view.AddComponent<UIView>();
        view.SetActive(false);
    });
    failed->OpenSelf(false);  // closes the in-level screen
    // No step lies between the close and this load, so the screen is asked to open while its own
    // closing is still under way.
    h.screen->Load(SaberSliceScreenData{nullptr, true, false, false}, true);
    world.Frames(60);
    EXPECT_EQ(h.screen->State(), UIView::AnimState::Open);
    EXPECT_TRUE(h.screen->gameObject().activeSelf());
    EXPECT_EQ(stack->CurrentView(), h.screen);
    // The replaced showing must not hold up the screen beneath it either: that one finishes
    // opening although it is covered.
    EXPECT_TRUE(failed->HasFinishedOpening());
}

TEST(SliceScreen, TheMeterCelebratesOnlyAtExactlyOneAndABonusLevelHidesIt) {
    World world;
    Hud h(world);
    h.Load(false);
    world.Step();
    // The resting height is measured rather than assumed, and the bonus offset is checked relative
    // to it.
    const float idle = Y(*h.meter);
    SliceGameController::OnGameInitialised.Raise(true);
    EXPECT_FLOAT_EQ(Y(*h.meter), idle + 256);
    SliceGameController::OnGameInitialised.Raise(false);
    EXPECT_FLOAT_EQ(Y(*h.meter), idle);
    // Almost full is not enough: five seconds would cover the flash, the delay and the move, yet
    // nothing may have started.
    h.slider->SetValue(0.99f);
    world.Seconds(5);
    EXPECT_FLOAT_EQ(Y(*h.meter), idle);
    EXPECT_EQ(h.meter->sliderFlash->color().a, 0);
    h.slider->SetValue(1);
    world.Seconds(0.5f);
    // The flash is half visible half a second in; the tolerance allows for frames not falling
    // exactly on that moment.
    EXPECT_NEAR(h.meter->sliderFlash->color().a, 0.5f, 0.05f);
    // 0.5 + 4.2 = 4.7 s since the meter filled, 0.2 s beyond flash and delay, so the move has
    // begun but not ended.
    world.Seconds(4.2f);  // the flash (1.5 s) and the delay (3 s) have passed
    EXPECT_GT(Y(*h.meter), idle);
    EXPECT_LT(Y(*h.meter), 256);
    world.Seconds(1);
    // The celebration ends at the height 256 itself, whereas a bonus level adds 256 to the resting
    // height.
    EXPECT_FLOAT_EQ(Y(*h.meter), 256);
}
