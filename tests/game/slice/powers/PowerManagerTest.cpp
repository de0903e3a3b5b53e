/*
 * Checks powers and their manager together, on a fresh PowersScene for each test. A cast spends a
 * charge and starts a channel that lasts until the test sets release or disables the manager;
 * meanwhile other casts are refused and, for a power that disrupts input, the controller is
 * switched off. Charges and the equipped id are kept in the user data, so several tests compare
 * both sides. Frames must be run after setting release, because the channel's coroutine notices it
 * only then.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "PowersTestScene.h"
#include "game/progression/UserData.h"

using namespace powerstest;
using engine::testing::World;

TEST(BasePower, ACastRaisesOnCastWithTheOldCountThenSpendsACharge) {
    World world;
    PowersScene s(world);
    s.push->AddCharges(-2);  // one charge left
    std::vector<int> seen;
    int changed = 0;
    auto cast = BasePower::OnCast.Subscribe([&](BasePower& p) { seen.push_back(p.Charges()); });
    auto charges = s.push->OnChargesChanged.Subscribe([&](BasePower&) { ++changed; });
    // Casting has not been opened in this scene. TryCast on the power works all the same, since
    // the AllowCasting gate applies to the manager's CastPower.
    EXPECT_TRUE(s.push->TryCast());
    // The listener read 1 while the event ran and the count is 0 afterwards, which proves the
    // order.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(s.push->Charges(), 0);
    EXPECT_EQ(changed, 1);
    // With no charge left the cast fails before either event is raised, so both tallies stay as
    // they were.
    EXPECT_FALSE(s.push->TryCast());
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(changed, 1);

    s.toss->canCast = false;  // nothing to act on
    EXPECT_FALSE(s.toss->TryCast());
    EXPECT_EQ(s.toss->Charges(), 2);
}

TEST(BasePower, ChargesAreClampedAtZeroAndNeverOverflow) {
    World world;
    PowersScene s(world);
    struct Row {
        int start, add, stored;
    };
    // Sums are held within 0 and INT_MAX: 2 - 5 gives 0, INT_MAX - 1 + 5 stops at INT_MAX, and 4 +
    // INT_MIN gives 0. A plain int addition would overflow in the fourth row.
    const Row table[] = {
        {2, -5, 0}, {0, -1, 0}, {3, 2, 5}, {INT_MAX - 1, 5, INT_MAX}, {4, INT_MIN, 0}};
    for (const Row& row : table) {
        // Takes away the whole count to start from zero. The listener is added after this setup,
        // so only the call under test is counted.
        s.push->AddCharges(-s.push->Charges());
        s.push->AddCharges(row.start);
        int changed = 0;
        auto sub = s.push->OnChargesChanged.Subscribe([&](BasePower&) { ++changed; });
        s.push->AddCharges(row.add);
        EXPECT_EQ(s.push->Charges(), row.stored) << row.start << " + " << row.add;
        EXPECT_EQ(s.progression.userData->GetPowerSaveData("push")->Charges(), row.stored);
        // One notification per call, even for 0 - 1, where the stored count does not change.
        EXPECT_EQ(changed, 1);
    }
    s.push->AddCharges(-s.push->Charges());
    s.push->UseCharge();
    EXPECT_EQ(s.push->Charges(), 0);
}

TEST(BasePower, APowerWithoutARecordReadsNoChargesAndLocked) {
    World world;
    PowersScene s(world);
    // Made by hand and never put in the library, so its id has no record in the user data.
    auto ghost = std::make_shared<ChannelledPower>();
    ghost->SetId("ghost");
    EXPECT_EQ(ghost->Charges(), 0);
    EXPECT_FALSE(ghost->Unlocked());
    // Without a record there is nowhere to store charges or the unlock, so both calls must leave
    // the power as it was.
    ghost->AddCharges(3);
    ghost->Unlock();
    EXPECT_EQ(ghost->Charges(), 0);
    EXPECT_FALSE(ghost->Unlocked());
    EXPECT_FALSE(ghost->TryCast());
    // Every lookup of the missing record is logged.
    const char* missing = "Could not find power data corresponding to the id: ghost";
    EXPECT_GE(world.CountLogs(engine::LogType::Error, missing), 4);
    // Takes the expected errors out one at a time; the loop ends when no matching one is left.
    while (world.ExpectLog(engine::LogType::Error, missing)) {
    }
}

TEST(PowerManager, CastsOnlyWhileCastingIsAllowed) {
    World world;
    PowersScene s(world);
    s.manager->SetEquippedPower(s.push.get());
    s.manager->CastPower();
    EXPECT_EQ(s.push->Charges(), 3);
    EXPECT_FALSE(s.manager->IsChanneling());
    s.manager->AllowCasting = true;
    s.manager->CastPower(nullptr);
    // The null call and this one together spend exactly one charge, from 3 to 2.
    s.manager->CastPower();
    EXPECT_EQ(s.push->Charges(), 2);
    EXPECT_TRUE(s.manager->IsChanneling());
}

TEST(PowerManager, NoSecondCastWhileChannelling) {
    World world;
    PowersScene s(world);
    s.CastEquipped(*s.toss);
    ASSERT_TRUE(s.manager->IsChanneling());
    world.Frames(3);
    // push has charges and casting is open, so the running channel of toss is the one thing that
    // stops it, here and through the manager.
    EXPECT_FALSE(s.push->TryCast());
    s.manager->CastPower(s.push.get());
    EXPECT_EQ(s.push->Charges(), 3);
    s.toss->release = true;
    world.Frames(2);
    EXPECT_FALSE(s.manager->IsChanneling());
    EXPECT_TRUE(s.push->TryCast());
    // The refused casts did not restart the channel of toss either.
    EXPECT_EQ(s.toss->channels, 1);
}

TEST(PowerManager, NoEquippedPowerCastsNothing) {
    World world;
    PowersScene s(world);
    s.manager->AllowCasting = true;
    std::vector<BasePower*> raised;
    auto sub =
        s.manager->OnEquippedPowerChanged.Subscribe([&](BasePower* p) { raised.push_back(p); });
    s.manager->SetEquippedPower(nullptr);
    EXPECT_EQ(s.progression.userData->EquippedPowerID(), "");
    EXPECT_EQ(raised, (std::vector<BasePower*>{nullptr}));
    EXPECT_EQ(s.manager->EquippedPower(), nullptr);
    s.manager->CastPower();
    EXPECT_FALSE(s.manager->IsChanneling());
    // A stored id that matches no power in the library gives null, not an error.
    s.progression.userData->SetEquippedPowerID("gone");
    EXPECT_EQ(s.manager->EquippedPower(), nullptr);
}

TEST(PowerManager, UnlockingEquipsAlsoAfterTheManagerIsEnabledAgain) {
    World world;
    PowersScene s(world);
    s.manager->SetEquippedPower(s.push.get());
    s.toss->Unlock();
    EXPECT_TRUE(s.toss->Unlocked());
    EXPECT_EQ(s.manager->EquippedPower(), s.toss.get());
    s.manager->SetEquippedPower(s.push.get());
    s.manager->SetEnabled(false);
    // The manager hears unlocks only while enabled. toss is already unlocked, yet a repeated
    // Unlock is still announced, which the next check relies on.
    s.toss->Unlock();
    EXPECT_EQ(s.manager->EquippedPower(), s.push.get());
    s.manager->SetEnabled(true);
    s.toss->Unlock();
    EXPECT_EQ(s.manager->EquippedPower(), s.toss.get());
    // One more round of off and on before counting, so that listeners piling up from round to
    // round could show as extra changes.
    s.manager->SetEnabled(false);
    s.manager->SetEnabled(true);
    int changes = 0;
    auto sub = s.manager->OnEquippedPowerChanged.Subscribe([&](BasePower*) { ++changes; });
    s.push->Unlock();
    EXPECT_EQ(s.manager->EquippedPower(), s.push.get());
    EXPECT_EQ(changes, 1);  // subscribed once
}

TEST(PowerManager, AChannelHandsInputBackToTheControllerItFound) {
    World world;
    PowersScene s(world);
    s.CastEquipped(*s.push);
    EXPECT_FALSE(s.first->InputOn());
    s.second->SetEnabled(true);  // another controller takes over mid-channel
    s.push->release = true;
    world.Frames(2);
    EXPECT_FALSE(s.manager->IsChanneling());
    // The channel remembers the controller it switched off. Asking for the active one at the end
    // would reach second and leave first without input.
    EXPECT_TRUE(s.first->InputOn());
    EXPECT_TRUE(s.second->InputOn());

    // A power that does not disrupt input leaves it alone.
    s.second->ToggleInput(false);
    s.manager->SetEquippedPower(s.toss.get());
    s.manager->CastPower();
    s.toss->release = true;
    world.Frames(2);
    // The test had switched this input off itself, so a channel that restores input without having
    // taken it would turn it on.
    EXPECT_FALSE(s.second->InputOn());
}

TEST(PowerManager, ADeathMidChannelLeavesTheControllerDisabled) {
    World world;
    PowersScene s(world);
    s.CastEquipped(*s.push);
    s.first->SetEnabled(false);  // the level disables the saber's control at a death
    s.push->release = true;
    world.Frames(2);
    EXPECT_FALSE(s.first->enabled());
    // second has been disabled since the scene was built and first is disabled now, so no
    // controller is active when the channel ends.
    EXPECT_EQ(Orvo::Input::InputManager::Instance()->Controller(), nullptr);
    s.first->SetEnabled(true);  // the revive
    EXPECT_TRUE(s.first->InputOn());
}

TEST(PowerManager, DisablingTheManagerEndsTheChannel) {
    World world;
    PowersScene s(world);
    s.CastEquipped(*s.push);
    // release is never set here: disabling the manager has to end the channel and give the input
    // back by itself.
    s.manager->SetEnabled(false);
    EXPECT_FALSE(s.manager->IsChanneling());
    EXPECT_TRUE(s.first->InputOn());
    s.manager->SetEnabled(true);
    // A new cast succeeds, so no trace of the cut-off channel blocks it.
    EXPECT_TRUE(s.toss->TryCast());
    EXPECT_EQ(s.toss->Charges(), 1);
}
