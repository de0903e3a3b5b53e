/*
 * Plays the level transition on a foreground image and follows its colour over time, next to the
 * level data and the scene trace. The transition darkens first, loads the current level once the
 * image is black, and stays black until the level screen is shown.
 */
#include <gtest/gtest.h>

#include "FlowTestScene.h"
#include "game/flow/LevelTransitionScreen.h"

using namespace flowtest;
using engine::testing::World;
using Orvo::UI::LevelTransitionScreen;

TEST(LevelTransitionScreen, DarkensLoadsTheCurrentLevelAndClearsWhenTheLevelScreenShows) {
    World world;
    FlowScene s(world);
    s.Start();
    LevelTransitionScreen* transition = nullptr;
    engine::Image* foreground = nullptr;
    TracingPlainScreen* sliceScreen = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Transition");
        foreground = &go.AddComponent<engine::Image>();
        // An opaque red start separates two effects: Play() sets the alpha to 0 at once but leaves
        // the red channel alone.
        foreground->SetColor({1, 0, 0, 1});
        transition = &go.AddComponent<LevelTransitionScreen>();
        transition->fgImage = foreground;
        auto& level = engine::GameObject::CreateWith<engine::RectTransform>("SliceScreen",
                                                                            &s.ui->transform());
        level.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
            engine::MakeViewAnimatorController());
        sliceScreen = &level.AddComponent<TracingPlainScreen>();
        // Kept inactive so that the transition has a level screen to wait for.
        level.SetActive(false);
        s.ui->sliceScreen = sliceScreen;
    });
    transition->Play();
    EXPECT_FLOAT_EQ(foreground->color().a, 0);
    EXPECT_FLOAT_EQ(foreground->color().r, 1);
    world.Seconds(0.5f);
    // Halfway through the darkening no level has been requested yet; at 1.1 s in total the image
    // is black and the level is set.
    EXPECT_EQ(s.levels->CurrentLevelData(), nullptr);
    world.Seconds(0.6f);
    EXPECT_EQ(foreground->color(), engine::Color::black());
    EXPECT_EQ(s.levels->CurrentLevelData(), s.gameManager->CurrentLevel());
    EXPECT_EQ(s.trace, (Trace{kTestLevel}));  // the level is not started by the transition
    world.Seconds(2);
    EXPECT_EQ(foreground->color(), engine::Color::black());  // until the level screen shows
    sliceScreen->Load(false);
    world.Seconds(1.5f);
    EXPECT_EQ(foreground->color(), (engine::Color{0, 0, 0, 0}));
}
