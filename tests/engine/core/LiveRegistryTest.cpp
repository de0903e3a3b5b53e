/*
 * Checks that a LiveRegistry follows components that enter it from Awake and leave it from
 * OnDestroy, and that the reset hooks empty it even while a member still exists.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveRegistry.h"
#include "engine/testing/World.h"

using engine::testing::World;

namespace {

struct Member : engine::Behaviour {
    static inline engine::LiveRegistry<Member> all;
    void Awake() override { all.Enter(*this); }
    void OnDestroy() override { all.Leave(*this); }
};

}  // namespace

TEST(LiveRegistry, HoldsMembersFromWakeToDestructionAndEmptiesOnReset) {
    World world;
    auto& a = engine::GameObject::Create("A").AddComponent<Member>();
    auto& b = engine::GameObject::Create("B").AddComponent<Member>();
    ASSERT_EQ(Member::all.All().size(), 2u);
    engine::Destroy(&a.gameObject());
    // The frame step carries out the queued destruction, whose OnDestroy takes the count from 2 to
    // 1.
    world.Step();
    ASSERT_EQ(Member::all.All().size(), 1u);
    EXPECT_EQ(Member::all.All()[0].Get(), &b);
    engine::RunResetHooks();  // what a fresh engine starts from
    EXPECT_TRUE(Member::all.All().empty());
}
