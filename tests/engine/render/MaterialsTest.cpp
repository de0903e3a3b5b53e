/*
 * Checks that a material builder registered under a name runs at most once per engine: repeated
 * finds share one asset, and a new World gets a freshly built one.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

TEST(Materials, ANameGivesOneSharedAssetPerEngine) {
    int builds = 0;
    Materials::Register("Test_Red", [&builds] {
        ++builds;
        Material m("Standard", "Test_Red");
        m.SetColor(Color::red());
        return m;
    });
    EXPECT_TRUE(Materials::IsRegistered("Test_Red"));
    {
        World world;
        auto first = Materials::Find("Test_Red");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->color(), Color::red());
        EXPECT_EQ(Materials::Find("Test_Red"), first);
        first->SetColor(Color::blue());  // a change to the asset stays with this engine
        EXPECT_EQ(Materials::Find("Unknown"), nullptr);
    }
    World fresh;
    EXPECT_EQ(Materials::Find("Test_Red")->color(), Color::red());
    // The first Find in each of the two worlds ran the builder; the repeated Find in the first did
    // not.
    EXPECT_EQ(builds, 2);
}
