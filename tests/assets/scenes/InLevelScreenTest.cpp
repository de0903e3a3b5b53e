/*
 * Plays the current level up to its start signal and checks what the in-level screen shows: the
 * swipe prompt, the health bar, the currency counters and the bars over targets. Each test builds
 * its own World and a LevelStarted on it, then acts directly on the level's player or the reward
 * manager and reads the result from the widgets. No test cuts anything or finishes the level.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/flow/GameManager.h"
#include "game/menus/CurrencyGUI.h"
#include "game/menus/UIManager.h"
#include "game/progression/SliceableCurrencyRewardManager.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/damage/Healthbars.h"
#include "game/slice/damage/Player.h"
#include "game/slice/hud/SliceScreen.h"
#include "game/slice/level/SliceGameController.h"

using engine::testing::World;
using Orvo::Game::GameManager;
using Orvo::Game::SliceableCurrencyRewardManager;
using Orvo::Game::Saber::SliceGameController;
using Orvo::UI::SliceScreen;

namespace {

// The game booted from its start scene and the current level ridden up to "GO!".
struct LevelStarted {
    // The boot has to come first, because PlayToGo calls LoadCurrentLevel on the GameManager that
    // the start scene brings up. Both pointers come from a dynamic_cast and can be null, so each
    // test asserts the ones it uses before following them.
    explicit LevelStarted(World& world) {
        levelboot::BootWithTestPowers(world);
        level = levelboot::PlayToGo(world);
        screen = dynamic_cast<SliceScreen*>(Orvo::UI::UIManager::Instance()->SliceScreen());
    }

    SliceGameController* level = nullptr;
    SliceScreen* screen = nullptr;
};

}  // namespace

TEST(InLevelScreen, TheSwipePromptPlaysItsClipAtTheLevelStartWithoutAWarning) {
    World world;
    LevelStarted run(world);
    ASSERT_NE(run.screen, nullptr);
    // The World exists before the boot, so this count also covers warnings logged while the level
    // was loading.
    EXPECT_EQ(world.CountLogs(engine::LogType::Warning, "no clip named"), 0);
    EXPECT_TRUE(run.screen->PromptShown());
    ASSERT_NE(run.screen->inputPrompt.Get(), nullptr);
    EXPECT_TRUE(run.screen->inputPrompt->isPlaying());
    world.Seconds(3);  // the swipe loops for as long as the prompt shows
    EXPECT_TRUE(run.screen->inputPrompt->isPlaying());
    // Counted again after the three seconds, to catch a warning raised while the clip repeats.
    EXPECT_EQ(world.CountLogs(engine::LogType::Warning, "no clip named"), 0);
}

TEST(InLevelScreen, TheHealthBarShowsTheLevelsPlayerAfterEveryHit) {
    World world;
    LevelStarted run(world);
    ASSERT_NE(run.level, nullptr);
    ASSERT_NE(run.screen, nullptr);
    Orvo::Game::PlayerHealthbar* healthbar = run.screen->playerHealthbar.Get();
    ASSERT_NE(healthbar, nullptr);
    ASSERT_TRUE(healthbar->gameObject().activeInHierarchy());
    Orvo::Game::Saber::Player& player = *run.level->Player();
    // The fractions below hold only for a maximum of 3: one hit leaves 2 of 3, the second 1 of 3.
    ASSERT_EQ(player.MaxHealth(), 3);
    EXPECT_FLOAT_EQ(healthbar->progressBar->value(), 1);
    // No frame is run between the hit and the check, so the bar has to follow the damage at once.
    player.ApplyDamage(1);
    EXPECT_FLOAT_EQ(healthbar->progressBar->value(), 2.0f / 3);
    player.ApplyDamage(1);
    EXPECT_FLOAT_EQ(healthbar->progressBar->value(), 1.0f / 3);
}

TEST(InLevelScreen, APickupCountsUpTheCurrencysCounterToTheLevelsAmount) {
    World world;
    LevelStarted run(world);
    ASSERT_NE(run.screen, nullptr);
    SliceableCurrencyRewardManager& earnings = *SliceableCurrencyRewardManager::Instance();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(earnings.currencyAndCurrencyGUIList.empty());
    for (const auto& entry : earnings.currencyAndCurrencyGUIList) {
        SCOPED_TRACE(entry.currency->ID);
        auto* counter = dynamic_cast<Orvo::UI::CurrencyGUI*>(entry.currencyGUI.Get());
        ASSERT_NE(counter, nullptr);
        // The counter must hang directly under this screen, which rules out one belonging to
        // another menu.
        EXPECT_EQ(counter->transform().parent(), &run.screen->transform());
        ASSERT_NE(counter->tallyCounter.Get(), nullptr);
        const engine::Text& label = *counter->tallyCounter->tallyLabel;
        // Read before the pickup, as the base for both later checks. With a wallet of 10 the label
        // goes from "10" to "13" while CurrentAmount stays 10.
        const int wallet = entry.currency->CurrentAmount();
        EXPECT_EQ(label.text(), std::to_string(wallet));
        earnings.AddCurrency(*entry.currency, 3, {0, 1, 5}, 5);
        EXPECT_TRUE(earnings.IsWorking());
        // The label counts up over several frames, so its final text is compared only once the
        // manager has stopped working. The wait is limited to 600.
        ASSERT_TRUE(world.FramesUntil([&] { return !earnings.IsWorking(); }, 600));
        EXPECT_EQ(label.text(), std::to_string(wallet + 3));
        EXPECT_EQ(entry.currency->CurrentAmount(), wallet);  // banked only on a win
    }
}

// The level's bar spawner looks through the level camera; the crates carry no marker, so
// none gets a bar.
TEST(InLevelScreen, TheLevelsBarSpawnerBarsNoCrate) {
    World world;
    LevelStarted run(world);
    ASSERT_NE(run.level, nullptr);
    auto spawners = engine::FindObjectsOfType<Orvo::Game::DamageableHealthbarSpawner>();
    // Exactly one spawner is required, so index 0 below is the level's own.
    ASSERT_EQ(spawners.size(), 1u);
    EXPECT_EQ(spawners[0]->levelController.Get(), run.level);
    ASSERT_NE(Orvo::Cameras::CameraManager::Instance(), nullptr);
    EXPECT_EQ(spawners[0]->targetCamera.Get(),
              Orvo::Cameras::CameraManager::Instance()->MainCamera());
    // Without targets the loop below would prove nothing.
    ASSERT_FALSE(run.level->LevelData()->sliceTargets.empty());
    for (const auto& target : run.level->LevelData()->sliceTargets)
        EXPECT_EQ(spawners[0]->HealthbarOf(*target), nullptr);
    // The loop asks only about the listed targets; this search also finds a bar made for anything
    // else.
    EXPECT_TRUE(engine::FindObjectsOfType<Orvo::Game::DamageableHealthbar>(true).empty());
}
