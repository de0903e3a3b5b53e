/*
 * Tests the component that plays a tween described by its fields. MakePulse adds a linear scale
 * animation of 0.1 s, and the tests then drive it through Play, PlayNext, Restart, Rewind and Kill
 * while stepping frames. They check the object's scale, the completion event and the tween that
 * the component hands out.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::World;

namespace {

TweenAnimation& MakePulse(GameObject& go, bool autoPlay, Vector3 to = {2, 2, 2}) {
    TweenAnimation* a = nullptr;
    // The component is added and filled in within one Build call, before frames are stepped, so
    // the tween made in the start phase sees these fields.
    Engine::Current().Build([&] {
        a = &go.AddComponent<TweenAnimation>();
        a->animationType = TweenAnimationType::Scale;
        a->endValue = to;
        a->duration = 0.1f;
        a->ease = Ease::Linear;
        a->autoPlay = autoPlay;
    });
    return *a;
}

}  // namespace

TEST(TweenAnimation, PlaysOnStartAndCanBeReplayedRewoundAndKilled) {
    World world;
    GameObject& go = GameObject::Create("Pulse");
    TweenAnimation& a = MakePulse(go, true);
    int completes = 0;
    Subscription sub = a.onComplete.Subscribe([&] { ++completes; });
    world.Frames(8);  // start phase makes it, then 0.1 s
    EXPECT_EQ(go.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(a.tween().IsActive());  // not auto-killed: it can play again

    a.Rewind();
    EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
    a.Restart();
    world.Frames(6);
    EXPECT_EQ(completes, 2);

    a.Kill();
    EXPECT_FALSE(a.tween().IsActive());
    // The scale is already at the end value, so this new tween goes from 2 to 2. It still runs its
    // full time and reports completion.
    a.Play();  // made anew from where it is now
    world.Frames(8);
    EXPECT_EQ(completes, 3);
}

TEST(TweenAnimation, WaitsForPlayWithoutAutoPlayAndPlayNextTakesTheNextIdleOne) {
    World world;
    GameObject& go = GameObject::Create("Panel");
    TweenAnimation& first = MakePulse(go, false, {2, 2, 2});
    TweenAnimation& second = MakePulse(go, false, {3, 3, 3});
    world.Frames(10);
    EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
    // PlayNext is called on the first component both times, but it looks through the animations of
    // the object and picks one that has not completed.
    first.PlayNext();
    world.Frames(10);
    EXPECT_EQ(go.transform().localScale(), Vector3(2, 2, 2));
    first.PlayNext();  // the first is complete: the second plays, from the reached scale
    EXPECT_TRUE(second.tween().IsPlaying());
    world.Frames(10);
    EXPECT_EQ(go.transform().localScale(), Vector3(3, 3, 3));
}

TEST(TweenAnimation, ItsTweenDiesWithTheComponent) {
    World world;
    GameObject& go = GameObject::Create("Pulse");
    TweenAnimation& a = MakePulse(go, true);
    world.Frames(3);
    // The handle is copied first, because the component must not be asked for it after it has been
    // destroyed.
    Tween t = a.tween();
    Destroy(&a);
    world.Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}
