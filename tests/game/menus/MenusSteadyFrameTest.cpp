#include <gtest/gtest.h>

#include "MenusBoot.h"
#include "support/HeapCounter.h"

using namespace menustest;
using engine::testing::World;

namespace {

long AllocationsOf(World& world, int frames) {
    const long before = heapcounter::allocations.load();
    world.Frames(frames);
    return heapcounter::allocations.load() - before;
}

}  // namespace

// The map with its planets, lines, pips and prompt, and the armoury with its tabs, slots and
// sabers, idle, add no heap allocation to a frame: the run allocates the same with only the
// plain empty screen open.
TEST(MenusSteadyFrame, TheMapAndTheArmouryAddNoAllocation) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build counts allocations its own way";
#endif
    World world;
    Boot boot(world);
    auto saber = boot.StoreSaber();
    boot.record->SetEquippedSaberIndex(boot.SlotOf(saber));
    boot.ReloadLevelSelect();
    world.Seconds(2);
    const long map = AllocationsOf(world, 120);
    boot.OpenArmoury();
    world.Seconds(2);
    const long armoury = AllocationsOf(world, 120);
    boot.ui->EmptyScreen()->Load(false);
    Boot::Settled(boot, [&] { return Boot::Top() == boot.ui->EmptyScreen(); });
    world.Seconds(2);
    const long plain = AllocationsOf(world, 120);
    EXPECT_EQ(map, plain);
    EXPECT_EQ(armoury, plain);
}
