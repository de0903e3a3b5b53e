/*
 * Checks at which point of a frame coroutines resume, what stops them and whether their frames
 * stay intact. Starting a routine runs it at once up to its first wait; after that, the World's
 * frame steps resume it. The returned handle tells whether it is still running and gives access to
 * yielded values. Many tests append to a list or advance a counter from inside the routine, then
 * compare that with the number of frames stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

struct Runner : Behaviour {
    std::vector<std::string>* log = nullptr;
    // Adds the frame number, so "next@2" means that the routine passed that point in frame 2.
    void Note(const std::string& s) {
        if (log) log->push_back(s + "@" + std::to_string(Time::frameCount()));
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};

// Goes through three kinds of wait in turn. The Runner is held by reference across them, so it
// must outlive the routine.
Routine Waits(Runner& r) {
    r.Note("begin");
    co_await WaitForNextFrame{};
    r.Note("next");
    co_await WaitForEndOfFrame{};
    r.Note("eof");
    co_await WaitForSeconds{0.05f};
    r.Note("seconds");
}

}  // namespace

TEST(Routine, RunsToFirstWaitThenResumesAfterUpdateBeforeLateUpdate) {
    // Declared before the world so that it outlives the component that points to it.
    std::vector<std::string> log;
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    r.log = &log;
    world.Step();  // frame 1
    log.clear();
    // Starting happens between frames, so "begin" carries the number of the last frame stepped, 1.
    RoutineHandle h = r.StartRoutine(Waits(r));
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1"}));
    world.Step();  // frame 2: resumes after Update, then waits for end of frame of frame 2
    // Runs frames 3 to 6, which leaves one spare after the timed wait ends in frame 5.
    world.Frames(4);
    std::vector<std::string> expected{"begin@1", "Update@2", "next@2", "Late@2", "eof@2"};
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5), expected);
    // 0.05 s at 1/60 s per frame: the fourth frame after the wait began (time >= 0.05).
    EXPECT_NE(std::find(log.begin(), log.end(), "seconds@5"), log.end());
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, ScaledWaitHoldsAtTimeScaleZeroRealtimeDoesNot) {
    World world;
    auto& go = GameObject::Create("R");
    auto& r = go.AddComponent<Runner>();
    std::vector<std::string> log;
    r.log = &log;
    bool scaledDone = false, realDone = false;
    // The lambdas are kept in named variables because a coroutine reads its captures through the
    // lambda object. A temporary lambda would be gone by the time the routine resumed.
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds{0.5f};
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        realDone = true;
    };
    r.StartRoutine(scaled());
    r.StartRoutine(real());
    // Both routines are already waiting when the scale drops to 0. The next second adds nothing to
    // scaled time but goes past the 0.5 s realtime wait.
    Time::SetTimeScale(0);
    world.Seconds(1);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    world.Seconds(0.6f);
    EXPECT_TRUE(scaledDone);
}

TEST(Routine, ZeroSecondWaitAndConditionsNeverResumeSameFrame) {
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    int stage = 0;
    bool flag = true;
    auto routine = [&]() -> Routine {
        // A wait that is already over still suspends until the next frame, so stage moves by one
        // per step instead of running straight to 2.
        co_await WaitForSeconds{0};
        stage = 1;
        co_await WaitUntil{[] { return true; }};
        stage = 2;
        co_await WaitWhile{[&] { return flag; }};
        stage = 3;
    };
    r.StartRoutine(routine());
    EXPECT_EQ(stage, 0);
    world.Step();
    EXPECT_EQ(stage, 1);
    world.Step();
    EXPECT_EQ(stage, 2);
    // WaitWhile holds as long as its predicate is true. Three frames leave stage at 2, and the
    // first step after the flag is cleared lets it go on.
    world.Frames(3);
    EXPECT_EQ(stage, 2);
    flag = false;
    world.Step();
    EXPECT_EQ(stage, 3);
}

TEST(Routine, ResumeOrderFollowsWhenTheyBeganWaiting) {
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    std::vector<int> order;
    auto waiter = [&](int id, int firstFrames) -> Routine {
        for (int i = 0; i < firstFrames; ++i)
            co_await WaitForNextFrame{};
        // Routine 2 gets here as soon as it starts, routine 1 after its one-frame wait. Both
        // resume at the end of a frame in the order they began this wait, so 2 comes first
        // although it was started second.
        co_await WaitForEndOfFrame{};
        order.push_back(id);
    };
    r.StartRoutine(waiter(1, 1));
    r.StartRoutine(waiter(2, 0));
    world.Step();
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST(Routine, NestedRoutineRunsFirstAndStopsWithOuter) {
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    std::vector<std::string> steps;
    auto inner = [&]() -> Routine {
        steps.push_back("inner-begin");
        co_await WaitForNextFrame{};
        steps.push_back("inner-end");
    };
    auto outer = [&]() -> Routine {
        steps.push_back("outer-begin");
        // Awaiting a routine runs it at once to its own first wait, and the outer one continues
        // after the inner one has finished.
        co_await inner();
        steps.push_back("outer-end");
    };
    r.StartRoutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    world.Frames(3);
    EXPECT_EQ(steps.back(), "outer-end");
    steps.clear();
    RoutineHandle h = r.StartRoutine(outer());
    // The inner routine is waiting at this point. Stopping the outer one must end both, so neither
    // "inner-end" nor "outer-end" may appear.
    r.StopRoutine(h);
    world.Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
}

TEST(Routine, DeactivationAndDestroyStopRoutinesDisablingDoesNot) {
    World world;
    auto& go = GameObject::Create("R");
    auto& r = go.AddComponent<Runner>();
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await WaitForNextFrame{};
        }
    };
    RoutineHandle h = r.StartRoutine(ticker());
    r.SetEnabled(false);
    world.Frames(2);
    // One tick comes from the start and one from each of the two frames, since disabling the
    // component does not hold its routines.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(h.IsRunning());
    // Deactivating the object ends the routine rather than pausing it, which is why a new one is
    // started further down.
    go.SetActive(false);
    world.Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(h.IsRunning());
    go.SetActive(true);
    r.SetEnabled(true);
    RoutineHandle h2 = r.StartRoutine(ticker());
    Destroy(&go);
    world.Frames(2);
    EXPECT_FALSE(h2.IsRunning());
    // Stopped routines must also leave the scheduler, not just report that they are not running.
    EXPECT_EQ(world.engine().routines().Count(), 0u);
}

TEST(Routine, StartOnInactiveObjectIsAnError) {
    World world;
    auto& go = GameObject::Create("R");
    auto& r = go.AddComponent<Runner>();
    go.SetActive(false);
    auto nothing = []() -> Routine { co_return; };
    // The refusal shows as an error in the log and a handle that is not running; no exception is
    // thrown.
    EXPECT_FALSE(r.StartRoutine(nothing()).IsRunning());
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "inactive"));
}

TEST(Routine, StoppingItselfAndThrowingAreSafe) {
    World world;
    auto& go = GameObject::Create("R");
    auto& r = go.AddComponent<Runner>();
    bool after = false;
    auto selfStop = [&]() -> Routine {
        co_await WaitForNextFrame{};
        go.SetActive(false);  // stops this routine while it runs
        // A coroutine cannot be destroyed while it is executing, so it runs on from here to its
        // next co_await and must never be resumed from there.
        after = true;
        co_await WaitForNextFrame{};
        ADD_FAILURE() << "resumed after being stopped";
    };
    auto thrower = [&]() -> Routine {
        co_await WaitForNextFrame{};
        throw std::runtime_error("routine failed");
    };
    // The thrower starts first, so its exception has to be caught and logged without keeping the
    // second routine from resuming.
    r.StartRoutine(thrower());
    r.StartRoutine(selfStop());
    world.Frames(3);
    EXPECT_TRUE(after);
    EXPECT_TRUE(world.ExpectLog(LogType::Exception, "routine failed"));
}

TEST(Routine, YieldedValueIsKept) {
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    auto producer = []() -> Routine {
        // Yielding keeps the value in the handle and suspends for a frame, so 1 can be read right
        // after the start and "two" after one step.
        co_yield 1;
        // Wrapped in std::string because any_cast in the check needs the exact stored type.
        co_yield std::string("two");
    };
    RoutineHandle h = r.StartRoutine(producer());
    EXPECT_EQ(std::any_cast<int>(h.Produced()), 1);
    world.Step();
    EXPECT_EQ(std::any_cast<std::string>(h.Produced()), "two");
}

TEST(Routine, StartedFromInsideARoutineRunsToItsFirstWaitAtOnceAndResumesNextFrame) {
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    std::vector<std::string> log;
    auto note = [&](const std::string& s) {
        log.push_back(s + "@" + std::to_string(Time::frameCount()));
    };
    auto inner = [&](int i) -> Routine {
        note("inner" + std::to_string(i));
        co_await WaitForNextFrame{};
        note("inner" + std::to_string(i) + " end");
    };
    auto outer = [&]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await WaitForNextFrame{};
            note("outer");
            // In frame 2 inner0 reaches its wait before outer loops round to its own, so in frame
            // 3 "inner0 end" comes ahead of "outer". A routine started while others are being
            // resumed is not resumed again in that frame.
            r.StartRoutine(inner(i));
        }
    };
    world.Step();  // frame 1
    r.StartRoutine(outer());
    world.Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@2", "inner0@2", "inner0 end@3", "outer@3",
                                             "inner1@3", "inner1 end@4"}));
    EXPECT_EQ(world.engine().routines().Count(), 0u);
}

namespace {

// A routine whose frame holds `N` bytes across its waits, checked when it ends.
template <std::size_t N>
Routine Sized(unsigned char fill, int frames, int& finished, int& corrupt) {
    // The array is used after the waits, so it has to live in the coroutine frame, whose size
    // therefore grows with N.
    std::array<unsigned char, N> bytes;
    bytes.fill(fill);
    for (int i = 0; i < frames; ++i)
        co_await WaitForNextFrame{};
    // Another routine writing into this frame would leave bytes with a different fill. A routine
    // that is stopped never gets here, so it does not add to finished.
    if (std::count(bytes.begin(), bytes.end(), fill) != static_cast<long>(N)) ++corrupt;
    ++finished;
}

}  // namespace

TEST(Routine, ManyFrameSizesStartedStoppedAndFinishedRepeatedly) {
    // Frames of several sizes (one above the reused sizes) live side by side, some nested and
    // some stopped early; a reused frame must never be shared by two live routines.
    World world;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    int finished = 0, corrupt = 0, stopped = 0, started = 0;
    auto nested = [&](unsigned char fill) -> Routine {
        std::array<unsigned char, 96> outerBytes;
        outerBytes.fill(fill);
        // The fill is at most 250, so adding 1 does not wrap, and the inner array differs from the
        // outer one.
        co_await Sized<700>(static_cast<unsigned char>(fill + 1), 2, finished, corrupt);
        if (std::count(outerBytes.begin(), outerBytes.end(), fill) != 96) ++corrupt;
    };
    std::vector<RoutineHandle> toStop;
    for (int frame = 0; frame < 60; ++frame) {
        // These handles were picked one step earlier. A routine with a single wait has finished by
        // now, so it counts as finished and not as stopped.
        for (auto& h : toStop) {
            if (h.IsRunning()) ++stopped;
            r.StopRoutine(h);
        }
        toStop.clear();
        // Routines started in the same round get different fills. For example, frame 40 with k = 0
        // gives 280 % 251 = 29, and k = 1 gives 30.
        auto fill = [&](int k) { return static_cast<unsigned char>((frame * 7 + k) % 251); };
        const int frames = 1 + frame % 3;
        RoutineHandle handles[] = {
            r.StartRoutine(Sized<8>(fill(0), frames, finished, corrupt)),
            r.StartRoutine(Sized<300>(fill(1), frames + 1, finished, corrupt)),
            r.StartRoutine(Sized<2000>(fill(2), frames, finished, corrupt)),
            r.StartRoutine(Sized<6000>(fill(3), frames + 2, finished, corrupt)),
            r.StartRoutine(nested(fill(4))),
        };
        started += 5;  // the nested one counts its inner routine
        // Every fourth round picks one of the first four handles in turn: frame 20 gives index 5 %
        // 4 = 1. The nested routine at index 4 is not picked.
        if (frame % 4 == 0) toStop.push_back(handles[frame / 4 % 4]);
        world.Step();
    }
    // The longest routine waits 3 + 2 = 5 frames, so six more steps drain whatever is left.
    world.Frames(6);
    EXPECT_EQ(corrupt, 0);
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(world.engine().routines().Count(), 0u);
    // Each of the 300 counted routines must end in exactly one way, either finished or stopped.
    EXPECT_EQ(finished + stopped, started);
}

TEST(Routine, RoutinesAndHandlesMayOutliveTheirScheduler) {
    auto ticker = []() -> Routine {
        for (;;)
            co_await WaitForNextFrame{};
    };
    RoutineHandle handle;
    Routine unstarted;
    {
        // The world ends with this block, while the handle and the unstarted routine live on
        // outside it.
        World world;
        auto& r = GameObject::Create("R").AddComponent<Runner>();
        handle = r.StartRoutine(ticker());
        unstarted = ticker();
        world.Step();
        EXPECT_TRUE(handle.IsRunning());
    }
    // The handle must answer without reaching into the destroyed scheduler.
    EXPECT_FALSE(handle.IsRunning());
    // This routine was never given to a scheduler, so it still owns its coroutine after the world
    // is gone.
    EXPECT_TRUE(unstarted.Valid());
}
