#include <gtest/gtest.h>

#include "MenusBoot.h"
#include "support/HeapCounter.h"

using namespace menustest;
using engine::testing::World;

namespace {

std::size_t AllocationsOf(World& world, int frames) {
    heapcount::Count start = heapcount::Now();
    world.Frames(frames);
    return heapcount::Since(start).allocations;
}

}  // namespace

// The map with its planets, lines, pips and prompt, and the armoury with its tabs, slots and
// sabers, idle, add no heap allocation to a frame: the run allocates the same with only the
// plain empty screen open.
TEST(MenusSteadyFrame, TheMapAndTheArmouryAddNoAllocation) {
    World world;
    Boot boot(world);
    auto saber = boot.StoreSaber();
    boot.record->SetEquippedSaberIndex(boot.SlotOf(saber));
    boot.ReloadLevelSelect();
    world.Seconds(2);
    const std::size_t map = AllocationsOf(world, 120);
    boot.OpenArmoury();
    world.Seconds(2);
    const std::size_t armoury = AllocationsOf(world, 120);
    boot.ui->EmptyScreen()->Load(false);
    Boot::Settled(boot, [&] { return Boot::Top() == boot.ui->EmptyScreen(); });
    world.Seconds(2);
    const std::size_t plain = AllocationsOf(world, 120);
    EXPECT_EQ(map, plain);
    EXPECT_EQ(armoury, plain);
}
