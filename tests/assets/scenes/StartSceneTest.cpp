#include <gtest/gtest.h>

#include "assets/scenes/Scenes.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/testing/World.h"
#include "framework/audio/SoundManager.h"
#include "framework/singletons/MainThreadDispatcher.h"

using engine::testing::World;

TEST(StartScene, LoadsTheAudioConfigurationAndStartsTheSoundManager) {
    Scenes::RegisterAll();
    World world;
    world.LoadScene(Scenes::kStartScene);
    EXPECT_TRUE(engine::AudioMiddleware::Get().IsPresent());
    ASSERT_NE(Brightforge::Audio::SoundManager::Instance(), nullptr);
    EXPECT_TRUE(Brightforge::Audio::SoundManager::Instance()->IsSfxEnabled());
    EXPECT_NE(Brightforge::Utils::MainThreadDispatcher::Instance(), nullptr);
    world.Step();
    EXPECT_EQ(world.CountLogs(engine::LogType::Warning), 0);
}
