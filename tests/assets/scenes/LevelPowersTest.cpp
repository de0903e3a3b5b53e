#include <gtest/gtest.h>

#include <memory>

#include "LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/testing/World.h"
#include "framework/controllers/InputManager.h"
#include "game/content/BasePower.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/PowerLibrary.h"
#include "game/menus/UIManager.h"
#include "game/slice/damage/Player.h"
#include "game/slice/hud/ForcePowerButton.h"
#include "game/slice/hud/SliceScreen.h"
#include "game/slice/input/SaberInputController.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/powers/PowerManager.h"

using engine::testing::World;
using Orvo::Game::Saber::SliceGameController;
using Orvo::Input::SaberInputController;
using Orvo::Libraries::BasePower;
using Orvo::Powers::PowerManager;

namespace {

// A power whose channel lasts until `release` is set.
class HeldPower : public BasePower {
public:
    bool CanCast() override { return true; }
    engine::Routine CR_Channel() override {
        co_await engine::WaitUntil{[] { return release; }};
    }
    static inline bool release = false;
};

// The game booted with the content power `powerId` equipped, then its first level played up
// to "GO!"; the content's "SaberThrow" powers channel until released.
struct PoweredLevel {
    PoweredLevel(World& world, const char* powerId) {
        HeldPower::release = false;
        contenttest::RegisterTestPowerKinds({"ForcePush"});
        BasePower::RegisterKind("SaberThrow", [] { return std::make_shared<HeldPower>(); });
        levelboot::Boot(world);
        powers = PowerManager::Instance();
        power = Orvo::Game::ContentManager::Instance()->PowerLibrary()->FindItemById(powerId);
        powers->SetEquippedPower(power);
        level = levelboot::PlayToGo(world);
        world.Seconds(power->Cooldown() + 0.5f);  // the button's first cooldown
    }
    // The cast button as a player finds it: on the in-level screen of the UI manager.
    Orvo::UI::ForcePowerButton* Button() const {
        auto* screen =
            dynamic_cast<Orvo::UI::SliceScreen*>(Orvo::UI::UIManager::Instance()->SliceScreen());
        return screen ? screen->powerButton.Get() : nullptr;
    }

    PowerManager* powers = nullptr;
    BasePower* power = nullptr;
    SliceGameController* level = nullptr;
};

}  // namespace

// A tap on the in-level cast button casts the equipped power: a charge is spent and the
// button is blocked for the cooldown, so a second tap at once spends nothing. The tap begins
// over the interface, so the saber does not follow it.
TEST(LevelPowers, ATapOnTheCastButtonCastsTheEquippedPower) {
    World world;
    PoweredLevel s(world, "shockwave");
    ASSERT_NE(s.level, nullptr);
    Orvo::UI::ForcePowerButton* button = s.Button();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    EXPECT_EQ(button->EquipedPower(), s.power);
    int casts = 0;
    engine::Subscription cast = BasePower::OnCast.Subscribe([&](BasePower&) { ++casts; });
    const int charges = s.power->Charges();
    world.Click(*button);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(s.power->Charges(), charges - 1);
    EXPECT_TRUE(SaberInputController::IsIdle());
    world.Click(*button);
    EXPECT_EQ(casts, 1);
    world.Seconds(s.power->Cooldown() + 0.5f);
    world.Click(*button);
    EXPECT_EQ(casts, 2);
    EXPECT_EQ(s.power->Charges(), charges - 2);
}

// The player killed by damage while a power that takes the saber over is channelled: the
// channel's end does not give the saber's control back (it stays disabled and publishes no
// pose); the revive does.
TEST(LevelPowers, ADeathMidChannelKeepsTheSaberControlOff) {
    World world;
    PoweredLevel s(world, "saber_throw");
    ASSERT_NE(s.level, nullptr);
    auto* control = engine::FindObjectOfType<SaberInputController>();
    ASSERT_NE(control, nullptr);
    int poses = 0;
    engine::Subscription pose = SaberInputController::OnTransformUpdate.Subscribe(
        [&](engine::Vector3, engine::Quaternion, bool) { ++poses; });
    world.Click(*s.Button());
    ASSERT_TRUE(s.powers->IsChanneling());
    poses = 0;
    world.Frames(5);
    EXPECT_EQ(poses, 0);  // the power has the saber

    Orvo::Game::Saber::Player* player = s.level->Player();
    ASSERT_NE(player, nullptr);
    while (!player->IsDead())
        player->ApplyDamage(1);
    world.Step();
    HeldPower::release = true;
    world.Frames(3);
    EXPECT_FALSE(s.powers->IsChanneling());
    EXPECT_FALSE(control->enabled());
    EXPECT_EQ(Orvo::Input::InputManager::Instance()->Controller(), nullptr);
    world.Frames(30);
    EXPECT_EQ(poses, 0);

    s.level->ContinueLevel();
    world.Frames(3);
    EXPECT_TRUE(control->enabled());
    EXPECT_GT(poses, 0);
}
