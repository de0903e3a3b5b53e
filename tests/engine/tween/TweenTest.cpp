/*
 * Tests the life of a single tween: when it starts, moves, loops, completes and is killed, and
 * which callbacks run on the way. A Probe supplies the tweened value and logs the callbacks, and
 * the World advances time in frames of 1/60 s. A tween made before a frame starts in that frame
 * without moving, so reaching 0.1 s takes one frame plus six. The tests also cover control through
 * the handle, selection by id or target, destroyed targets, throwing callbacks and colour tweens.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Curve.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::World;
using Log = std::vector<std::string>;

namespace {

// A float tweened from 0 with every callback noted.
struct Probe {
    float value = 0;
    Log log;

    Tween Make(float end, float duration) {
        return Watch(tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                      duration)
                         .SetEase(Ease::Linear));
    }
    template <typename T>
    T Watch(T t) {
        return t.OnStart([this] { log.push_back("start"); })
            .OnPlay([this] { log.push_back("play"); })
            .OnUpdate([this] { log.push_back("update"); })
            .OnStepComplete([this] { log.push_back("step"); })
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); })
            .OnRewind([this] { log.push_back("rewind"); });
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(log.begin(), log.end(), what));
    }
};

Log Repeat(const std::string& what, int n) {
    return Log(n, what);
}

Log Concat(std::initializer_list<Log> parts) {
    Log out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(Tween, CallbacksRunStartPlayUpdatesStepCompleteKillInOrder) {
    Probe p;
    World world;
    Tween t = p.Make(1, 0.1f);
    EXPECT_TRUE(p.log.empty());  // nothing before the first tween phase
    world.Step();                // starts without moving
    EXPECT_EQ(p.log, (Log{"start", "play", "update"}));
    EXPECT_FLOAT_EQ(p.value, 0);
    world.Frames(3);
    EXPECT_NEAR(p.value, 0.5f, 1e-5f);
    world.Frames(3);  // 6 frames of 1/60 s
    // Seven updates are one for the starting frame, which moves nothing, and one for each of the
    // six frames that move.
    EXPECT_EQ(p.log,
              Concat({{"start", "play"}, Repeat("update", 7), {"step", "complete", "kill"}}));
    EXPECT_EQ(p.value, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST(Tween, KillWithCompleteJumpsToTheEndWithCallbacksFirst) {
    Probe completed, dropped;
    World world;
    Tween a = completed.Make(1, 1);
    Tween b = dropped.Make(1, 1);
    // One starting frame and 30 moving ones put both tweens at 0.5, so the two ways of killing can
    // be told apart by the final value.
    world.Frames(31);
    completed.log.clear();
    dropped.log.clear();
    a.Kill(true);
    b.Kill();
    EXPECT_EQ(completed.log, (Log{"update", "step", "complete", "kill"}));
    EXPECT_EQ(completed.value, 1);
    EXPECT_EQ(dropped.log, (Log{"kill"}));
    EXPECT_NEAR(dropped.value, 0.5f, 1e-5f);
    a.Kill(true);  // killing again does nothing
    world.Step();
    EXPECT_EQ(completed.log.size(), 4u);
    EXPECT_EQ(dropped.log.size(), 1u);
}

namespace {

// Makes a zero-length tween during Update, then checks at the end of that same frame whether the
// value has arrived. The done flag is needed because Update runs every frame and would otherwise
// make a new tween each time.
struct Spawner : Behaviour {
    Probe* probe = nullptr;
    bool done = false;
    bool atEndOfFrame = false;
    void Update() override {
        if (done) return;
        done = true;
        probe->Make(1, 0);
        StartRoutine(CheckAtEndOfFrame());
    }
    Routine CheckAtEndOfFrame() {
        co_await WaitForEndOfFrame{};
        atEndOfFrame = probe->value == 1;
    }
};

}  // namespace

TEST(Tween, ZeroDurationCompletesWithAllCallbacksInTheFirstTweenPhase) {
    Log all{"start", "play", "update", "step", "complete", "kill"};
    Probe made, paused, delayed, chained;
    World world;
    auto& spawner = GameObject::Create("S").AddComponent<Spawner>();
    spawner.probe = &made;
    world.Step();  // made during Update: complete before the end of the same frame
    EXPECT_TRUE(spawner.atEndOfFrame);
    EXPECT_EQ(made.log, all);

    Time::SetTimeScale(0);  // zero time does not hold a zero-length tween
    paused.Make(1, 0);
    // The delay runs on unscaled time, so it passes although the time scale is zero: the first
    // frame starts the count and three more make 0.05 s.
    delayed.Make(1, 0).SetDelay(0.05f).SetUnscaled();
    world.Step();
    EXPECT_EQ(paused.log, all);
    EXPECT_TRUE(delayed.log.empty());  // its delay still counts
    world.Frames(3);
    EXPECT_EQ(delayed.log, all);

    // A zero-length tween made by a tween phase completes in the next phase, never in a loop.
    int hops = 0;
    // The function passes itself on as the completion callback of the next tween, so it must
    // outlive the chain. It stops at three hops, and each needs its own phase: one after the first
    // step, three after two more.
    std::function<void()> hop = [&] {
        if (++hops < 3) chained.Make(1, 0).OnComplete(hop);
    };
    chained.Make(1, 0).OnComplete(hop);
    world.Step();
    EXPECT_EQ(hops, 1);
    world.Frames(2);
    EXPECT_EQ(hops, 3);
}

TEST(Tween, LoopTypesRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> loopEnds;  // the value at each loop end
    } cases[] = {
        {LoopType::Restart, {1, 1, 1}},
        {LoopType::Yoyo, {1, 0, 1}},
        {LoopType::Incremental, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Probe p;
        World world;
        std::vector<float> ends;
        // The value is read inside the callback, which runs while the tween stands at the end of
        // its loop. That is why Restart records 1 and not the 0 from which the next loop begins.
        p.Make(1, 0.1f).SetLoops(3, c.type).OnStepComplete([&] { ends.push_back(p.value); });
        world.Step();
        // After 0.15 s the second loop is half way: Restart is at 0.5 again, Yoyo is on its way
        // back at 0.5, and Incremental has added half a loop to the first, giving 1.5.
        world.Frames(9);  // one and a half loops
        float midway = p.value;
        world.Frames(20);
        EXPECT_EQ(ends, c.loopEnds);
        EXPECT_NEAR(midway,
                    c.type == LoopType::Restart ? 0.5f
                    : c.type == LoopType::Yoyo  ? 0.5f
                                                : 1.5f,
                    1e-4f);
        EXPECT_EQ(p.Count("complete"), 1);
    }
}

TEST(Tween, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    Probe p;
    World world;
    Tween t = p.Make(1, 0.1f).SetLoops(-1, LoopType::Yoyo);
    // The extra half loop keeps the count away from a loop border, so rounding of the summed time
    // cannot turn 10 steps into 9 or 11.
    world.Seconds(1.05f);
    EXPECT_EQ(p.Count("step"), 10);
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(p.Count("complete"), 0);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Kill(true);  // cannot complete: just killed
    EXPECT_EQ(p.Count("complete"), 0);
    EXPECT_EQ(p.Count("kill"), 1);
}

TEST(Tween, UnscaledTweenRunsWhileTheTimeScaleIsZero) {
    Probe scaled, unscaled;
    World world;
    scaled.Make(1, 0.5f);
    unscaled.Make(1, 0.5f).SetUnscaled();
    Time::SetTimeScale(0);
    world.Seconds(1);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_EQ(unscaled.value, 1);
    Time::SetTimeScale(0.5f);
    // Half a second at half speed moves the scaled tween 0.25 s, half of its duration. The
    // tolerance leaves room for one frame, which is 1/120 s of scaled time or about 0.017 of the
    // way.
    world.Seconds(0.5f);
    EXPECT_NEAR(scaled.value, 0.5f, 0.02f);
}

TEST(Tween, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    Probe p;
    World world;
    p.value = 3;
    // The value of 3 must not be kept as the start. If it were read here, the tween would jump
    // back to 3 when the delay ends.
    p.Make(5, 0.1f).SetDelay(0.2f);
    world.Frames(6);
    EXPECT_TRUE(p.log.empty());
    p.value = 4;  // changed during the delay: the tween starts from here
    world.Frames(7);
    EXPECT_EQ(p.log.front(), "start");
    EXPECT_FLOAT_EQ(p.value, 4);  // 12 frames of delay have passed, no time moved yet
    world.Frames(6);
    EXPECT_FLOAT_EQ(p.value, 5);
}

TEST(Tween, PlayBackwardsRewindAndRestart) {
    Probe p;
    World world;
    Tween t = p.Make(1, 0.1f).SetAutoKill(false);
    world.Frames(10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    p.log.clear();

    // Auto-kill is off, so the completed tween can still be turned round. It is not new any more
    // and moves from the first frame: three frames take it back from 1 to 0.5.
    t.PlayBackwards();
    world.Frames(3);
    EXPECT_TRUE(t.IsBackwards());
    EXPECT_NEAR(p.value, 0.5f, 1e-5f);
    world.Frames(10);
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.Count("rewind"), 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(p.log.front(), "play");  // no start backwards

    t.PlayForward();
    world.Frames(3);
    p.log.clear();
    // Rewinding moves the value to the start and pauses at once, without waiting for a frame. It
    // reports the rewind but no update, and does nothing when the tween is already there.
    t.Rewind();
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.log, (Log{"rewind"}));
    t.Rewind();  // already there: nothing
    EXPECT_EQ(p.log.size(), 1u);
    world.Frames(3);
    EXPECT_EQ(p.value, 0);  // paused

    t.Restart();  // an old tween moves from the next phase on
    world.Frames(3);
    // The log was cleared before, so this one start comes from the restart: unlike resuming,
    // restarting runs the start callback again.
    EXPECT_EQ(p.Count("start"), 1);
    EXPECT_NEAR(p.value, 0.5f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.05f, 1e-5f);
}

TEST(Tween, PauseAndPlayFireOnPlayOnEveryResume) {
    Probe p;
    World world;
    Tween t = p.Make(1, 0.1f);
    world.Frames(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    world.Frames(5);
    // Two frames give 1/60 s of motion, a sixth of the duration, and the five paused frames add
    // nothing.
    EXPECT_NEAR(p.value, 1.0f / 6, 1e-5f);
    t.Play();
    world.Step();
    EXPECT_EQ(p.Count("play"), 2);
    EXPECT_EQ(p.Count("start"), 1);
}

TEST(Tween, GotoPlacesWithoutCallbacks) {
    Probe p;
    World world;
    Tween t = p.Make(1, 0.1f).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    world.Step();
    p.log.clear();
    // Loops are 0.1 s long, so 0.15 is 0.05 into the second one. That loop runs backwards from 1,
    // which gives 0.5 with one loop completed.
    t.Goto(0.15f);
    EXPECT_NEAR(p.value, 0.5f, 1e-5f);  // halfway back in the second loop
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(p.log.empty());
    // The end of the second yoyo loop is back at 0, so the tween is complete at its start value.
    // The complete callback stays silent as well.
    t.Goto(0.2f, true);
    EXPECT_EQ(p.value, 0);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(p.log.empty());
}

TEST(Tween, DefaultEaseIsTakenAtCreationAndCurvesEaseToo) {
    float a = 0, b = 0, c = 0;
    World world;
    EXPECT_EQ(tween::DefaultEase(), Ease::OutQuad);
    // The inner lambda captures the float that v refers to, not the parameter, so it can still
    // write to it after setter has returned.
    auto setter = [](float& v) { return [&v](float x) { v = x; }; };
    tween::To<float>([&] { return a; }, setter(a), 1, 1);  // OutQuad
    // The change applies to tweens made from here on; the one above keeps OutQuad and gives 1 -
    // 0.5^2 = 0.75, while the next gives 0.5^2 = 0.25.
    tween::SetDefaultEase(Ease::InQuad);
    tween::To<float>([&] { return b; }, setter(b), 1, 1);
    tween::To<float>([&] { return c; }, setter(c), 1, 1)
        .SetEase(AnimationCurve::Linear(0, 0, 1, 2));  // a curve may go beyond 1
    world.Step();
    world.Seconds(0.5f);
    EXPECT_NEAR(a, 0.75f, 1e-4f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    EXPECT_NEAR(c, 1.0f, 1e-4f);
    world.Seconds(0.5f);
    EXPECT_NEAR(c, 2.0f, 1e-4f);
}

TEST(Tween, IdsAndTargetsSelectWhatKillKills) {
    Probe byId, byObjectId, byTarget, other;
    World world;
    GameObject& thing = GameObject::Create("Thing");
    byId.Make(1, 1).SetId("fade");
    byObjectId.Make(1, 1).SetId(thing);
    byTarget.Make(1, 1).SetTarget(thing.transform());
    other.Make(1, 1).SetId("other");
    world.Step();
    EXPECT_TRUE(tween::IsTweening("fade"));
    EXPECT_FALSE(tween::IsTweening(""));
    EXPECT_EQ(tween::Kill("fade", true), 1);
    EXPECT_EQ(byId.value, 1);
    // This matches the id given as an object. The tween whose target is the transform of the same
    // object stays alive, because the object and its transform are different keys.
    EXPECT_EQ(tween::Kill(thing), 1);
    EXPECT_EQ(byObjectId.Count("kill"), 1);
    EXPECT_TRUE(tween::IsTweening(thing.transform()));
    EXPECT_EQ(tween::Kill(thing.transform()), 1);
    EXPECT_EQ(byTarget.Count("complete"), 0);
    EXPECT_EQ(tween::Kill("fade"), 0);
    EXPECT_EQ(tween::ActiveCount(), 1);
    EXPECT_EQ(tween::KillAll(), 1);
    EXPECT_EQ(other.Count("kill"), 1);
}

TEST(Tween, DestroyedTargetKillsItsTweenSafely) {
    Probe p;
    World world;
    GameObject& go = GameObject::Create("Doomed");
    // The reference turns false once the transform is gone, so the update callback can test it
    // before writing.
    Ref<Transform> t(go.transform());
    p.Make(1, 1).SetTarget(go).OnUpdate([&] {
        p.log.push_back("update");
        if (t) t->SetLocalPosition({p.value, 0, 0});
    });
    world.Frames(3);
    // Destroy takes effect at the end of the next frame, so the tween still runs through that
    // frame and is killed in the tween phase of the one after.
    Destroy(&go);
    world.Step();  // still alive during this frame
    EXPECT_EQ(p.Count("kill"), 0);
    world.Step();
    EXPECT_EQ(p.Count("kill"), 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST(Tween, CallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Probe p;
    World world;
    // The exception is caught and logged by the engine, and the start callback counts as done: the
    // value still moves and the completion still arrives.
    p.Make(1, 0.05f).OnStart([] { throw std::runtime_error("boom"); });
    world.Frames(5);
    EXPECT_TRUE(world.ExpectLog(LogType::Exception, "boom"));
    EXPECT_EQ(p.value, 1);
    EXPECT_EQ(p.Count("complete"), 1);
}

TEST(Tween, CallbackMayKillOrRestartItsOwnTween) {
    Probe p;
    World world;
    // The handle is declared before it is assigned so that the callbacks can capture it by
    // reference and act on the tween they belong to.
    Tween t;
    int restarts = 0;
    t = p.Make(1, 0.05f).SetAutoKill(false).OnComplete([&] {
        // Completions one and two restart the tween and the third lets it rest. With auto-kill off
        // it remains alive for the second half of the test.
        if (++restarts < 3) t.Restart();
    });
    world.Seconds(0.5f);
    EXPECT_EQ(restarts, 3);
    t.OnUpdate([&] { t.Kill(); });
    t.Restart();
    world.Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(p.Count("kill"), 1);
}

TEST(Tween, TimelineSettingsAreFixedOnceStarted) {
    Probe p;
    World world;
    Tween t = p.Make(1, 0.1f);
    world.Step();
    // Both calls only log a warning. Had they been taken, three loops and a delay of 1 s would
    // keep the tween from completing in the six frames below.
    t.SetLoops(3);
    t.SetDelay(1);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "is fixed once the tween has started"), 2);
    EXPECT_EQ(t.Loops(), 1);
    t.OnComplete([&] { p.log.push_back("late complete"); });  // callbacks stay open
    world.Frames(6);
    EXPECT_EQ(p.Count("late complete"), 1);

    // A handle without a tween accepts calls, including chained ones, and ignores them, so callers
    // need not test it first.
    Tween empty;
    empty.Play();
    empty.SetEase(Ease::InSine).Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0);
}

namespace {

// Shows what fading and tinting ask of an object: a color getter and a SetColor setter, with no
// common base class for coloured things.
struct Tinted : Behaviour {
    Color c = Color::white();
    Color color() const { return c; }
    void SetColor(Color value) { c = value; }
};

}  // namespace

TEST(Tween, FadeAndTintWorkOnAnyColouredObject) {
    World world;
    auto& tinted = GameObject::Create("Image").AddComponent<Tinted>();
    tween::Fade(tinted, 0, 0.1f).SetEase(Ease::Linear);
    world.Frames(4);
    EXPECT_NEAR(tinted.c.a, 0.5f, 1e-5f);
    // Fading changes the alpha alone and leaves the other channels as they were.
    EXPECT_EQ(tinted.c.r, 1);
    world.Frames(3);
    EXPECT_EQ(tinted.c.a, 0);
    EXPECT_TRUE(tween::IsTweening(tinted) == false);

    tween::Tint(tinted, Color(0, 0, 1, 1), 0.1f);
    world.Step();
    // No target was set by hand; tinting registers the object itself. Passing true puts the final
    // colour in place before the kill.
    EXPECT_EQ(tween::Kill(tinted, true), 1);  // the object is the target
    EXPECT_EQ(tinted.c, Color(0, 0, 1, 1));
}
