/*
 * Checks how vibration requests travel from the manager, or from a SimpleVibration component, to
 * the haptics package. The package records its calls, and the tests compare their number, names
 * and arguments. The vibration setting in the player record decides whether a request gets
 * through, and without a record nothing is played.
 */
#include <gtest/gtest.h>

#include "services/ServicesTestScene.h"
#include "services/haptics/SimpleVibration.h"

using namespace servicestest;
using engine::testing::World;
using Orvo::Game::HapticFeedbackType;
using Orvo::Game::SimpleVibration;

namespace {

engine::sdk::Haptics& Package() {
    return engine::sdk::Haptics::Get();
}

}  // namespace

// The vibration setting is read at every call.
TEST(Haptics, FollowTheVibrationSetting) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    HapticsManager& haptics = *scene.haptics;
    // The test relies on vibration being on in the scene's record; otherwise the calls below would
    // record nothing.
    ASSERT_TRUE(scene.Record().EnableVibration());
    haptics.TriggerFeedback();
    haptics.TriggerFeedback(HapticFeedbackType::HeavyImpact);
    haptics.TriggerFeedback(HapticFeedbackType::None);
    // Without an argument the manager calls Vibrate, with a type it calls Haptic. None is passed
    // on like the other types and not filtered out.
    EXPECT_EQ(Package().Calls().Names(), (std::vector<std::string>{"Vibrate", "Haptic", "Haptic"}));
    EXPECT_EQ(Package().Calls().Calls()[1].args,
              (std::vector<std::string>{"HeavyImpact", "false", "false", "-1"}));
    EXPECT_EQ(Package().Calls().Calls()[2].args[0], "None");

    // Changed on the record alone, without telling the manager, yet the next two requests leave
    // the count at three.
    scene.Record().SetVibrationEnabled(false);
    haptics.TriggerFeedback();
    haptics.TriggerFeedback(HapticFeedbackType::Success);
    EXPECT_EQ(Package().Calls().Calls().size(), 3u);

    scene.Record().SetVibrationEnabled(true);
    haptics.TriggerFeedback(HapticFeedbackType::Success);
    EXPECT_EQ(Package().Calls().Calls().size(), 4u);
}

TEST(Haptics, SimpleVibrationPlaysItsPreset) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    SimpleVibration* vibration = nullptr;
    world.Build([&] {
        vibration = &engine::GameObject::Create("Vibration").AddComponent<SimpleVibration>();
    });
    EXPECT_EQ(vibration->hapticsType, HapticFeedbackType::Selection);
    vibration->Play();
    vibration->hapticsType = HapticFeedbackType::Warning;
    vibration->Play();
    vibration->PlayContinuious();
    // Two records for three calls, as PlayContinuious adds none. The assertion ends the test
    // before the indexing below could run past the list.
    ASSERT_EQ(Package().Calls().Calls().size(), 2u);
    EXPECT_EQ(Package().Calls().Calls()[0].args[0], "Selection");
    EXPECT_EQ(Package().Calls().Calls()[1].args[0], "Warning");
    scene.Record().SetVibrationEnabled(false);
    vibration->Play();
    EXPECT_EQ(Package().Calls().Calls().size(), 2u);
}

TEST(Haptics, SilentWithoutAPlayerRecord) {
    World world;
    HapticsManager* haptics = nullptr;
    // No ServicesScene is built here, so the manager has no player record to ask.
    world.Build(
        [&] { haptics = &engine::GameObject::Create("Haptics").AddComponent<HapticsManager>(); });
    haptics->TriggerFeedback();
    haptics->TriggerFeedback(HapticFeedbackType::Failure);
    EXPECT_TRUE(Package().Calls().Calls().empty());
}
