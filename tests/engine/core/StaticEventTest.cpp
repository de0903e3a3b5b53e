/*
 * Checks that running the reset hooks disconnects the handler of a class-level event and leaves
 * the event usable: the sum stays at 1 through the raise of 10, then reaches 101.
 */
#include <gtest/gtest.h>

#include "engine/core/ResetHooks.h"
#include "engine/core/StaticEvent.h"

using namespace engine;

namespace {
struct Notifier {
    static inline StaticEvent<int> OnChanged;
};
}  // namespace

TEST(StaticEvent, ResetHooksDropItsHandlersAndLeaveItUsable) {
    int heard = 0;
    Subscription kept = Notifier::OnChanged.Subscribe([&](int v) { heard += v; });
    Notifier::OnChanged.Raise(1);
    RunResetHooks();
    EXPECT_FALSE(kept.Connected());
    Notifier::OnChanged.Raise(10);
    EXPECT_EQ(heard, 1);
    Subscription next = Notifier::OnChanged.Subscribe([&](int v) { heard += v; });
    Notifier::OnChanged.Raise(100);
    EXPECT_EQ(heard, 101);
}
