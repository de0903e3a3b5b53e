/*
 * Tests sequences, which place tweens, intervals and callbacks on one shared timeline and play
 * them as a single tween. A Timeline makes the steps and notes what happens to them, while the
 * World advances frames so that the notes can be compared with exact frames or an exact order. The
 * tests build a sequence before it starts, step the world and then read the log and the tweened
 * values. They cover placement, long frames, loops, playing backwards, rewinding, killing, refused
 * steps, zero-length steps and nesting.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::World;
using Log = std::vector<std::string>;

namespace {

// Frames are 1/60 s and a sequence made before the first frame is at 0 in frame 1, so
// something at t seconds happens in frame 1 + 60 t.
int FrameOf(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one: 0.25 s gives 1 + 15 = 16.
    return 1 + static_cast<int>(seconds * 60 + 0.5f);
}

// Records what the steps do and holds the values they tween. Its callbacks capture this, so it
// must outlive the tweens; the tests declare it before the World, which is therefore destroyed
// first.
struct Timeline {
    std::map<std::string, int> frames;  // what happened -> frame it happened in
    Log order;
    std::map<std::string, float> values;

    void Note(const std::string& what) {
        // The map keeps the first frame of an event, while the order log takes repeats too. Tests
        // that count loops must therefore read the log.
        if (!frames.count(what)) frames[what] = Time::frameCount();
        order.push_back(what);
    }
    // Sets the named value back to 0 and returns a linear tween on it, so half of the duration
    // means half of the end value. Two tweens with one name would share the value and the log
    // entries.
    Tween Value(const std::string& name, float duration, float end = 1) {
        values[name] = 0;
        return tween::To<float>([this, name] { return values[name]; },
                                [this, name](float v) { values[name] = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + ".start"); })
            .OnComplete([this, name] { Note(name + ".complete"); })
            .OnKill([this, name] { Note(name + ".kill"); })
            .OnRewind([this, name] { Note(name + ".rewind"); });
    }
    std::function<void()> Mark(const std::string& what) {
        return [this, what] { Note(what); };
    }
};

}  // namespace

TEST(Sequence, AppendJoinInsertIntervalsAndCallbacksPlaceEachStep) {
    Timeline tl;
    World world;
    Sequence s = tween::NewSequence();
    // Before the prepended interval a runs 0 to 0.2, b 0 to 0.1, c 0.3 to 0.5 after a gap, and d
    // 0.05 to 0.15. The interval moves them by 0.1, so c ends at 0.6 and d starts at 0.15. Step e
    // joins d despite the callbacks placed in between, and its delay makes it run from 0.2 to
    // 0.25.
    s.Append(tl.Value("a", 0.2f))
        .Join(tl.Value("b", 0.1f))
        .AppendInterval(0.1f)
        .Append(tl.Value("c", 0.2f))
        .Insert(0.05f, tl.Value("d", 0.1f))
        .PrependInterval(0.1f)  // everything so far moves 0.1 s later
        .AppendCallback(tl.Mark("end callback"))
        .InsertCallback(0.25f, tl.Mark("inserted callback"))
        .Join(tl.Value("e", 0.05f).SetDelay(0.05f))  // with the last placed tween (d), delayed
        .OnComplete(tl.Mark("sequence.complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
    world.Frames(40);
    std::map<std::string, int> expected{
        {"a.start", FrameOf(0.1f)},
        {"b.start", FrameOf(0.1f)},
        {"d.start", FrameOf(0.15f)},
        {"b.complete", FrameOf(0.2f)},
        {"e.start", FrameOf(0.2f)},
        {"d.complete", FrameOf(0.25f)},
        {"e.complete", FrameOf(0.25f)},
        {"inserted callback", FrameOf(0.25f)},
        {"a.complete", FrameOf(0.3f)},
        {"c.start", FrameOf(0.4f)},
        {"c.complete", FrameOf(0.6f)},
        {"end callback", FrameOf(0.6f)},
        {"sequence.complete", FrameOf(0.6f)},
        {"a.kill", FrameOf(0.6f)},
        {"b.kill", FrameOf(0.6f)},
        {"c.kill", FrameOf(0.6f)},
        {"d.kill", FrameOf(0.6f)},
        {"e.kill", FrameOf(0.6f)},
    };
    // Comparing whole maps also catches events that should not occur, such as a rewind.
    EXPECT_EQ(tl.frames, expected);
    for (const char* name : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(tl.values[name], 1) << name;
    // Nested tweens complete before the sequence, and die with it, after it completes.
    auto at = [&](const std::string& what) {
        // A name that was not logged gives the log's size, so the map comparison above is what
        // shows that these events took place.
        return std::find(tl.order.begin(), tl.order.end(), what) - tl.order.begin();
    };
    EXPECT_LT(at("c.complete"), at("end callback"));
    EXPECT_LT(at("end callback"), at("sequence.complete"));
    EXPECT_LT(at("sequence.complete"), at("a.kill"));
}

TEST(Sequence, LongFrameStillPassesEveryStepInOrder) {
    Timeline tl;
    World world;
    Sequence s = tween::NewSequence();
    s.AppendCallback(tl.Mark("first"))
        .Append(tl.Value("a", 0.1f))
        .AppendCallback(tl.Mark("middle"))
        .Append(tl.Value("b", 0.1f))
        .SetUnscaled();
    world.Step();
    // This one step of 1 s covers the whole 0.2 s timeline, yet the steps still start and complete
    // in turn instead of being skipped, and the kills come after the last completion.
    world.Step(1.0f);
    EXPECT_EQ(tl.order, (Log{"first", "a.start", "a.complete", "middle", "b.start", "b.complete",
                             "a.kill", "b.kill"}));
}

TEST(Sequence, RestartLoopsReplayFromTheStartAndYoyoRunsBack) {
    Timeline tl;
    World world;
    Sequence restart = tween::NewSequence();
    restart.AppendCallback(tl.Mark("loop begins")).Append(tl.Value("r", 0.1f)).SetLoops(3);
    Sequence yoyo = tween::NewSequence();
    // One loop is 0.2 s with the interval, so the way back begins at 0.2. At 0.35 s it has gone
    // back 0.15, which is timeline position 0.05, the middle of the tween.
    yoyo.Append(tl.Value("y", 0.1f)).AppendInterval(0.1f).SetLoops(2, LoopType::Yoyo);
    world.Step();
    world.Frames(9);  // 0.15 s: the second restart loop is halfway, yoyo still in its first
    EXPECT_NEAR(tl.values["r"], 0.5f, 1e-4f);
    EXPECT_EQ(tl.values["y"], 1);
    world.Frames(6);  // 0.25 s: yoyo runs back through its interval first
    EXPECT_EQ(tl.values["y"], 1);
    world.Frames(6);  // 0.35 s: then back through its tween
    EXPECT_NEAR(tl.values["y"], 0.5f, 1e-4f);
    world.Frames(20);
    EXPECT_EQ(std::count(tl.order.begin(), tl.order.end(), "loop begins"), 3);
    EXPECT_EQ(std::count(tl.order.begin(), tl.order.end(), "r.complete"), 3);
    EXPECT_EQ(tl.values["y"], 0);
    // Running back to its start makes the nested tween report a rewind, although nobody called
    // Rewind.
    EXPECT_EQ(std::count(tl.order.begin(), tl.order.end(), "y.rewind"), 1);
}

TEST(Sequence, CompletedThenPlayedBackwardsReturnsToTheStartAndRewinds) {
    Timeline tl;
    World world;
    Sequence s = tween::NewSequence();
    s.AppendInterval(0.1f)
        .Append(tl.Value("open", 0.2f))
        .Append(tl.Value("expand", 0.1f))
        .SetAutoKill(false)
        .OnComplete(tl.Mark("jumped to the end"))
        .OnRewind(tl.Mark("back at the start"));
    // Completing before the first frame still runs the steps in order with their callbacks.
    // Nothing is logged as killed because auto-kill is off, which is also what lets the sequence
    // play backwards later.
    s.Complete();
    EXPECT_EQ(tl.order, (Log{"open.start", "open.complete", "expand.start", "expand.complete",
                             "jumped to the end"}));
    EXPECT_EQ(tl.values["open"], 1);
    s.PlayBackwards();
    // The sequence has not been through a tween phase yet, and the first one moves no time. The
    // frames after it take 1/60 s each.
    world.Step();
    world.Frames(6);  // 0.1 s back: "expand" is at its start again
    EXPECT_EQ(tl.values["expand"], 0);
    EXPECT_EQ(tl.values["open"], 1);
    world.Frames(6);
    EXPECT_NEAR(tl.values["open"], 0.5f, 1e-4f);
    EXPECT_EQ(tl.frames.count("back at the start"), 0u);
    world.Frames(12);
    EXPECT_EQ(tl.values["open"], 0);
    EXPECT_EQ(std::count(tl.order.begin(), tl.order.end(), "back at the start"), 1);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());
}

TEST(Sequence, RewindPutsEveryStepBackSilentlyAndRestartReplays) {
    Timeline tl;
    World world;
    Sequence s = tween::NewSequence();
    s.AppendCallback(tl.Mark("begin"))
        .Append(tl.Value("a", 0.1f))
        .Append(tl.Value("b", 0.1f))
        .SetDelay(0.05f)
        .SetLoops(-1);
    world.Frames(13);  // delay 0.05, then 0.15 into the loop
    EXPECT_EQ(tl.values["a"], 1);
    EXPECT_NEAR(tl.values["b"], 0.5f, 1e-4f);
    tl.order.clear();
    s.Rewind();
    EXPECT_EQ(tl.values["a"], 0);
    EXPECT_EQ(tl.values["b"], 0);
    EXPECT_TRUE(tl.order.empty());  // nested steps go back without callbacks
    EXPECT_FALSE(s.IsPlaying());
    // Restarting goes through the delay again. The sequence is no longer new, so each frame
    // counts: 2/60 s is short of 0.05 s and the third frame reaches it.
    s.Restart();
    world.Frames(2);  // still in the delay
    EXPECT_TRUE(tl.order.empty());
    world.Frames(1);
    EXPECT_EQ(tl.order, (Log{"begin", "a.start"}));
}

TEST(Sequence, KillingASequenceKillsItsStepsAndKillByIdFindsIt) {
    Timeline tl;
    World world;
    Sequence s = tween::NewSequence();
    s.Append(tl.Value("a", 1)).SetId("OPENING").OnKill(tl.Mark("sequence.kill"));
    Tween nested = tl.Value("b", 1);
    s.Join(nested);
    world.Frames(3);
    nested.Kill();  // the sequence drives it
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "inside a sequence"));
    EXPECT_TRUE(nested.IsActive());
    // The count is 1 although three tweens end: the steps die with the sequence and are not
    // counted. They report their kill before the sequence does.
    EXPECT_EQ(tween::Kill("OPENING"), 1);
    EXPECT_EQ(tl.order, (Log{"a.start", "b.start", "a.kill", "b.kill", "sequence.kill"}));
    EXPECT_FALSE(nested.IsActive());
}

TEST(Sequence, RefusesStepsItCannotTake) {
    Timeline tl;
    World world;
    Tween running = tl.Value("running", 1);
    world.Step();
    Sequence s = tween::NewSequence();
    Tween endless = tl.Value("endless", 0.1f).SetLoops(-1);
    // The running tween and the sequence itself are refused. The endless tween is taken after an
    // error, but with a finite length, so it adds 0.1 s. Joining it again is refused because it
    // already has a place, and the duration stays at 0.1.
    s.Append(running).Append(s).Append(endless).Join(endless);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "a tween that has already run"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "the sequence itself"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "cannot loop forever"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "already in a sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.1f);
    world.Step();
    s.AppendInterval(1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "after the sequence has started"));
    world.Frames(6);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(running.IsActive());  // refused, so still on its own
}

TEST(Sequence, SequenceOfZeroLengthStepsCompletesInItsFirstPhase) {
    Timeline tl;
    World world;
    Sequence s = tween::NewSequence();
    s.AppendCallback(tl.Mark("callback"))
        .Append(tl.Value("jump", 0))
        .OnComplete(tl.Mark("sequence.complete"));
    // With the time scale at zero no time passes, so the sequence can complete only because its
    // whole length is zero.
    Time::SetTimeScale(0);
    world.Step();
    EXPECT_EQ(tl.order,
              (Log{"callback", "jump.start", "jump.complete", "sequence.complete", "jump.kill"}));
    EXPECT_EQ(tl.values["jump"], 1);
}

TEST(Sequence, NestedSequencePlaysInsideItsParent) {
    Timeline tl;
    World world;
    Sequence inner = tween::NewSequence();
    inner.Append(tl.Value("x", 0.1f)).Append(tl.Value("y", 0.1f));
    Sequence outer = tween::NewSequence();
    // The inner sequence lasts 0.2 s and is placed as one step from 0.1 to 0.3. Joining z places
    // it at the start of that step, so it runs from 0.1 to 0.15. At 0.2 s x has ended and y is
    // just starting.
    outer.AppendInterval(0.1f).Append(inner).Join(tl.Value("z", 0.05f));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
    world.Frames(13);  // 0.2 s
    EXPECT_EQ(tl.values["x"], 1);
    EXPECT_NEAR(tl.values["y"], 0, 1e-5f);
    EXPECT_EQ(tl.values["z"], 1);
    EXPECT_EQ(tl.frames["y.start"], FrameOf(0.2f));
    world.Frames(6);
    EXPECT_EQ(tl.values["y"], 1);
    EXPECT_FALSE(outer.IsActive());
}
