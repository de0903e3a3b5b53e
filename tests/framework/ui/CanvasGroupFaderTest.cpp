/*
 * Checks how a CanvasGroupFader moves the alpha of a CanvasGroup over time, when it switches
 * interactable and which event it raises. Most tests use Faded and step it in frames of 0.05 s, so
 * a default fade of 0.2 s takes four. A fade call sets the interactable flag at once, and the
 * alpha follows frame by frame until the event at the end. The fader remembers its last target and
 * ignores a call for the same one, so several tests first fade out to make a later fade in count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/CanvasGroupFader.h"

using namespace engine;
using engine::testing::World;
using Heard = std::vector<std::string>;

namespace {

// A woken fader (duration 0.2 s, target 1) on an opaque group; records its events.
struct Faded {
    World world;
    CanvasGroup* group = nullptr;
    CanvasGroupFader* fader = nullptr;
    Heard heard;
    Subscription in, out;

    // Nothing is wrapped in Build here, so the fader wakes as it is added and takes its defaults.
    // The group has to be on the object before it, since a fader without one reports an error.
    Faded() {
        GameObject& go = GameObject::Create("Panel");
        group = &go.AddComponent<CanvasGroup>();
        fader = &go.AddComponent<CanvasGroupFader>();
        in = fader->OnFadeIn.Subscribe([this] { heard.push_back("in"); });
        out = fader->OnFadeOut.Subscribe([this] { heard.push_back("out"); });
    }
    // Frames of 0.05 s.
    void Frames(int n) { world.Frames(n, 0.05f); }
};

}  // namespace

TEST(CanvasGroupFader, TimedFadeStepsEachFrameAndRaisesItsEventAtTheEnd) {
    Faded f;
    f.fader->FadeOut();
    EXPECT_TRUE(f.fader->isFading());
    EXPECT_FALSE(f.group->interactable());  // at once, not at the end
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    // One frame is a quarter of the duration, so the alpha falls by 0.25 a frame: 0.75, then 0.25
    // after two more, and 0 on the fourth.
    f.Frames(1);
    EXPECT_NEAR(f.group->alpha(), 0.75f, 1e-5f);
    f.Frames(2);
    EXPECT_NEAR(f.group->alpha(), 0.25f, 1e-5f);
    EXPECT_TRUE(f.heard.empty());
    f.Frames(1);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
    EXPECT_FALSE(f.fader->isFading());
    EXPECT_EQ(f.heard, (Heard{"out"}));

    f.fader->FadeIn();
    EXPECT_TRUE(f.group->interactable());
    f.Frames(4);
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    EXPECT_EQ(f.heard, (Heard{"out", "in"}));
}

TEST(CanvasGroupFader, SameTargetDoesNothingSoAFirstFadeInOnATransparentGroupIsIgnored) {
    Faded f;
    f.group->SetAlpha(0);
    f.fader->FadeIn();  // the last target is still the target alpha from waking
    EXPECT_FALSE(f.fader->isFading());
    f.Frames(5);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
    EXPECT_TRUE(f.heard.empty());
}

TEST(CanvasGroupFader, ZeroDurationSetsAtOnceWithoutEventAndFadeInReturns) {
    Faded f;
    f.fader->FadeOutOverDuration(0);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
    EXPECT_FALSE(f.group->interactable());
    EXPECT_FLOAT_EQ(f.fader->lastTargetAlpha(), 0);
    // The instant fade raised no event but did record 0 as the last target, so this call is not
    // taken for a repeat.
    f.fader->FadeIn();
    f.Frames(4);
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    EXPECT_TRUE(f.group->interactable());
    EXPECT_EQ(f.heard, (Heard{"in"}));
}

TEST(CanvasGroupFader, EqualStartAndEndAlphaRaisesFadeIn) {
    Faded f;
    f.fader->FadeOutOverDuration(0);
    f.group->SetAlpha(1);               // the scene put it back without the fader
    // The last target is 0, so the call goes through although the alpha is already 1. The event
    // follows from comparing start with end, and a tie counts as a fade in.
    f.fader->FadeInOverDuration(0.1f);  // from 1 to 1
    f.Frames(2);
    EXPECT_EQ(f.heard, (Heard{"in"}));
}

TEST(CanvasGroupFader, DoesNotAdvanceWhileTimeIsPaused) {
    Faded f;
    Time::SetTimeScale(0);
    f.fader->FadeOut();
    // 0.5 s of frames, well over the duration, so a fade running on unscaled time would have
    // finished.
    f.Frames(10);
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    EXPECT_TRUE(f.fader->isFading());
    Time::SetTimeScale(1);
    f.Frames(4);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
}

TEST(CanvasGroupFader, InterruptingFadeStartsFromWhereTheOldOneStoodAndOwnsTheFlag) {
    Faded f;
    f.fader->FadeOut();
    f.Frames(2);  // alpha 0.5
    // The new fade takes its full 0.2 s for the remaining half, so the alpha climbs by 0.125 a
    // frame and not by 0.25.
    f.fader->FadeInOverDuration(0.2f);
    EXPECT_TRUE(f.group->interactable());
    // The interrupted fade never comes back: no event, the flag stays on for the whole new
    // fade, and the alpha climbs from 0.5.
    for (float expected : {0.625f, 0.75f, 0.875f}) {
        f.Frames(1);
        EXPECT_NEAR(f.group->alpha(), expected, 1e-5f);
        EXPECT_TRUE(f.fader->isFading());
    }
    f.Frames(1);
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    EXPECT_FALSE(f.fader->isFading());
    // Gives the interrupted fade time to finish, so that a leftover "out" would show up in the
    // list.
    f.Frames(4);
    EXPECT_EQ(f.heard, (Heard{"in"}));

    // An instant fade that interrupts a timed one leaves no fade running.
    f.fader->FadeOut();
    f.Frames(1);
    f.fader->FadeInOverDuration(0);
    EXPECT_FALSE(f.fader->isFading());
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    f.Frames(5);
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    EXPECT_EQ(f.heard, (Heard{"in"}));
}

TEST(CanvasGroupFader, DisablingMidFadeOutLeavesTheGroupHiddenAndUninteractable) {
    Faded f;
    f.fader->FadeOut();
    f.Frames(1);
    f.fader->SetEnabled(false);
    // Disabling jumps to the end of the running fade instead of freezing it at 0.75, and raises no
    // event for it.
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
    EXPECT_FALSE(f.group->interactable());
    EXPECT_FALSE(f.fader->isFading());
    f.Frames(5);
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
    EXPECT_TRUE(f.heard.empty());

    // Disabled but on an active object, a timed fade runs and raises its event.
    f.fader->FadeIn();
    EXPECT_TRUE(f.fader->isFading());
    EXPECT_TRUE(f.group->interactable());
    f.Frames(2);
    EXPECT_NEAR(f.group->alpha(), 0.5f, 1e-5f);
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.group->alpha(), 1);
    EXPECT_EQ(f.heard, (Heard{"in"}));

    // On an inactive object nothing runs: it lands at once.
    f.fader->gameObject().SetActive(false);
    f.fader->FadeOut();
    EXPECT_FLOAT_EQ(f.group->alpha(), 0);
    EXPECT_FALSE(f.fader->isFading());
}

TEST(CanvasGroupFader, DurationsOfZeroOrLessOrNaNLandAtOnce) {
    // NaN compares false with every number, so a plain check for zero or less would let it through
    // as a timed fade.
    for (float duration : {0.0f, -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                           -std::numeric_limits<float>::infinity()}) {
        // A new fader each time, because a second fade to 0 on the same one would be ignored as a
        // repeat.
        Faded f;
        f.fader->FadeOutOverDuration(duration);
        EXPECT_FLOAT_EQ(f.group->alpha(), 0) << duration;
        EXPECT_FALSE(f.fader->isFading()) << duration;
        EXPECT_FALSE(f.group->interactable());
        f.Frames(3);
        EXPECT_TRUE(f.heard.empty()) << duration;
    }
}

TEST(CanvasGroupFader, FadeInGoesToTheTargetAlphaOverTheFadeDuration) {
    World world;
    GameObject& go = GameObject::Create("Panel");
    CanvasGroup& group = go.AddComponent<CanvasGroup>();
    CanvasGroupFader* fader = nullptr;
    // Build delays waking until both fields are set. The last target is read from targetAlpha at
    // waking, so it becomes 0.6 although the group itself stands at 1.
    world.Build([&] {
        fader = &go.AddComponent<CanvasGroupFader>();
        fader->targetAlpha = 0.6f;
        fader->fadeDuration = 0.4f;
    });
    EXPECT_FLOAT_EQ(fader->lastTargetAlpha(), 0.6f);
    fader->FadeOut();
    world.Frames(4, 0.05f);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-5f);  // halfway from 1 after 0.2 of 0.4 s
    world.Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    fader->FadeIn();
    world.Frames(4, 0.05f);
    EXPECT_NEAR(group.alpha(), 0.3f, 1e-5f);
    world.Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.6f);
}

TEST(CanvasGroupFader, MissingGroupIsReported) {
    World world;
    auto& fader = GameObject::Create("Bare").AddComponent<CanvasGroupFader>();
    fader.FadeOut();
    // Checked after both the waking and the FadeOut call, so the test does not say which of them
    // reports.
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "CanvasGroupFader 'Bare': no canvas group"));
    EXPECT_FALSE(fader.isFading());
}

TEST(CanvasGroupFader, DestroyDropsTheSubscribers) {
    Faded f;
    Destroy(&f.fader->gameObject());
    // The fader is gone after this step, so only the subscriptions may be asked from here on.
    f.world.Step();
    EXPECT_FALSE(f.in.Connected());
    EXPECT_FALSE(f.out.Connected());
}
