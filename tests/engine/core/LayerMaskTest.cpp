/*
 * Checks that layer names and indices map both ways, with -1 or an empty name for a miss.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/testing/World.h"

using engine::LayerMask;

TEST(LayerMask, NamesAndMasks) {
    engine::testing::World world;
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Saber"), -1);
    LayerMask::SetLayerName(9, "Saber");
    EXPECT_EQ(LayerMask::NameToLayer("Saber"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Saber");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Bit 0 plus bit 9 gives 513; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Saber", "Nope"}), (1 << 0) | (1 << 9));
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}
