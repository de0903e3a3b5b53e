/*
 * Drives Animation components through a simulated World and checks which clip plays and where its
 * time stands. MakeAnimation gives the tests the same three clips, one per wrap mode. Each test
 * creates its World first, then the object, and advances it in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

Animation& MakeAnimation(bool playAutomatically = false) {
    GameObject& go = GameObject::Create("Prompt");
    Animation* animation = nullptr;
    // One test expects the default clip to play as soon as this returns, so the flag and the clips
    // are set inside the build step, not after it.
    Engine::Current().Build([&] {
        animation = &go.AddComponent<Animation>();
        animation->playAutomatically = playAutomatically;
        animation->clip = "Swipe";
        animation->AddClip("Swipe", 0.5f, WrapMode::Once);
        animation->AddClip("Pulse", 0.2f, WrapMode::Loop);
        animation->AddClip("Hold", 0.2f, WrapMode::ClampForever);
    });
    return *animation;
}

}  // namespace

TEST(Animation, ClipOncePlaysItsLengthThenStops) {
    World world;
    Animation& a = MakeAnimation();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a.Play("Swipe"));
    EXPECT_TRUE(a.IsPlaying("Swipe"));
    // Swipe lasts 0.5 s, or 30 frames: after 29 it still plays, and the next step ends it.
    world.Frames(29);
    EXPECT_TRUE(a.IsPlaying("Swipe"));
    world.Step();
    EXPECT_FALSE(a.IsPlaying("Swipe"));
    EXPECT_FALSE(a.isPlaying());
}

TEST(Animation, PlayingOneClipStopsTheOthersAndLoopsAndClampsKeepPlaying) {
    World world;
    Animation& a = MakeAnimation();
    a.Play("Swipe");
    a.Play("Pulse");
    EXPECT_FALSE(a.IsPlaying("Swipe"));
    world.Seconds(1);
    EXPECT_TRUE(a.IsPlaying("Pulse"));
    // A looping clip's time wraps at its length: 1 s is five passes of 0.2 s, and the time stays
    // below 0.2.
    EXPECT_LT(a["Pulse"]->time, 0.2f);
    a.Play("Hold");
    world.Seconds(1);
    EXPECT_TRUE(a.IsPlaying("Hold"));
    // Clamped at the end: 1 s is five lengths, yet the value holds at 1 and the clip still counts
    // as playing.
    EXPECT_FLOAT_EQ(a["Hold"]->normalizedTime(), 1);
    a.Stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(a["Hold"]->time, 0);
}

TEST(Animation, UnknownClipIsRefusedAndTheDefaultClipPlaysOnEnable) {
    World world;
    Animation& a = MakeAnimation();
    EXPECT_FALSE(a.Play("Nope"));
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "no clip named 'Nope'"));

    Animation& automatic = MakeAnimation(true);
    EXPECT_TRUE(automatic.IsPlaying("Swipe"));
    automatic.gameObject().SetActive(false);
    EXPECT_FALSE(automatic.isPlaying());
    automatic.gameObject().SetActive(true);
    EXPECT_TRUE(automatic.IsPlaying("Swipe"));
}

TEST(Animation, StandsStillWhileTheTimeScaleIsZero) {
    World world;
    Animation& a = MakeAnimation();
    a.Play();
    Time::SetTimeScale(0);
    world.Seconds(1);
    EXPECT_TRUE(a.IsPlaying("Swipe"));
    EXPECT_FLOAT_EQ(a["Swipe"]->time, 0);
}
