#include <gtest/gtest.h>

#include "engine/ui/HoldOrTap.h"

using engine::HoldOrTap;

namespace {

// Holds for `seconds` in ticks of 0.1 s; returns how many times the hold fired.
int HoldFor(HoldOrTap& detector, float seconds) {
    int fired = 0;
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i)
        fired += detector.Tick(0.1f) ? 1 : 0;
    return fired;
}

}  // namespace

TEST(HoldOrTap, ShortPressIsATapLongPressFiresOnce) {
    HoldOrTap detector(5);
    detector.Press();
    EXPECT_EQ(HoldFor(detector, 4.9f), 0);
    EXPECT_EQ(detector.Release(), HoldOrTap::Outcome::Tap);

    detector.Press();
    EXPECT_EQ(HoldFor(detector, 5.1f), 1);
    EXPECT_EQ(HoldFor(detector, 20), 0);  // one hold per press
    EXPECT_EQ(detector.Release(), HoldOrTap::Outcome::Held);
    EXPECT_EQ(detector.Release(), HoldOrTap::Outcome::None);
}

TEST(HoldOrTap, ProgressClimbsToOneAndRestartsWhenTheHoldFires) {
    HoldOrTap detector(1);
    detector.Press();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(detector.Tick(0.25f));  // exactly the required time: not yet
    EXPECT_FLOAT_EQ(detector.Progress(), 1);
    EXPECT_TRUE(detector.Tick(0.25f));
    EXPECT_TRUE(detector.DidHold());
    EXPECT_FLOAT_EQ(detector.Progress(), 0);
    detector.Tick(0.5f);
    EXPECT_FLOAT_EQ(detector.Progress(), 0.5f);
    detector.Reset();
    EXPECT_FALSE(detector.IsHoldingDown());
    EXPECT_FALSE(detector.Tick(10));  // not pressed
}
