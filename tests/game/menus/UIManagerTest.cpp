/*
 * Exercises the menu UI's fades, countdown and popup warning through the scene helper, mostly by
 * advancing the world to just before and just after the moment something should end. Fades run on
 * real time and the countdown on scaled time, so setting the time scale to zero stops one but not
 * the other. The three also treat interruption differently: a fade cut short still runs its
 * callback before the next one starts, while a replaced countdown or warning loses its callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

using namespace menustest;
using engine::testing::World;

TEST(UIManager, FindsItsWidgetsAmongItsChildren) {
    World world;
    MenusScene s(world);
    // The asserts guard the dereferences that follow, so a missing widget fails the test instead
    // of crashing it.
    ASSERT_NE(s.ui->ScreenFade(), nullptr);
    EXPECT_EQ(s.ui->ScreenFade()->image.Get(), s.overlay);
    ASSERT_NE(s.ui->Countdown(), nullptr);
    EXPECT_EQ(s.ui->Countdown()->textGUI.Get(), s.label);
    EXPECT_NE(s.ui->PopupWarning(), nullptr);  // inactive, found all the same
    EXPECT_NE(s.ui->ScreenManager(), nullptr);
    EXPECT_NE(s.ui->Canvas(), nullptr);
    EXPECT_EQ(s.ui->LevelSelectScreen(), nullptr);  // screens are set by the scene
}

TEST(UIManager, FastFadeOutThenFadeInKeepTheFadeOutColour) {
    World world;
    MenusScene s(world);
    s.ui->fadeOutColour = {0.2f, 0, 0, 1};
    std::vector<std::string> done;
    s.ui->FastFadeOut([&] { done.push_back("out"); });
    EXPECT_TRUE(s.ui->ScreenFade()->IsFading());
    // Still running at 0.2 seconds and done by 0.3, which brackets the length of a fast fade. The
    // ordinary fade below is bracketed the same way, between 0.6 and 0.7.
    world.Seconds(0.2f);
    EXPECT_TRUE(done.empty());
    world.Seconds(0.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"out"}));
    EXPECT_TRUE(s.ui->ScreenFade()->IsFaded());
    EXPECT_FLOAT_EQ(s.overlay->color().r, 0.2f);
    s.ui->FadeIn([&] { done.push_back("in"); });
    world.Seconds(0.6f);
    EXPECT_EQ(done.size(), 1u);
    // FadeIn is given no colour and keeps the red set for the fade out; only the alpha is meant to
    // change.
    EXPECT_FLOAT_EQ(s.overlay->color().r, 0.2f);
    world.Seconds(0.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(s.ui->ScreenFade()->IsActive());
}

TEST(UIManager, AFadeRunsOnRealTime) {
    World world;
    MenusScene s(world);
    // With game time stopped, the fade can finish only if it counts real time.
    engine::Time::SetTimeScale(0);
    bool done = false;
    s.ui->FadeIn([&] { done = true; });
    EXPECT_FLOAT_EQ(s.overlay->color().a, 1);  // a clear overlay covers first
    world.Seconds(0.7f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(s.overlay->color().a, 0);
}

TEST(UIManager, AFadeInterruptedByAnotherEndsFirstAndTheFlagStaysSet) {
    World world;
    MenusScene s(world);
    Orvo::UI::FullScreenFade& fade = *s.ui->ScreenFade();
    std::vector<std::string> trace;
    s.ui->FadeOut([&] {
        trace.push_back(std::string("first ends, fading ") + (fade.IsFading() ? "yes" : "no"));
    });
    world.Seconds(0.3f);
    // The interrupted fade is ended inside this call, before the new one begins, so its callback
    // runs at once and sees IsFading() false.
    s.ui->FadeIn([&] { trace.push_back("second ends"); });
    EXPECT_EQ(trace, (std::vector<std::string>{"first ends, fading no"}));
    EXPECT_TRUE(fade.IsFading());
    EXPECT_FLOAT_EQ(s.overlay->color().a, 1);  // the new fade starts from its own alpha
    world.Seconds(0.5f);
    // Ending the first fade must not clear the flag of the second, which is still under way half a
    // second in.
    EXPECT_TRUE(fade.IsFading());
    world.Seconds(0.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first ends, fading no", "second ends"}));
    EXPECT_FALSE(fade.IsFading());
}

TEST(UIManager, ACallbackThatStartsAnotherFadeIsHandledInTurn) {
    World world;
    MenusScene s(world);
    std::vector<std::string> trace;
    s.ui->FadeOut([&] {
        trace.push_back("first");
        // Runs while the FadeIn below is interrupting the first fade, so a third fade starts in
        // the middle of that call.
        s.ui->FastFadeOut([&] { trace.push_back("from the callback"); });
    });
    world.Step();
    s.ui->FadeIn([&] { trace.push_back("last"); });
    world.Seconds(1);
    // The callback's fade is ended in turn before FadeIn takes over. Were it to win instead,
    // "last" would be missing and the overlay would stay opaque.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "from the callback", "last"}));
    EXPECT_FLOAT_EQ(s.overlay->color().a, 0);
}

TEST(UIManager, TheOverlayTakesTouchesOnlyWhileFadingOrCovering) {
    World world;
    MenusScene s(world);
    engine::Button* button = nullptr;
    int clicks = 0;
    world.Build([&] {
        auto& go =
            engine::GameObject::CreateWith<engine::RectTransform>("Button", &s.ui->transform());
        go.transform().SetSiblingIndex(0);  // under the overlay
        auto& rect = static_cast<engine::RectTransform&>(go.transform());
        // Stretched over the whole parent, so that a click on the button also falls on the overlay
        // above it.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        go.AddComponent<engine::Image>();
        button = &go.AddComponent<engine::Button>();
    });
    engine::Subscription clicked = button->onClick.AddListener([&] { ++clicks; });
    s.ui->FastFadeOut({});
    world.Click(*button);
    EXPECT_EQ(clicks, 0);  // fading
    // Longer than a fast fade, so the overlay is now idle but opaque and still has to block.
    world.Seconds(0.5f);
    world.Click(*button);
    EXPECT_EQ(clicks, 0);  // covering
    s.ui->FastFadeIn({});
    world.Seconds(0.5f);
    world.Click(*button);
    EXPECT_EQ(clicks, 1);  // clear and idle
}

TEST(UIManager, FadeInOnAwakeCoversTheScreenAtOnce) {
    World world;
    MenusScene s(world, true);
    // Checked before any step, so the overlay is already opaque when the scene has been built.
    EXPECT_EQ(s.overlay->color(), (engine::Color{1, 1, 1, 1}));
    world.Step();
    EXPECT_TRUE(s.ui->ScreenFade()->IsFaded());
    EXPECT_FALSE(s.ui->ScreenFade()->IsFading());
    s.ui->FadeIn({});
    world.Seconds(0.7f);
    EXPECT_EQ(s.overlay->color(), (engine::Color{1, 1, 1, 0}));
}

TEST(Countdown, FadesOnScaledTimeAndHoldsWhilePaused) {
    World world;
    MenusScene s(world);
    Orvo::UI::Countdown& countdown = *s.ui->Countdown();
    int done = 0;
    countdown.NewCountdown("READY?", 1, [&] { ++done; });
    EXPECT_EQ(s.label->text(), "READY?");
    EXPECT_FLOAT_EQ(s.label->color().a, 1);
    engine::Time::SetTimeScale(0);
    // Three times the countdown's length in real time, yet neither the callback nor the alpha may
    // move.
    world.Seconds(3);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(s.label->color().a, 1);
    engine::Time::SetTimeScale(1);
    world.Seconds(1.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(s.label->color().a, 0);
    // Running out only fades the text. Stop, in the next test, clears it.
    EXPECT_EQ(s.label->text(), "READY?");
}

TEST(Countdown, ANewCountdownOrStopDropsTheRunningOnesCallback) {
    World world;
    MenusScene s(world);
    Orvo::UI::Countdown& countdown = *s.ui->Countdown();
    std::vector<std::string> done;
    countdown.NewCountdown("READY?", 1, [&] { done.push_back("ready"); });
    world.Seconds(0.5f);
    countdown.NewCountdown("GO!", 1, [&] { done.push_back("go"); });
    EXPECT_FLOAT_EQ(s.label->color().a, 1);
    // Long enough for both: the first countdown would have ended 0.5 seconds into this wait and
    // the second ends after 1, so only a dropped callback explains the single entry.
    world.Seconds(1.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"go"}));
    countdown.NewCountdown("READY?", 1, [&] { done.push_back("again"); });
    countdown.Stop();
    world.Seconds(1.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"go"}));
    EXPECT_EQ(s.label->text(), "");
}

TEST(PopupWarning, ANewWarningRestartsTheTimerAndDropsTheFirstCallback) {
    World world;
    MenusScene s(world);
    Orvo::UI::PopupWarning& popup = *s.ui->PopupWarning();
    std::vector<std::string> done;
    s.ui->TriggerWarning("first", 1, [&] { done.push_back("first"); });
    EXPECT_TRUE(popup.gameObject().activeSelf());
    world.Seconds(0.8f);
    s.ui->TriggerWarning("second", 1, [&] { done.push_back("second"); });
    EXPECT_EQ(popup.warningDialogue->text(), "second");
    // Now 1.6 seconds after the first warning and 0.8 after the second. The first timer would have
    // fired at 1.0, so an empty list shows that it was replaced.
    world.Seconds(0.8f);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(popup.gameObject().activeSelf());
    // Takes the second warning to 1.1 seconds, just past its own length.
    world.Seconds(0.3f);
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(popup.gameObject().activeSelf());
}
