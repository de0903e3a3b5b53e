/*
 * Checks that Event calls handlers in subscription order and copes with changes made while a raise
 * is running. A Subscription owns its connection: Reset, or going out of scope, removes the
 * handler, so each test keeps it in a local for as long as the handler should be called.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Event.h"

using namespace engine;

TEST(Event, OrderRemovalAndAdditionDuringRaise) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    Subscription added;
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Reset();  // removed during the raise: not called afterwards
        // Keeps the second raise from subscribing again. A handler added during a raise is first
        // called by the next one, hence added2 but no added1.
        if (!added)
            added = e.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    second = e.Subscribe([&](int) { calls.push_back("second"); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "added2"}));
}

TEST(Event, SubscriptionLifetime) {
    Event<> e;
    int count = 0;
    {
        Subscription s = e.Subscribe([&] { ++count; });
        Subscription moved = std::move(s);
        EXPECT_FALSE(s.Connected());
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(e.Empty());
    Subscription outlives;
    {
        Event<> shortLived;
        outlives = shortLived.Subscribe([] {});
    }
    outlives.Reset();  // the event is gone: harmless
}

TEST(Event, NestedRaiseAndSelfRemoval) {
    Event<int> e;
    std::vector<int> seen;
    Subscription self;
    self = e.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) e.Raise(depth + 1);
        // Raise(0) nests to depth 2 before unwinding here, so the handler drops itself while it is
        // still running and Raise(5) reaches nobody.
        if (depth == 0) self.Reset();
    });
    e.Raise(0);
    e.Raise(5);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(Event, ExceptionReachesRaiser) {
    Event<> e;
    auto s = e.Subscribe([] { throw std::runtime_error("x"); });
    EXPECT_THROW(e.Raise(), std::runtime_error);
}

TEST(Event, RaisedFromManyThreads) {
    Event<int> e;
    std::atomic<int> total{0};
    auto s = e.Subscribe([&](int v) { total += v; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i)
                e.Raise(1);
        });
    // Subscribing and dropping handlers here competes with four threads of 1000 raises; s must
    // miss none, giving 4000.
    for (int i = 0; i < 100; ++i) {
        auto extra = e.Subscribe([](int) {});
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(total.load(), 4000);
}
