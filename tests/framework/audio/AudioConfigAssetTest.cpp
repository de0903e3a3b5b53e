/*
 * Loads the real audio configuration and holds it against the names and buses the code uses, so
 * that a renamed, missing or reordered group fails here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"
#include "framework/audio/SoundGroupNames.h"
#include "framework/audio/SoundManager.h"

using namespace engine;
using Brightforge::Generated::SoundGroupNames;
using engine::testing::World;

// The shipped configuration: it loads cleanly, defines exactly the groups of the name table,
// in table order, and puts every group on a bus the effects switch covers.
TEST(AudioConfigAsset, MatchesTheSoundGroupTableAndTheEffectsSwitch) {
    World world;
    AudioMiddleware& audio = AudioMiddleware::Get();
    ASSERT_TRUE(audio.LoadConfiguration());
    // A load can succeed and still log, so the logs are counted as well.
    EXPECT_EQ(world.CountLogs(LogType::Error) + world.CountLogs(LogType::Warning), 0);

    auto config = Resources::Load<AudioConfig>(AudioMiddleware::kDefaultConfigPath);
    // The expected order is all 2D names, then all 3D names.
    std::vector<std::string> expected(SoundGroupNames::SFX_2D::All.begin(),
                                      SoundGroupNames::SFX_2D::All.end());
    expected.insert(expected.end(), SoundGroupNames::SFX_3D::All.begin(),
                    SoundGroupNames::SFX_3D::All.end());
    // Fixed counts: adding or removing a group means changing the number here together with the
    // table and the configuration.
    EXPECT_EQ(SoundGroupNames::SFX_2D::All.size(), 31u);
    EXPECT_EQ(SoundGroupNames::SFX_3D::All.size(), 39u);
    // A name repeated within or across the two tables would make the set smaller than the list.
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), expected.size());

    std::vector<std::string> defined;
    // Created only to read its default list of effects buses.
    auto& manager =
        GameObject::Create("SoundManager").AddComponent<Brightforge::Audio::SoundManager>();
    for (const SoundGroup& group : config->groups) {
        defined.push_back(group.name);
        EXPECT_EQ(group.busName, manager.sfxBuses.at(0)) << group.name;
    }
    // Comparing whole vectors catches missing, extra and repeated groups as well as a wrong order.
    EXPECT_EQ(defined, expected);
    EXPECT_EQ(SoundGroupNames::SFX_2D::Button_Tap, "Button_Tap");
    EXPECT_EQ(SoundGroupNames::SFX_3D::Saber_Throw_Return, "Saber_Throw_Return");

    EXPECT_TRUE(config->FindBus("Music"));
    EXPECT_TRUE(config->FindPlaylist("MenuMusic"));
    EXPECT_TRUE(config->FindPlaylist("LevelMusic"));
    EXPECT_EQ(audio.CurrentSnapshot(), "Default");
    EXPECT_TRUE(config->FindSnapshot("Ducked"));
}
