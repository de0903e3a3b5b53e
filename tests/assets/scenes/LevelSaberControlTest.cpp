#include <gtest/gtest.h>

#include <string>

#include "LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"
#include "game/content/ContentTestSupport.h"
#include "game/menus/UIManager.h"
#include "game/saber/BladeController.h"
#include "game/saber/Saber.h"
#include "game/slice/input/SaberInputController.h"
#include "game/slice/level/SliceGameController.h"

using engine::testing::World;
using Orvo::Game::Saber::SliceGameController;
using Orvo::Input::SaberInputController;

// In a content level the saber rests idle without cutting, follows a held finger with its
// blade cutting, and goes back to rest a while after the finger is lifted.
TEST(LevelSaberControl, TheSaberFollowsTheFingerAndCutsOnlyWhileFollowing) {
    World world;
    levelboot::BootWithTestPowers(world);
    SliceGameController* level = levelboot::PlayToGo(world);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Saber(), nullptr);
    auto* blade = level->Saber()->GetComponentInChildren<Orvo::Game::Saber::BladeController>(true);
    ASSERT_NE(blade, nullptr);
    ASSERT_TRUE(blade->bladeCollider);
    auto controls = engine::FindObjectsOfType<SaberInputController>();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_TRUE(SaberInputController::IsIdle());
    EXPECT_FALSE(blade->bladeCollider->enabled());

    const engine::Vector3 rest = level->Saber()->transform().position();
    // The in-level screen, which clears the scene change's fade when it shows, is not built:
    // the test clears it, or the overlay would take every touch.
    Orvo::UI::UIManager::Instance()->ScreenFade()->Fade({0, 0, 0, 1}, 0, 1, 0.25f, true, {});
    world.Seconds(0.3f);
    ASSERT_EQ(engine::EventSystem::current().RaycastTop({100, 1700}), nullptr);
    world.FingerDown(0, {100, 1700});  // high on the left
    world.Frames(20);
    EXPECT_FALSE(SaberInputController::IsIdle());
    EXPECT_TRUE(blade->bladeCollider->enabled());
    const engine::Vector3 moved = level->Saber()->transform().position();
    EXPECT_GT((moved - rest).Magnitude(), 0.3f);

    world.FingerUp(0, {100, 1700});
    world.Seconds(0.5f);
    EXPECT_TRUE(blade->bladeCollider->enabled());  // the idle delay has not passed
    world.Seconds(1);
    EXPECT_TRUE(SaberInputController::IsIdle());
    EXPECT_FALSE(blade->bladeCollider->enabled());
}
